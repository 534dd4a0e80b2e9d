#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# header_check.sh: the public headers across language standards, and how
# each is found.
#
#   header_check.sh CC CXX INCLUDE_DIR CHECK_DIR DEMO
#
# DEMO is the example program, which must compile clean.
set -u
cc=$1 cxx=$2 inc=$3 dir=$4 demo=$5
warnings=(-Wall -Wextra -Wformat=2 -pedantic -Werror -fsyntax-only)
flags=("${warnings[@]}" "-I$inc/vwarnc" "-I$inc")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

passes() {	# passes WHAT COMMAND...: the command must succeed
	local what=$1 status
	shift
	"$@" >"$work/out" 2>&1
	status=$?
	[ "$status" -eq 0 ] || sed 's/^/  /' "$work/out"
	check "$what" "exit 0" "exit $status"
}

for std in c89 c99 c11 c17 c2x; do
	passes "C, <err.h>, -std=$std" "$cc" -std=$std "${flags[@]}" "$dir/check.c"
	passes "C, <vwarnc.h>, -std=$std" "$cc" -std=$std "${flags[@]}" "$dir/own.c"
done
for std in c++98 c++11 c++17 c++20 c++2b; do
	passes "C++, <err.h>, -std=$std" "$cxx" -std=$std "${flags[@]}" "$dir/check.cpp"
	passes "C++, <vwarnc.h>, -std=$std" "$cxx" -std=$std "${flags[@]}" "$dir/own.cpp"
done
# errc and verrc are known never to return, in every standard: a
# function that ends in one needs no return statement.  A compile, not
# -fsyntax-only, under which GCC does not report a missing return; its
# control, without the attribute, must fail.
for std in c89 c99 c11 c17 c2x c++98 c++11 c++17 c++20 c++2b; do
	lang=c compiler=$cc
	[[ $std == c++* ]] && lang=c++ compiler=$cxx
	passes "$lang, errc and verrc never return, -std=$std" "$compiler" -x $lang -std=$std \
	    -pedantic -Werror=return-type "-I$inc/vwarnc" "-I$inc" -c "$dir/noreturn.c" -o "$work/noreturn.o"
	passes "$lang, the same without the attribute is refused, -std=$std" \
	    bash -c '! "$@"' - "$compiler" -x $lang -std=$std -pedantic -Werror=return-type \
	    -c "$dir/noreturn_control.c" -o "$work/noreturn_control.o"
done
passes "the demo compiles clean" "$cc" -std=c99 "${flags[@]}" "$demo"

# As installed: <vwarnc.h> in the include folder, the overlay in a folder
# of its own below it, found as <err.h> through that folder or as
# <vwarnc/err.h>, in either order of the two folders, with the one that
# each needs alone, and through the last folder searched, as under
# /usr/include.  Each way keeps the host's declarations, and takes the
# header twice, as a program whose headers include it too.
mkdir -p "$work/inc/vwarnc"
cp "$inc/vwarnc.h" "$work/inc/"
cp "$inc/vwarnc/err.h" "$inc/vwarnc/err_overlay.h" "$work/inc/vwarnc/"
printf '#include <err.h>\n#include <err.h>\nvoid f(va_list ap) { warnx("x"); vwarnc(1, 0, ap); }\n' >"$work/err.c"
printf '#include <vwarnc/err.h>\n#include <vwarnc/err.h>\nvoid f(va_list ap) { warnx("x"); vwarnc(1, 0, ap); }\n' >"$work/sub.c"
printf '#include <vwarnc.h>\n#include <vwarnc.h>\nvoid f(va_list ap) { vwarnc(1, 0, ap); }\n' >"$work/own.c"
printf '#include <err.h>\n#include <vwarnc/err.h>\nvoid f(va_list ap) { warnx("x"); vwarnc(1, 0, ap); }\n' >"$work/err-sub.c"
printf '#include <vwarnc/err.h>\n#include <err.h>\nvoid f(va_list ap) { warnx("x"); vwarnc(1, 0, ap); }\n' >"$work/sub-err.c"
i=$work/inc
# Installed in /usr, the folder above the overlay's is the system's own,
# searched last, after the host's <err.h>: -idirafter stands for it, and
# the overlay's folder is named before it, as pkg-config and CMake name it.
usr="-I$i/vwarnc -idirafter $i"
ways=(
	"sub.c|$usr|<vwarnc/err.h>, as installed in /usr"
	"err.c|$usr|<err.h>, as installed in /usr"
	"err-sub.c|$usr|<err.h> then <vwarnc/err.h>, as installed in /usr"
	"sub-err.c|$usr|<vwarnc/err.h> then <err.h>, as installed in /usr"
	"err-sub.c|-I$i/vwarnc -I$i|<err.h> then <vwarnc/err.h>, in a private prefix"
	"sub-err.c|-I$i/vwarnc -I$i|<vwarnc/err.h> then <err.h>, in a private prefix"
	"own.c|-idirafter $i|<vwarnc.h> from the last folder searched, alone"
	"err.c|-I$i/vwarnc -I$i|<err.h>, the overlay's folder first"
	"err.c|-I$i -I$i/vwarnc|<err.h>, the overlay's folder second"
	"err.c|-I$i/vwarnc|<err.h>, the overlay's folder alone"
	"sub.c|-I$i|<vwarnc/err.h>, the folder above the overlay's alone"
	"sub.c|-I$i/vwarnc -I$i|<vwarnc/err.h>, the overlay's folder first"
	"sub.c|-I$i -I$i/vwarnc|<vwarnc/err.h>, the overlay's folder second"
	"sub.c|-idirafter $i|<vwarnc/err.h> from the last folder searched"
)
for lang in c c++; do
	compiler=$cc
	[ $lang = c++ ] && compiler=$cxx
	for way in "${ways[@]}"; do
		IFS='|' read -r file dirs what <<<"$way"
		read -ra dirs <<<"$dirs"
		[ "$file" = own.c ] || what="$what, beside the host's <err.h>"
		passes "$lang: $what" \
		    "$compiler" "${warnings[@]}" -x $lang "${dirs[@]}" "$work/$file"
	done
