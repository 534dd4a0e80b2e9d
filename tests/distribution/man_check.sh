#!/bin/bash
# SPDX-License-Identifier: MIT
# man_check.sh: mandoc finds nothing to say about the manual page, and the
# line that its example shows is the line that the routine prints, and
# its synopsis declares what the header declares.
#
#   man_check.sh MANDOC PAGE EXAMPLE CXX INCLUDE_DIR
#
# EXAMPLE is the page's example as a program; it is run as "prog" in an
# empty folder, so that its open of a.txt fails.
set -u
mandoc=$1 page=$2 example=$3 cxx=$4 inc=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../common/check.sh"

# Without a mandoc.db, mandoc notes for each cross-reference found on disk
# that the machine's database lacks it: a remark on the machine, not the page.
"$mandoc" -Tlint "$page" >"$work/lint" 2>&1
status=$?
check "mandoc -Tlint has nothing to report" "exit 0:" \
    "exit $status:$(grep -v 'outdated mandoc.db lacks .* entry' "$work/lint")"

# The page as a reader sees it, one paragraph a line; lint does not see a
# word that mdoc took for a macro, the rendered text does.
"$mandoc" -Tascii -O width=400 "$page" | sed 's/.\x08//g' >"$work/page"
shown=$(sed -n 's/.* prints "\(.*\)":$/\1/p' "$work/page")
printed=$(cd "$work" && (exec -a prog "$example") 2>&1)
check "the example shows what the routine prints" "$printed" "$shown"

# The synopsis, as declarations beside the header's: in C++ a C function
# declared again with other parameters is an error, not an overload.
synopsis=$(sed -n '/^SYNOPSIS$/,/^[A-Z]/{/^ /p}' "$work/page" | sed 's/^ *//' | tr '\n' ' ')
check "the synopsis includes <err.h>" "#include <err.h>" "${synopsis%%>*}>"
decl=${synopsis#*> }
printf '#include <err.h>\nextern "C" {\n%s\n}\n' "$decl" >"$work/synopsis.cpp"
check "the synopsis declares what the header does: $decl" compiles \
    "$("$cxx" -fsyntax-only -I"$inc" "$work/synopsis.cpp" 2>&1 && echo compiles)"

finish
