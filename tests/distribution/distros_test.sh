#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# distros_test.sh: the package and the tarball built as distributions
# build them.  Debian's build daemons: sbuild in a clean bookworm chroot,
# the suite on; sbuild cross-building for arm64 in the chroot, and
# dpkg-buildpackage cross-building for 32-bit PowerPC with the host's
# cross toolchain, each giving both packages with what the native build's
# hold.  The package build, suite on, with link-time optimization asked
# for as Ubuntu asks for it.  Fedora's and Arch's builds are those of the
# example recipes (recipes_test.sh).
#
#   distros_test.sh SOURCE_DIR     (as root: it installs sbuild and its
#                                   chroot, and adds the subordinate ids
#                                   that sbuild's unshare mode needs)
#
# It works on a clone of SOURCE_DIR's work tree, committed.
set -u
src=$(realpath "$1")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
"$src/scripts/setup.sh" distros_test test test-host test-powerpc || exit 1

# sbuild's unshare mode maps the chroot's users to subordinate ids of the
# user who runs it; its chroot is a tarball that mmdebstrap makes once.
subordinate_ids_or_stop sbuild
chroot=${XDG_CACHE_HOME:-$HOME/.cache}/sbuild/bookworm-amd64.tar
if [ ! -s "$chroot" ]; then
	mkdir -p "$(dirname "$chroot")"
	# mmdebstrap takes the format from the name: a tarball, made apart.
	mmdebstrap --variant=buildd bookworm "${chroot%.tar}.new.tar" >"$work/mmdebstrap.log" 2>&1 &&
	    mv "${chroot%.tar}.new.tar" "$chroot" || { tail -20 "$work/mmdebstrap.log"; exit 1; }
fi

