// Fills in the placeholders of the string table's texts. They come in two styles: numbered ("%1!s!", as FormatMessage
// has them) and printf's ("%s", "%3.2f"), which are filled in order. An insert is written according to its own type,
// so a count keeps all 64 bits and a faulty translation cannot crash the program.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorp {

struct Insert {
    Insert(const std::convertible_to<std::wstring_view> auto& text) : value{std::wstring{text}} {}
    Insert(std::integral auto number) : value{static_cast<std::int64_t>(number)} {}
    Insert(double number) : value{number} {}

    std::variant<std::wstring, std::int64_t, double> value;
};

using Inserts = std::vector<Insert>;

std::wstring FormatText(std::wstring_view format, const Inserts& inserts);

/// FormatText within the length of a log line: a printf-style text is cut, a numbered one is given up.
std::optional<std::wstring> FormatLogLine(std::wstring_view format, const Inserts& inserts);

}  // namespace vorp
