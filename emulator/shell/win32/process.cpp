// What the portable core needs of the process that it runs in.
#include "common/handles.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/transfer/outcome.h"

#include <cstdio>
#include <cstdlib>

void write_diagnostic(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    // Redirected to a file the stream is buffered, and a trace would lag behind the session that it explains.
    if (text.ends_with('\n'))
        std::fflush(stderr);
}

void exit_program(int status)
{
    // A transfer that is still open fails, and a GET leaves the older file as it was.
    for (const auto& session : lu_table) {
        if (session)
            ft_end_transfer(session.get(), "the program ended");
    }
    std::fflush(stderr);
    std::fflush(stdout);
    std::exit(status);
}

void beep()
{
    MessageBeep(MB_ICONWARNING);
}

std::chrono::steady_clock::time_point steady_time()
{
    return std::chrono::steady_clock::now();
}
