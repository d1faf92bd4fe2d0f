/*
 * Types, deletes and erases characters at the cursor. `key_char` translates the character, checks
 * the cell, breaks the line at the right margin, makes room in insert mode, stores the code and
 * moves on. The helpers read the cursor from the keyboard block each time, since a line break may
 * have moved it. Typing, deleting and erasing all mark the field as modified and repaint the cells
 * they touched. In document mode the ruler's margins limit the typing as well as the fields.
 */
#include "emulator/engine/keyboard/editing.h"

#include "emulator/engine/keyboard/cursor_motion.h"
#include "emulator/engine/keyboard/modifiers.h"
#include "emulator/engine/keyboard/ruler.h"
#include "emulator/engine/keyboard/word_wrap.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/status_line.h"

#include <cstring>

namespace {

bool is_numeric_input(std::uint8_t code)
{
    using namespace display_code;
    return (code >= digit_0 && code <= digit_9) || code == minus || code == period || code == comma ||
           code == duplicate;
}

/// Moves the cells from the cursor on one to the right, over the unused cell at `gap`.
void shift_into(lu* session, int gap)
{
    // With the cursor at 10 and the gap at 13, cells 10 to 12 go to 11 to 13, and four cells are
    // repainted. Cell 10 keeps its old content until the typed character is stored there.
    const int cursor = session->kbcb.cursor;
    copy_cells(session, cursor, gap - cursor, cursor + 1);
    ref_scr(session, cursor, gap - cursor + 1);
}

/// Only a null counts as room.
bool shift_within_field(lu* session)
{
    // The search for room ends at the last cell of the screen, even if the field goes on at the
    // top, because `copy_cells` can't wrap.
    const int field_end = stop_at_attribute(session, session->kbcb.cursor, session->bufsize);
    for (int position = session->kbcb.cursor; position < field_end; ++position) {
        if (session->screen[position] == display_code::null) {
            shift_into(session, position);
            return true;
        }
    }
    return false;
}

/// Each wrap either frees the end of the cursor's line or takes the cursor a line down, so this comes to an end.
bool shift_within_margins(lu* session)
{
    const kbcb& keyboard = session->kbcb;
    const int margin = row_start(session, keyboard.cursor) + keyboard.right_margin;
    if (keyboard.cursor > margin)
        return false;

    const int line_end = stop_at_attribute(session, keyboard.cursor, margin);
    // Blanks at the end of the line count as room here, unlike in `shift_within_field`. With the
    // margin at 230 and text in 200 to 225, the gap is 226, and a cursor at 200 shifts 26 cells.
    if (const int gap = end_of_text(session, keyboard.cursor, line_end); gap < line_end) {
        shift_into(session, gap);
        return true;
    }
    // Only a line that is full right up to the margin may wrap. One that an attribute cuts short
    // has no room.
    return line_end == margin && keyboard.ruler_flags.word_wrap && word_wrap(session) && shift_within_margins(session);
}

/// Makes room for one character at the cursor. False when there is none.
bool key_insert_shift(lu* session)
{
    return session->kbcb.ruler_flags.document_mode ? shift_within_margins(session) : shift_within_field(session);
}

bool go_to_next_left_margin(lu* session)
{
    const kbcb& keyboard = session->kbcb;
    const int target = row_start(session, keyboard.cursor) + session->col + keyboard.left_margin;
    // A line break doesn't wrap from the last row to the top of the screen; it is refused there.
    if (target >= session->bufsize || !is_input_cell(session, target))
        return false;
    move_cursor(session, target);
    return true;
}

bool at_right_margin(const lu* session)
{
    const kbcb& keyboard = session->kbcb;
    const int column = column_of(session, keyboard.cursor);
    // Past the margin, an insertion tries no line break, and `shift_within_margins` refuses it
    // later. Overtyping there does try one.
    return keyboard.ruler_flags.document_mode &&
           (keyboard.insert ? column == keyboard.right_margin : column >= keyboard.right_margin);
}

/// Takes the cursor from the right margin to the next line, with the word in progress unless a blank has ended it.
bool break_line(lu* session, std::uint8_t code)
{
    const kbcb& keyboard = session->kbcb;
    if (!keyboard.insert && !keyboard.ruler_flags.word_wrap && !keyboard.tab_opts.hard_margin)
        return false;
    return code == display_code::blank ? go_to_next_left_margin(session) : word_wrap(session);
}

void store_at_cursor(lu* session, std::uint8_t code)
{
    const kbcb& keyboard = session->kbcb;
    if (session->flags.extended_attributes) {
        session->xattr[keyboard.cursor] = keyboard.char_attr;
        // `code` is a copy, so `advance_after` still gets the untranslated code and can recognise
        // DUP.
        if (inherit(keyboard.char_attr, field_attributes(session, keyboard.cursor)).character_set != 0)
            code = symbol_cell(session->dscb.ietab[code]);
    }
    session->screen[keyboard.cursor] = code;
    session->flags.modified = true;
    mark_field_modified(session, keyboard.cursor);
    ref_scr(session, keyboard.cursor, 1);
}

void advance_after(lu* session, std::uint8_t code)
{
    const kbcb& keyboard = session->kbcb;
    cursor_left_right(session, Heading::Forward);
    if (code == display_code::duplicate)
        tab_field(session, Heading::Forward);

    // An attribute can't be typed over, so the cursor goes one cell past it, or tabs on if the new
    // field is to be skipped.
    if (const std::uint8_t cell = session->screen[keyboard.cursor]; is_field_attribute(cell)) {
        if (is_autoskip(cell))
            tab_field(session, Heading::Forward);
        else
            enter_field(session, keyboard.cursor);
    }

    if (keyboard.ruler_flags.document_mode && column_of(session, keyboard.cursor) == keyboard.bell_col)
        ring_column_bell(session);
}

}  // namespace

