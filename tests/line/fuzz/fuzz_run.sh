#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# fuzz_run.sh: a bounded libFuzzer run, new inputs kept apart from the corpus.
#
#   fuzz_run.sh FUZZER CORPUS_DIR
set -u
fuzzer=$1 corpus=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && "$fuzzer" -runs=50000 -max_len=512 -max_total_time=120 "$work" "$corpus"
