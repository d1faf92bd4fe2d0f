/*
 * Reads text by shortening the caller's view from the front: each taking function returns what it
 * read and leaves the view at the rest. The returned views, those in `data_lines` included, point
 * into the original text, which must outlive them.
 */
#include "emulator/engine/session/text_scan.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::string_view blanks = " \t";
constexpr std::size_t longest_line = 255;

// A `count` beyond the end, `npos` included, takes everything. Callers can therefore pass the
// result of a search unchecked.
std::string_view take_front(std::string_view& text, std::size_t count)
{
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

}  // namespace

std::string_view take_line(std::string_view& text)
{
    // With no line feed among the first 255 characters, `find` gives `npos` and the minimum is
    // 255.
    const std::size_t length = std::min(text.substr(0, longest_line).find('\n'), longest_line);
    std::string_view line = take_front(text, length);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // Needed when the cut after 255 characters falls just before the line end, which would
    // otherwise count as another, empty line.
    if (text.starts_with("\r\n"))
        text.remove_prefix(1);
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

std::vector<DataLine> data_lines(std::string_view text)
{
    std::vector<DataLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = take_line(text);
        skip_blanks(line);
        if (!line.empty() && !line.starts_with('#'))
            lines.push_back({number, line});
    }
    return lines;
}

void skip_blanks(std::string_view& text)
{
    take_front(text, text.find_first_not_of(blanks));
}

std::string_view take_token(std::string_view& text)
{
    skip_blanks(text);
    return take_front(text, text.find_first_of(blanks));
}

std::optional<std::int64_t> take_number(std::string_view& text, Base base)
{
    // `strtoll` needs a terminating null, which a view does not promise.
    const std::string terminated{text};
    char* end = nullptr;
    const std::int64_t number = std::strtoll(terminated.c_str(), &end, static_cast<int>(base));
    // No digits were found. With `Base::Prefixed`, "0x1F" gives 31 and "010" gives 8.
    if (end == terminated.c_str())
        return std::nullopt;
    text.remove_prefix(end - terminated.c_str());
    return number;
}

std::string lower_case(std::string_view text)
{
    std::string lowered{text};
    for (char& character : lowered) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return lowered;
}
