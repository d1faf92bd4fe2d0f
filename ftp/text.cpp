/*
 * Trims, compares and splits wide text and reads numbers from it. The views returned here point
 * into the caller's text, so they are valid only as long as that text is.
 */
#include "ftp/text.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr std::size_t shortest_trimmed_line = 2;

wchar_t LowerCase(wchar_t character)
{
    return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

}  // namespace

std::wstring_view TrimLine(std::wstring_view line, std::wstring_view characters)
{
    // For the line "a" the length is max(1, 2) = 2, and substr stops at the line's end.
    return line.substr(0, std::max(TrimEnd(line, characters).size(), shortest_trimmed_line));
}

bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right)
{
    return std::ranges::equal(left, right, {}, LowerCase, LowerCase);
}

bool StartsIgnoringCase(std::wstring_view text, std::wstring_view start)
{
    // A text shorter than `start` yields a shorter piece, which is unequal by its length alone.
    return EqualsIgnoringCase(text.substr(0, start.size()), start);
}

std::vector<std::wstring_view> Words(std::wstring_view text)
{
    std::vector<std::wstring_view> words;
    // Trimming first means that a run of blanks gives no empty word, and that every pass removes
    // something.
    while (!(text = TrimStart(text, blanks_and_tabs)).empty()) {
        words.push_back(Before(text, blanks_and_tabs));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::size_t EndOfWord(std::wstring_view text, std::wstring_view word)
{
    // The word must be a view into this very text, not a copy: for "dir" in "cd  dir" this is 4 +
    // 3 = 7.
    return static_cast<std::size_t>(word.data() - text.data()) + word.size();
}

std::int32_t LeadingNumber(std::wstring_view text)
{
    text = TrimStart(text, L" \t\r\n\v\f");
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+'))
        text.remove_prefix(1);

    // Unsigned, because overflow is then defined: 4294967297 gives 1.
    std::uint32_t number = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
        number = number * 10 + static_cast<std::uint32_t>(text.front() - L'0');
    return static_cast<std::int32_t>(negative ? 0 - number : number);
}

}  // namespace vorp
