// Joins a name to the path of a directory or of a registry key. For sources that are compiled in either width.
#pragma once

#include "common/either_width.h"
#include "common/separators.h"
#include "common/text_copies.h"

inline UniqueHeap<TCHAR> joined_path(const TCHAR* parent, wchar_t separator, const TCHAR* name)
{
    const UniqueHeap<TCHAR> head = AW(AppendTrailingChar)(parent, separator);
    return head ? AW(ConcatStringsAlloc)({head.get(), name}) : nullptr;
}
