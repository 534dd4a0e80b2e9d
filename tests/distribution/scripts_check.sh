#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# scripts_check.sh: the quick-start scripts refuse what they do not know,
# attempt every build, configure each as they say, and fail when one fails.
#
#   scripts_check.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

# Every script below runs with dpkg, apt-get and autopkgtest stubbed, so
# that a fault in one cannot change the packages of the machine: a call
# is recorded, and each part checks that none was made.
mkdir -p "$work/pkgbin"
for tool in dpkg dpkg-query apt-get autopkgtest; do
	printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$work/pkgcalls" >"$work/pkgbin/$tool"
	chmod +x "$work/pkgbin/$tool"
done
PATH=$work/pkgbin:$PATH

# refuses SCRIPT WHAT VALID NAME...: exit 2, a line naming the first
# unknown NAME and the valid ones, then the usage
refuses() {
	local script=$1 what=$2 valid=$3 out status bad name
	shift 3
	for name; do
		[[ $name == -* ]] && continue
		grep -qxF -- "$name" <<<"${valid// /$'\n'}" || { bad=$name; break; }
	done
	out=$("$src/scripts/$script" "$@" 2>&1)
	status=$?
	check "$script $*: refused with exit 2" 2 "$status"
	check "$script $*: names '$bad' and the valid ones, then the usage" \
	    "error: unknown $what '$bad'; valid: $valid|usage: scripts/$script" \
	    "$(sed -n '1p' <<<"$out")|$(sed -n '2s/ .*//p' <<<"$out") scripts/$script"
}

builds=$("$src/scripts/test.sh" --list | tr '\n' ' ' | sed 's/ $//')
targets=$("$src/scripts/matrix.sh" --list | tr '\n' ' ' | sed 's/ $//')
refuses test.sh build "$builds" hots
refuses test.sh build "$builds" h
refuses test.sh build "$builds" host hosts
refuses matrix.sh target "$targets" armm
refuses matrix.sh target "$targets" powerpc armm
refuses matrix.sh target "$targets" power
refuses matrix.sh target "$targets" --all-but powerpc armm
refuses demo.sh target "host powerpc" hots

# What each command needs from Debian is a row of scripts/packages.txt
# (setup.sh refuses any other name), one for each build of test.sh.
rows=$(sed -n 's/^\([a-z0-9_-]*\):.*/\1/p' "$src/scripts/packages.txt")
missing=""
for build in $builds; do
	grep -qx "test-$build" <<<"$rows" || missing="$missing test-$build"
done
check "every build of test.sh has its row of packages" "" "$missing"
# A row whose name apt-get would read as an action (g++- removes g++),
# or an empty triplet, is refused before anything is installed.
mkdir -p "$work/rows/scripts"
cp "$src/scripts/setup.sh" "$work/rows/scripts/"
printf 'bad: g++-\nspaced: g++-TRIPLET\n' >"$work/rows/scripts/packages.txt"
for call in "bad" "--triplet '' spaced"; do
	eval "bash \"$work/rows/scripts/setup.sh\" $call" >/dev/null 2>&1
	check "setup.sh $call, with g++- in the table: refused, exit 2" 2 $?
done

# A row's name is read as written: one that would match another row as a
# pattern names no row.
for row in 'te.t' '.*' 'tes[t]'; do
	out=$("$src/scripts/setup.sh" --list "$row" 2>&1)
	check "setup.sh --list '$row': no such row, exit 2" "2 error: no row '$row' in scripts/packages.txt" \
	    "$? $(head -1 <<<"$out")"
done

# Usage errors: an option without what it needs, or with what it takes not.
for call in "matrix.sh --all-but" "matrix.sh --list extra" "test.sh --list extra" "setup.sh" \
    "setup.sh no_such_row" "setup.sh matrix-target"; do
	read -ra words <<<"$call"
	out=$("$src/scripts/${words[0]}" "${words[@]:1}" 2>&1)
	check "$call: refused with its usage, exit 2" "2 usage: scripts/${words[0]}" \
	    "$? $(grep '^usage:' <<<"$out" | cut -d' ' -f1-2)"
done

# Every script answers -h and --help with its usage, and refuses an
# option it does not know with its usage, before it does anything.
for script in scripts/test.sh scripts/matrix.sh scripts/demo.sh scripts/package.sh \
    scripts/dist.sh scripts/setup.sh scripts/version.sh bench/run.sh; do
	for flag in -h --help; do
		out=$("$src/$script" $flag 2>&1)
		check "$script $flag: its usage, exit 0" "0 usage: $script" \
		    "$? $(head -1 <<<"$out" | cut -d' ' -f1-2)"
	done
	out=$("$src/$script" --bogus 2>&1)
	check "$script --bogus: refused as an option, with its usage, exit 2" \
	    "2 error: unknown option '--bogus' usage: $script" \
	    "$? $(grep -m1 '^error:' <<<"$out") $(grep '^usage:' <<<"$out" | cut -d' ' -f1-2)"
