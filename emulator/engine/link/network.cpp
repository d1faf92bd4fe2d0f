#include "emulator/engine/link/network.h"

#include "emulator/engine/link/buffers.h"
#include "emulator/engine/link/telnet.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"

void OpenSession(lu* session)
{
    telnet_connect(session);
}

void CloseSession(lu* session)
{
    discard_replies(session);
    if (session->sock != no_socket && !close_socket(session->sock))
        diagnostic("Error %d closing network connection\n", last_socket_error());
    // The system will give the same number to another connection.
    session->sock = no_socket;
}

void Network(SocketHandle sock)
{
    net_input(sock);
}

void net_write(buf* buffer)
{
    telnet_write(buffer);
    free_buffer(buffer);
}

void send_replies()
{
    while (buf* buffer = dequeue_buffer(&out_queue)) {
        if (tracing(Trace::Buffers))
            dump_buffer("inbound frame", buffer);
        net_write(buffer);
    }
}

void discard_replies(const lu* session)
{
    for (int waiting = out_queue.count; waiting > 0; --waiting) {
        buf* buffer = dequeue_buffer(&out_queue);
        if (buffer->lu == session)
            free_buffer(buffer);
        else
            enqueue_buffer(buffer, &out_queue);
    }
}

void send_attn(lu* session)
{
    telnet_break(session);
}

lu* find_session_lu(SocketHandle sock)
{
    lu* session = find_session([sock](const lu& candidate) { return candidate.sock == sock; });
    if (!session)
        diagnostic("%s:%d session %d not found in terminal list\n", "network", __LINE__, static_cast<int>(sock));
    return session;
}
