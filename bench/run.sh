#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# run.sh: the benchmark table: vwarnc and warnc beside the floor and the
# alternatives (bench/README.md).
#
# Times are the median of repetitions (Google Benchmark); instructions are
# callgrind's exact count inside the measured loop; writes are the write
# system calls per line (strace); allocations are heap calls counted in
# the process during the loop.  Every figure is also given as a ratio to
# the floor: the same platform calls written out at the call site.
set -eu
cd "$(dirname "$0")/.."
. scripts/build_and_test.sh
no_arguments "bench/run.sh    (the table on standard output; takes a few minutes)" "$@"
writable build || exit 1
scripts/setup.sh bench
n=2000
jobs=$(nproc)
out=build/bench-results
mkdir -p "$out"

cmake -S . -B build/bench -DVWARNC_BUILD_BENCH=ON -DVWARNC_BUILD_TESTS=OFF \
    -DVWARNC_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build/bench -j "$jobs" >/dev/null
cmake -S . -B build/bench-ppc -DVWARNC_BUILD_TESTS=OFF -DVWARNC_BUILD_EXAMPLES=OFF \
    --toolchain cmake/toolchains/powerpc-linux-gnu.cmake >/dev/null 2>&1
cmake --build build/bench-ppc -j "$jobs" --target vwarnc_obj >/dev/null
bin=build/bench/bench

build/bench/bench/vwarnc_bench --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null >"$out/times.csv"

median_ns() {	# median_ns NAME: nanoseconds per call
	awk -F, -v name="\"$1_median\"" '$1 == name { printf "%.1f", $3 }' "$out/times.csv"
}

instructions() {	# instructions VARIANT CASE BUFFERING: per call
	valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
	    --toggle-collect='measured_loop*' "$bin/vwarnc_count" "$@" $n >/dev/null 2>&1
	awk -v n=$n '/^(summary|totals):/ { total = $2 } END { printf "%.1f", total / n }' \
	    "$out/callgrind.out"
}

writes() {	# writes VARIANT CASE BUFFERING: write system calls per line
	strace -o "$out/strace.out" -e trace=write "$bin/vwarnc_count" "$@" $n >/dev/null 2>&1
	awk -v n=$n '/^write\(1, "loop/ { on = 1; next } on && /^write\(2,/ { c++ }
	    END { printf "%.3f", c / n }' "$out/strace.out"
}

allocations() {	# allocations VARIANT CASE BUFFERING: heap calls per line
	"$bin/vwarnc_count" "$@" $n | awk -v n=$n '/^allocations/ { printf "%.3f", $2 / n }'
}

ratio() {	# ratio VALUE FLOOR
	awk -v v="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.3f", v / f; else print "-" }'
}

text_size() {	# text_size SIZE-TOOL OBJECT: bytes of machine code
	"$1" -A "$2" | awk '$1 == ".text" { print $2 }'
}

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo "machine: $(uname -m), ${cpu:-unknown processor}, $(nproc) cores; $(date -u +%Y-%m-%d)"
echo "lines of \"NAME: cannot open a.txt: TEXT\" (message) or \"NAME: TEXT\" (null), to /dev/null"
echo
echo "| variant | case | stderr | ns/call | x floor | instr/call | x floor | writes/line | x floor | allocs/call |"
echo "| --- | --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
for case in message null; do
	for buffering in unbuffered buffered; do
		f_ns=$(median_ns "floor/$case/$buffering")
		f_ir=$(instructions floor $case $buffering)
		f_wr=$(writes floor $case $buffering)
		for variant in vwarnc warnc floor "host vwarn" "one fprintf"; do
			ns=$(median_ns "$variant/$case/$buffering")
			ir=$(instructions "$variant" $case $buffering)
			wr=$(writes "$variant" $case $buffering)
			al=$(allocations "$variant" $case $buffering)
			echo "| $variant | $case | $buffering | $ns | $(ratio "$ns" "$f_ns") |" \
			    "$ir | $(ratio "$ir" "$f_ir") | $wr | $(ratio "$wr" "$f_wr") | $al |"
		done
	done
done
echo
obj_host=$(cat build/bench/module-object.txt)
obj_ppc=$(cat build/bench-ppc/module-object.txt)
echo "module code (.text): $(text_size size "$obj_host") bytes on $(uname -m)," \
    "$(text_size powerpc-linux-gnu-size "$obj_ppc") bytes on 32-bit PowerPC"
