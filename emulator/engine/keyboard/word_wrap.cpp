/*
 * Moves the last word between the margins down to the next line when typing reaches the right
 * margin. word_wrap works out the two runs of cells and refuses the cases that cannot work; then
 * insert mode pushes the existing text of the next line aside, while otherwise that line must be
 * empty. Each way checks for room before it changes a cell, so that a false result leaves the
 * screen as it was.
 */
#include "emulator/engine/keyboard/word_wrap.h"

#include "emulator/engine/keyboard/editing.h"
#include "emulator/engine/keyboard/fields.h"
#include "emulator/engine/platform.h"

namespace {

/// The cells from `start` up to `end`, within one row.
struct Run {
    int start;
    int end;

    int length() const { return end - start; }
};

/// Empty when the line ends in a space.
Run last_word(const lu* session, Run line)
{
    int start = line.end;
    // A field attribute ends the word just as a space does, so the word never spans two fields.
    while (start > line.start && !is_space_at(session, start - 1) && !is_attribute_at(session, start - 1))
        --start;
    return {start, line.end};
}

int trailing_spaces(const lu* session, Run line)
{
    return line.length() - (end_of_text(session, line.start, line.end) - line.start);
}

void put_blank(lu* session, int position)
{
    session->screen[position] = display_code::blank;
    session->xattr[position] = {};
}

void move_word(lu* session, Run word, Run next_line)
{
    // The word has to be copied before its old cells are blanked.
    copy_cells(session, word.start, word.length(), next_line.start);
    for (int position = word.start; position < word.end; ++position)
        put_blank(session, position);

    mark_field_modified(session, word.start);
    // The two lines may belong to different fields, and both have changed.
    mark_field_modified(session, next_line.start);
    ref_scr(session, word.start, word.length());
    // The whole run is redrawn and not just the word, since wrap_before_text may have shifted
    // everything in it.
    ref_scr(session, next_line.start, next_line.length());
}

bool wrap_onto_empty_line(lu* session, Run word, Run next_line)
{
    if (trailing_spaces(session, next_line) < next_line.length())
        return false;
    // The line ended in a space, so there is nothing to move but the cursor.
    if (word.length() == 0) {
        move_cursor(session, next_line.start);
        return true;
    }

    // The cursor keeps its place relative to the word: 75 in a word starting at 70 becomes 155
    // when the next line starts at 150.
    const int cursor = next_line.start + session->kbcb.cursor - word.start;
    if (cursor >= next_line.end)
        return false;
    move_word(session, word, next_line);
    move_cursor(session, cursor);
    return true;
}

bool wrap_before_text(lu* session, Run word, Run next_line)
{
    const int needed = word.length() + 1;  // A blank parts the word from what follows.
    if (trailing_spaces(session, next_line) < needed)
        return false;

    // The old text must make way before the word is written. With a word of 5 and a next line from
    // 100 to 150, 44 cells move from 100 to 106, the blank goes to 105 and the word to 100-104.
    // The 6 cells pushed out were found to be spaces.
    copy_cells(session, next_line.start, next_line.length() - needed, next_line.start + needed);
    put_blank(session, next_line.start + word.length());
    move_word(session, word, next_line);
    // A cursor to the left of the word stays where it is.
    if (session->kbcb.cursor >= word.start)
        move_cursor(session, next_line.start + session->kbcb.cursor - word.start);
    return true;
}

}  // namespace

bool word_wrap(lu* session)
{
    const kbcb& keyboard = session->kbcb;
    if (in_last_row(session, keyboard.cursor))
        return false;

    const int row = row_start(session, keyboard.cursor);
    // The right margin's own column is excluded: margins at 10 and 70 give the 60 columns 10 to
    // 69.
    const Run line{row + keyboard.left_margin, row + keyboard.right_margin};
    const Run word = last_word(session, line);
    const int below = line.start + session->col;
    const Run next_line{below, stop_at_attribute(session, below, below + line.length())};

    // A word without a break before it would leave its line empty and fill the next one just the
    // same.
    const bool fills_line = word.start == line.start;
    if (fills_line || in_protected_field(session, word.start) || !is_input_cell(session, next_line.start))
        return false;
    return keyboard.insert ? wrap_before_text(session, word, next_line)
                           : wrap_onto_empty_line(session, word, next_line);
}
