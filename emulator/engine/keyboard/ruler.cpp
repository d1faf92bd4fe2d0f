/*
 * Keeps the ruler of document mode as a string with one character for each column, and lets the
 * user edit it. The string is the master copy: ruler_find_tabs derives the margins, the bell
 * column and the list of tab stops from it, so it has to run after every edit or change of ruler.
 * A cell holds only one mark, so a margin or bell that is a tab stop as well has that noted in
 * tab_opts. Function keys switch the modes through ruler_function_key, while ruler_edit_key
 * applies a single edit, derives the columns again and redraws the status line.
 */
#include "emulator/engine/keyboard/ruler.h"

#include "emulator/engine/keyboard/cursor_motion.h"
#include "emulator/engine/keyboard/modifiers.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/status_line.h"

namespace {

namespace mark {
constexpr char left_margin = '<';
constexpr char right_margin = '>';
constexpr char hard_margin = '|';
constexpr char tab_stop = '_';
constexpr char bell = '*';
}  // namespace mark

constexpr char finish_editing_character = 'r';
constexpr std::size_t max_tab_stops = 20;

bool is_right_margin(char cell)
{
    return cell == mark::right_margin || cell == mark::hard_margin;
}

char right_margin_mark(const kbcb& keyboard)
{
    // The flag remembers which kind of right margin is in use, so the mark keeps its kind when it
    // is moved.
    return keyboard.tab_opts.hard_margin ? mark::hard_margin : mark::right_margin;
}

/// The option that makes a mark a tab stop as well; none for a character that has no such option.
bool* stop_option(kbcb& keyboard, char cell)
{
    if (cell == mark::left_margin)
        return &keyboard.tab_opts.left_margin_is_stop;
    if (is_right_margin(cell))
        return &keyboard.tab_opts.right_margin_is_stop;
    return cell == mark::bell ? &keyboard.tab_opts.bell_is_stop : nullptr;
}

void ruler_restore_char(kbcb& keyboard, int column)
{
    // Column 40 gets '4', column 45 '+' and column 47 '-'. The second % 10 keeps the digit single,
    // so column 100 gets '0'.
    const char tens_digit = static_cast<char>('0' + column / 10 % 10);
    keyboard.ruler[column] = column % 10 == 0 ? tens_digit : column % 5 == 0 ? '+' : '-';
}

void ruler_find_tabs(lu* session)
{
    kbcb& keyboard = session->kbcb;
    // Everything derived is reset first, so a mark that has left the ruler does not live on in
    // these fields.
    keyboard.left_margin = keyboard.right_margin = keyboard.bell_col = 0;
    keyboard.tabs.clear();

    // Column 0 stands for "none", so a mark there has no effect.
    for (int column = 1; column < session->col; ++column) {
        const char cell = keyboard.ruler[column];
        // If a mark occurs more than once, the rightmost one counts, as the scan goes from left to
        // right. The same order leaves the tab stops ascending, which the binary searches in
        // ruler_motion.cpp need.
        if (cell == mark::bell)
            keyboard.bell_col = column;
        if (cell == mark::left_margin)
            keyboard.left_margin = column;
        if (is_right_margin(cell)) {
            keyboard.right_margin = column;
            keyboard.tab_opts.hard_margin = cell == mark::hard_margin;
        }

        const bool* option = stop_option(keyboard, cell);
        // A '<' in column 10 whose option is set gives both left margin 10 and a tab stop at 10.
        // Stops beyond the twentieth stay on the ruler but have no effect.
        if ((option ? *option : cell == mark::tab_stop) && keyboard.tabs.size() < max_tab_stops)
            keyboard.tabs.push_back(column);
    }
}

// ---- Editing

/// Takes a mark off the ruler. One that was a tab stop as well leaves that behind.
void lift_mark(kbcb& keyboard, char cell)
{
    const std::size_t column = keyboard.ruler.find(cell);
    if (column == std::string::npos)
        return;
    // The option is used without a null test, so this may be called only with a margin or bell
    // mark.
    if (*stop_option(keyboard, cell))
        keyboard.ruler[column] = mark::tab_stop;
    else
        ruler_restore_char(keyboard, static_cast<int>(column));
}

/// Brings a mark to the ruler's cursor, where it takes over a tab stop.
void place_mark(kbcb& keyboard, char cell)
{
    // The old mark must go before the cursor's cell is examined. If the mark already stands there
    // and is a stop, lifting it leaves '_' behind, from which the next line sets the option again,
    // so placing a mark twice loses nothing.
    lift_mark(keyboard, cell);
    *stop_option(keyboard, cell) = keyboard.ruler[keyboard.ruler_col] == mark::tab_stop;
    keyboard.ruler[keyboard.ruler_col] = cell;
}

void push_mark_aside(kbcb& keyboard, char cell, int column)
{
    lift_mark(keyboard, cell);
    // Whatever the column showed is overwritten, be it a tab stop or the bell.
    keyboard.ruler[column] = cell;
}

void set_left_margin(kbcb& keyboard, int last_column)
{
    if (keyboard.ruler_col == last_column)
        return;  // No column would be left for the right margin.
    // Keeps the left margin left of the right one. With the right margin at 60, the cursor at 70
    // and 80 columns, '>' moves to 79 before '<' is placed at 70. A ruler without a right margin
    // has 0 here, so it gets one in the last column.
    if (keyboard.ruler_col >= keyboard.right_margin)
        push_mark_aside(keyboard, right_margin_mark(keyboard), last_column);
    place_mark(keyboard, mark::left_margin);
}

void set_right_margin(kbcb& keyboard)
{
    if (keyboard.ruler_col == 0)
        return;  // No column would be left for the left margin.
    // The opposite case: with the left margin at 10 and the cursor at 5, '<' goes to column 0,
    // where ruler_find_tabs ignores it, and the right margin is placed at 5.
    if (keyboard.ruler_col <= keyboard.left_margin)
        push_mark_aside(keyboard, mark::left_margin, 0);
    place_mark(keyboard, right_margin_mark(keyboard));
}

void set_bell(kbcb& keyboard)
{
    const char cell = keyboard.ruler[keyboard.ruler_col];
    // Placing the bell on a margin would wipe out the margin, as the cell can show only one of
    // them.
    if (cell != mark::left_margin && !is_right_margin(cell))
        place_mark(keyboard, mark::bell);
}

void set_tab_stop(kbcb& keyboard)
{
    char& cell = keyboard.ruler[keyboard.ruler_col];
    // A margin or bell keeps its character and becomes a stop through its option; other cells take
    // the tab mark.
    if (bool* option = stop_option(keyboard, cell))
        *option = true;
    else
        cell = mark::tab_stop;
}

void delete_stop_or_bell(kbcb& keyboard, int column)
{
    const char cell = keyboard.ruler[column];
    // The option is cleared with the bell, or a bell placed by other means later would still count
    // as a stop. Margins are left alone.
    if (cell == mark::bell)
        keyboard.tab_opts.bell_is_stop = false;
    if (cell == mark::bell || cell == mark::tab_stop)
        ruler_restore_char(keyboard, column);
}

void clear_ruler(lu* session)
{
    kbcb& keyboard = session->kbcb;
    for (int column = 0; column < session->col; ++column)
        delete_stop_or_bell(keyboard, column);
    // Options not named here return to their defaults. hard_margin is carried over because the
    // right margin is still on the ruler and must match it.
    keyboard.tab_opts = {.hard_margin = keyboard.tab_opts.hard_margin};
}

void toggle_hard_margin(kbcb& keyboard)
{
    char& cell = keyboard.ruler[keyboard.ruler_col];
    if (!is_right_margin(cell))
        return;
    // The flag is changed first, since right_margin_mark reads it to choose the new character.
    keyboard.tab_opts.hard_margin = cell != mark::hard_margin;
    cell = right_margin_mark(keyboard);
}

void move_ruler_cursor(lu* session, Heading direction)
{
    // The direction's value serves as the step in columns.
    const int column = session->kbcb.ruler_col + static_cast<int>(direction);
    if (column < 0 || column >= session->col)
        return;
    // The ruler's cursor and the screen's move together; at either edge neither does.
    session->kbcb.ruler_col = column;
    cursor_left_right(session, direction);
}

void edit_by_character(lu* session, char character)
{
    kbcb& keyboard = session->kbcb;
    if (character == mark::left_margin)
        set_left_margin(keyboard, session->col - 1);
    else if (character == mark::right_margin)
        set_right_margin(keyboard);
    else if (character == mark::bell)
        set_bell(keyboard);
    else if (character == finish_editing_character)
        keyboard.ruler_flags.editing = false;
}

void edit_by_key(lu* session, VirtualKey key)
{
    kbcb& keyboard = session->kbcb;
    switch (key) {
    case VirtualKey::Tab:
        return set_tab_stop(keyboard);
    case VirtualKey::Delete:
        return delete_stop_or_bell(keyboard, keyboard.ruler_col);
    case VirtualKey::End:
        return toggle_hard_margin(keyboard);
    case VirtualKey::Left:
        return move_ruler_cursor(session, Heading::Backward);
    case VirtualKey::Right:
        return move_ruler_cursor(session, Heading::Forward);
    case VirtualKey::Up:
        return cursor_up_down(session, Heading::Backward);
    case VirtualKey::Down:
        return cursor_up_down(session, Heading::Forward);
    case VirtualKey::Clear:
        // With Shift the key leaves the ruler alone and records the cursor's place as home.
        if (shift_held())
            keyboard.home = keyboard.cursor;
        else
            clear_ruler(session);
        return;
    case VirtualKey::F3:
        keyboard.ruler_flags.editing = false;
        return;
    default:
        return;
    }
}

/// Shows the ruler while it is being edited, and otherwise the indicators.
void update_status_text(lu* session)
{
    const kbcb& keyboard = session->kbcb;
    const int length = keyboard.ruler_flags.editing ? session->col : 0;
    show_sl_text(session, std::string_view{keyboard.ruler}.substr(0, length), keyboard.ruler_col);
}

// ---- The modes

void toggle_document_mode(lu* session)
{
    RulerFlags& flags = session->kbcb.ruler_flags;
    flags.document_mode = !flags.document_mode;
    show_indicator(session, StatusMessage::DocumentMode, flags.document_mode);
    // The word wrap setting outlasts document mode. Only its indicator goes out, and it returns
    // when document mode is switched on again.
    show_indicator(session, StatusMessage::WordWrap, flags.document_mode && flags.word_wrap);
}

void toggle_word_wrap(lu* session)
{
    RulerFlags& flags = session->kbcb.ruler_flags;
    flags.word_wrap = !flags.word_wrap;
    show_indicator(session, StatusMessage::WordWrap, flags.word_wrap);
}

void toggle_editing(lu* session)
{
    kbcb& keyboard = session->kbcb;
    keyboard.ruler_flags.editing = !keyboard.ruler_flags.editing;
    // Editing starts in the screen cursor's column, and move_ruler_cursor then keeps the two in
    // step.
    keyboard.ruler_col = column_of(session, keyboard.cursor);
    update_status_text(session);
}

}  // namespace

