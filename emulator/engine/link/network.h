// The one door between the engine and the host connections.
#pragma once

#include "emulator/engine/types.h"

/// Connects a session. A failure has closed it.
void OpenSession(lu* session);

/// Closes a session's connection and drops its waiting replies.
void CloseSession(lu* session);

/// Reads and processes what has arrived on a socket.
void Network(SocketHandle sock);

/// Sends a buffer and gives it back to its pool.
void net_write(buf* buffer);

/// Sends all that waits in `out_queue`.
void send_replies();

/// Drops one session's buffers from `out_queue`; those of the others keep their order.
void discard_replies(const lu* session);

void send_attn(lu* session);

lu* find_session_lu(SocketHandle sock);
