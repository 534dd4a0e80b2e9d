#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# options_check.sh: an option given a value that it cannot take is refused
# when configuring, naming the option and what it takes; the values that
# it can take configure.
#
#   options_check.sh CMAKE SOURCE_DIR CXX
set -u
cmake=$1 src=$2 cxx=$(command -v "$3" || echo "$3")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

configure() {	# configure NAME OPTION...: succeeds, or prints the message's first words
	"$cmake" -S "$src" -B "$work/$1" -DCMAKE_CXX_COMPILER="$cxx" -DVWARNC_BUILD_TESTS=OFF \
	    -DVWARNC_BUILD_EXAMPLES=OFF "${@:2}" >"$work/$1.log" 2>&1 && return
	tr -s ' \n' '  ' <"$work/$1.log" | grep -o 'vwarnc: [^(]*' | head -1 | sed 's/ $//' |
	    sed "s|$cxx|CXX|"
	return 1
}

# Every on/off option that the build defines, as its cache lists them,
# refuses a value that CMake's if() would silently take as true.
configure defaults -DVWARNC_BUILD_TESTS=ON || echo "the defaults do not configure"
options=$("$cmake" -N -LA -B "$work/defaults" | sed -n 's/^\(VWARNC_[A-Z_]*\):BOOL=.*/\1/p')
check "the build defines on/off options" yes "$([ -n "$options" ] && echo yes)"
for option in $options; do
	check "-D$option=of: refused" "vwarnc: $option is 'of'; it takes ON or OFF" \
	    "$(configure "bad-$option" "-D$option=of" || true)"
done

# A row: the option as given, and the message's first words, or
# "configures".  Configured without the tests: the options are read first.
n=0
while IFS='|' read -r option want; do
	n=$((n + 1))
	got=$(configure "$n" "$option") && got=configures
	check "$option: $([ "$want" = configures ] && echo configures || echo refused)" "$want" "$got"
done <<'ROWS'
-DVWARNC_COVERAGE=maybe|vwarnc: VWARNC_COVERAGE is 'maybe'; it takes ON or OFF
-DVWARNC_LINT=|vwarnc: VWARNC_LINT is ''; it takes ON or OFF
-DVWARNC_INSTALL=yes|configures
-DVWARNC_SANITIZE=adress|vwarnc: VWARNC_SANITIZE names 'adress', which CXX does not compile and link with
-DVWARNC_SANITIZE=address,adress|vwarnc: VWARNC_SANITIZE names 'adress', which CXX does not compile and link with
-DVWARNC_SANITIZE=address;undefined|vwarnc: VWARNC_SANITIZE is 'address;undefined'; it takes sanitizers' names separated by commas, as -fsanitize= takes them
-DVWARNC_SANITIZE=address,undefined|configures
-DVWARNC_SANITIZE=thread|configures
ROWS
finish
