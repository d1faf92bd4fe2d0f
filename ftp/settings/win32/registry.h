// The subkeys of Vorp's key in the user's registry. Every value is a string. What cannot be read counts as absent;
// what cannot be written is reported in a message box.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorp {

/// A value of more than `longest` characters counts as absent.
std::optional<std::wstring> RegReadString(const std::wstring& subkey, const wchar_t* name, std::size_t longest);
unsigned RegReadInt(const std::wstring& subkey, const wchar_t* name, unsigned fallback);

/// Creates the keys that are missing. Without data it deletes the value.
void RegWriteValue(const std::wstring& subkey, const wchar_t* name, const std::optional<std::wstring>& data);

void RegRemoveSubkey(const std::wstring& subkey);

/// Creates the program's key when it is missing.
std::vector<std::wstring> RegListSubkeys();

}  // namespace vorp
