// Reads, sets, counts and deletes registry keys and values in one call each. The key is `path` below `root`.
// Results that are passed by pointer may be null.
#pragma once

#include "common/allocation.h"

/// The value's data, with its type and its size in bytes. Zeros follow it, so a string is always terminated.
UniqueHeap<BYTE> QueryRegistryValueAllocA(HKEY root, const char* path, const char* name, DWORD* type, DWORD* size);
UniqueHeap<BYTE> QueryRegistryValueAllocW(HKEY root, const wchar_t* path, const wchar_t* name, DWORD* type,
                                          DWORD* size);

/// Deletes the key `name` of `parent` with all its subkeys. An empty name fails with ERROR_INVALID_PARAMETER.
BOOL DeleteRegistryKeyTreeA(HKEY root, const char* parent, const char* name, wchar_t separator);
BOOL DeleteRegistryKeyTreeW(HKEY root, const wchar_t* parent, const wchar_t* name, wchar_t separator);

/// Needs the right to write to the key as well as to read it.
BOOL CountRegistryKeyEntriesA(HKEY root, const char* path, DWORD reserved, DWORD* subkeys, DWORD* values);
BOOL CountRegistryKeyEntriesW(HKEY root, const wchar_t* path, DWORD reserved, DWORD* subkeys, DWORD* values);

/// Creates the key if need be; `access`, `security` and `disposition` are those of RegCreateKeyEx.
BOOL SetRegistryValueA(HKEY root, const char* path, const char* name, const void* data, DWORD type, DWORD size,
                       REGSAM access, SECURITY_ATTRIBUTES* security, DWORD* disposition);
BOOL SetRegistryValueW(HKEY root, const wchar_t* path, const wchar_t* name, const void* data, DWORD type, DWORD size,
                       REGSAM access, SECURITY_ATTRIBUTES* security, DWORD* disposition);

BOOL DeleteRegistryValueA(HKEY root, const char* path, const char* name);
BOOL DeleteRegistryValueW(HKEY root, const wchar_t* path, const wchar_t* name);
