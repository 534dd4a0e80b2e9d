#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# headers_check.sh: the module's compile against the target model, as the
# build runs it, reads the model's headers, the compiler's freestanding
# ones and <vwarnc.h>, which the model's <err.h> includes, and no other.
#
#   headers_check.sh PYTHON3 COMPILE_COMMANDS TARGET_DIR MODEL_DIR FREESTANDING_DIR VWARNC_H
#
# TARGET_DIR names the object's folder in the compile command
# (vwarnc_target_obj.dir); the command is run again with -H, and with a
# host header that the model lacks.
set -u
python3=$1 db=$2 target=$3 model=$4 freestanding=$5 vwarnc_h=$6
. "$(dirname "$0")/../common/check.sh"

# The entry read as JSON: its folder, then its command, a line each.
{ read -r dir; read -r command; } < <("$python3" -c '
import json, sys
for entry in json.load(open(sys.argv[1])):
    if "/" + sys.argv[2] + "/" in entry["command"]:
        print(entry["directory"]); print(entry["command"]); break
' "$db" "$target")
check "the build has a compile command for the target model's object" yes \
    "$([ -n "$command" ] && echo yes || echo no)"
given=()
eval "given=($command)"
run=() skip_next=0
for arg in "${given[@]}"; do
	if [ $skip_next = 1 ]; then skip_next=0; continue; fi
	case $arg in
	-o|-MT|-MF|-MQ) skip_next=1 ;;
	-c|-MD|-MMD) ;;
	*) run+=("$arg") ;;
	esac
done
headers=$(cd "$dir" && "${run[@]}" -fsyntax-only -H 2>&1 >/dev/null |
    sed -n 's/^\.\{1,\} //p' | xargs -r -d '\n' realpath | sort -u)
echo "seen: $(tr '\n' ' ' <<<"$headers")"
model=$(realpath "$model") freestanding=$(realpath "$freestanding") vwarnc_h=$(realpath "$vwarnc_h")
check "it reads the model's headers" yes "$(grep -q "^$model/" <<<"$headers" && echo yes || echo no)"
check "it reads no header but the model's, the compiler's and <vwarnc.h>" "" \
    "$(grep -vxE "($model|$freestanding)/.*|$vwarnc_h" <<<"$headers" | tr '\n' ' ')"
# Code that leaned on the host's C library would not build there: a
# header that the model lacks is not found at all.
check "a header that the model lacks, <unistd.h>, is found nowhere" "not found" \
    "$(cd "$dir" && "${run[@]}" -fsyntax-only -include unistd.h >/dev/null 2>&1 && echo found ||
	echo "not found")"
finish
