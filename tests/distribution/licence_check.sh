#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# licence_check.sh: the licence is the MIT licence, word for word, and
# the Debian copyright file says the same.  That every file names it is
# reuse lint's to say (reuse_check).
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

finish
