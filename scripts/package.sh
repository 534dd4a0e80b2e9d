#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# package.sh: build the Debian packages (running the host test suite),
# check them with lintian and list what each holds; they land in build/deb/.
#
#   scripts/package.sh
#
# DEB_BUILD_OPTIONS=nocheck leaves the tests out.  The source tree is
# cleaned after the build: the packages, the -dbgsym one with the debug
# symbols among them, and the build's log are all that stays, in build/deb/.
set -u
cd "$(dirname "$0")/.." || exit 1
. scripts/build_and_test.sh
no_arguments "scripts/package.sh    (DEB_BUILD_OPTIONS=nocheck: without the tests)" "$@"
writable build || exit 1
writable . || exit 1
scripts/setup.sh package || exit 1
if ! dpkg-checkbuilddeps 2>/dev/null; then
	if [ "$(id -u)" -ne 0 ]; then
		echo "error: missing build dependencies; as root, run:" >&2
		echo "  apt-get update && apt-get build-dep -y $PWD" >&2
		exit 1
	fi
	export DEBIAN_FRONTEND=noninteractive
	apt-get update -qq && apt-get build-dep -y -qq ./ >/dev/null || exit 1
fi

version=$(dpkg-parsechangelog -S Version)
out=build/deb
rm -rf "$out" && mkdir -p "$out"
# dpkg-buildpackage leaves its results beside the source tree.
dpkg-buildpackage -us -uc -b -tc -J >"$out/build.log" 2>&1
status=$?
for f in ../vwarnc_"$version"_* ../libvwarnc*_"$version"_*; do
	[ -e "$f" ] && mv "$f" "$out/"
done
if [ $status -ne 0 ]; then
	tail -60 "$out/build.log"
	echo "error: the package build failed (see $out/build.log)" >&2
	exit 1
fi
# The test run, and the object check under the hardening flags: the
# only check of the calls under Debian's flags.  debian/rules fails the
# build if a test failed or none ran.
grep -E 'tests passed|tests failed|No tests were found|^[0-9]+: undefined|^\s+[0-9]+ - .*\((Failed|Timeout)\)' "$out/build.log"
case " ${DEB_BUILD_OPTIONS:-} " in
*" nocheck "*) echo "package.sh: DEB_BUILD_OPTIONS=nocheck: the suite did not run" ;;
esac

debs=("$out"/libvwarnc1_"$version"_*.deb "$out"/libvwarnc-dev_"$version"_*.deb)
echo "== lintian"
# At its most pedantic, no tag at all; the one deliberate tag is
# overridden in debian/, with the reason.  The packages are the
# project's own, not uploaded to Debian: no bug of an intent to package
# is there for the first revision to close.  Not an override: from the
# second release on it would be an unused one.
tags=$(lintian --pedantic -I --fail-on error,warning,info,pedantic \
    --suppress-tags initial-upload-closes-no-bugs "${debs[@]}" 2>&1)
lint=$?
tags=$(grep -v '^running with root privileges' <<<"$tags")
if [ $lint -eq 0 ] && [ -z "$tags" ]; then
	echo "lintian --pedantic -I: no tag"
else
	echo "$tags"
	echo "error: lintian --pedantic -I reports tags" >&2
	lint=1
fi
# Each override's reason, as lintian shows it, is the comment above it
# alone: a blank line keeps the licence header out of it.
if lintian --show-overrides -I "${debs[@]}" 2>&1 | grep -q '^N: SPDX-'; then
	echo "error: lintian shows a licence header as an override's reason" >&2
	lint=1
fi
for deb in "${debs[@]}"; do
	echo "== $(basename "$deb")"
	dpkg-deb -f "$deb" Package Version Architecture Multi-Arch Section Depends
	dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ */, ""); print }'
done
exit $lint
