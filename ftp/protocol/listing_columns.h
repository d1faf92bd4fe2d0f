// Recognises the usual columns of UNIX and Windows NT listings. Knowing where they end is the only way to keep a name
// with blanks whole; a piece of it could be the name of another file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorp {

bool StartsWithPermissions(std::wstring_view line);

struct Columns {
    std::wstring_view name;
    std::optional<std::int64_t> size;  ///< In bytes; none for a directory, or a size too large to be one.
};

/// The name is all that follows the date in "-rw-r--r-- 1 ann staff 120 Jan  2 10:00 read me".
std::optional<Columns> UnixColumns(std::wstring_view line);

/// The name is all that follows the size or "<DIR>" in "01-02-95  10:00AM    120 read me".
std::optional<Columns> NtColumns(std::wstring_view line);

}  // namespace vorp
