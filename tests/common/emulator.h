/* emulator.h: which emulator runs the tests, for what it cannot do. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_EMULATOR_H_
#define TESTS_COMMON_EMULATOR_H_

#include <stdlib.h>

#include <string>

// The qemu-user binary that the build runs its tests under, or "".
inline std::string
emulator()
{
	const char *name = getenv("VWARNC_EMULATOR");

	return name != nullptr ? name : "";
}

#endif /* !TESTS_COMMON_EMULATOR_H_ */
