#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# autopkgtest_unshare.sh: docs/packaging.md's recipe for a user, run as
# written: a Debian 12 tree of autopkgtest's own, made once with the
# network, then autopkgtest's unshare runner on the packages in DEB_DIR,
# in a throwaway copy of it; nothing is installed on this machine.
#
#   autopkgtest_unshare.sh DEB_DIR
#
# The tree is ~/.cache/autopkgtest/bookworm-amd64.tar, apart from
# sbuild's chroot.  Where no Debian mirror can be reached to make it, it
# skips, saying so (exit 77).
set -u
root=$(cd "$(dirname "$0")/../.." && pwd) || exit 1
# shellcheck source=tests/distribution/packages.sh
. "$root/tests/distribution/packages.sh"
deb_dir "tests/distribution/autopkgtest_unshare.sh DEB_DIR" "$@"
"$root/scripts/setup.sh" autopkgtest_unshare || exit 1
work=$(mktemp -d)
trap remove_work EXIT
. "$root/tests/common/check.sh"

# The unshare runner maps the tree's users to subordinate ids.
subordinate_ids_or_stop autopkgtest
tree=$HOME/.cache/autopkgtest/bookworm-amd64.tar
if [ ! -s "$tree" ]; then
	mkdir -p "$(dirname "$tree")"
	# mmdebstrap takes the format from the name: a tarball, made apart.
	if ! mmdebstrap --variant=apt --include=apt-utils,build-essential,cmake,pkgconf bookworm \
	    "${tree%.tar}.new.tar" >"$work/mmdebstrap.log" 2>&1; then
		rm -f "${tree%.tar}.new.tar"
		if grep -qiE 'could not resolve|failed to fetch|temporary failure|unable to connect|network is unreachable' \
		    "$work/mmdebstrap.log"; then
			skip "autopkgtest in a Debian 12 tree" "no Debian mirror can be reached to make $tree"
			finish
		fi
		tail -20 "$work/mmdebstrap.log"
		check "mmdebstrap makes the documented tree" 0 1
		finish
	fi
	mv "${tree%.tar}.new.tar" "$tree"
fi

before=$(installed)
(cd "$root" && autopkgtest "$(realpath "${files[0]}")" "$(realpath "${files[1]}")" . -- \
    unshare --tarball "$tree") >"$work/log" 2>&1
status=$?
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$work/log" | sort -u
[ $status -eq 0 ] || tail -30 "$work/log"
check "autopkgtest -- unshare, in the documented tree: both tests pass" \
    "0|cmake PASS|pkg-config PASS|" \
    "$status|$(grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$work/log" | awk '{ print $1, $2 }' | sort -u | tr '\n' '|')"
check "nothing was installed on this machine" "$before" "$(installed)"
finish
