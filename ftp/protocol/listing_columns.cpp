#include "ftp/protocol/listing_columns.h"

#include "ftp/text.h"

#include <algorithm>
#include <functional>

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

// One blank sets the name off; any more belong to it, but for those that some servers pad their lines with.
std::optional<std::wstring_view> NameBehind(std::wstring_view line, std::size_t end_of_columns)
{
    const std::wstring_view name = TrimEnd(From(line, end_of_columns + 1), blanks_and_tabs);
    return name.empty() ? std::nullopt : std::optional{name};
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

std::optional<std::wstring_view> NameInUnixColumns(std::wstring_view line)
{
    // The number of columns before the size varies, so the date is searched for.
    const std::vector<std::wstring_view> words = Words(line);
    for (std::size_t size = 1; size + 3 < words.size(); ++size) {
        const std::wstring_view first = words[size + 1], second = words[size + 2], third = words[size + 3];
        if (!IsNumber(words[size]))
            continue;
        if (IsNumericDate(first) && IsTime(second))
            return NameBehind(line, EndOfWord(line, second));
        if (IsMonth(first) && IsNumber(second) && IsTime(third))
            return NameBehind(line, EndOfWord(line, third));
        if (IsMonth(first) && IsNumber(second) && IsNumber(third))
            return NameBehind(line, EndOfYearColumn(line, second, third));
    }
    return std::nullopt;
}

std::optional<std::wstring_view> NameInNtColumns(std::wstring_view line)
{
    enum Column : std::size_t { Date, Time, Size, Name };
    const std::vector<std::wstring_view> words = Words(line);
    if (words.size() <= Name || !IsNumericDate(words[Date]) || !IsTime(words[Time]))
        return std::nullopt;

    const std::size_t end = EndOfWord(line, words[Size]);
    if (words[Size] == L"<DIR>")
        return TrimEnd(TrimStart(line.substr(end), L" "), blanks_and_tabs);
    return ConsistsOf(words[Size], L"0123456789,") ? NameBehind(line, end) : std::nullopt;
}

}  // namespace vorp
