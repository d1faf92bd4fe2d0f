/*
 * Brings the session from no connection to a logged-in one, and tries again when an attempt fails.
 * ConnectWithRetries makes each attempt through LoginHost, which connects, reads the greeting,
 * passes the gateway if one is used, and logs the user in; the first step that fails ends the
 * attempt. The steps share `connection`, with its socket and last reply, and `session`, whose
 * settings they read and partly fill in: a detected host type, or a password that the user has
 * typed.
 */
#include "ftp/protocol/win32/login.h"

#include "ftp/protocol/win32/connect.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/control.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/prompts.h"
#include "ftp/win32/program.h"

namespace vorp {
namespace {

// Fails also when the local address cannot be had. The socket is open then, and LoginHost closes
// it.
bool OpenControlConnection(const std::wstring& host)
{
    connection.received.clear();
    connection.controlSocket = ConnectTcp(host, L"ftp");
    if (connection.controlSocket == INVALID_SOCKET) {
        LogMessage(IDS_CONNECTION_FAILED, {host});
        return false;
    }
    const std::optional<sockaddr_in> local = LocalAddress(connection.controlSocket);
    if (local)
        LogMessage(IDS_CONNECTED_FROM,
                   {connection.controlSocket, DottedAddress(local->sin_addr), ntohs(local->sin_port)});
    return local.has_value();
}

bool ReadGreeting()
{
    Reply reply;
    // Preliminary replies (1xx) only announce that the real greeting is still to come. Each reply
    // is tried for the host type until one reveals it; a type set beforehand is kept.
    do {
        reply = GetReply();
        if (session.hostType == HostType::AutoDetect)
            session.hostType = HostTypeFromGreeting(connection.replyText).value_or(HostType::AutoDetect);
    } while (reply == Reply::Preliminary);

    if (reply != Reply::Complete) {
        LogMessage(IDS_UNKNOWN_GREETING, {connection.replyText, connection.lastReplyCode});
        return false;
    }
    // Urgent data then come in the ordinary stream, where a plain receive finds them in their
    // place.
    EnableOption(connection.controlSocket, SO_OOBINLINE);
    return true;
}

// Afterwards the gateway passes all commands on to the destination.
bool PassGateway(const std::wstring& destination)
{
    Reply reply = FtpCommand(L"USER " + session.gatewayUserId);
    // A gateway that wants no password completes the login at USER, and PASS is not sent.
    if (reply == Reply::Intermediate)
        reply = FtpCommand(L"PASS " + session.gatewayPassword);
    if (reply != Reply::Complete) {
        LogMessage(IDS_GATEWAY_LOGON_FAILED);
        return false;
    }

    // Had the command not gone out, the destination's password would go to the gateway itself.
    const Reply site = FtpCommand(L"site " + destination);
    if (site == Reply::None || ReplyClass(connection.lastReplyCode) == Reply::PermanentFailure) {
        LogMessage(IDS_DESTINATION_FAILED);
        return false;
    }
    // Holds only until LoginHost sets the outcome of the user's own login, which is still to come.
    SetConnected(true);
    return true;
}

bool LogInUser()
{
    Reply reply = FtpCommand(L"USER " + session.userId);
    if (reply == Reply::Intermediate) {
        // An empty or dismissed prompt comes again until there is a password or the worker is
        // stopped. The answer stays in the session, so a retry does not ask for it again.
        while (session.password.empty() && !WorkerStopped())
            session.password = PasswordBox(IDS_ASK_PASSWORD).value_or(L"");
        reply = FtpCommand(L"PASS " + session.password);
    }
    if (reply == Reply::Intermediate)
        reply = FtpCommand(L"ACCT " + AskFor(IDS_TITLE_ACCOUNT, IDS_ASK_ACCOUNT));

    if (reply != Reply::Complete)
        LogMessage(IDS_LOGON_FAILED);
    return reply == Reply::Complete;
}

bool LoginHost(const std::wstring& host)
{
    if (connection.connected) {
        LogMessage(IDS_ALREADY_CONNECTED);
        return false;
    }
    connection.hostDetected = false;
    connection.repliesOverdue = false;
    connection.controlLost = false;
    connection.lastTypeSent = TransferType::Ascii;  // What a server assumes after a login.

    // The guard lasts for the connection and the greeting only, and is gone before the first
    // FtpCommand of the login.
    const auto greeted = [&] {
        const CommandInProgress in_progress;
        return OpenControlConnection(session.useGateway ? session.gatewayHost : host) && ReadGreeting();
    };
    const bool logged_in = greeted() && (!session.useGateway || PassGateway(host)) && LogInUser();

    SetConnected(logged_in);
    if (logged_in)
        SetMainTitle(std::wstring{program_name} + L' ' + session.host);
    else if (!WorkerStopped())
        CloseSocket(connection.controlSocket);
    return logged_in;
}

}  // namespace

bool ConnectWithRetries(const std::wstring& host)
{
    bool logged_in = LoginHost(host);
    // The first login is not counted as a retry: with `retries` at 3 there are up to 4 logins.
    for (unsigned attempt = 0; !logged_in && attempt < session.retries && !WorkerStopped(); ++attempt) {
        LogMessage(IDS_RETRYING, {attempt + 1, session.retries});
        logged_in = LoginHost(host);
    }

    if (logged_in) {
        RingBell(MB_ICONINFORMATION);
    }
    else if (session.retries > 0) {
        LogMessage(IDS_RETRIES_FAILED, {session.retries, host});
        RingBell(MB_ICONEXCLAMATION);
    }
    return logged_in;
}

void SetConnected(bool connected)
{
    connection.connected = connected;
    EnableControl(IDC_CONNECT, !connected);
    EnableControl(IDC_DISCONNECT, connected);
}

}  // namespace vorp
