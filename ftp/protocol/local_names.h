// Derives local names from the server's. Whatever the server says, the result names an ordinary entry of the current
// directory: never a path, a drive, a stream or a device.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorp {

struct LocalName {
    std::wstring base;
    std::wstring extension;
    std::wstring name;  ///< The two joined, perhaps with a number; empty when every number is taken.
};

/// The long name is tried first. The short one fits a file system that only has 8.3 names.
struct LocalNames {
    LocalName longName;
    LocalName shortName;
};

using NameTest = std::function<bool(const std::wstring&)>;

/// The names for a received file. A name that is taken gets a number.
LocalNames MakeLocalName(std::wstring_view remote_name, const NameTest& is_taken);

/// The name for a received directory. One that is taken, or longer than a name may be, gets a number, and is shortened
/// as far as a short file name when it still cannot be used; empty when every number is taken.
std::wstring MakeLocalDirectoryName(std::wstring_view remote_name, const NameTest& is_taken);

/// The path of a name as seen from a directory. A typed name that begins with a drive or a root stays as it is.
std::wstring PathFrom(std::wstring_view directory, std::wstring_view name);

}  // namespace vorp
