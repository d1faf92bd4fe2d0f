/*
 * Moves the cursor between the ruler's tab stops and to its left margin, with regard to the fields
 * on the screen. tab_to_ruler_stop takes a target from next_stop or previous_stop and moves the
 * cursor, or shows a message if there is none. Both searches combine the sorted stops, which are
 * columns, with the start of a row to get screen positions. Going forward, nulls that are passed
 * over become blanks; going back changes no cells.
 */
#include "emulator/engine/keyboard/ruler_motion.h"

#include "emulator/engine/keyboard/cursor_motion.h"
#include "emulator/engine/keyboard/ruler.h"
#include "emulator/engine/status/status_line.h"

namespace {

/// A read leaves nulls out, so the host would otherwise never see the indentation.
void pad_with_blanks(lu* session, int start, int end)
{
    const auto cells = session->screen.begin();
    std::replace(cells + start, cells + end, display_code::null, display_code::blank);
}

int first_cell_of_next_input_field(const lu* session, int start)
{
    return next_position(session, next_input_field(session, start));
}

/// Where a tab from `start` to the stop at `target`, in the same row, ends.
int walk_to_stop(lu* session, int start, int target)
{
    // From a protected field nothing is walked or padded, and the search for an input field begins
    // at once.
    const int reached = in_protected_field(session, start) ? start : stop_at_attribute(session, start, target);
    pad_with_blanks(session, start, reached);
    if (reached < target) {
        const int first_cell = first_cell_of_next_input_field(session, reached);
        // A cell before the cursor means that the search wrapped round the end of the screen,
        // which counts as finding no stop.
        return first_cell < session->kbcb.cursor ? no_position : first_cell;
    }
    // The stop falls on a field attribute, which holds no text, so the cursor goes on to an input
    // field beyond it.
    if (is_attribute_at(session, target))
        return first_cell_of_next_input_field(session, next_position(session, target));
    return target;
}

int next_stop(lu* session)
{
    const kbcb& keyboard = session->kbcb;
    const int row = row_start(session, keyboard.cursor);
    // Finds a stop strictly to the right: with stops at 10 and 20, a cursor in column 10 goes to
    // 20.
    const auto stop = std::upper_bound(keyboard.tabs.begin(), keyboard.tabs.end(), keyboard.cursor - row);
    if (stop != keyboard.tabs.end())
        return walk_to_stop(session, keyboard.cursor, row + *stop);

    if (in_last_row(session, row))
        return no_position;
    ring_column_bell(session);
    // Past the last stop the tab goes to the first stop of the next row. With 80 columns, a cursor
    // in the row starting at 160 and a first stop at 10, the walk runs from 240 to 250. front()
    // relies on the caller having checked that there are stops.
    const int next_row = row + session->col;
    return walk_to_stop(session, next_row, next_row + keyboard.tabs.front());
}

/// The last cell of the input field before a field attribute; none when it takes a wrap to get there.
int end_of_previous_input_field(lu* session, int attribute)
{
    const int field = prev_input_field(session, previous_position(session, attribute));
    const int last_cell = previous_position(session, find_next_fa(session, next_position(session, field)));
    return last_cell < attribute ? last_cell : no_position;
}

int previous_stop(lu* session)
{
    const kbcb& keyboard = session->kbcb;
    int start = keyboard.cursor;
    // On the attribute or the first cell after it, Back Tab has to leave the field. An attribute
    // beyond the cursor means that the field began at the end of the screen, so nothing lies
    // before it.
    if (session->flags.formatted && wrap_position(session, start - session->cur_fa) <= 1)
        start = session->cur_fa <= start ? end_of_previous_input_field(session, session->cur_fa) : no_position;

    // Each turn starts further up the screen than the one before.
    while (start != no_position) {
        const int row = row_start(session, start);
        // The stop before this one is strictly left of start: with stops at 10 and 20, column 25
        // yields 20 and column 20 yields 10. From column 10 or less, the search resumes at the
        // last cell of the row above.
        const auto stop = std::lower_bound(keyboard.tabs.begin(), keyboard.tabs.end(), start - row);
        if (stop == keyboard.tabs.begin()) {
            start = row > 0 ? row - 1 : no_position;
            continue;
        }

        const int target = row + *std::prev(stop);
        const int attribute = find_fa(session, start);
        // No attribute lies between the stop and start, so both are in the same field. An
        // attribute after start belongs to a field that wraps round the screen.
        if (attribute < target || attribute > start)
            return target;
        // The field begins at or after the stop, so its first cell is as far back as the cursor
        // can go within it.
        if (!is_protected(session->screen[attribute]))
            return attribute + 1;
        start = end_of_previous_input_field(session, attribute);
    }
    return no_position;
}

}  // namespace

void tab_to_ruler_stop(lu* session, Heading direction)
{
    int target = no_position;
    if (!session->kbcb.tabs.empty())
        target = direction == Heading::Forward ? next_stop(session) : previous_stop(session);

    if (target == no_position)
        set_status(session, StatusMessage::GoElsewhere);
    else
        move_cursor(session, target);
}

void indent_to_left_margin(lu* session)
{
    constexpr int attribute_indentation = 2;
    const kbcb& keyboard = session->kbcb;
    int indentation = column_of(session, keyboard.cursor);

    // Input fields that all end left of the margin would hand the cursor round for ever.
    for (int travelled = 0; indentation < keyboard.left_margin && travelled < session->bufsize;) {
        const int from = keyboard.cursor;
        if (in_protected_field(session, from)) {
            tab_to_input_field(session, Heading::Forward);
            // The tab may land in any column, even on another row, so the count starts afresh from
            // there.
            indentation = column_of(session, keyboard.cursor);
        }
        else {
            pad_with_blanks(session, from, from + 1);
            // An attribute counts double: with the margin at 5, one in column 3 brings the count
            // to 5 and leaves the cursor in column 4.
            indentation += is_attribute_at(session, from) ? attribute_indentation : 1;
            cursor_left_right(session, Heading::Forward);
        }
        // A cursor that did not move adds the whole screen size, which ends the loop at once.
        travelled += keyboard.cursor != from ? wrap_position(session, keyboard.cursor - from) : session->bufsize;
    }
}
