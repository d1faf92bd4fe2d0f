#include "ftp/protocol/win32/sockets.h"

#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/code_page.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace vorp {
namespace {

constexpr int sending = 1;  // SD_SEND and SD_BOTH, which Sockets 1.1 has no names for
constexpr int both_directions = 2;
constexpr std::size_t dropped_block_size = 4096;

enum class Readiness { Readable, Writable };
enum class Waited { Ready, Idle, Cancelled, Interrupted };

// Only one thread moves data at a time, and the watch serves that thread alone. It is not thread-local, since the
// runtime keeps such variables through the threads library, which could leave a new worker spinning at its first wait.
struct Watch {
    std::atomic<DWORD> thread = 0;  // 0 while nothing is watched.
    SOCKET socket = INVALID_SOCKET;
    std::function<bool()> arrived;
    bool ended = false;  // `arrived` has said that the waits must end; from then on none waits.
};

Watch watch;

// A socket that has failed counts as ready, so that the next call on it reports the error. The socket waited for
// comes first, so that the watched one only interrupts a wait that nothing else ends.
Waited ReadyWithin(SOCKET socket, Readiness readiness, std::chrono::microseconds time, bool& interrupted)
{
    const bool watching = watch.thread == GetCurrentThreadId() && watch.socket != socket;
    const bool readable = readiness == Readiness::Readable;
    fd_set wanted{1, {socket}};
    fd_set failed{1, {socket}};
    fd_set input{0, {}};
    if (readable)
        input.fd_array[input.fd_count++] = socket;
    if (watching && !watch.ended)
        input.fd_array[input.fd_count++] = watch.socket;
    // Once the watch has ended the waits, what is ready is still taken, but nothing more is waited for.
    timeval limit{0, watching && watch.ended ? 0 : static_cast<long>(time.count())};
    const int found = select(0, input.fd_count > 0 ? &input : nullptr, readable ? nullptr : &wanted,
                             readable ? nullptr : &failed, &limit);
    if (found == SOCKET_ERROR)
        return Waited::Ready;
    const bool own_ready = found > 0 && (readable ? FD_ISSET(socket, &input) != 0
                                                  : FD_ISSET(socket, &wanted) != 0 || FD_ISSET(socket, &failed) != 0);
    if (own_ready)
        return Waited::Ready;
    if (watching && !watch.ended && found > 0)
        watch.ended = watch.arrived();
    interrupted = watching && watch.ended;
    return interrupted ? Waited::Interrupted : Waited::Idle;
}

Waited WaitForSocket(SOCKET socket, Readiness readiness, Deadline deadline)
{
    bool interrupted = false;
    const bool ready = WaitUntil(
        [&](auto time) { return ReadyWithin(socket, readiness, time, interrupted) != Waited::Idle; }, deadline);
    if (interrupted)
        return Waited::Interrupted;
    return ready ? Waited::Ready : Waited::Cancelled;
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
    Waited waited = MayContinue() ? Waited::Ready : Waited::Cancelled;
    for (; waited == Waited::Ready; waited = WaitForSocket(socket, readiness, deadline)) {
        const Result result = call();
        if (result != failure || WSAGetLastError() != WSAEWOULDBLOCK)
            return result;
    }
    if (waited == Waited::Interrupted)
        WSASetLastError(WSAECONNABORTED);
    else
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

}  // namespace

void PrepareToWaitOnSockets()
{
    SOCKET socket = CreateSocket(IPPROTO_TCP);
    if (socket == INVALID_SOCKET)
        return;
    bool interrupted = false;
    ReadyWithin(socket, Readiness::Readable, {}, interrupted);
    closesocket(socket);
}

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
    if (WaitForSocket(socket, Readiness::Writable, std::nullopt) != Waited::Ready) {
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

// Apart from the watch, which may ask it: asking the watch again from there would go round for as long as the watched
// socket has input.
bool HasInput(SOCKET socket)
{
    fd_set input{1, {socket}};
    timeval none{0, 0};
    return select(0, &input, nullptr, nullptr, &none) != 0;  // A socket that has failed counts as ready.
}

bool AwaitInput(SOCKET socket, std::chrono::steady_clock::time_point end)
{
    const auto is_over = [=](auto time) {
        bool interrupted = false;
        return ReadyWithin(socket, Readiness::Readable, time, interrupted) == Waited::Ready ||
               std::chrono::steady_clock::now() >= end;
    };
    return WaitUntil(is_over, std::nullopt) && HasInput(socket);
}

bool SendAll(SOCKET socket, std::string_view data)
{
    while (!data.empty()) {
        const int size = static_cast<int>(std::min(data.size(), file_block_size));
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

WatchedSocket::WatchedSocket(SOCKET socket, std::function<bool()> arrived)
{
    watch.socket = socket;
    watch.arrived = std::move(arrived);
    // What came before the watch began counts too.
    watch.ended = socket != INVALID_SOCKET && watch.arrived();
    watch.thread = socket == INVALID_SOCKET ? 0 : GetCurrentThreadId();
}

WatchedSocket::~WatchedSocket()
{
    watch.thread = 0;
    watch.socket = INVALID_SOCKET;
    watch.arrived = nullptr;
    watch.ended = false;
}

void LimitSendBuffer(SOCKET socket, int bytes)
{
    SetOption(socket, SO_SNDBUF, bytes);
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
    SetOption(socket, SO_LINGER, graceful ? linger{FALSE, 0} : linger{TRUE, 0});
    if (closesocket(socket) == SOCKET_ERROR)
        LogSocketError(L"closesocket");
    LogMessage(IDS_SOCKET_CLOSED, {socket});
    socket = INVALID_SOCKET;
}

SendEnd AwaitPeerClose(SOCKET socket, std::chrono::steady_clock::time_point end, const std::function<bool()>& answered)
{
    if (shutdown(socket, sending) == SOCKET_ERROR) {
        LogSocketError(L"shutdown");
        return SendEnd::Closed;  // Nothing more can be learnt from the connection.
    }
    std::optional<SendEnd> ended;
    const auto is_over = [&](auto time) {
        bool interrupted = false;
        const Waited waited = ReadyWithin(socket, Readiness::Readable, time, interrupted);
        if (waited == Waited::Interrupted)
            ended = SendEnd::Interrupted;
        else if (waited == Waited::Ready) {
            std::array<char, dropped_block_size> dropped;
            const int size = recv(socket, dropped.data(), static_cast<int>(dropped.size()), 0);
            if (size == 0 || (size == SOCKET_ERROR && WSAGetLastError() != WSAEWOULDBLOCK))
                ended = SendEnd::Closed;
        }
        if (!ended && answered())
            ended = SendEnd::Answered;
        if (!ended && std::chrono::steady_clock::now() >= end)
            ended = SendEnd::Overdue;
        return ended.has_value();
    };
    return WaitUntil(is_over, std::nullopt) ? *ended : SendEnd::Interrupted;
}

}  // namespace vorp
