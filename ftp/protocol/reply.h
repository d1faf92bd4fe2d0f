// The server's replies (RFC 959, section 4.2): where a line ends, where a reply ends, and what it means.
#pragma once

#include "ftp/protocol/host_type.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorp {

/// What a command came to: the class of its reply, or the reason why there is none.
enum class Reply {
    Unreadable = -1,
    None = 0,  ///< Nothing was sent, no valid code came, or the transfer failed at our end.
    Preliminary = 1,
    Complete = 2,
    Intermediate = 3,
    TransientFailure = 4,
    PermanentFailure = 5,
    FileRefused = 550,
};

namespace reply_code {
constexpr int service_unavailable = 421;  ///< Also stands in for a reply that did not come in time.
constexpr int unknown_command = 500;
constexpr int file_refused = 550;
}  // namespace reply_code

/// The class that a code's first digit gives.
Reply ReplyClass(int code);

/// Like ReplyClass, but tells a refused file action apart.
Reply ReplyResult(int code);

/// The number in a line's first three characters; 0 when there is none.
int LineCode(std::wstring_view line);

/// How far the reading of one reply has come.
struct ReplyProgress {
    int code = 0;  ///< The first valid code seen.
    bool started = false;
};

/// Takes the next line of a reply, and tells whether more follow.
bool TakeReplyLine(ReplyProgress& reply, std::wstring_view line);

/// The most that one line of a reply holds. The rest of a longer line is read as the next line.
constexpr std::size_t longest_reply_line = 4000;

/// How many of the bytes received on the control connection make up the line that they begin with: up to its line
/// feed, or as many as a line holds. 0 while neither has come.
std::size_t LineLength(std::string_view received);

/// The directory named in a reply to PWD.
std::optional<std::wstring> QuotedDirectory(std::wstring_view line);

}  // namespace vorp
