#!/bin/bash
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
# minimal_test.sh: the suite of the release tarball in a minimal build
# root, with what the recipes name and nothing else (cmake, g++, make,
# pkgconf, xz-utils), as a Fedora mock root or an Arch clean chroot holds:
# made as Debian's builders make theirs, by mmdebstrap in unshare mode,
# minbase.  No python3, git, ident or dpkg-architecture there: what needs
# them is left out, each with its reason, and the rest passes, the line,
# object, target, install and consumer tests among it.
#
#   minimal_test.sh SOURCE_DIR     (as root: it installs mmdebstrap, and
#                                   runs the suite in the root by chroot)
set -u
src=$(realpath "${1:?usage: tests/distribution/minimal_test.sh SOURCE_DIR}")
work=$(mktemp -d)
trap 'umount -R "$work/root/dev" "$work/root/proc" 2>/dev/null; remove_work' EXIT
. "$(dirname "$0")/../common/check.sh"
"$src/scripts/setup.sh" minimal_test dist || exit 1
[ "$(id -u)" -eq 0 ] || { echo "error: minimal_test.sh runs the suite in its root by chroot, as root" >&2; exit 1; }
subordinate_ids_or_stop mmdebstrap

clone "$src" "$work/vwarnc" || exit 1
"$work/vwarnc/scripts/dist.sh" "$work/dist" >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; exit 1; }
tarball=$(ls "$work"/dist/vwarnc-*.tar.xz)

mmdebstrap --mode=unshare --variant=minbase --include=cmake,g++,make,pkgconf,xz-utils \
    bookworm "$work/root" >"$work/mmdebstrap.log" 2>&1 || { tail -20 "$work/mmdebstrap.log"; exit 1; }
for tool in python3 git ident dpkg-architecture; do
	check "the root has no $tool" no "$(chroot "$work/root" sh -c "command -v $tool >/dev/null && echo yes || echo no")"
done
cp "$tarball" "$work/root/tmp/"
# The root's own /dev and /proc, from the machine's, in a mount namespace
# of the run's own.
unshare --mount --fork sh -c '
	mount --rbind /dev "$1/dev" && mount -t proc proc "$1/proc" &&
	    chroot "$1" sh -c "cd /tmp && tar -xJf $2 && cmake -S ${2%.tar.xz} -B build -DVWARNC_BUILD_TESTS=ON &&
		cmake --build build -j$3 && ctest --test-dir build -j$3 --output-on-failure --output-junit junit.xml"' \
    - "$work/root" "$(basename "$tarball")" "$(nproc)" >"$work/suite.log" 2>&1
status=$?
[ $status -eq 0 ] || grep -E '^FAIL|\(Failed\)|Error' "$work/suite.log" | head -20
junit=$work/root/tmp/build/junit.xml
check "in the minimal root, the tarball's suite passes" "0 yes" \
    "$status $(ran_and_passed "$junit" | grep -q passed && echo yes)"
echo "in the minimal root: $(ran_and_passed "$junit")"
echo "left out:"
sed -n 's/^-- vwarnc: //p' "$work/suite.log" | grep -E 'not found|not run' | sed 's/^/  /'
# Each of these kinds of test ran there, none left out.
passed=$(python3 "$src/scripts/ctest_results.py" passed "$junit")
for test in c_runner.line.null_format_one_separator object_check target_object_check install_test consumer_test; do
	check "in the minimal root, $test ran and passed" 1 "$(grep -cxF "$test" <<<"$passed")"
done
finish
