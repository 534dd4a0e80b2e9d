#!/bin/bash
# SPDX-License-Identifier: MIT
# licence_check.sh: the licence is there, and every source file names it.
#
#   licence_check.sh SOURCE_DIR
set -u
src=$1
. "$(dirname "$0")/check.sh"

check "LICENSE is the MIT licence of the vwarnc authors" "MIT License|Copyright (c) the vwarnc authors" \
    "$(sed -n '1p;3p' "$src/LICENSE" | tr '\n' '|' | sed 's/|$//')"

# Sources are what is not data or prose: not the fuzz corpus, LICENSE,
# the Markdown pages or .gitignore.
missing=$(cd "$src" && find . -path './build*' -prune -o -path './obj-*' -prune -o -path ./.git -prune \
    -o -path ./fuzz/corpus -prune -o -path './debian/*' -prune \
    -o -type f ! -name LICENSE ! -name '*.md' ! -name .gitignore -print |
    sort | while read -r f; do
	head -3 "$f" | grep -q 'SPDX-License-Identifier: MIT' || echo "$f"
done | tr '\n' ' ')
check "every source file carries an SPDX line" "" "$missing"

finish
