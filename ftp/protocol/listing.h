// Finds the names of directories and files in a server's answer to LIST, which every host type lays out its own way.
#pragma once

#include "ftp/protocol/host_type.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorp {

constexpr std::wstring_view parent_directory = L"..";

struct Listing {
    std::vector<std::wstring> directories;  ///< Without "." and "..".
    std::vector<std::wstring> files;        ///< A symbolic link may be either, and so is in both.

    /// The names of the symbolic links: each is one entry, though in both lists. A name that two lines give, one as a
    /// file and one as a directory, is two.
    std::set<std::wstring, std::less<>> links;

    /// The sizes in bytes of the files whose lines give them in the usual columns. A link's is that of its target's
    /// name, and so is left out.
    std::map<std::wstring, std::int64_t, std::less<>> sizes;

    /// The type asked for, unless a Windows NT server turned out to list in UNIX style.
    HostType hostType = HostType::AutoDetect;
};

Listing ParseListing(std::wstring_view text, HostType host_type);

/// A line's last word, leaving out the target of a symbolic link.
std::wstring_view ListingLineName(std::wstring_view line);

}  // namespace vorp
