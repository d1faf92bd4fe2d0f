// The network functions of the platform seam, over Windows Sockets.
#include "emulator/engine/link/telnet_codes.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/win32/program.h"
#include "emulator/resources/resource_ids.h"

#include <winsock.h>

#include <cstring>

using telnet::module_name;

namespace {

enum ConnectResult : int {
    Connected = 0,
    NoHostName = -1,
    UnknownHost = -2,
    NoTelnetService = -3,
    NoSocket = -4,
    NotConnected = -5,
    StillBlocking = -6,
};

// Every session stands still while one waits to send, so a host that takes nothing for this long counts as gone.
constexpr timeval send_time_limit{10, 0};

std::optional<sockaddr_in> resolve_host(const char* name)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (const hostent* host = gethostbyname(name)) {
        std::memcpy(&address.sin_addr, host->h_addr, sizeof address.sin_addr);
        return address;
    }
    address.sin_addr.s_addr = inet_addr(name);
    return address.sin_addr.s_addr != INADDR_NONE ? std::optional{address} : std::nullopt;
}

/// In network byte order; 0 when the profile names none and the system knows no telnet service.
u_short resolve_port(const CommArea& comm)
{
    if (comm.telnet_port != 0)
        return htons(comm.telnet_port);
    const servent* service = getservbyname("telnet", "tcp");
    return service ? service->s_port : 0;
}

ConnectResult connect_to(SOCKET sock, const sockaddr_in& address)
{
    trace(Trace::Telnet, "Establishing connection on socket: %d\n", static_cast<int>(sock));
    if (connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        diagnostic("%s:%d, error %d on call to connect()\n", module_name, __LINE__, WSAGetLastError());
        error_box(0, IDS_TELNET_CONNECT_FAILED, false);
        return NotConnected;
    }
    u_long nonblocking = 1;
    if (ioctlsocket(sock, FIONBIO, &nonblocking) != 0) {
        diagnostic("%s:%d, error %d on call to ioctlsocket()\n", module_name, __LINE__, WSAGetLastError());
        return StillBlocking;
    }
    // The second of two short answers would otherwise wait for the host's delayed acknowledgement of the first.
    const BOOL on = TRUE;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    return Connected;
}

bool wait_until_writable(SOCKET sock)
{
    fd_set writable{1, {sock}};
    timeval limit = send_time_limit;
    const int ready = select(0, nullptr, &writable, nullptr, &limit);
    if (ready == 0)
        WSASetLastError(WSAETIMEDOUT);
    return ready > 0;
}

}  // namespace

int connect_socket(lu* session)
{
    const CommArea& comm = session->profile.comm;
    if (comm.telnet_host.empty()) {
        diagnostic("%s:%d telnetHost unspecified.\n", module_name, __LINE__);
        error_box(0, IDS_TELNET_CONNECT_FAILED, false);
        return NoHostName;
    }
    std::optional<sockaddr_in> address = resolve_host(comm.telnet_host.c_str());
    if (!address) {
        error_box(0, IDS_UNKNOWN_TELNET_HOST, false);
        diagnostic("%s:%d unknown host (%s).\n", module_name, __LINE__, comm.telnet_host.c_str());
        return UnknownHost;
    }
    address->sin_port = resolve_port(comm);
    if (address->sin_port == 0) {
        diagnostic("%s:%d telnet/tcp - unknown service.\n", module_name, __LINE__);
        return NoTelnetService;
    }
    const SOCKET sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock == INVALID_SOCKET) {
        diagnostic("%s:%d, error %d on call to socket()\n", module_name, __LINE__, WSAGetLastError());
        return NoSocket;
    }
    const ConnectResult result = connect_to(sock, *address);
    if (result == Connected)
        session->sock = sock;
    else
        closesocket(sock);
    return result;
}

int receive_bytes(SocketHandle sock, std::span<std::uint8_t> area)
{
    const int count = recv(sock, reinterpret_cast<char*>(area.data()), static_cast<int>(area.size()), 0);
    if (count != SOCKET_ERROR)
        return count;
    return WSAGetLastError() == WSAEWOULDBLOCK ? receive_would_block : receive_failed;
}

bool input_waiting(SocketHandle sock)
{
    u_long waiting = 0;
    return ioctlsocket(sock, FIONREAD, &waiting) == 0 && waiting > 0;
}

std::size_t send_bytes(SocketHandle sock, ByteSpan bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ByteSpan rest = bytes.subspan(sent);
        const int count = send(sock, reinterpret_cast<const char*>(rest.data()), static_cast<int>(rest.size()), 0);
        if (count != SOCKET_ERROR)
            sent += count;
        else if (WSAGetLastError() != WSAEWOULDBLOCK || !wait_until_writable(sock))
            break;
    }
    return sent;
}

bool close_socket(SocketHandle sock)
{
    return closesocket(sock) == 0;
}

int last_socket_error()
{
    return WSAGetLastError();
}
