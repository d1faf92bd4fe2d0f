// The session control block, which owns all that a session needs, and the table of open sessions.
//
// A session can end in the middle of anything: a send fails inside a read inside a key press. `end_session` therefore
// only closes it, and the block stays valid until the main loop calls `free_closed_sessions`. A loop that would go on
// working for the session looks at `closed`.
#pragma once

#include "emulator/engine/display/dcb.h"
#include "emulator/engine/keyboard/kbcb.h"
#include "emulator/engine/link/telnet_state.h"
#include "emulator/engine/session/model.h"
#include "emulator/engine/session/profile.h"
#include "emulator/engine/status/slcb.h"
#include "emulator/engine/stream/dscb.h"
#include "emulator/engine/transfer/ftcb.h"
#include "emulator/engine/transfer/prcb.h"
#include "emulator/graphics/grcb.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

constexpr int max_sessions = 4;
constexpr int max_cells = 7680;
constexpr SocketHandle no_socket = 255;

/// A buffer position that is none, such as the field attribute of an unformatted screen.
constexpr int no_position = -1;

/// What the program ends with, when a session that closes for this reason is the last.
enum ExitStatus : int { ExitNormal = 0, ExitFailure = 1, ExitWindowClosed = 2, ExitFatal = -1 };

enum class SessionState : std::uint8_t { NotConnected = 0, InSession = 5 };

struct SessionFlags {
    bool alternate_size = false;
    bool extended_attributes = false;  ///< Some cell may have a non-zero attribute word.
    bool formatted = false;            ///< The screen holds a field attribute.
    bool modified = false;             ///< The operator has changed the screen.
    bool numeric_field = false;        ///< The cursor is in one.
    bool input_inhibited = false;      ///< An input-inhibit message is showing.
    bool print_to_file = true;
    bool open_ended_field = false;  ///< The structured field has length 0, and so runs to the end of the record.
    bool graphics_cursor = false;
};

/// One scroll bar, in pixels of the session's bitmap.
struct ScrollAxis {
    bool shown = false;
    int position = 0;
    int maximum = 0;
};

struct lu {
    SocketHandle sock = no_socket;
    int slot = 0;
    SessionState state = SessionState::NotConnected;
    bool closed = false;
    Model model = Model::Ibm3278_2;
    SessionFlags flags;

    // The presentation space. Only the first `bufsize` cells are in use.
    int row = default_rows;
    int col = default_columns;
    int def_row = default_rows;
    int defcol = default_columns;
    int alt_row = default_rows;
    int alt_col = default_columns;
    int bufsize = default_rows * default_columns;
    int cur_fa = 0;  ///< The field attribute that governed the cursor when it was last looked up.
    std::array<std::uint8_t, max_cells> screen{};
    std::array<Attributes, max_cells> xattr{};

    // The key being handled.
    key_event key;
    VirtualKey vkey = VirtualKey::None;
    std::uint8_t pfkey = 0;

    struct profile profile {};       ///< What the session runs with.
    struct profile work_profile {};  ///< What the New dialog and its settings dialogs edit.
    std::optional<struct profile> def_profile;

    TelnetState telnet;
    struct dscb dscb;
    struct dcb dcb;
    struct kbcb kbcb;
    struct slcb slcb;
    struct ftcb ftcb;
    struct prcb prcb;
    struct grcb grcb;

    /// Collects the parts of a structured field that can only be used whole.
    std::vector<std::uint8_t> work;

    WindowHandle hwnd = nullptr;     ///< None once the session is closed.
    WindowHandle ft_hwnd = nullptr;  ///< The Transfer dialog, while it is open.
    bool ft_status_waiting = false;  ///< The dialog's status field has yet to show the transfer's latest text.
    std::chrono::steady_clock::time_point ft_status_shown{};  ///< When the status field last took a text.
    std::string class_name;                                   ///< Of the session's own window class, if it has one.
    ScrollAxis horizontal;
    ScrollAxis vertical;
    bool blinking = false;  ///< The blink timer runs.
    std::vector<blink> blink_list;
};

/// The open sessions, by slot.
extern std::array<std::unique_ptr<lu>, max_sessions> lu_table;

/// The first open session that satisfies the predicate, or none.
template <typename Predicate>
lu* find_session(Predicate matches)
{
    for (const auto& session : lu_table) {
        if (session && matches(*session))
            return session.get();
    }
    return nullptr;
}

/// Puts a new, empty session into the lowest free slot. None when all are taken.
lu* allocate_session();

/// Sets the model and the screen sizes from the profile's model name.
void select_model(lu* session);

/// Builds the keyboard and printer tables. -1 when the profile's printer map can't be read.
int load_session_maps(lu* session);

/// Closes a session, if one is given and still open, and ends the program with `status` when no session is left.
void end_session(lu* session, int status);

/// Releases the sessions that have been closed. Only for the main loop, where no caller can still hold one.
void free_closed_sessions();
