// Copies of strings in the other character width, converted by the C library's current locale.
#pragma once

#include "common/allocation.h"

/// Fails with ERROR_NO_UNICODE_TRANSLATION when the bytes are not text of the locale.
UniqueHeap<wchar_t> AnsiToWideAlloc(const char* text);

/// The result is always whole and terminated: a character that the locale lacks becomes a question mark.
UniqueHeap<char> WideToAnsiAlloc(const wchar_t* text);
