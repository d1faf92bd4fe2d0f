// For sources that are compiled twice, once for 8-bit and once for 16-bit characters. AW(Name) is the member of the
// width at hand, as TCHAR is its character.
#pragma once

#include <windows.h>

#include <string_view>

#ifdef UNICODE
#define AW(name) name##W
#define AW_SUFFIX "W"
#else
#define AW(name) name##A
#define AW_SUFFIX "A"
#endif

using TextView = std::basic_string_view<TCHAR>;