void key_char(lu* session, std::uint8_t character)
{
    const kbcb& keyboard = session->kbcb;
    const std::uint8_t code = keyboard.key_table[character];
    if (!is_input_cell(session, keyboard.cursor))
        return set_status(session, StatusMessage::GoElsewhere);
    if (numeric_lock_applies(session) && !is_numeric_input(code))
        return set_status(session, StatusMessage::NumericOnly);
    // Such a character types nothing, but the refusals above come first, so in a protected field
    // it still brings up the message.
    if (code == display_code::null)
        return;

    if (at_right_margin(session)) {
        if (!break_line(session, code))
            return set_status(session, StatusMessage::NoRoom);
        // In insert mode the blank is still stored, at the left margin of the new line.
        if (code == display_code::blank && !keyboard.insert)
            return;  // The line break stands for it.
    }
    if (keyboard.insert && !key_insert_shift(session))
        return set_status(session, StatusMessage::NoRoom);

    store_at_cursor(session, code);
    advance_after(session, code);
}

void key_delete(lu* session)
{
    const int cursor = session->kbcb.cursor;
    if (!is_input_cell(session, cursor))
        return set_status(session, StatusMessage::GoElsewhere);

    // Delete closes up the text within one row and stops short of a null or an attribute. With
    // text in 10 to 14 and a null in 15, cursor 10 gives `last` 14: cells 11 to 14 move one to the
    // left, and 14 is cleared. Blanks move along like other text. If a null follows at once, only
    // the cursor's cell is cleared.
    const int limit = stop_at_attribute(session, cursor, row_start(session, cursor) + session->col);
    int last = cursor;
    while (last + 1 < limit && session->screen[last + 1] != display_code::null)
        ++last;

    copy_cells(session, cursor + 1, last - cursor, cursor);
    clear_cell(session, last);
    mark_field_modified(session, cursor);
    ref_scr(session, cursor, last - cursor + 1);
}

void key_erase_eof(lu* session)
{
    const int cursor = session->kbcb.cursor;
    if (!is_input_cell(session, cursor))
        return set_status(session, StatusMessage::GoElsewhere);

    const int end = find_next_fa(session, cursor);
    // In 1920 cells, cursor 1915 with the next attribute at 10 gives -1905, which wraps to 15
    // cells. Without any field, erasing ends with the screen.
    const int count = end != no_position ? wrap_position(session, end - cursor) : session->bufsize - cursor;
    for (int distance = 0; distance < count; ++distance)
        clear_cell(session, wrap_position(session, cursor + distance));
    mark_field_modified(session, cursor);
    ref_scr(session, cursor, count);
}

void set_insert_mode(lu* session, bool on)
{
    session->kbcb.insert = on;
    show_indicator(session, StatusMessage::InsertMode, on);
}

void copy_cells(lu* session, int from, int count, int to)
{
    // Shifting by one cell makes the two places overlap, which `memcpy` doesn't allow.
    std::memmove(&session->screen[to], &session->screen[from], count);
    std::memmove(&session->xattr[to], &session->xattr[from], count * sizeof(Attributes));
}

int end_of_text(const lu* session, int start, int end)
{
    while (end > start && is_space_at(session, end - 1))
        --end;
    return end;
}
