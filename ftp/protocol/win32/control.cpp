#include "ftp/protocol/win32/control.h"

#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/sockets.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/code_page.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vorp {
namespace {

constexpr std::size_t receive_block = 4096;  // As much as the reply buffer holds.
constexpr std::wstring_view secret_commands[]{L"PASS ", L"ACCT "};

using Clock = std::chrono::steady_clock;

enum class LineEnd { Read, TooLong, ConnectionClosed, Error, Cancelled };

// What does not fit into a line is read as the next one.
bool GaveText(LineEnd end)
{
    return end == LineEnd::Read || end == LineEnd::TooLong;
}

// Adds a block of what the server sent to what waits to be read. The result is the receive's.
int ReceiveMore(Deadline deadline)
{
    std::array<char, receive_block> block{};
    const int size = Receive(connection.controlSocket, block, 0, deadline);
    if (size > 0)
        connection.received.append(block.data(), static_cast<std::size_t>(size));
    return size;
}

// Reads one line into `replyText`. The control connection is read in blocks, and what comes after the line waits for
// the next read. Once the operation is cancelled no line is taken, and the start of one stays for a later read.
LineEnd ReadLine()
{
    connection.replyText.clear();
    std::string& received = connection.received;
    const std::size_t waiting = received.size();
    const Deadline deadline = ReplyDeadline();
    std::size_t length = IsCancelled() ? 0 : LineLength(received);
    int result = 0;
    std::size_t taken = 0;
    while (length == 0 && (result = ReceiveMore(deadline)) > 0) {
        taken += static_cast<std::size_t>(result);
        length = LineLength(received);
    }

    // A whole line counts even when the cancellation came with it, or its reply would be taken to be still owed.
    if (length == 0) {
        if (IsCancelled())
            return LineEnd::Cancelled;
        if (received.empty() && result == SOCKET_ERROR)
            LogSocketError(L"socket recv (peek)");
        if (received.empty())
            return result == SOCKET_ERROR ? LineEnd::Error : LineEnd::ConnectionClosed;
        length = received.size();  // The connection ended inside the line.
    }

    std::string line = received.substr(0, length);
    received.erase(0, length);
    LogMessage(IDS_READ_LINE, {connection.controlSocket, waiting, length, taken, ToWide(line)});
    const bool too_long = length == longest_reply_line && !line.ends_with('\n');
    std::erase(line, '\0');
    connection.replyText = TrimLine(ToWide(line), L"\n\r ");
    return too_long ? LineEnd::TooLong : LineEnd::Read;
}

bool ReplyWaiting()
{
    return !connection.received.empty() || HasInput(connection.controlSocket);
}

Reply EndReplyEarly(LineEnd end)
{
    if (end == LineEnd::Cancelled)
        connection.lastReplyCode = reply_code::service_unavailable;
    else
        connection.replyDue.reset();
    if (end == LineEnd::ConnectionClosed || end == LineEnd::Error)
        LoseControlConnection();
    return end == LineEnd::Error ? Reply::Unreadable : ReplyResult(connection.lastReplyCode);
}

// The rest of a reply that went on too long must not answer the next command.
Reply GiveUpReply()
{
    connection.replyDue.reset();
    connection.repliesOverdue = true;
    return Reply::None;
}

// A slow server is still at work on the command that the user aborted, and has until its reply is due, but not past
// `end`. An Abort gives up on that reply for good.
void AwaitOwedReply(Clock::time_point end)
{
    while (const Deadline due = std::exchange(connection.replyDue, std::nullopt)) {
        const Clock::time_point until = std::min(*due, end);
        if (Clock::now() >= until)
            return;
        LogMessage(IDS_AWAITING_ABORT_REPLY);
        if (connection.received.empty() && !AwaitInput(connection.controlSocket, until))
            return;
        GetReply(until);
    }
}

// A reply to a command that was given up must not be taken for the answer to the next one. A server that does not stop
// sending has until `end`, and then the next command goes out all the same.
void DiscardOverdueReplies(Clock::time_point end)
{
    if (connection.controlSocket == INVALID_SOCKET)
        return;
    AwaitOwedReply(end);
    while (connection.repliesOverdue && Clock::now() < end && ReplyWaiting() && GaveText(ReadLine()))
        AppendLog(connection.replyText);
}

void LogCommand(const std::wstring& command)
{
    for (const std::wstring_view secret : secret_commands) {
        if (StartsIgnoringCase(command, secret))
            return AppendLog(std::wstring{secret} + L"xxxxxx");
    }
    AppendLog(command);
}

void CommandWithFallback(const std::wstring& command)
{
    FtpCommand(command);
    if (connection.lastReplyCode == reply_code::unknown_command)
        FtpCommand(L'X' + command);
}

}  // namespace

