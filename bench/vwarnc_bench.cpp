/* vwarnc_bench: time per line of vwarnc beside the other ways to write it. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "variants.h"

static void
run(benchmark::State &state, const Variant *v, bool message, bool buffered)
{
	stderr_to_dev_null(buffered);
	for (auto _ : state) {
		if (message)
			v->message(ENOENT, "a.txt");
		else
			v->null_format(ENOENT);
	}
	fflush(stderr);
}

int
main(int argc, char **argv)
{
	for (const Variant &v : variants)
		for (int message = 1; message >= 0; message--)
			for (int buffered = 0; buffered <= 1; buffered++) {
				std::string name = std::string(v.name) + "/" +
				    (message ? "message" : "null") + "/" +
				    (buffered ? "buffered" : "unbuffered");
				benchmark::RegisterBenchmark(name.c_str(), run, &v,
				    message != 0, buffered != 0);
			}
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
