#include "emulator/shell/win32/main_loop.h"

#include "common/handles.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/transfer/outcome.h"
#include "emulator/shell/dialogs/win32/transfer_dialog.h"

#include <winsock.h>

namespace {

/// No one call waits for both messages and sockets, so this is how long a key press can lie unnoticed.
constexpr timeval idle_wait{0, 500};
constexpr timeval no_wait{0, 0};

/// A modeless dialog gets Tab, Enter and Escape only when the loop offers it the messages.
bool taken_by_transfer_dialog(MSG& message)
{
    const lu* owner = find_session([&](const lu& session) {
        return session.ft_hwnd && (message.hwnd == session.ft_hwnd || IsChild(session.ft_hwnd, message.hwnd));
    });
    return owner && IsDialogMessageA(owner->ft_hwnd, &message);
}

/// False when none was waiting.
bool serve_one_message()
{
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (!taken_by_transfer_dialog(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

void serve_sockets(timeval wait)
{
    fd_set sockets{};
    for (const auto& session : lu_table) {
        if (session)
            sockets.fd_array[sockets.fd_count++] = session->sock;
    }
    if (select(0, &sockets, nullptr, nullptr, &wait) <= 0)
        return;

    // By session and not by socket, because serving one session may close another.
    for (const auto& session : lu_table) {
        if (session && FD_ISSET(session->sock, &sockets))
            Network(session->sock);
    }
}

/// After the sockets, so that a request that has arrived is seen before the host is taken to be silent.
void check_transfers()
{
    const auto now = std::chrono::steady_clock::now();
    for (const auto& session : lu_table) {
        if (session) {
            ft_check_reply_time(session.get(), now);
            show_waiting_transfer_status(session.get());
        }
    }
}

}  // namespace

void run_main_loop()
{
    for (;;) {
        const bool busy = serve_one_message();
        serve_sockets(busy ? no_wait : idle_wait);
        check_transfers();
        free_closed_sessions();
    }
}
