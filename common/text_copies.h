// New strings made by copying others.
#pragma once

#include "common/allocation.h"

#include <initializer_list>

// An empty list gives an empty string; null comes back only when the memory could not be had.
UniqueHeap<char> ConcatStringsAllocA(std::initializer_list<const char*> texts);
UniqueHeap<wchar_t> ConcatStringsAllocW(std::initializer_list<const wchar_t*> texts);

UniqueHeap<char> DuplicateStringAllocA(const char* text);
UniqueHeap<wchar_t> DuplicateStringAllocW(const wchar_t* text);
