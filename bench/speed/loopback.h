// How the floor programs reach their server.
#pragma once

#include <winsock.h>

#include <cstdlib>

inline sockaddr_in loopback_address(int port)
{
    sockaddr_in address{AF_INET, htons(static_cast<u_short>(port)), {}, {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// Starts Windows Sockets, and gives a blocking connection. A failure ends the program.
inline SOCKET connect_to_loopback(int port)
{
    WSADATA sockets;
    WSAStartup(MAKEWORD(1, 1), &sockets);
    const SOCKET connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback_address(port);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        std::exit(EXIT_FAILURE);
    return connection;
}
