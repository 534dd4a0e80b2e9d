#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# man_check.sh: mandoc finds nothing to say about the manual page, its
# examples compile as printed and print what the page says, and its
# synopsis declares what the header declares.
#
#   man_check.sh MANDOC PAGE EXAMPLES_DIR CC CLANG CXX INCLUDE_DIR LIBRARY VERSION
#
# EXAMPLES_DIR holds the page's literal blocks, example-N.c; each is
# compiled on its own with -Wall -Werror by CC and by CLANG ("-": none),
# and they are linked with LIBRARY into the program that one of them is,
# which is run as "prog" in an empty folder, so that its open of a.txt
# fails.
set -u
mandoc=$1 page=$2 examples=$3 cc=$4 clang=$5 cxx=$6 inc=$7 library=$8 version=$9
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

# mandoc notes each cross-reference to a page that the machine has not
# installed, and, without a mandoc.db, each one that it has: remarks on
# the machine, not the page (a clean build chroot has none of them).
# The page names its own library in .Os, deliberately: man-db would fill
# an empty one with a system's name.  mandoc's style note on it is the
# one other thing it may say.
"$mandoc" -Tlint "$page" >"$work/lint" 2>&1
status=$?
check "mandoc -Tlint has nothing to report" "exit 0:" \
    "exit $([ $status -le 1 ] && echo 0 || echo $status):$(grep -v -e 'outdated mandoc.db lacks .* entry' \
	-e 'STYLE: referenced manual not found: Xr ' \
	-e 'STYLE: operating system explicitly specified: Os vwarnc' "$work/lint")"

# The page as a reader sees it, one paragraph a line; lint does not see a
# word that mdoc took for a macro, the rendered text does.
"$mandoc" -Tascii -O width=400 "$page" | sed 's/.\x08//g' >"$work/page"
shown=$(sed -n 's/.* prints "\(.*\)":$/\1/p' "$work/page")
check "the page shows the line of one program" 1 "$(grep -c . <<<"$shown")"
compilers=("$cc")
[ "$clang" = - ] || compilers+=("$clang")
for compiler in "${compilers[@]}"; do
	name=$(basename "$compiler")
	objects=()
	for example in "$examples"/example-*.c; do
		object=$work/$name-$(basename "$example" .c).o
		"$compiler" -Wall -Werror -I"$inc/vwarnc" -I"$inc" -c "$example" -o "$object" 2>"$work/cc.log"
		# Worded so that a build log's reader (blhc) takes it for no compile.
		check "$(basename "$example") as printed, with every warning an error: $name takes it" \
		    "0:" "$?:$(cat "$work/cc.log")"
		objects+=("$object")
	done
	"$compiler" "${objects[@]}" "$library" -o "$work/$name-example" 2>"$work/ld.log"
	check "$name links the examples into a program" "0:" "$?:$(cat "$work/ld.log")"
	mkdir -p "$work/run-$name"
	(cd "$work/run-$name" && exec -a prog "$work/$name-example") 2>"$work/$name.stderr"
	check "$name: the program fails, as its open fails" 1 $?
	# The exact bytes, its newline included.
	check "$name: the program prints what the page shows" \
	    "$(printf '%s\n' "$shown" | od -An -c)" "$(od -An -c <"$work/$name.stderr")"
done

# The synopsis, as declarations beside the headers': in C++ a C function
# declared again with other parameters is an error, not an overload.
synopsis=$(sed -n '/^SYNOPSIS$/,/^[A-Z]/{/^ /p}' "$work/page" | sed 's/^ *//')
check "the synopsis includes <vwarnc.h>, or the <err.h> overlay" "#include <vwarnc.h>|#include <err.h>|" \
    "$(grep '^#include' <<<"$synopsis" | tr '\n' '|')"
decls=$(grep -A1 -x 'void' <<<"$synopsis" | grep -v '^--$' | paste -sd' ' | sed 's/; void /;\nvoid /g')
printf '#include <vwarnc.h>\n#include <err.h>\nextern "C" {\n%s\n}\n' "$decls" >"$work/synopsis.cpp"
check "the synopsis declares what the headers do: $(head -1 <<<"$decls")" "2 compile" \
    "$(grep -c '^void vwarnc(' <<<"$decls") $("$cxx" -fsyntax-only -I"$inc/vwarnc" -I"$inc" "$work/synopsis.cpp" 2>&1 && echo compile)"

# The footer names the library and its version, as a reader sees it.
check "the page's footer names the library and its version" "vwarnc $version" \
    "$(sed '/^$/d' "$work/page" | tail -1 | awk '{ print $1, $2 }')"
finish
