#include "ftp/protocol/win32/control.h"

#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/sockets.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/code_page.h"

#include <array>
#include <utility>

namespace vorp {
namespace {

constexpr std::size_t peek_size = 82;  // A line of 80 characters and its end.
constexpr std::size_t longest_reply_line = 4000;
constexpr std::wstring_view secret_commands[]{L"PASS ", L"ACCT "};

enum class LineEnd { Read, TooLong, ConnectionClosed, Error, Cancelled };

// What does not fit into a line is read as the next one.
bool GaveText(LineEnd end)
{
    return end == LineEnd::Read || end == LineEnd::TooLong;
}

// Peeking first lets a short line be taken in one piece, while all that follows it stays in the socket.
std::optional<std::string> ReceiveFirstPiece()
{
    const SOCKET socket = connection.controlSocket;
    std::array<char, peek_size> waiting{};
    const int peeked = Receive(socket, waiting, MSG_PEEK, ReplyDeadline());
    if (peeked == SOCKET_ERROR) {
        LogSocketError(L"socket recv (peek)");
        return std::nullopt;
    }

    const std::size_t wanted = FirstPieceLength({waiting.data(), static_cast<std::size_t>(peeked)}, session.hostType);
    std::string piece(wanted, '\0');
    const int received = wanted == 0 ? 0 : Receive(socket, piece, 0, ReplyDeadline());
    piece.resize(std::max(received, 0));
    LogMessage(IDS_READ_LINE, {socket, peeked, wanted, received, ToWide(piece)});
    return piece;
}

void ReceiveRestOfLine(std::string& line)
{
    const Deadline deadline = ReplyDeadline();
    char byte = 0;
    while (!line.ends_with('\n') && line.size() < longest_reply_line &&
           Receive(connection.controlSocket, {&byte, 1}, 0, deadline) == 1)
        line += byte;
}

// Reads one line into `replyText`.
LineEnd ReadLine()
{
    connection.replyText.clear();
    std::optional<std::string> line = ReceiveFirstPiece();
    if (line && !line->empty())
        ReceiveRestOfLine(*line);

    // A whole line counts even when the cancellation came with it, or its reply would be taken to be still owed.
    if (IsCancelled() && !(line && line->ends_with('\n')))
        return LineEnd::Cancelled;
    if (!line)
        return LineEnd::Error;
    if (line->empty())
        return LineEnd::ConnectionClosed;

    const bool too_long = line->size() == longest_reply_line && !line->ends_with('\n');
    std::erase(*line, '\0');
    connection.replyText = TrimLine(ToWide(*line), L"\n\r ");
    return too_long ? LineEnd::TooLong : LineEnd::Read;
}

// Nothing more can be sent on a connection that the server has closed or reset, or that it says it closes. Without
// this, the next command would fail as if the server had refused it.
void LoseControlConnection()
{
    LogMessage(IDS_SERVER_CLOSED);
    CloseSocket(connection.controlSocket, Closing::Abortive);
    connection.connected = false;
    connection.controlLost = true;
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

// A slow server is still at work on the command that the user aborted. Another Abort gives up on its reply for good.
void AwaitOwedReply()
{
    while (const Deadline due = std::exchange(connection.replyDue, std::nullopt)) {
        if (std::chrono::steady_clock::now() >= *due)
            return;
        LogMessage(IDS_AWAITING_ABORT_REPLY);
        if (!AwaitInput(connection.controlSocket, *due))
            return;
        GetReply();
    }
}

// A reply to a command that was given up must not be taken for the answer to the next one.
void DiscardOverdueReplies()
{
    if (connection.controlSocket == INVALID_SOCKET)
        return;
    AwaitOwedReply();
    while (connection.repliesOverdue && HasInput(connection.controlSocket) && GaveText(ReadLine()))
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

Reply ReadReply(const ReplyLineHandler& on_line)
{
    connection.lastReplyCode = 0;
    if (connection.controlSocket == INVALID_SOCKET)
        return Reply::None;

    const CommandInProgress in_progress;
    connection.replyDue = ReplyDeadline();
    ReplyProgress reply;
    for (bool more = true, inside_line = false; more || inside_line;) {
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

Reply GetReply()
{
    return ReadReply([](std::wstring_view line, bool) { AppendLog(line); });
}

Reply FtpCommand(const std::wstring& command)
{
    if (!IsCancelled())
        DiscardOverdueReplies();
    connection.lastReplyCode = 0;
    if (IsCancelled())
        return Reply::None;

    LogCommand(command);
    if (connection.controlSocket == INVALID_SOCKET)
        LogMessage(IDS_NOT_CONNECTED);
    return SendLine(command) ? GetReply() : Reply::None;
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
