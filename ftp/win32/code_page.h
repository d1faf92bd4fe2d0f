// Between the program's wide text and the bytes on the wire, which are in the system's code page.
#pragma once

#include <string>
#include <string_view>

namespace vorp {

std::wstring ToWide(std::string_view bytes);
std::string ToBytes(std::wstring_view text);

}  // namespace vorp
