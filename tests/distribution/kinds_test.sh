#!/bin/bash
# SPDX-License-Identifier: MIT
# kinds_test.sh: each kind of library built and installed alone, and
# users' programs built against the install.
#
#   kinds_test.sh CMAKE READELF SOURCE_DIR CC CXX
#
# For the shared library alone, the static one alone and both, builds the
# library only, then runs consumer_test.sh on that build: an install,
# pkg-config and find_package programs of every kind it holds.
set -u
cmake=$1 readelf=$2 src=$3 cc=$4 cxx=$5
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/../common/check.sh"

for kind in "shared-alone ON OFF" "static-alone OFF ON" "both ON ON"; do
	read -r name shared static <<<"$kind"
	bin=$work/$name
	{ "$cmake" -S "$src" -B "$bin" -DCMAKE_BUILD_TYPE=Release -DVWARNC_BUILD_TESTS=OFF \
	    -DVWARNC_BUILD_EXAMPLES=OFF -DVWARNC_BUILD_SHARED=$shared -DVWARNC_BUILD_STATIC=$static \
	    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" && "$cmake" --build "$bin"; } \
	    >"$bin.log" 2>&1 || tail -20 "$bin.log"
	check "$name: builds only what was asked" \
	    "$( { [ "$static" = ON ] && echo libvwarnc.a; [ "$shared" = ON ] && echo libvwarnc.so; } | tr '\n' ' ')" \
	    "$(cd "$bin" && ls libvwarnc.a libvwarnc.so 2>/dev/null | tr '\n' ' ')"
	bash "$here/consumer_test.sh" "$cmake" "$readelf" "$bin" "$here/consumer" "$cc" "$cxx" \
	    "$static" "$shared" Release >"$bin.consumer.log" 2>&1
	status=$?
	[ $status -eq 0 ] || grep -A2 '^FAIL' "$bin.consumer.log"
	check "$name: its install serves pkg-config and find_package programs ($(grep -c '^ok: .* prints its warnings' "$bin.consumer.log") run)" \
	    0 $status
done

finish
