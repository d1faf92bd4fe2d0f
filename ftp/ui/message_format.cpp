/*
 * Builds a text by copying the format up to each percent sign and writing an insert in place of
 * the placeholder there. ReadPlaceholder measures the placeholder and tells which insert it wants;
 * Written then goes by the type that the insert holds, not by the letter in the format.
 */
#include "ftp/ui/message_format.h"

#include "ftp/text.h"

#include <array>
#include <cwchar>

namespace vorp {
namespace {

constexpr std::size_t longest_log_line = 255;

struct Placeholder {
    std::size_t length;
    std::optional<std::size_t> index;  // Only a numbered one has it.
    int precision = 0;
};

// The text begins with the percent sign.
Placeholder ReadPlaceholder(std::wstring_view text)
{
    constexpr std::size_t type_position = 3;  // Behind "%1!".
    // "%1!s!" gives length 3 + 1 + 1 = 5 and index 0. The index of "%0!s!" wraps to a huge number,
    // for which FormatText finds no insert.
    if (text.size() > type_position && IsDigit(text[1]) && text[2] == L'!')
        return {type_position + Before(text.substr(type_position), L"!").size() + 1, text[1] - L'1'};

    // "%3.2f" gives the modifiers "%3.2", so length 5 and precision 2; the width is ignored.
    // Without any of these letters, the rest of the format counts as the placeholder.
    const std::wstring_view modifiers = Before(text, L"sduf");
    return {modifiers.size() + 1, std::nullopt,
            Contains(modifiers, L".") ? LeadingNumber(BehindLast(modifiers, L".")) : 0};
}

std::wstring Written(const Insert& insert, int precision)
{
    if (const auto* text = std::get_if<std::wstring>(&insert.value))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&insert.value))
        return std::to_wstring(*number);

    // Zeroed and one longer than what swprintf may fill, so the text always ends.
    std::array<wchar_t, longest_log_line + 1> digits{};
    std::swprintf(digits.data(), longest_log_line, L"%.*f", precision, std::get<double>(insert.value));
    return digits.data();
}

}  // namespace

std::wstring FormatText(std::wstring_view format, const Inserts& inserts)
{
    std::wstring text;
    // `next` counts numbered placeholders too: in "%1!s! %s" the second takes insert 1. A
    // placeholder without an insert is dropped.
    for (std::size_t next = 0;; ++next) {
        const std::wstring_view literal = Before(format, L"%");
        text += literal;
        format.remove_prefix(literal.size());
        if (format.empty())
            return text;

        const Placeholder placeholder = ReadPlaceholder(format);
        if (const std::size_t index = placeholder.index.value_or(next); index < inserts.size())
            text += Written(inserts[index], placeholder.precision);
        format = From(format, placeholder.length);
    }
}

std::optional<std::wstring> FormatLogLine(std::wstring_view format, const Inserts& inserts)
{
    const std::wstring line = FormatText(format, inserts);
    if (line.size() > longest_log_line && Contains(format, L"%1!"))
        return std::nullopt;
    return line.substr(0, longest_log_line);
}

}  // namespace vorp
