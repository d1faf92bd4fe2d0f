// Looks up hosts and services, and opens a connection to one.
#pragma once

#include "ftp/protocol/win32/sockets.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace vorp {

struct Resolution {
    std::vector<in_addr> addresses;
    int error = 0;  ///< Why there are none.
};

std::optional<std::wstring> LocalHostName();

/// Can be cancelled.
Resolution ResolveHost(const std::wstring& name);

/// The answer to a question that the resolver is asked on a thread of its own.
class PendingResolution {
public:
    struct State;

    PendingResolution() = default;
    explicit PendingResolution(std::shared_ptr<State> state);

    /// Whether there is a question at all.
    bool Asked() const;
    /// Waits for the answer for up to `time`, and tells whether it has come.
    bool Answered(std::chrono::milliseconds time) const;
    /// The answer, once it has come.
    Resolution Take();

private:
    std::shared_ptr<State> state;
};

/// Asks the resolver without waiting for it. `answered` is called, on another thread, once the answer is ready.
PendingResolution ResolveApart(const std::wstring& name, std::function<void()> answered);

/// A connected socket, or INVALID_SOCKET with the reason in the log. A port that the session names overrides the
/// service's.
SOCKET ConnectService(const std::wstring& host, const std::wstring& service, const std::wstring& protocol);
SOCKET ConnectTcp(const std::wstring& host, const std::wstring& service);

}  // namespace vorp
