#include "ftp/protocol/listing_columns.h"

#include "ftp/text.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace vorp {
namespace {

constexpr std::wstring_view months[]{L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                     L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

bool ConsistsOf(std::wstring_view word, std::wstring_view characters)
{
    return word.find_first_not_of(characters) == not_found;
}

bool IsNumber(std::wstring_view word)
{
    return std::ranges::all_of(word, IsDigit);
}

bool IsMonth(std::wstring_view word)
{
    return std::ranges::any_of(months, [word](std::wstring_view month) { return EqualsIgnoringCase(word, month); });
}

bool IsNumericDate(std::wstring_view word)
{
    return ConsistsOf(word, L"0123456789-/") && std::ranges::count_if(word, std::not_fn(IsDigit)) == 2;
}

bool IsTime(std::wstring_view word)
{
    return Contains(word, L":") && ConsistsOf(word, L"0123456789:APMapm");
}

// The digits of a size, where a thousands separator may stand between them.
std::optional<std::int64_t> SizeIn(std::wstring_view word)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::int64_t size = 0;
    for (const wchar_t character : word) {
        if (character == L',')
            continue;
        if (!IsDigit(character) || size > largest)
            return std::nullopt;
        size = size * 10 + (character - L'0');
    }
    return size;
}

// One blank sets the name off; any more belong to it, but for those that some servers pad their lines with.
std::optional<Columns> NameBehind(std::wstring_view line, std::size_t end_of_columns, std::wstring_view size)
{
    const std::wstring_view name = TrimEnd(From(line, end_of_columns + 1), blanks_and_tabs);
    const bool is_directory = line.starts_with(L'd');
    return name.empty() ? std::nullopt : std::optional{Columns{name, is_directory ? std::nullopt : SizeIn(size)}};
}

// A year takes the place of a time, which is one character wider. The spare blank stands on either side of it.
std::size_t EndOfYearColumn(std::wstring_view line, std::wstring_view day, std::wstring_view year)
{
    const std::size_t end = EndOfWord(line, year);
    const bool padded_before = end - EndOfWord(line, day) > year.size() + 1;
    return !padded_before && From(line, end).starts_with(L"  ") ? end + 1 : end;
}

}  // namespace

bool StartsWithPermissions(std::wstring_view line)
{
    constexpr std::size_t permissions_width = 10;
    return line.size() >= permissions_width && ConsistsOf(line.substr(0, permissions_width), L"-dlrwxsStT");
}

std::optional<Columns> UnixColumns(std::wstring_view line)
{
    // The number of columns before the size varies, so the date is searched for.
    const std::vector<std::wstring_view> words = Words(line);
    for (std::size_t size = 1; size + 3 < words.size(); ++size) {
        const std::wstring_view first = words[size + 1], second = words[size + 2], third = words[size + 3];
        if (!IsNumber(words[size]))
            continue;
        if (IsNumericDate(first) && IsTime(second))
            return NameBehind(line, EndOfWord(line, second), words[size]);
        if (IsMonth(first) && IsNumber(second) && IsTime(third))
            return NameBehind(line, EndOfWord(line, third), words[size]);
        if (IsMonth(first) && IsNumber(second) && IsNumber(third))
            return NameBehind(line, EndOfYearColumn(line, second, third), words[size]);
    }
    return std::nullopt;
}

std::optional<Columns> NtColumns(std::wstring_view line)
{
    enum Column : std::size_t { Date, Time, Size, Name };
    const std::vector<std::wstring_view> words = Words(line);
    if (words.size() <= Name || !IsNumericDate(words[Date]) || !IsTime(words[Time]))
        return std::nullopt;

    const std::size_t end = EndOfWord(line, words[Size]);
    if (words[Size] == L"<DIR>")
        return Columns{TrimEnd(TrimStart(line.substr(end), L" "), blanks_and_tabs), std::nullopt};
    return ConsistsOf(words[Size], L"0123456789,") ? NameBehind(line, end, words[Size]) : std::nullopt;
}

}  // namespace vorp
