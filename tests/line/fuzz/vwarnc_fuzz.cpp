/* vwarnc_fuzz: arbitrary names, texts and messages come out byte for byte. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

// The object's program-name and error-text lookups and its stream are
// renamed to these.
static std::string name, text;
static int code_seen;

extern "C" {

FILE *fuzz_stderr;

const char *
fuzz_getprogname(void)
{
	return name.c_str();
}

char *
fuzz_strerror(int code)
{
	code_seen = code;
	return &text[0];
}

void _vwarnc(int, const char *, va_list);

} // extern "C"

static void
warn_code(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	_vwarnc(code, fmt, ap);
	va_end(ap);
}

// Input: a byte whose low bit says whether there is a message; four that
// hold the code, most significant first, any 32-bit value; then the name,
// the error text and the message, each ended by a NUL (C strings hold
// every other byte).
extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 5)
		return 0;
	const bool has_message = (data[0] & 1) != 0;
	const uint32_t bits = uint32_t(data[1]) << 24 | uint32_t(data[2]) << 16 |
	    uint32_t(data[3]) << 8 | uint32_t(data[4]);
	int32_t code;
	memcpy(&code, &bits, sizeof(code));	// two's complement, without overflow
	std::string pieces[3];
	size_t piece = 0;

	for (size_t i = 5; i < size && piece < 3; i++) {
		if (data[i] == '\0')
			piece++;
		else
			pieces[piece] += static_cast<char>(data[i]);
	}
	name = pieces[0];
	text = pieces[1];
	const std::string &message = pieces[2];

	char *out = nullptr;
	size_t out_size = 0;
	fuzz_stderr = open_memstream(&out, &out_size);
	if (fuzz_stderr == nullptr)
		abort();
	warn_code(code, has_message ? "%s" : nullptr, message.c_str());
	fclose(fuzz_stderr);

	std::string want = name + ": ";
	if (has_message)
		want += message + ": ";
	want += text + "\n";
	if (std::string(out, out_size) != want || code_seen != code)
		abort();
	free(out);
	return 0;
}
