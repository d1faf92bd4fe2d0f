// Small operations on text. Vorp holds all text as wide characters, so that half of a double-byte character is never
// taken for a separator; bytes exist only on the wire.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vorp {

constexpr std::size_t not_found = std::wstring_view::npos;
constexpr std::wstring_view blanks_and_tabs = L" \t";

constexpr bool Contains(std::wstring_view text, std::wstring_view piece)
{
    return text.find(piece) != not_found;
}

constexpr bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

/// The text from a position on; empty when the position lies beyond its end.
constexpr std::wstring_view From(std::wstring_view text, std::size_t position)
{
    return position < text.size() ? text.substr(position) : text.substr(text.size());
}

/// The text before the first of the given characters; all of it when it has none.
constexpr std::wstring_view Before(std::wstring_view text, std::wstring_view characters)
{
    return text.substr(0, text.find_first_of(characters));
}

/// The text behind the last of the given characters; all of it when it has none.
constexpr std::wstring_view BehindLast(std::wstring_view text, std::wstring_view characters)
{
    return text.substr(text.find_last_of(characters) + 1);
}

constexpr std::wstring_view TrimStart(std::wstring_view text, std::wstring_view characters)
{
    return From(text, text.find_first_not_of(characters));
}

constexpr std::wstring_view TrimEnd(std::wstring_view text, std::wstring_view characters)
{
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

/// Removes the given characters from the end of a line of the server's, but leaves it at least two.
std::wstring_view TrimLine(std::wstring_view line, std::wstring_view characters);

/// These two ignore the case of ASCII letters only, which is all that keywords need.
bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right);
bool StartsIgnoringCase(std::wstring_view text, std::wstring_view start);

/// The pieces between blanks and tabs, as views into the text.
std::vector<std::wstring_view> Words(std::wstring_view text);

/// The position in a text at which one of its Words ends.
std::size_t EndOfWord(std::wstring_view text, std::wstring_view word);

/// The decimal number at the start, behind white space and one sign; 0 when there is none. It wraps round at 32 bits.
std::int32_t LeadingNumber(std::wstring_view text);

}  // namespace vorp