// Nothing more can be sent on a connection that the server has closed or reset, or that it says it closes. Without
// this, the next command would fail as if the server had refused it.
void LoseControlConnection()
{
    LogMessage(IDS_SERVER_CLOSED);
    CloseSocket(connection.controlSocket, Closing::Abortive);
    connection.connected = false;
    connection.controlLost = true;
}

bool TakeControlInput()
{
    std::array<char, receive_block> block{};
    const int size = recv(connection.controlSocket, block.data(), static_cast<int>(block.size()), 0);
    if (size > 0)
        connection.received.append(block.data(), static_cast<std::size_t>(size));
    return size > 0 || (size == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK);
}

bool SendLine(std::wstring_view text)
{
    if (connection.controlSocket == INVALID_SOCKET || IsCancelled())
        return false;
    if (connection.commandsInProgress != 0) {
        LogMessage(IDS_COMMAND_IN_PROGRESS);
        return false;
    }
    if (text.find_first_of(L"\r\n") != not_found) {
        LogMessage(IDS_LINE_BREAK_REFUSED);
        return false;
    }
    // Characters that the code page lacks become question marks, and so the name of some other file.
    const std::string bytes = ToBytes(text);
    if (ToWide(bytes) != text) {
        LogMessage(IDS_CHARACTER_REFUSED);
        return false;
    }
    const CommandInProgress in_progress;
    if (SendAll(connection.controlSocket, bytes + "\r\n"))
        return true;
    if (!IsCancelled())
        LoseControlConnection();
    return false;
}

Reply ReadReply(const ReplyLineHandler& on_line, Deadline give_up)
{
    connection.lastReplyCode = 0;
    if (connection.controlSocket == INVALID_SOCKET)
        return Reply::None;

    const CommandInProgress in_progress;
    connection.replyDue = ReplyDeadline();
    ReplyProgress reply;
    for (bool more = true, inside_line = false; more || inside_line;) {
        if (give_up && Clock::now() >= *give_up)
            return GiveUpReply();
        const LineEnd end = ReadLine();
        if (!GaveText(end))
            return EndReplyEarly(end);

        // The rest of an overlong line has no code, whatever it begins with, and must not answer the next command.
        if (!inside_line)
            more = TakeReplyLine(reply, connection.replyText);
        inside_line = end == LineEnd::TooLong;
        connection.lastReplyCode = reply.code;
        on_line(connection.replyText, more);
    }
    connection.replyDue = ReplyClass(reply.code) == Reply::Preliminary ? ReplyDeadline() : std::nullopt;
    if (reply.code == reply_code::service_unavailable)
        LoseControlConnection();
    return ReplyResult(reply.code);
}

Reply GetReply(Deadline give_up)
{
    return ReadReply([](std::wstring_view line, bool) { AppendLog(line); }, give_up);
}

Reply FtpCommand(const std::wstring& command, Deadline give_up)
{
    if (!IsCancelled())
        DiscardOverdueReplies(std::min(give_up.value_or(Clock::time_point::max()), *ReplyDeadline()));
    connection.lastReplyCode = 0;
    if (IsCancelled())
        return Reply::None;

    LogCommand(command);
    if (connection.controlSocket == INVALID_SOCKET)
        LogMessage(IDS_NOT_CONNECTED);
    return SendLine(command) ? GetReply(give_up) : Reply::None;
}

Reply DoCwd(const std::wstring& directory)
{
    CommandWithFallback(L"CWD " + directory);
    return ReplyClass(connection.lastReplyCode);
}

Reply DoPwd()
{
    CommandWithFallback(L"PWD");
    return ReplyClass(connection.lastReplyCode);
}

Reply DoMkd(const std::wstring& directory)
{
    CommandWithFallback(L"MKD " + directory);
    return ReplyResult(connection.lastReplyCode);
}

Reply DoRmd(const std::wstring& directory)
{
    // What MVS lists as a directory is a data set.
    if (session.hostType == HostType::IbmMvs)
        return DoDele(directory);
    CommandWithFallback(L"RMD " + directory);
    return ReplyClass(connection.lastReplyCode);
}

Reply DoDele(const std::wstring& name)
{
    FtpCommand(L"DELE " + name);
    return ReplyClass(connection.lastReplyCode);
}

}  // namespace vorp
