# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# packages.sh: what the scripts that install the packages for real share;
# sourced.  Each takes DEB_DIR as scripts/package.sh leaves it, needs
# root, and touches no package that was installed before it.

packages=(libvwarnc1 libvwarnc-dev)

# deb_dir USAGE ARG...: sets debs and files, or prints USAGE and exits
# (0 for -h and --help; 2 when the argument is missing, an option, one of
# several, or a folder without both packages) before anything is touched
deb_dir() {
	local usage=$1
	shift
	case ${1:-} in
	-h|--help) echo "usage: $usage"; exit 0 ;;
	"") echo "error: no DEB_DIR given" >&2 ;;
	-*) echo "error: unknown option '$1'" >&2 ;;
	*)
		if [ $# -gt 1 ]; then
			echo "error: unexpected argument '$2'" >&2
		else
			debs=$1
			files=("$debs"/libvwarnc1_*.deb "$debs"/libvwarnc-dev_*.deb)
			[ -f "${files[0]}" ] && [ -f "${files[1]}" ] && return 0
			echo "error: $debs holds no libvwarnc1_*.deb and libvwarnc-dev_*.deb" >&2
		fi ;;
	esac
	echo "usage: $usage" >&2
	exit 2
}

installed() {	# the packages of ours that dpkg knows as installed
	dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
	    awk '$1 == "installed" { print $2 }' | sort | tr '\n' ' '
}

# untouched_or_stop: stops, touching nothing, unless root and none of the
# packages is installed: those that are belong to somebody's install
untouched_or_stop() {
	if [ "$(id -u)" -ne 0 ]; then
		echo "error: installing packages needs root" >&2
		exit 1
	fi
	if [ -n "$(installed)" ]; then
		echo "error: $(installed)already installed; this test installs and purges them," >&2
		echo "so it stops here and leaves them as they are.  To run it, first remove them:" >&2
		echo "  dpkg --purge ${packages[*]}" >&2
		exit 1
	fi
}