done

# Both check the formats of warnc and errc, as printf's.
passes "C: a bad format of warnc or errc is rejected" \
    bash -c '! "$@"' - "$cc" "${flags[@]}" -Werror=format -x c "$dir/bad_format_variadic.c"
passes "C++: a bad format of warnc or errc is rejected" \
    bash -c '! "$@"' - "$cxx" "${flags[@]}" -Werror=format -x c++ "$dir/bad_format_variadic.c"

# Only clang checks the format of a direct call of the va_list routines
# (see the header).
is_clang=$($cc --version | grep -q clang && echo yes)
if [ -n "$is_clang" ]; then
	passes "C++: a bad format is rejected" \
	    bash -c '! "$@"' - "$cxx" "${flags[@]}" -Werror=format -x c++ "$dir/bad_format.cpp"
	passes "C: a bad format is rejected" \
	    bash -c '! "$@"' - "$cc" "${flags[@]}" -Werror=format -x c "$dir/bad_format.cpp"
fi

own_decls() {	# own_decls HEADER [FLAGS...]: the prototypes that a translation
		# unit of HEADER sees (GCC only)
	echo "#include $1" >"$work/tu.c"
	shift
	"$cc" -std=c11 -fsyntax-only -aux-info "$work/aux" "$@" "$work/tu.c" &&
	    sed 's|^/\*.*\*/ ||' "$work/aux" | sort
}

# va_list is spelled as the ABI has it; the rest is exact.
spelled() {
	sed -E 's/^(extern void (vwarnc|verrc) \(int, (int, )?const char \*, ).+\);$/\1VA_LIST);/' |
	    tr '\n' '|'
}
family="extern void errc (int, int, const char *, ...);|extern void verrc (int, int, const char *, VA_LIST);|extern void vwarnc (int, const char *, VA_LIST);|extern void warnc (int, const char *, ...);|"

# <err.h> adds the family to the host's and nothing else; <vwarnc.h>
# declares the family alone.
if [ -z "$is_clang" ]; then
	own_decls '<err.h>' >"$work/host"
	own_decls '<err.h>' "-I$inc/vwarnc" "-I$inc" >"$work/ours"
	added=$(comm -13 "$work/host" "$work/ours")
	removed=$(comm -23 "$work/host" "$work/ours")
	check "<err.h> declares vwarnc, warnc, errc and verrc and nothing else of its own" \
	    "$family" "$(spelled <<<"$added")"
	check "<err.h> keeps every declaration of the host's <err.h>" "" "$removed"
	own_decls '<stdarg.h>' >"$work/bare"
	own_decls '<vwarnc.h>' "-I$inc" >"$work/own"
	check "<vwarnc.h> declares vwarnc, warnc, errc and verrc and nothing else" \
	    "$family" \
	    "$(comm -13 "$work/bare" "$work/own" | grep -v '^/\*' | spelled)"
fi

finish
