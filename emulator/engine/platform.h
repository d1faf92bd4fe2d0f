// The one seam between the portable core and Windows. Quelby.exe links the Win32 definitions of these functions;
// the native tests and the fuzzers link recording ones. All of them are harmless on a session that has been closed.
#pragma once

#include "emulator/engine/keyboard/keys.h"
#include "emulator/engine/status/messages.h"
#include "emulator/engine/types.h"

#include <chrono>
#include <string>

// ---- The process

/// Writes to the standard error stream.
void write_diagnostic(std::string_view text);

/// Flushes the standard streams and ends the program.
[[noreturn]] void exit_program(int status);

/// Takes a closing session's window, window class and help away.
void close_session_window(lu* session);

/// The system's warning sound.
void beep();

/// A clock that only goes forward.
std::chrono::steady_clock::time_point steady_time();

// ---- The network

/// Connects `sock` to the profile's host, without blocking from then on. A failure is reported to the user and
/// gives a negative result.
int connect_socket(lu* session);

/// The results of `receive_bytes` that are not a count.
constexpr int receive_closed = 0;
constexpr int receive_failed = -1;
constexpr int receive_would_block = -2;

int receive_bytes(SocketHandle sock, std::span<std::uint8_t> area);

/// Whether bytes have arrived that a receive would give at once.
bool input_waiting(SocketHandle sock);

/// Gives the number of bytes sent, which is less than all only when the connection is broken or stuck.
std::size_t send_bytes(SocketHandle sock, ByteSpan bytes);

bool close_socket(SocketHandle sock);
int last_socket_error();

// ---- The screen

/// Draws `count` cells from `start` on, wrapping at the end of the buffer.
void ref_scr(lu* session, int start, int count);

/// Clears the text area.
void erase_scr(lu* session);

/// Selects the font for the cell size in effect.
void select_cell_font(lu* session);

/// Draws the display list over the text; does nothing when it is empty.
void refresh_gr(lu* session);

struct Dib;

/// Gives monochrome pixels black and white, and others the colours of the colour map. None on failure.
DeviceBitmap CreateBitmapFromData(lu* session, Dib pixels);

/// The size of the device that the session draws on.
struct DeviceMeasures {
    int width_mm;
    int height_mm;
    int width_pixels;
    int height_pixels;
};

DeviceMeasures device_measures(const lu* session);

// ---- The cursor

void show_cursor(lu* session, int position);
void hide_cursor(lu* session);
void toggle_cursor_blink(lu* session);
void toggle_cursor_shape(lu* session);

/// Stops the timer, unless something still blinks.
void stop_blink_timer(lu* session);

// ---- The status line

void draw_sl_symbol(lu* session, StatusMessage message, bool set);
void redraw_status_line(lu* session);

/// Shows a text in place of the messages, with the cell at `column` marked. An empty text brings the messages back.
void show_sl_text(lu* session, std::string_view text, int column);

// ---- File transfer

/// Puts a text into the status field of the session's Transfer dialog, if that is open. The field may show it a moment
/// later, once the main loop comes round, and the texts between two that it shows are then never shown.
void show_transfer_status(lu* session, std::string_view text);

/// Tells the operator in a message box that a session took its transfer with it. The session has gone by then.
void tell_transfer_cut_short(std::string_view text);

// ---- The keyboard

bool is_key_held(VirtualKey key);

/// Whether a lock key is on.
bool is_key_toggled(VirtualKey key);

// ---- Files and commands

std::string system_temporary_directory();

/// Creates an empty file of a new name and gives its path, which is empty on failure.
std::string create_temporary_file(const std::string& directory, const char* prefix);

/// Renames a closed file to `to`, replacing a file of that name in the same step, so that either the one or the other
/// is there. A file that is replaced keeps what it is: its attributes and access rights. False when it
/// can't be done so, and then both are as they were.
bool replace_file(const std::string& from, const std::string& to);

/// Runs a line through the command processor, and waits for its end. False when the processor can't be started.
bool run_command(const std::string& line);
