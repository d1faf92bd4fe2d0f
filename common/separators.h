// Strings with separator characters in them: paths, and lists such as "a;b;c". The work is done in wide characters, so
// that the second byte of a double-byte character is never taken for a separator.
#pragma once

#include "common/allocation.h"

/// The text with the character at its end, unless it is empty or ends in it already.
UniqueHeap<char> AppendTrailingCharA(const char* text, wchar_t character);
UniqueHeap<wchar_t> AppendTrailingCharW(const wchar_t* text, wchar_t character);

/// The text less its last character, if that is the given one.
UniqueHeap<char> StripTrailingCharA(const char* text, wchar_t character);
UniqueHeap<wchar_t> StripTrailingCharW(const wchar_t* text, wchar_t character);

/// The text without any occurrence of the character.
UniqueHeap<char> RemoveCharA(const char* text, wchar_t character, int& removed_count);
UniqueHeap<wchar_t> RemoveCharW(const wchar_t* text, wchar_t character, int& removed_count);

/// The list with the item at its end, unless it holds it already. Without `match_case`, A-Z equal a-z.
UniqueHeap<char> AddListItemA(bool& added, const char* list, const char* item, wchar_t separator, bool match_case);
UniqueHeap<wchar_t> AddListItemW(bool& added, const wchar_t* list, const wchar_t* item, wchar_t separator,
                                 bool match_case);

/// The list without the item and without empty elements. Dropping only empty ones does not set `removed`.
UniqueHeap<char> RemoveListItemA(bool& removed, const char* list, const char* item, wchar_t separator, bool match_case);
UniqueHeap<wchar_t> RemoveListItemW(bool& removed, const wchar_t* list, const wchar_t* item, wchar_t separator,
                                    bool match_case);
