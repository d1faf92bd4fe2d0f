// Looks up hosts and services, and opens a connection to one.
#pragma once

#include "ftp/protocol/win32/sockets.h"

#include <functional>
#include <future>
#include <vector>

namespace vorp {

struct Resolution {
    std::vector<in_addr> addresses;
    int error = 0;  ///< Why there are none.
};

std::optional<std::wstring> LocalHostName();

/// Can be cancelled.
Resolution ResolveHost(const std::wstring& name);

/// Asks the resolver without waiting for it. `answered` is called, on another thread, once the answer is ready.
std::future<Resolution> ResolveApart(const std::wstring& name, std::function<void()> answered);

/// A connected socket, or INVALID_SOCKET with the reason in the log. A port that the session names overrides the
/// service's.
SOCKET ConnectService(const std::wstring& host, const std::wstring& service, const std::wstring& protocol);
SOCKET ConnectTcp(const std::wstring& host, const std::wstring& service);

}  // namespace vorp
