#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# licence_check.sh: the licence is the MIT licence, word for word, the
# Debian copyright file says the same, and every source file names it.
#
#   licence_check.sh SOURCE_DIR
set -u
src=$1
. "$(dirname "$0")/../common/check.sh"

words() {	# a text's words, one a line, whatever its line breaks
	tr -s ' \n' '\n\n' | sed '/^$/d'
}

check "LICENSE opens with the MIT licence's title and the vwarnc authors' notice" \
    "MIT License||Copyright (c) the vwarnc authors||" \
    "$(sed -n '1,4p' "$src/LICENSE" | tr '\n' '|')"
# The digest of the MIT licence's own words, as published: a word changed,
# added or lost is no longer that licence.
check "LICENSE's terms are the MIT licence's, word for word" \
    5121a4d18f26db08abed5bc9f16371aa8e01538e536df721433b4b139dbe4b48 \
    "$(sed -n '5,$p' "$src/LICENSE" | words | sha256sum | cut -d' ' -f1)"

copyright=$src/debian/copyright
check "debian/copyright licenses every file under MIT, to the vwarnc authors" \
    "Files: *|Copyright: 2026 the vwarnc authors|License: MIT|" \
    "$(sed -n '/^Files:/,/^$/p' "$copyright" | sed '/^$/d' | tr '\n' '|')"
# Its stand-alone licence paragraph: "License: MIT", then the text, each
# line indented by one space, " ." for an empty one.
check "LICENSES/MIT.txt is LICENSE" "" "$(cmp "$src/LICENSE" "$src/LICENSES/MIT.txt" 2>&1)"
check "debian/copyright's MIT text is LICENSE's" \
    "$(sed -n '5,$p' "$src/LICENSE" | words)" \
    "$(awk 'prev == "" && $0 == "License: MIT" { on = 1; prev = $0; next }
	on && /^ / { sub(/^ \.?/, ""); print; next } { on = 0; prev = $0 }' "$copyright" | words)"

# Every file of the project's own carries its copyright and licence in a
# comment of its own kind among its first lines, or is named in
# .reuse/dep5, as REUSE reads them.  The tag is split so that REUSE
# does not read this script's patterns as its licence.
tag=SPDX
if ! files=$(project_files "$src"); then
	skip "every file names its copyright and licence" \
	    "$src is neither the top of a checkout nor a release's tree (no build-aux/manifest.txt)"
	finish
fi
if ! in_checkout "$src"; then
	check "every file that the release lists is in the tree" "" \
	    "$(cd "$src" && while read -r f; do [ -e "$f" ] || printf '%s ' "$f"; done <<<"$files")"
fi
# dep5's Files fields, whose continuation lines start with a blank; its
# * matches a slash too, as bash's == does.
read -ra globs <<<"$(sed -n '/^Files:/,/^[^ F]/{/^Files:/s/^Files://p;/^ /p}' "$src/.reuse/dep5" | tr '\n' ' ')"
check ".reuse/dep5 names files" yes "$([ ${#globs[@]} -gt 0 ] && echo yes || echo no)"
comment='(# |/\* |\.\\" )'
missing=$(cd "$src" && while read -r f; do
	# The licence texts and REUSE's own folder, which REUSE does not read.
	case $f in LICENSE|LICENSES/*|.reuse/*) continue ;; esac
	for glob in "${globs[@]}"; do
		# shellcheck disable=SC2053 # the glob is meant to match
		[[ $f == $glob ]] && continue 2
	done
	head -4 "$f" | grep -qxE "${comment}$tag-FileCopyrightText: 2026 the vwarnc authors( \*/)?" &&
	    head -4 "$f" | grep -qxE "${comment}$tag-License-Identifier: MIT( \*/)?" ||
	    printf '%s ' "$f"
done <<<"$files")
check "every file not in .reuse/dep5 carries its copyright and MIT licence lines" "" "$missing"

finish
