// Commands and replies on the control connection.
#pragma once

#include "ftp/protocol/reply.h"
#include "ftp/protocol/win32/cancellation.h"

#include <functional>
#include <string>
#include <string_view>

namespace vorp {

/// Sends one command line, without logging it. A text with a line break is refused, as its rest would be another
/// command, and so is one that the code page cannot spell.
bool SendLine(std::wstring_view text);

/// Is given each line of a reply, and whether more follow.
using ReplyLineHandler = std::function<void(std::wstring_view line, bool more)>;

/// Reads one whole reply. Its code is left in `lastReplyCode` and its last line in `replyText`. A reply that has not
/// ended when `give_up` comes is left unread, and gives None.
Reply ReadReply(const ReplyLineHandler& on_line, Deadline give_up = std::nullopt);

/// Reads one whole reply into the log.
Reply GetReply(Deadline give_up = std::nullopt);

/// Takes what has come on the control connection without waiting, to be read as replies later. False once the server
/// has closed the connection or it has failed.
bool TakeControlInput();

/// Closes a control connection that the server has ended, or that can no longer be trusted to carry the replies.
void LoseControlConnection();

/// Logs and sends a command, and gets its reply. With `give_up`, the whole exchange ends by then.
Reply FtpCommand(const std::wstring& command, Deadline give_up = std::nullopt);

/// These give the reply's class; only DoMkd tells a 550 apart. A server that does not know the command is asked again
/// with the experimental name that it had before RFC 959.
Reply DoCwd(const std::wstring& directory);
Reply DoPwd();
Reply DoMkd(const std::wstring& directory);
Reply DoRmd(const std::wstring& directory);
Reply DoDele(const std::wstring& name);

}  // namespace vorp
