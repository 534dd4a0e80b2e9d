#!/bin/bash
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
# wasi_test.sh: the library for WASI programs, as their users take it:
# built with cmake/toolchains/wasm32-wasi.cmake, installed, and programs
# built against the install with clang --target=wasm32-wasi and its .pc
# file, run under Node's node:wasi (build-aux/wasi-run.mjs).
#
#   wasi_test.sh SOURCE_DIR     (as root the first time: it installs the toolchain)
#
# The install is the static library alone; in it the platform layer goes
# by the library's reserved name, and the module keeps its revision in a
# custom section, not in its data; a program prints the base name of its
# first argument, or the name it assigned, or none without arguments.
set -u
src=$(realpath "${1:?usage: tests/distribution/wasi_test.sh SOURCE_DIR}")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
"$src/scripts/setup.sh" wasi_test || exit 1
unset PKG_CONFIG_PATH
prefix=$work/prefix
cmake -S "$src" -B "$work/build" --toolchain "$src/cmake/toolchains/wasm32-wasi.cmake" \
    -DVWARNC_BUILD_TESTS=OFF -DVWARNC_BUILD_EXAMPLES=OFF >"$work/build.log" 2>&1 &&
    cmake --build "$work/build" >>"$work/build.log" 2>&1 &&
    cmake --install "$work/build" --prefix "$prefix" >>"$work/build.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$work/build.log"
check "the wasm32-wasi library builds and installs" 0 $status
archive=$prefix/lib/libvwarnc.a
check "the install holds the static library alone" "libvwarnc.a" \
    "$(cd "$prefix/lib" && ls libvwarnc.* 2>/dev/null | tr '\n' ' ' | sed 's/ $//')"
# The family, the rest of <err.h> among it, which wasi-libc declares and
# defines none of.
family=$(for routine in vwarnc warnc verrc errc vwarn warn vwarnx warnx verr err verrx errx; do
	echo "T _$routine"; echo "W $routine"; done; echo "T __vwarnc_getprogname")
check "the archive defines the family (each global, with its weak alias) and the platform layer under its reserved name" \
    "$(LC_ALL=C sort -k2 <<<"$family" | tr '\n' '|')" \
    "$(llvm-nm --defined-only "$archive" 2>/dev/null | awk 'NF == 3 && $2 != "d" { print $2, $3 }' | LC_ALL=C sort -k2 | tr '\n' '|')"
check "the module's data is its three literals, read-only, and nothing else" \
    "d .L.str|d .L.str.1|d .L.str.2|" \
    "$(llvm-nm --defined-only "$archive" 2>/dev/null | awk '/^vwarnc\.cpp\.obj:$/ { on = 1; next } /:$/ { on = 0 }
	on && NF == 3 && $2 ~ /^[dDbBsS]$/ { print $2, $3 }' | tr '\n' '|')"
check "nothing in the archive names _getprogname" "" \
    "$(llvm-nm "$archive" 2>/dev/null | awk '$NF == "_getprogname"')"

# revision FILE SECTION: what of the revision the section holds
revision() {
	llvm-objdump -s -j "$2" "$1" 2>/dev/null | grep -c '\$Id: vwarnc'
}

# The README's demo, a program whose name changes and one that calls the
# rest of <err.h> (tests/distribution/wasi/).
flags=()
eval "flags=($(PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig pkg-config --cflags --libs vwarnc))"
for prog in "$src/examples/demo.c" "$(dirname "$0")/wasi/rename.c" "$(dirname "$0")/wasi/err.c"; do
	name=$(basename "$prog" .c)
	clang --target=wasm32-wasi --sysroot=/usr -Wall -Werror "$prog" "${flags[@]}" \
	    -o "$work/$name.wasm" 2>"$work/$name.log" || cat "$work/$name.log"
done
check "the module's revision lies in a custom section of the archive and of a program" "1 1" \
    "$(revision "$archive" comment) $(revision "$work/demo.wasm" comment)"
check "...and not in their data" "0 0" "$(revision "$archive" DATA) $(revision "$work/demo.wasm" DATA)"

run() {	# run RUNNER-OPTION... PROGRAM [ARG...]: its standard error stream, lines joined by |
	node --no-warnings --experimental-wasi-unstable-preview1 "$src/build-aux/wasi-run.mjs" "$@" \
	    2>&1 >/dev/null | tr '\n' '|'
}
mkdir "$work/files"
check "the demo, its first argument /some/dir/name: the name is its base name" \
    "name: cannot open $work/files/missing: No such file or directory|name: retrying job 3 of 5: Resource temporarily unavailable|name: No space left on device|" \
    "$(run --dir "$work/files" --argv0 /some/dir/name "$work/demo.wasm" "$work/files/missing")"
check "program_invocation_short_name assigned: the next line has the new name" \
    "name: No such file or directory|renamed: Resource temporarily unavailable|" \
    "$(NEW_NAME=renamed run --argv0 /some/dir/name "$work/rename.wasm")"
check "no arguments at all: the name is empty; a program's own _getprogname is not called" \
    ": No such file or directory|" "$(run --no-args "$work/rename.wasm")"
check "warn and warnx: their lines, with the program's name" \
    "name: warn 3: No such file or directory|name: warnx 4|" "$(run --argv0 /x/name "$work/err.wasm" warn)"
for how in err:5:"name: err 1: No such file or directory|" errx:6:"name: errx 2|"; do
	IFS=: read -r routine status line <<<"$how"
	node --no-warnings --experimental-wasi-unstable-preview1 "$src/build-aux/wasi-run.mjs" \
	    --argv0 /x/name "$work/err.wasm" "$routine" 2>"$work/err.stderr" >/dev/null
	ended=$?
	check "$routine: its line, then its status" "$line $status" "$(tr '\n' '|' <"$work/err.stderr") $ended"
done
finish
