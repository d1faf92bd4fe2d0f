/*
 * Works out where a motion key takes the cursor and puts it there. `cursor_key` chooses the motion
 * from `vkey`, which must be set before the call. The motions compute a target and hand it to
 * `move_cursor` or `enter_field`, so that `cur_fa` follows the cursor. Tab and Home depend on
 * `cur_fa` and on whether the screen is formatted, while the plain steps also go over attributes
 * and protected cells.
 */
#include "emulator/engine/keyboard/cursor_motion.h"

#include "emulator/engine/keyboard/attention.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/keyboard/modifiers.h"
#include "emulator/engine/keyboard/ruler_motion.h"

namespace {

int tab_target(const lu* session)
{
    const int cursor = session->kbcb.cursor;
    if (cursor == session->cur_fa && !is_protected(session->screen[cursor]))
        return cursor;
    return next_input_field(session, cursor);
}

// In an input field, Back Tab first returns to the field's start, and from there to the field
// before. With the attribute at 100, cursor 105 is 5 cells on, so the search runs back from 105
// and finds 100. Cursor 101 is 1 cell on, so the search starts at 99 instead. Wrapping the
// distance keeps this right for a field that runs over the end of the screen.
int back_tab_target(const lu* session)
{
    const int cursor = session->kbcb.cursor;
    const bool past_first_cell = wrap_position(session, cursor - session->cur_fa) > 1;
    return prev_input_field(session, past_first_cell ? cursor : previous_position(session, session->cur_fa));
}

enum class Cells : bool { Word, Separators };

/// The first cell from `position` on that is not of that kind. A walk that reaches the cursor ends there.
int skip(const lu* session, int position, Heading direction, Cells kind)
{
    return find_position(session, position, direction, [&](int cell) {
        const bool separates = is_space_at(session, cell) || is_attribute_at(session, cell);
        // The test for the cursor gives a full round of the screen a match, so callers needn't
        // check for `no_position`.
        return cell == session->kbcb.cursor || separates != (kind == Cells::Separators);
    });
}

void move_sideways(lu* session, Heading direction)
{
    if (shift_held())
        cursor_word(session, direction);
    else
        cursor_left_right(session, direction);
}

}  // namespace

void cursor_key(lu* session)
{
    switch (session->vkey) {
    case VirtualKey::Backspace:
        return cursor_left_right(session, Heading::Backward);
    case VirtualKey::Tab:
        return tab_field(session, shift_held() ? Heading::Backward : Heading::Forward);
    case VirtualKey::Return:
        return new_line(session);
    case VirtualKey::Left:
        return move_sideways(session, Heading::Backward);
    case VirtualKey::Right:
        return move_sideways(session, Heading::Forward);
    case VirtualKey::Up:
        return cursor_up_down(session, Heading::Backward);
    case VirtualKey::Down:
        return cursor_up_down(session, Heading::Forward);
    case VirtualKey::Clear:
        return shift_held() ? cursor_home(session) : key_clear(session);
    default:
        return;
    }
}

void tab_field(lu* session, Heading direction)
{
    // A screen without fields counts as unprotected, so the ruler's stops serve there too.
    if (session->kbcb.ruler_flags.document_mode && !in_protected_field(session, session->kbcb.cursor))
        tab_to_ruler_stop(session, direction);
    else if (session->flags.formatted)
        tab_to_input_field(session, direction);
    else
        cursor_home(session);
}

void tab_to_input_field(lu* session, Heading direction)
{
    const int target = direction == Heading::Forward ? tab_target(session) : back_tab_target(session);
    // The searches fall back on `cur_fa` when they find nothing, so a protected target means that
    // there is no field to go to.
    if (is_protected(session->screen[target]))
        move_cursor(session, 0);  // The screen takes no input at all.
    else
        enter_field(session, target);
}

void cursor_home(lu* session)
{
    kbcb& keyboard = session->kbcb;
    // A home that was set on the alternate screen may lie beyond the default one.
    if (keyboard.ruler_flags.editing || keyboard.home >= session->bufsize)
        keyboard.home = 0;
    // This also sets `cur_fa` for the new place, which `enter_field` below relies on.
    move_cursor(session, keyboard.ruler_flags.document_mode ? keyboard.home : 0);
    if (!session->flags.formatted)
        return;

    enter_field(session, session->cur_fa);
    if (!is_input_cell(session, keyboard.cursor))
        tab_to_input_field(session, Heading::Forward);
}

void new_line(lu* session)
{
    // The last row wraps to the first: with 80 columns and 1920 cells, cursor 1900 gives 1840 + 80
    // = 1920, hence 0.
    const int start = step(session, row_start(session, session->kbcb.cursor), Heading::Forward, session->col);
    move_cursor(session, is_attribute_at(session, start) ? start + 1 : start);
    if (in_protected_field(session, start))
        tab_to_input_field(session, Heading::Forward);
    if (session->kbcb.ruler_flags.document_mode)
        indent_to_left_margin(session);
}

void cursor_up_down(lu* session, Heading direction)
{
    move_cursor(session, step(session, session->kbcb.cursor, direction, session->col));
}

void cursor_left_right(lu* session, Heading direction)
{
    move_cursor(session, step(session, session->kbcb.cursor, direction));
}

void cursor_word(lu* session, Heading direction)
{
    const int cursor = session->kbcb.cursor;
    const int neighbour = step(session, cursor, direction);
    if (direction == Heading::Forward) {
        // With AB in cells 10 and 11, blanks in 12 and 13 and CD from 14 on, cursor 10 gives gap
        // 12 and then goes to 14.
        const int gap = skip(session, neighbour, direction, Cells::Word);
        move_cursor(session, skip(session, gap, direction, Cells::Separators));
        return;
    }

    const int word_end = skip(session, neighbour, direction, Cells::Separators);
    // The gap is the separator before the word, one cell too far. In the same text, cursor 14
    // gives `word_end` 11; if 9 is a blank, it is the gap, and the cursor goes to 10. A gap equal
    // to the cursor means that the walk went all the way round, and the cursor stays.
    if (const int gap = skip(session, word_end, direction, Cells::Word); gap != cursor)
        move_cursor(session, next_position(session, gap));
}
