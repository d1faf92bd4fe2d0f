// Loads and formats texts, and shows them in message boxes. `arguments` is an array of message inserts, or null;
// `flags` are added to those of FormatMessage. The box members return the button pressed, or 0 for want of a text.
#pragma once

#include "common/handles.h"

#include <cstdio>

/// A missing or empty string fails with ERROR_NOT_ENOUGH_MEMORY.
UniqueLocal<char> LoadStringAllocA(HMODULE module, UINT string_id);
UniqueLocal<wchar_t> LoadStringAllocW(HMODULE module, UINT string_id);

/// Formats an entry of the module's message table.
UniqueLocal<char> FormatModuleMessageAllocA(HMODULE module, const DWORD_PTR* arguments, DWORD message_id,
                                            LANGID language, DWORD flags);
UniqueLocal<wchar_t> FormatModuleMessageAllocW(HMODULE module, const DWORD_PTR* arguments, DWORD message_id,
                                               LANGID language, DWORD flags);

/// Uses a string resource as the format.
UniqueLocal<char> FormatResourceStringAllocA(HMODULE module, const DWORD_PTR* arguments, UINT string_id, DWORD flags);
UniqueLocal<wchar_t> FormatResourceStringAllocW(HMODULE module, const DWORD_PTR* arguments, UINT string_id,
                                                DWORD flags);

UniqueLocal<char> FormatStringAllocA(const char* format, const DWORD_PTR* arguments, DWORD flags);
UniqueLocal<wchar_t> FormatStringAllocW(const wchar_t* format, const DWORD_PTR* arguments, DWORD flags);

/// The system's text for the thread's last error.
UniqueLocal<char> FormatLastErrorAllocA(LANGID language, DWORD flags);
UniqueLocal<wchar_t> FormatLastErrorAllocW(LANGID language, DWORD flags);

int ModuleMessageBoxA(HWND owner, HMODULE module, const DWORD_PTR* arguments, DWORD message_id, LANGID language,
                      const char* caption, DWORD flags, UINT type);
int ModuleMessageBoxW(HWND owner, HMODULE module, const DWORD_PTR* arguments, DWORD message_id, LANGID language,
                      const wchar_t* caption, DWORD flags, UINT type);

int ResourceStringMessageBoxA(HWND owner, HMODULE module, const DWORD_PTR* arguments, UINT string_id, LANGID language,
                              const char* caption, DWORD flags, UINT type);
int ResourceStringMessageBoxW(HWND owner, HMODULE module, const DWORD_PTR* arguments, UINT string_id, LANGID language,
                              const wchar_t* caption, DWORD flags, UINT type);

int FormatStringMessageBoxA(HWND owner, const char* format, const DWORD_PTR* arguments, LANGID language,
                            const char* caption, DWORD flags, UINT type);
int FormatStringMessageBoxW(HWND owner, const wchar_t* format, const DWORD_PTR* arguments, LANGID language,
                            const wchar_t* caption, DWORD flags, UINT type);

int LastErrorMessageBoxA(HWND owner, LANGID language, const char* caption, DWORD flags, UINT type);
int LastErrorMessageBoxW(HWND owner, LANGID language, const wchar_t* caption, DWORD flags, UINT type);

/// Writes the last error's text and a newline, or nothing when it has no text.
void PrintLastErrorA(std::FILE* stream, LANGID language, DWORD flags);
void PrintLastErrorW(std::FILE* stream, LANGID language, DWORD flags);