done
for script in scripts/package.sh scripts/version.sh; do
	out=$("$src/$script" bogus 2>&1)
	check "$script bogus: refused with its usage, exit 2" "2 usage: $script" \
	    "$? $(grep '^usage:' <<<"$out" | cut -d' ' -f1-2)"
done
out=$("$src/scripts/dist.sh" a b 2>&1)
check "dist.sh with two folders: refused with its usage, exit 2" "2 usage: scripts/dist.sh" \
    "$? $(grep '^usage:' <<<"$out" | cut -d' ' -f1-2)"
check "...and none of them called a package tool" "" "$(cat "$work/pkgcalls" 2>/dev/null)"

# The scripts that install the packages for real answer --help and check
# their argument before anything else.
mkdir -p "$work/nodebs"
for script in tests/distribution/package_test.sh tests/distribution/autopkgtest.sh; do
	for args in "--help" "" "-x" "--bogus $work/nodebs" "$work/nodebs" "$work/nodebs extra"; do
		# shellcheck disable=SC2086 # each case is a list of words, or none
		out=$(bash "$src/$script" $args 2>&1)
		status=$?
		want=2
		[ "$args" = --help ] && want=0
		shown=${args//$work\/nodebs/EMPTY_DIR}
		check "$script ${shown:-(no argument)}: its usage, exit $want" "$want usage: $script" \
		    "$status $(grep '^usage:' <<<"$out" | cut -d' ' -f1-2)"
	done
done
check "...and no package tool was called" "" "$(cat "$work/pkgcalls" 2>/dev/null)"

# test.sh in a copy of the scripts, with cmake --workflow, ctest's query
# and dpkg-query stubbed (cmake -P, which reads the presets, is the real
# one): what it runs, and what it makes of a failure.  The stub's build
# named in STUB_BUILD_FAILS fails to build, one in STUB_TEST_FAILS has a
# test that fails, one in STUB_NO_TESTS runs none, one in STUB_NOT_RUN
# has a test left disabled, one in STUB_HOST_BUILD is built for the host
# whatever its name; configuring writes the facts of the build's target
# (powerpc's for powerpc) and the file API's reply, and the tests the
# JUnit file, as they would.
mkdir -p "$work/tree/scripts" "$work/tree/cmake" "$work/bin"
cp "$src"/scripts/{test.sh,build_and_test.sh,setup.sh,packages.txt,presets.cmake,ctest_results.py} "$work/tree/scripts/"
cp "$src/CMakePresets.json" "$work/tree/"
cp -r "$src/cmake/toolchains" "$src/cmake/target_facts.cmake" "$work/tree/cmake/"
real_cmake=$(command -v cmake)
cat >"$work/bin/cmake" <<STUB
#!/bin/bash
for arg; do [ "\$arg" = -P ] && exec "$real_cmake" "\$@"; done
# The cache as cmake -N -LA lists it: its entries.
[ "\$1" = -N ] && { grep -v '^\\(#\\|//\\)' "\$4/CMakeCache.txt"; exit 0; }
echo "cmake \$*" >>"\$STUB_LOG"
[ "\$1" = --workflow ] || exit 0
name=\$3
named() { [[ " \${!1:-} " == *" \$name "* ]]; }
target=x86_64
[ "\$name" = powerpc ] && ! named STUB_HOST_BUILD && target=powerpc
mkdir -p "build/\$name/.cmake/api/v1/reply"
echo "vwarnc_target_name=\$target" >"build/\$name/target-facts.txt"
echo '{}' >"build/\$name/.cmake/api/v1/reply/index-stub.json"
named STUB_BUILD_FAILS && exit 1
tests=2 failures=0 disabled=0 rc=0
named STUB_TEST_FAILS && failures=1 rc=1
named STUB_NO_TESTS && tests=0 rc=1
named STUB_NOT_RUN && disabled=1
printf '<testsuite name="(empty)"\n\ttests="%d"\n\tfailures="%d"\n\tdisabled="%d"\n\tskipped="0"\n\t>\n</testsuite>\n' \
    \$tests \$failures \$disabled >"build/\$name/ctest-junit.xml"
echo "Test project \$PWD/build/\$name"
exit \$rc
STUB
cat >"$work/bin/ctest" <<'STUB'
#!/bin/bash
# The JSON query of what the build registered: its disabled test, with
# its reason, where STUB_NOT_RUN names it.
if [ "${3:-}" = --show-only=json-v1 ]; then
	if [[ " ${STUB_NOT_RUN:-} " == *" ${2##*/} "* ]]; then
		echo '{"tests": [{"name": "stub_check", "command": ["cmake", "-E", "echo", "skipped: the stub'"'"'s reason"], "properties": [{"name": "DISABLED", "value": true}]}]}'
	else
		echo '{"tests": []}'
	fi
	exit 0
fi
echo "ctest $*" >>"$STUB_LOG"
exit 1
STUB
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin"/*

stubbed() {	# stubbed [VAR=VALUE...] [BUILD...]: test.sh; its exit status
	local vars=()
	while [[ ${1:-} == *=* ]]; do
		vars+=("$1")
		shift
	done
	env -u CC -u CXX PATH="$work/bin:$PATH" STUB_LOG="$work/calls" "${vars[@]}" \
	    bash "$work/tree/scripts/test.sh" "$@" >"$work/out" 2>&1
}
: >"$work/calls"
stubbed
check "test.sh with no argument: passes when every build passes" 0 $?
steps=$(for b in $builds; do echo "cmake --workflow --preset $b"; done)
check "test.sh with no argument: runs the workflow preset of every build" \
    "$steps" "$(cat "$work/calls")"
check "test.sh shows each workflow's command, as it runs it" "$steps" \
    "$(sed -n 's/^workflow: //p' "$work/out")"
stubbed STUB_BUILD_FAILS=tsan
check "test.sh: a build that fails fails the run" 1 $?
check "test.sh: the failed build is named" "tsan: build FAILED (see build/tsan.log)" \
    "$(grep '^tsan:' "$work/out")"
stubbed STUB_TEST_FAILS=powerpc
check "test.sh: a test that fails fails the run" 1 $?
check "test.sh: its failure is counted" "total: $((2 * $(wc -w <<<"$builds") - 1)) passed, 1 failed, 0 skipped" \
    "$(grep '^total:' "$work/out")"
stubbed STUB_NO_TESTS=host
check "test.sh: a build in which no test ran fails the run" 1 $?
check "test.sh: says that no test ran" "host: build/host: no test ran" "$(grep '^host:' "$work/out")"
stubbed STUB_HOST_BUILD=powerpc powerpc
check "test.sh powerpc: a build for the host fails the run" 1 $?
check "test.sh powerpc: says what it was built for" "build/powerpc: built for x86_64, not for powerpc" \
    "$(grep '^build/powerpc: built for' "$work/out")"
stubbed STUB_NOT_RUN=host host
check "test.sh: a test that the configure step left disabled passes the run" 0 $?
check "test.sh: counts it as skipped, and gives its reason, as ctest's query of the build has it" \
    "skipped: stub_check: the stub's reason|host: 1 passed, 0 failed, 1 skipped" \
    "$(grep '^skipped: ' "$work/out")|$(grep '^host:' "$work/out")"

# A build folder configured otherwise than this run asks is configured
# afresh (--fresh), and says why; one configured as asked is not.
configured() {	# configured CACHE-LINE...: build/host's cache holds these lines
	rm -rf "$work/tree/build"
	mkdir -p "$work/tree/build/host"
	printf '%s\n' "$@" >"$work/tree/build/host/CMakeCache.txt"
	: >"$work/calls"
}
fresh() {	# fresh [VAR=VALUE...]: test.sh host; "fresh" if it passed --fresh
	stubbed "$@" host
	grep -q -- '--fresh' "$work/calls" && echo fresh || echo kept
}
cc_path=$(command -v cc) clang_path=$(command -v clang || echo /usr/bin/clang)
configured "VWARNC_BUILD_TESTS:BOOL=ON" "CMAKE_C_COMPILER:FILEPATH=$cc_path"
check "test.sh host: a folder configured as asked is kept" kept "$(fresh CC=cc)"
configured "VWARNC_BUILD_TESTS:BOOL=ON" "CMAKE_C_COMPILER:FILEPATH=$cc_path"
check "test.sh host: a folder of another C compiler than CC names is configured afresh" fresh \
    "$(fresh CC="$clang_path")"
check "test.sh host: ...and says so" \
    "build/host: configured with $cc_path as its C compiler, where CC names $clang_path: configuring it afresh" \
    "$(grep '^build/host: configured' "$work/out")"
cxx_path=$(command -v c++) clangxx_path=$(command -v clang++ || echo /usr/bin/clang++)
configured "CMAKE_C_COMPILER:FILEPATH=$cc_path" "CMAKE_CXX_COMPILER:FILEPATH=$cxx_path"
check "test.sh host: a folder of another C++ compiler than CXX names is configured afresh" fresh \
    "$(fresh CXX="$clangxx_path")"
check "test.sh host: ...and says so" \
    "build/host: configured with $cxx_path as its C++ compiler, where CXX names $clangxx_path: configuring it afresh" \
    "$(grep '^build/host: configured' "$work/out")"
rm -rf "$work/tree/build"

# A build folder that the user cannot write is named, once, with what to
# do: tried as another user than the folder's owner, which only root can
# switch to here.
if [ "$(id -u)" -ne 0 ]; then
	mkdir -p "$work/tree/build"
	chmod a-w "$work/tree/build"
	user=$(id -un 2>/dev/null) || user="uid $(id -u)"
	as_user=()
else
	user=nobody
	as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
	command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || as_user=()
	mkdir -p "$work/tree/build"
	chmod 755 "$work" "$work/tree" "$work/bin"
fi
if [ "$(id -u)" -eq 0 ] && [ ${#as_user[@]} -eq 0 ]; then
	skip "test.sh names a folder its user cannot write" "no setpriv or no user nobody to run it as"
else
	out=$(env -u CC -u CXX PATH="$work/bin:$PATH" "${as_user[@]}" bash "$work/tree/scripts/test.sh" host 2>&1)
	status=$?
	check "test.sh as $user, build/ not writable: fails, naming the folder once" \
	    "1|error: $work/tree/build is not writable by $user (owner: $(stat -c %U "$work/tree/build")): run as its owner, or remove it as root (rm -rf $work/tree/build)|" \
	    "$status|$(tr '\n' '|' <<<"$out")"
	chmod u+w "$work/tree/build"
fi
rm -rf "$work/tree/build"
# With build/ absent and the checkout read-only: the folder named is the
# one that build/ would be made in, with its real owner.  Root, whom no
# mode stops, runs it as a uid with no name, as build daemons and
# containers run; anyone else as themselves.
if [ "$(id -u)" -eq 0 ]; then
	as=(setpriv --reuid=4242 --regid=4242 --clear-groups) who="uid 4242"
else
	as=() who=$(id -un 2>/dev/null) || who="uid $(id -u)"
fi
rm -rf "$work/tree/build"
chmod 555 "$work/tree"
out=$(env -u CC -u CXX PATH="$work/bin:$PATH" "${as[@]}" bash "$work/tree/scripts/test.sh" host 2>&1)
status=$?
chmod 755 "$work/tree"
check "test.sh as $who, the checkout read-only: fails, naming the checkout" \
    "1|error: $work/tree/build cannot be made: $work/tree is not writable by $who (owner: $(stat -c %U "$work/tree")): run as its owner|" \
    "$status|$(tr '\n' '|' <<<"$out")"

# package.sh in a copy, with the package tools stubbed: lintian's tags of
# every kind fail the run, not its errors and warnings alone.
mkdir -p "$work/pkgtree/scripts" "$work/pkgbin2"
cp "$src"/scripts/{package.sh,build_and_test.sh,setup.sh,packages.txt} "$work/pkgtree/scripts/"
for tool in dpkg-query dpkg-checkbuilddeps dpkg-parsechangelog dpkg-buildpackage dpkg-deb lintian; do
	case $tool in
	dpkg-query) body='echo "install ok installed"' ;;
	dpkg-parsechangelog) body='echo 1.0.0' ;;
	dpkg-buildpackage) body='touch ../libvwarnc1_1.0.0_amd64.deb ../libvwarnc-dev_1.0.0_amd64.deb' ;;
	lintian) body='[ -n "$STUB_TAG" ] && echo "$STUB_TAG"; exit 0' ;;
	*) body=: ;;
	esac
	printf '#!/bin/bash\n%s\n' "$body" >"$work/pkgbin2/$tool"
	chmod +x "$work/pkgbin2/$tool"
done
for tag in "" "I: libvwarnc1: an-info-tag" "P: libvwarnc-dev: a-pedantic-tag" \
    "W: libvwarnc1: a-warning-tag"; do
	want=1
	[ -z "$tag" ] && want=0
	env -u DEB_BUILD_OPTIONS PATH="$work/pkgbin2:$PATH" STUB_TAG="$tag" \
	    bash "$work/pkgtree/scripts/package.sh" >"$work/pkg.out" 2>&1
	check "package.sh, lintian printing ${tag:-no tag}: exit $want" $want $?
done

finish
