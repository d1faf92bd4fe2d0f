/*
 * Turns a key event into a call of the function it stands for. `dispatch_key` first stores the key
 * in `vkey`, which functions that serve several keys, such as `cursor_key`, read. It then tries
 * the terminal table, the ruler editor, typed text and the screen's functions, in that order, and
 * the first that applies takes the event. A key that matches nothing is ignored.
 */
#include "emulator/engine/keyboard/key_bindings.h"

#include "emulator/engine/keyboard/attention.h"
#include "emulator/engine/keyboard/cursor_motion.h"
#include "emulator/engine/keyboard/editing.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/keyboard/modifiers.h"
#include "emulator/engine/keyboard/pointer.h"
#include "emulator/engine/keyboard/ruler.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/writes.h"
#include "emulator/engine/transfer/screen_print.h"
#include "emulator/graphics/graphics.h"

namespace {

void key_insert(lu* session)
{
    set_insert_mode(session, true);
}

void key_duplicate(lu* session)
{
    // Going through `key_char` puts DUP under the same rules as typed text: it is refused in a
    // protected field, and the numeric lock lets it pass.
    key_char(session, duplicate_character);
}

void key_field_mark(lu* session)
{
    key_char(session, field_mark_character);
}

void key_cursor_shape(lu* session)
{
    if (!session->flags.graphics_cursor)
        return toggle_cursor_shape(session);

    GraphicsCursor& cursor = session->grcb.cursor;
    // Read before the cursor is taken off the screen, so that a hidden cursor stays hidden after
    // its shape has changed.
    const bool shown = cursor.shown;
    gr_draw_cursor(session, false);
    cursor.alternate_shape = !cursor.alternate_shape;
    gr_draw_cursor(session, shown);
}

void key_graphics_cursor(lu* session)
{
    if (!is_graphics_model(session->model) || !session->grcb.cursor.attached)
        return set_status(session, StatusMessage::What);

    session->flags.graphics_cursor = !session->flags.graphics_cursor;
    show_indicator(session, StatusMessage::GraphicsCursor, session->flags.graphics_cursor);
}

using KeyFunction = void (*)(lu* session);

enum class With : std::uint8_t { NoCtrl, Ctrl, Either };

struct Binding {
    KeyFunction function;
    With modifier;
    // A row with fewer than three keys is filled up with `None`, which has the value 0.
    std::array<VirtualKey, 3> keys;
};

using enum VirtualKey;

// With Ctrl, a key of the keypad does the same with and without Num Lock, and so does its digit in the main block.

/// These work even while the ruler is being edited.
constexpr Binding terminal_bindings[]{
    {key_shift_state, With::Either, {Shift, CapsLock}},
    {key_reset, With::Either, {Escape}},
    {send_attn, With::Either, {ScrollLock}},
    {send_attn, With::Ctrl, {Delete, Decimal}},
    {toggle_cursor_blink, With::Ctrl, {Down, Keypad2, Digit2}},
    {key_cursor_shape, With::Ctrl, {PageDown, Keypad3, Digit3}},
    {key_graphics_cursor, With::Ctrl, {Up, Keypad8, Digit8}},
    {key_aid, With::Ctrl, {PageUp, Keypad9, Digit9}},
};

// The first matching row wins, so a key with two meanings needs a row for each state of Ctrl: Left
// moves the cursor without Ctrl and erases to the end of the field with it. `Either` fits only
// keys that ignore Ctrl.
constexpr Binding screen_bindings[]{
    {key_clear, With::Ctrl, {Insert, Keypad0, Digit0}},
    {cursor_select, With::Ctrl, {End, Keypad1, Digit1}},
    {key_erase_eof, With::Ctrl, {Left, Keypad4, Digit4}},
    {process_eau, With::Ctrl, {Clear, Keypad5, Digit5}},
    {key_duplicate, With::Ctrl, {Right, Keypad6, Digit6}},
    {key_field_mark, With::Ctrl, {Home, Keypad7, Digit7}},
    {key_aid, With::Ctrl, {Pause, Divide, Multiply}},
    {key_erase_eof, With::NoCtrl, {Pause}},
    {key_insert, With::NoCtrl, {Insert}},
    {key_delete, With::NoCtrl, {Delete}},
    {cursor_home, With::NoCtrl, {Home}},
    {cursor_key, With::NoCtrl, {Left, Right, Clear}},
    {cursor_key, With::NoCtrl, {Up, Down}},
    {cursor_key, With::Either, {Backspace, Tab, Return}},
    {print_screen_and_report, With::Either, {PrintScreen}},
};

KeyFunction find_function(std::span<const Binding> bindings, VirtualKey key)
{
    // Typed text has no key, and `None` also fills the free places of the rows. Without this test,
    // text would match the first terminal row and be taken for a shift key.
    if (key == None)
        return nullptr;
    const With held = ctrl_held() ? With::Ctrl : With::NoCtrl;
    for (const auto& [function, modifier, keys] : bindings) {
        if ((modifier == held || modifier == With::Either) && std::count(keys.begin(), keys.end(), key) != 0)
            return function;
    }
    return nullptr;
}

KeyFunction screen_function(const key_event& event)
{
    const VirtualKey key = key_of(event);
    // Only the keypad's Enter without Shift goes this way. The main Return, and Enter with Shift,
    // reach `cursor_key` through the table and start a new line.
    if (key == Return && is_extended(event) && !shift_held())
        return key_aid;
    if (function_key_number(key) != 0)
        return key_function;
    return find_function(screen_bindings, key);
}

}  // namespace

void dispatch_key(lu* session, const key_event& event)
{
    // Has to come before the calls below, since `cursor_key` takes its key from here and not from
    // an argument.
    session->vkey = key_of(event);
    if (const KeyFunction function = find_function(terminal_bindings, session->vkey))
        function(session);
    else if (session->kbcb.ruler_flags.editing)
        ruler_edit_key(session, event);
    else if (is_text(event))
        key_char(session, character_of(event));
    else if (const KeyFunction function = screen_function(event))
        function(session);
}

bool is_attn_key(VirtualKey key)
{
    // Comparing the function found, not the key, keeps this in step with the table: Scroll Lock is
    // ATTN with or without Ctrl, Delete only with it.
    return find_function(terminal_bindings, key) == send_attn;
}
