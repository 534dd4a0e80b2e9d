# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# consumer.sh: what the tests of the installed package share; sourced.
# Programs are compiled for DEB_HOST_GNU_TYPE, and everything is written
# under AUTOPKGTEST_TMP.
# shellcheck disable=SC2034 # host and src are the sourcing tests' own
host=${DEB_HOST_GNU_TYPE:-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
work=${AUTOPKGTEST_TMP:?autopkgtest sets AUTOPKGTEST_TMP}
# shellcheck disable=SC2034 # as above
src=$PWD/tests/distribution/consumer
failures=0
# The texts of the C library's own, untranslated.
LC_ALL=C.UTF-8
export LC_ALL

# run PROGRAM LANGUAGE shared|static: it links the library as asked, and
# prints its four warnings on the standard error stream, and no more.
run() {
	name=$(basename "$1")
	needed=$(readelf -dW "$1" | grep -c 'NEEDED.*\[libvwarnc\.so\.1\]' || true)
	kind=static
	[ "$needed" = 1 ] && kind=shared
	# /lib may be a link to /usr/lib: compare where the paths lead.
	if [ "$kind" = shared ] && [ "$(ldd "$1" | awk '$1 == "libvwarnc.so.1" { print $3 }' |
	    xargs -r readlink -f)" != "$(readlink -f "/usr/lib/$multiarch/libvwarnc.so.1")" ]; then
		echo "FAIL: $name loads another libvwarnc.so.1 than the package's:"
		ldd "$1"
		failures=$((failures + 1))
	fi
	"$1" 2>"$work/$name.stderr" >/dev/null || { echo "FAIL: $name exits with $?"; failures=$((failures + 1)); }
	expected="$name: from $2: No such file or directory
$name: internal, from $2: No such file or directory
$name: warnc, from $2: No such file or directory
$name: and warnx"
	if [ "$kind" = "$3" ] && [ "$(cat "$work/$name.stderr")" = "$expected" ]; then
		echo "ok: $name, linked $kind, prints its warnings"
	else
		printf 'FAIL: %s, linked %s (expected %s), printed:\n%s\nexpected:\n%s\n' \
		    "$name" "$kind" "$3" "$(cat "$work/$name.stderr")" "$expected"
		failures=$((failures + 1))
	fi
}

# same WHAT EXPECTED ACTUAL: one more failure unless they are the same
same() {
	if [ "$2" = "$3" ]; then
		echo "ok: $1"
	else
		printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
		failures=$((failures + 1))
	fi
}

finish() {
	[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
}
