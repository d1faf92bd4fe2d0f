// Stands in for Windows behind emulator/engine/platform.h, and keeps what the portable core asked of it.
#pragma once

#include "emulator/engine/session/session.h"
#include "tests/support/engine/bytes.h"

#include <chrono>
#include <functional>
#include <map>
#include <set>

/// One session's socket.
struct RecordedConnection {
    Bytes incoming;  ///< What the next read gives; nothing stands for a closed connection.
    Bytes outgoing;
    bool broken = false;  ///< Reads fail.
    bool refuses_sends = false;
    bool closed = false;
};

struct DrawnRange {
    int start;
    int count;

    bool operator==(const DrawnRange&) const = default;
};

struct RecordingPlatform {
    std::string diagnostics;
    int beeps = 0;
    std::chrono::steady_clock::time_point clock{};  ///< Stands still unless a test moves it.
    std::map<SocketHandle, RecordedConnection> connections;

    // The screen
    std::vector<DrawnRange> drawn;
    int graphics_redraws = 0;
    int screens_drawn = 0;  ///< Every cell at once.
    bool text_cleared =
        false;  ///< The text area is cleared and its cells not drawn since: a paint would show it blank.
    std::string status_text;

    // File transfer
    std::string transfer_status;
    bool refuses_replacing = false;  ///< As Windows does for a file that another program holds open.
    std::vector<std::string> boxes;  ///< What sessions that ended during a transfer told the operator.

    // The keyboard
    std::set<VirtualKey> held_keys;  ///< Shift and Ctrl are the left ones.
    std::set<VirtualKey> toggled_keys;

    // Files and commands
    std::map<std::string, std::string> temporary_files;  ///< The path given for each directory that can be used.
    std::function<void(const std::string& line)> command_processor;
};

inline RecordingPlatform platform;

constexpr const char* recorded_temporary_directory = "C:\\Users\\Temp";

/// Thrown by `exit_program`, which must not return.
struct ProgramExit {
    int status;
};
