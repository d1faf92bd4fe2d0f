// Deletes files and directory trees, and counts what a directory holds.
#pragma once

#include <windows.h>

/// With `force`, a read-only, hidden or system file is deleted too. A file that stays keeps its attributes.
BOOL DeleteFileForceA(const char* name, bool force);
BOOL DeleteFileForceW(const wchar_t* name, bool force);

/// Removes the directory and all below it, up to the first failure. A junction or link is removed, never followed.
/// An empty path fails with ERROR_INVALID_PARAMETER.
BOOL RemoveDirectoryTreeA(const char* path, wchar_t separator);
BOOL RemoveDirectoryTreeW(const wchar_t* path, wchar_t separator);

/// Either count may be null. Both are left alone when the directory cannot be searched.
BOOL CountDirectoryEntriesA(const char* path, wchar_t separator, DWORD* directories, DWORD* files);
BOOL CountDirectoryEntriesW(const wchar_t* path, wchar_t separator, DWORD* directories, DWORD* files);
