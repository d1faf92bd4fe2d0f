#include "tests/support/engine/recording_platform.h"

#include "emulator/engine/platform.h"

#include <cstdio>
#include <utility>

// ---- The process

void write_diagnostic(std::string_view text)
{
    platform.diagnostics += text;
}

void exit_program(int status)
{
    throw ProgramExit{status};
}

void close_session_window(lu*) {}

void beep()
{
    ++platform.beeps;
}

std::chrono::steady_clock::time_point steady_time()
{
    return platform.clock;
}

// ---- The network

int connect_socket(lu* session)
{
    constexpr SocketHandle first_socket = 1000;
    session->sock = first_socket + platform.connections.size();
    platform.connections[session->sock] = {};
    return 0;
}

int receive_bytes(SocketHandle sock, std::span<std::uint8_t> area)
{
    RecordedConnection& connection = platform.connections.at(sock);
    if (connection.broken)
        return receive_failed;
    const std::size_t count = std::min(area.size(), connection.incoming.size());
    std::copy_n(connection.incoming.begin(), count, area.begin());
    connection.incoming.erase(connection.incoming.begin(), connection.incoming.begin() + count);
    return static_cast<int>(count);
}

bool input_waiting(SocketHandle sock)
{
    return !platform.connections.at(sock).incoming.empty();
}

std::size_t send_bytes(SocketHandle sock, ByteSpan bytes)
{
    if (sock == no_socket || platform.connections.at(sock).refuses_sends)
        return 0;
    platform.connections.at(sock).outgoing += bytes;
    return bytes.size();
}

bool close_socket(SocketHandle sock)
{
    return !std::exchange(platform.connections.at(sock).closed, true);
}

int last_socket_error()
{
    constexpr int connection_reset = 10054;
    return connection_reset;
}

// ---- The screen

void ref_scr(lu* session, int start, int count)
{
    platform.drawn.push_back({start, count});
    if (count >= session->bufsize) {
        ++platform.screens_drawn;
        platform.text_cleared = false;
    }
}

void erase_scr(lu*)
{
    platform.text_cleared = true;
}

void select_cell_font(lu*) {}

void refresh_gr(lu*)
{
    ++platform.graphics_redraws;
}

struct HBITMAP__ {};

DeviceBitmap CreateBitmapFromData(lu*, Dib)
{
    return std::make_shared<HBITMAP__>();
}

DeviceMeasures device_measures(const lu*)
{
    return {400, 300, 1600, 1200};
}

// ---- The cursor

void show_cursor(lu* session, int position)
{
    session->dcb.cursor.drawn = true;
    session->dcb.cursor.position = position;
}

void hide_cursor(lu* session)
{
    session->dcb.cursor.drawn = false;
}

void toggle_cursor_blink(lu* session)
{
    session->dcb.cursor.blinking = !session->dcb.cursor.blinking;
}

void toggle_cursor_shape(lu* session)
{
    session->dcb.cursor.block = !session->dcb.cursor.block;
}

void stop_blink_timer(lu*) {}

// ---- The status line

void draw_sl_symbol(lu*, StatusMessage, bool) {}

void redraw_status_line(lu*) {}

void show_sl_text(lu*, std::string_view text, int)
{
    platform.status_text = text;
}

// ---- File transfer

void show_transfer_status(lu*, std::string_view text)
{
    platform.transfer_status = text;
}

void tell_transfer_cut_short(std::string_view text)
{
    platform.boxes.emplace_back(text);
}

// ---- The keyboard

bool is_key_held(VirtualKey key)
{
    using enum VirtualKey;
    return platform.held_keys.contains(key == LeftShift ? Shift : key == LeftCtrl ? Ctrl : key);
}

bool is_key_toggled(VirtualKey key)
{
    return platform.toggled_keys.contains(key);
}

// ---- Files and commands

std::string system_temporary_directory()
{
    return recorded_temporary_directory;
}

std::string create_temporary_file(const std::string& directory, const char*)
{
    const auto found = platform.temporary_files.find(directory);
    return found != platform.temporary_files.end() ? found->second : "";
}

bool replace_file(const std::string& from, const std::string& to)
{
    if (platform.refuses_replacing)
        return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool run_command(const std::string& line)
{
    if (!platform.command_processor)
        return false;
    platform.command_processor(line);
    return true;
}