clone "$src" "$work/vwarnc" || exit 1
version=$("$work/vwarnc/scripts/version.sh") || exit 1
"$work/vwarnc/scripts/srcpkg.sh" "$work/src" >"$work/srcpkg.log" 2>&1 || { cat "$work/srcpkg.log"; exit 1; }
dsc=$(ls "$work"/src/vwarnc_*.dsc)
revision=$(basename "$dsc" .dsc)
revision=${revision#vwarnc_}

# contents DEB: its files and links, the multiarch triplet as TRIPLET
contents() {
	dpkg-deb -c "$1" | awk '{ print $6 }' | sed -E 's|/usr/lib/[a-z0-9_]+-linux-gnu[a-z0-9]*/|/usr/lib/TRIPLET/|' | sort
}

# sbuild_ok NAME ARGS...: sbuild of the source package into $work/NAME
sbuild_ok() {
	local name=$1
	shift
	mkdir -p "$work/$name"
	(cd "$work/$name" && sbuild --chroot-mode=unshare --dist=bookworm --no-run-lintian \
	    --no-apt-upgrade --no-apt-distupgrade "$@" "$dsc") >"$work/$name.log" 2>&1
	check "sbuild${*:+ $*}: Status: successful" "Status: successful" \
	    "$(grep -h '^Status: ' "$work/$name"/*.build | tail -1)"
}

sbuild_ok native
build_log=$(ls "$work"/native/*_amd64.build | head -1)
check "sbuild in the clean chroot: the suite passed" 1 \
    "$(grep -cE '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' "$build_log")"
check "sbuild in the clean chroot: no test was left out for a missing tool" "" \
    "$(grep -E '^-- vwarnc: .* not found' "$build_log")"
grep -E 'tests passed|not run:' "$build_log"
# blhc as docs/packaging.md gives it, on the build daemon's log: nothing
# to report.
blhc "$build_log" >"$work/blhc.log" 2>&1
check "blhc, as documented, on sbuild's log: nothing to report" "0|" "$?|$(head -5 "$work/blhc.log")"
for pkg in libvwarnc1 libvwarnc-dev; do
	contents "$work/native/${pkg}_${revision}_amd64.deb" >"$work/$pkg.native"
done

# A cross build asked for its suite, as debhelper has it: without
# crossbuildcanrunhostbinaries it runs none of the host's programs, says
# so and succeeds; with it, the suite runs under qemu-user.
DEB_BUILD_OPTIONS=parallel=4 sbuild_ok arm64 --host=arm64 --profiles=cross
cross_log=$(ls "$work"/arm64/*_arm64.build | head -1)
check "sbuild --host=arm64 --profiles=cross: no program of the host's ran, as the log says" "1 0" \
    "$(grep -c '^debian/rules: a cross build for arm64 runs none of its programs here' "$cross_log") $(grep -c 'tests passed' "$cross_log")"
for pkg in libvwarnc1 libvwarnc-dev; do
	check "sbuild --host=arm64: $pkg holds what the native one does" "" \
	    "$(contents "$work/arm64/${pkg}_${revision}_arm64.deb" | diff "$work/$pkg.native" - | grep '^[<>]')"
done
DEB_BUILD_OPTIONS="parallel=4 crossbuildcanrunhostbinaries" sbuild_ok arm64-qemu --host=arm64 --profiles=cross
qemu_log=$(ls "$work"/arm64-qemu/*_arm64.build | head -1)
check "crossbuildcanrunhostbinaries: the suite ran under qemu-aarch64 and passed" "1 yes" \
    "$(grep -cE '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' "$qemu_log") $(grep -q 'CMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/qemu-aarch64' "$qemu_log" && echo yes)"

# The host's own cross toolchain, in the extracted source package.
dpkg-source -x "$dsc" "$work/powerpc" >/dev/null || exit 1
(cd "$work/powerpc" && DEB_BUILD_OPTIONS=nocheck \
    dpkg-buildpackage -a powerpc -Pcross,nocheck -us -uc -b) >"$work/powerpc.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -30 "$work/powerpc.log"
check "dpkg-buildpackage -a powerpc -Pcross,nocheck builds" 0 $status
for pkg in libvwarnc1 libvwarnc-dev; do
	deb=$work/${pkg}_${revision}_powerpc.deb
	check "-a powerpc: $pkg holds what the native one does" "" \
	    "$( { [ -f "$deb" ] && contents "$deb"; } | diff "$work/$pkg.native" - | grep '^[<>]')"
done
dpkg-deb -x "$work/libvwarnc1_${revision}_powerpc.deb" "$work/powerpc-x" 2>/dev/null
check "-a powerpc: the shared library is 32-bit big-endian PowerPC" "ELF32 big PowerPC" \
    "$(readelf -h "$work"/powerpc-x/usr/lib/*/"libvwarnc.so.$version" 2>/dev/null |
	awk -F: '/Class:/ { gsub(/ /, "", $2); c = $2 } /Data:/ { d = ($2 ~ /big/) ? "big" : "little" }
	    /Machine:/ { sub(/^ */, "", $2); m = $2 } END { print c, d, m }')"

# Link-time optimization asked for as a caller asks (Ubuntu's dpkg asks
# so by default): debian/rules adds hardening=+all to it.  Every other
# object gets -flto=auto, the module's own keeps -fno-lto, the links
# take -z now (hardening=+all's bindnow), and the suite passes.
dpkg-source -x "$dsc" "$work/lto" >/dev/null || exit 1
(cd "$work/lto" && DEB_BUILD_MAINT_OPTIONS=optimize=+lto dpkg-buildpackage -us -uc -b) \
    >"$work/lto.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -30 "$work/lto.log"
check "DEB_BUILD_MAINT_OPTIONS=optimize=+lto: the package builds, and its suite passes" "0 1" \
    "$status $(grep -cE '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' "$work/lto.log")"
# What the build made says so: GCC's LTO sections in the test program's
# object, BIND_NOW in its dynamic section.
lto_build=$(echo "$work"/lto/obj-*)
check "optimize=+lto: c_runner's object holds GCC's LTO sections, and c_runner binds now" "yes yes" \
    "$(readelf -S -W "$lto_build/tests/line/CMakeFiles/c_runner.dir/c_runner.c.o" 2>/dev/null |
	grep -q '\.gnu\.lto_' && echo yes) $(readelf -d "$lto_build/tests/line/c_runner" 2>/dev/null |
	grep -qE '\(FLAGS(_1)?\).* NOW' && echo yes)"
check "optimize=+lto: each compile of the module takes -fno-lto after -flto=auto" "" \
    "$(grep -E ' -c [^ ]*/gen/vwarnc\.cpp$' "$work/lto.log" |
	awk '{ last = ""; for (i = 1; i <= NF; i++) if ($i ~ /^-f(no-)?lto/) last = $i } last != "-fno-lto"')"

finish
