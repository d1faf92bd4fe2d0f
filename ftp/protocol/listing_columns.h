// Recognises the usual columns of UNIX and Windows NT listings. Knowing where they end is the only way to keep a name
// with blanks whole; a piece of it could be the name of another file.
#pragma once

#include <optional>
#include <string_view>

namespace vorp {

bool StartsWithPermissions(std::wstring_view line);

/// All that follows the date in "-rw-r--r-- 1 ann staff 120 Jan  2 10:00 read me".
std::optional<std::wstring_view> NameInUnixColumns(std::wstring_view line);

/// All that follows the size or "<DIR>" in "01-02-95  10:00AM    120 read me".
std::optional<std::wstring_view> NameInNtColumns(std::wstring_view line);

}  // namespace vorp
