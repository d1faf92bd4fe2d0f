#include "ftp/protocol/win32/sockets.h"

#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/code_page.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr std::size_t largest_send = 1024;
constexpr int both_directions = 2;  // SD_BOTH, which Sockets 1.1 has no name for
constexpr u_short linger_seconds = 5;
constexpr int reported_close_retries = 4;
constexpr DWORD close_pause_ms = 10;

enum class Readiness { Readable, Writable };

// A socket that has failed counts as ready, so that the next call on it reports the error.
bool ReadyWithin(SOCKET socket, Readiness readiness, std::chrono::microseconds time)
{
    fd_set wanted{1, {socket}};
    fd_set failed{1, {socket}};
    timeval limit{0, static_cast<long>(time.count())};
    if (readiness == Readiness::Readable)
        return select(0, &wanted, nullptr, nullptr, &limit) != 0;
    return select(0, nullptr, &wanted, &failed, &limit) != 0;
}

bool WaitForSocket(SOCKET socket, Readiness readiness, Deadline deadline)
{
    return WaitUntil([=](auto time) { return ReadyWithin(socket, readiness, time); }, deadline);
}

void NoteCancelledCall(SOCKET socket)
{
    LogMessage(IDS_CALL_CANCELLED, {socket});
    WSASetLastError(WSAEINTR);
}

// Repeats a call for as long as it fails only because it would have had to wait.
template <typename Result>
Result Blocking(SOCKET socket, Readiness readiness, Deadline deadline, Result failure, auto call)
{
    for (bool go_on = MayContinue(); go_on; go_on = WaitForSocket(socket, readiness, deadline)) {
        const Result result = call();
        if (result != failure || WSAGetLastError() != WSAEWOULDBLOCK)
            return result;
    }
    NoteCancelledCall(socket);
    return failure;
}

SOCKET NonBlocking(SOCKET socket)
{
    u_long on = 1;
    if (socket != INVALID_SOCKET)
        ioctlsocket(socket, FIONBIO, &on);
    return socket;
}

template <typename Value>
bool SetOption(SOCKET socket, int option, const Value& value)
{
    return setsockopt(socket, SOL_SOCKET, option, reinterpret_cast<const char*>(&value), sizeof value) == 0;
}

// False while a lingering close would have to wait for data that is still on its way.
bool TryClosing(SOCKET socket)
{
    if (closesocket(socket) == 0)
        return true;
    if (WSAGetLastError() == WSAEWOULDBLOCK)
        return false;
    LogSocketError(L"closesocket");
    return true;
}

// It is tried often, because every file that is sent waits here for its last block to be acknowledged.
void CloseWhenSent(SOCKET socket)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{linger_seconds};
    while (!TryClosing(socket)) {
        if (!MayContinue() || std::chrono::steady_clock::now() >= end) {
            LogError(L"closesocket", WSAEWOULDBLOCK);
            LogMessage(IDS_CLOSE_RETRIED, {reported_close_retries});
            // Without lingering the close succeeds, and the system sends the rest on its own.
            SetOption(socket, SO_LINGER, linger{FALSE, 0});
            closesocket(socket);
            return;
        }
        Sleep(close_pause_ms);
    }
}

}  // namespace

SOCKET CreateSocket(int protocol)
{
    return NonBlocking(socket(AF_INET, protocol == IPPROTO_UDP ? SOCK_DGRAM : SOCK_STREAM, protocol));
}

bool ConnectSocket(SOCKET socket, const sockaddr_in& address)
{
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    if (WSAGetLastError() != WSAEWOULDBLOCK)
        return false;
    if (!WaitForSocket(socket, Readiness::Writable, std::nullopt)) {
        NoteCancelledCall(socket);
        return false;
    }

    int error = 0;
    int size = sizeof error;
    getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
    WSASetLastError(error);
    return error == 0;
}

SOCKET AcceptConnection(SOCKET listener, sockaddr_in& peer, Deadline deadline)
{
    return NonBlocking(Blocking(listener, Readiness::Readable, deadline, INVALID_SOCKET, [&] {
        int size = sizeof peer;
        return accept(listener, reinterpret_cast<sockaddr*>(&peer), &size);
    }));
}

int Receive(SOCKET socket, std::span<char> buffer, int flags, Deadline deadline)
{
    const int size = Blocking(socket, Readiness::Readable, deadline, SOCKET_ERROR,
                              [&] { return recv(socket, buffer.data(), static_cast<int>(buffer.size()), flags); });

    // Under Wine, a reset that arrives during the wait looks like an orderly end to the recv that follows. Only the
    // reset leaves the socket without a peer.
    if (size == 0 && !PeerAddress(socket)) {
        WSASetLastError(WSAECONNRESET);
        return SOCKET_ERROR;
    }
    return size;
}

bool HasInput(SOCKET socket)
{
    return ReadyWithin(socket, Readiness::Readable, {});
}

bool AwaitInput(SOCKET socket, std::chrono::steady_clock::time_point end)
{
    const auto is_over = [=](auto time) {
        return ReadyWithin(socket, Readiness::Readable, time) || std::chrono::steady_clock::now() >= end;
    };
    return WaitUntil(is_over, std::nullopt) && HasInput(socket);
}

bool SendAll(SOCKET socket, std::string_view data)
{
    while (!data.empty()) {
        const int size = static_cast<int>(std::min(data.size(), largest_send));
        const int sent = Blocking(socket, Readiness::Writable, std::nullopt, SOCKET_ERROR,
                                  [&] { return send(socket, data.data(), size, 0); });
        if (sent <= 0) {
            LogSocketError(L"send");
            LogMessage(IDS_SEND_FAILED, {socket, data.size(), sent});
            return false;
        }
        data.remove_prefix(sent);
    }
    return true;
}

bool EnableOption(SOCKET socket, int option)
{
    if (SetOption(socket, option, BOOL{TRUE}))
        return true;
    LogSocketError(L"setsockopt");
    return false;
}

std::optional<sockaddr_in> LocalAddress(SOCKET socket)
{
    sockaddr_in address{};
    int size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        return address;
    LogSocketError(L"getsockname");
    return std::nullopt;
}

std::optional<sockaddr_in> PeerAddress(SOCKET socket)
{
    sockaddr_in address{};
    int size = sizeof address;
    return getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? std::optional{address}
                                                                                  : std::nullopt;
}

std::wstring DottedAddress(in_addr address)
{
    return ToWide(inet_ntoa(address));
}

void LogSocketError(std::wstring_view operation)
{
    if (const int error = WSAGetLastError(); error != WSAEINTR)
        LogError(operation, error);
}

void CloseSocket(SOCKET& socket, Closing closing)
{
    if (socket == INVALID_SOCKET)
        return;

    const bool graceful = closing == Closing::Graceful && !IsCancelled();
    if (graceful && shutdown(socket, both_directions) == SOCKET_ERROR && WSAGetLastError() != WSAENOTCONN)
        LogSocketError(L"shutdown");
    SetOption(socket, SO_LINGER, linger{TRUE, graceful ? linger_seconds : u_short{0}});
    CloseWhenSent(socket);
    LogMessage(IDS_SOCKET_CLOSED, {socket});
    socket = INVALID_SOCKET;
}

}  // namespace vorp