void ruler_function_key(lu* session)
{
    const RulerFlags flags = session->kbcb.ruler_flags;
    choose_ruler(session);
    // F1 is the only key that works outside document mode. While the ruler is being edited, F3
    // alone gets through, to end it; F1 and F2 do nothing.
    if (session->vkey != VirtualKey::F1 && !flags.document_mode)
        set_status(session, StatusMessage::FunctionUnavailable);
    else if (session->vkey == VirtualKey::F3)
        toggle_editing(session);
    else if (flags.editing)
        return;
    else if (session->vkey == VirtualKey::F2)
        toggle_word_wrap(session);
    else
        toggle_document_mode(session);
}

void ruler_edit_key(lu* session, const key_event& event)
{
    if (is_text(event))
        edit_by_character(session, static_cast<char>(character_of(event)));
    else
        edit_by_key(session, key_of(event));
    // Also runs when the key ended editing, so the margins and stops in force match the ruler as
    // it was left.
    ruler_find_tabs(session);
    update_status_text(session);
}

void choose_ruler(lu* session)
{
    kbcb& keyboard = session->kbcb;
    // One ruler serves widths up to default_columns and the other wider screens. They are swapped
    // only when the current one is of the wrong kind, and swapping keeps the edits of both.
    if ((session->col > default_columns) != (keyboard.ruler.size() > default_columns))
        keyboard.ruler.swap(keyboard.other_ruler);
    // A narrower screen could leave the column past its right edge, and it is used as an index
    // into the ruler.
    keyboard.ruler_col = std::min(keyboard.ruler_col, session->col - 1);
    ruler_find_tabs(session);
}

void ring_column_bell(const lu* session)
{
    if (session->kbcb.bell_col != 0 && session->profile.bell)
        beep();
}
