// Texts of unknown length that the system supplies: environment variables, profile files and path names.
#pragma once

#include "common/allocation.h"

enum class DirectoryKind { Current = 0, System = 1, Windows = 2 };

/// Where else CreateTempFileNameAlloc may put its file, in the order in which it tries them.
enum TempFilePlace : DWORD { TempInTmpDirectory = 1, TempInDriveRoot = 2, TempInCurrentDirectory = 4 };

UniqueHeap<char> GetEnvironmentVariableAllocA(const char* name);
UniqueHeap<wchar_t> GetEnvironmentVariableAllocW(const wchar_t* name);

/// The section's "key=value" strings, each terminated, and then one more terminator. `length` counts them all.
/// An empty section fails with ERROR_INVALID_PARAMETER.
UniqueHeap<char> GetProfileSectionAllocA(const char* section, const char* file, DWORD& length);
UniqueHeap<wchar_t> GetProfileSectionAllocW(const wchar_t* section, const wchar_t* file, DWORD& length);

/// A key's value; for a null key, the list of the section's keys; for a null section, the list of sections.
/// A missing or empty value fails with ERROR_INVALID_PARAMETER.
UniqueHeap<char> GetProfileStringAllocA(const char* section, const char* key, const char* file, DWORD& length);
UniqueHeap<wchar_t> GetProfileStringAllocW(const wchar_t* section, const wchar_t* key, const wchar_t* file,
                                           DWORD& length);

UniqueHeap<char> GetModuleFileNameAllocA(HMODULE module);
UniqueHeap<wchar_t> GetModuleFileNameAllocW(HMODULE module);

UniqueHeap<char> GetCurrentDirectoryAllocA();
UniqueHeap<wchar_t> GetCurrentDirectoryAllocW();

/// The directory, ending in one backslash.
UniqueHeap<char> GetDirectoryAllocA(DirectoryKind kind);
UniqueHeap<wchar_t> GetDirectoryAllocW(DirectoryKind kind);

/// `file_part`, unless null, is made to point at the last name in the result.
UniqueHeap<char> GetFullPathNameAllocA(const char* name, char** file_part);
UniqueHeap<wchar_t> GetFullPathNameAllocW(const wchar_t* name, wchar_t** file_part);

UniqueHeap<char> GetTempPathAllocA();
UniqueHeap<wchar_t> GetTempPathAllocW();

/// Creates an empty file in `directory` (which may be null, as may `prefix`), or else in the first of the `places`
/// that allows it. A failure reports why the first attempt failed; ERROR_INVALID_PARAMETER when there was none to make.
UniqueHeap<char> CreateTempFileNameAllocA(DWORD places, const char* directory, const char* prefix);
UniqueHeap<wchar_t> CreateTempFileNameAllocW(DWORD places, const wchar_t* directory, const wchar_t* prefix);

/// The 8.3 form of the path, or a copy on platforms that have none.
UniqueHeap<char> GetShortPathNameAllocA(const char* path);
UniqueHeap<wchar_t> GetShortPathNameAllocW(const wchar_t* path);
