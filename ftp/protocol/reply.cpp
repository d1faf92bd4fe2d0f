/*
 * Makes sense of reply text that has already arrived, without touching a socket. LineLength
 * measures the first line in the bytes; TakeReplyLine then takes the lines in order, with one
 * ReplyProgress for each reply, until it returns false. The code kept there is what ReplyClass and
 * ReplyResult interpret.
 */
#include "ftp/protocol/reply.h"

#include "ftp/text.h"

namespace vorp {
namespace {

constexpr std::size_t code_length = 3;
constexpr int lowest_code = 100;
constexpr int highest_code = 599;
constexpr int codes_per_class = 100;

bool IsValidCode(int code)
{
    return code >= lowest_code && code <= highest_code;
}

}  // namespace

Reply ReplyClass(int code)
{
    // The cast relies on the values 1 to 5 of Reply matching a code's first digit: 226 / 100 is 2,
    // Complete.
    return IsValidCode(code) ? static_cast<Reply>(code / codes_per_class) : Reply::None;
}

Reply ReplyResult(int code)
{
    return code == reply_code::file_refused ? Reply::FileRefused : ReplyClass(code);
}

int LineCode(std::wstring_view line)
{
    const std::wstring_view digits = TrimStart(line.substr(0, code_length), L" ");
    return !digits.empty() && IsDigit(digits.front()) ? LeadingNumber(digits) : 0;
}

bool TakeReplyLine(ReplyProgress& reply, std::wstring_view line)
{
    const int code = LineCode(line);
    if (reply.code == 0 && IsValidCode(code))
        reply.code = code;

    const bool continued = From(line, code_length).starts_with(L'-');
    const bool starts_with_other_number = code != 0 && !IsValidCode(code);
    // After "230-Hi", a line " text" has code 0, which differs from 230, so the reply stays open
    // until "230 Done".
    const bool inside_reply = reply.started && reply.code != 0 && code != reply.code;
    reply.started = true;
    return continued || starts_with_other_number || inside_reply;
}

std::size_t LineLength(std::string_view received)
{
    const std::size_t line_feed = received.substr(0, longest_reply_line).find('\n');
    if (line_feed != not_found)
        return line_feed + 1;
    return received.size() >= longest_reply_line ? longest_reply_line : 0;
}

std::optional<std::wstring> QuotedDirectory(std::wstring_view line)
{
    const std::size_t opening = line.find(L'"');
    if (opening == not_found)
        return std::nullopt;

    std::wstring directory;
    for (std::size_t i = opening + 1; i < line.size(); ++i) {
        // A quote inside the name is sent doubled.
        if (line[i] == L'"' && !From(line, ++i).starts_with(L'"'))
            break;
        // At a doubled quote, i has already moved on to the second one, so "a""b" gives a"b.
        directory += line[i];
    }
    return directory;
}

}  // namespace vorp
