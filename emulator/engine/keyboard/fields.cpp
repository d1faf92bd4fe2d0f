/*
 * Finds the field that a cell belongs to and the fields that take input, and keeps `cur_fa`
 * matched to the cursor as long as the cursor is moved through `move_cursor`.
 */
#include "emulator/engine/keyboard/fields.h"

namespace {

int find_input_field(const lu* session, int start, Heading direction)
{
    // `start` itself is tested too, so a search that begins on an attribute can return it. The
    // test of the next cell passes over fields without cells.
    const int found = find_position(session, start, direction, [session](int position) {
        return is_attribute_at(session, position) && !is_protected(session->screen[position]) &&
               !is_attribute_at(session, next_position(session, position));
    });
    return found != no_position ? found : session->cur_fa;
}

}  // namespace

int stop_at_attribute(const lu* session, int start, int end)
{
    while (start < end && !is_attribute_at(session, start))
        ++start;
    // Matters when `start` already lies beyond `end`.
    return std::min(start, end);
}

void locate_field(lu* session)
{
    session->cur_fa = find_fa(session, session->kbcb.cursor);
}

void move_cursor(lu* session, int position)
{
    // The position is taken as it is, so callers have to wrap it first.
    session->kbcb.cursor = position;
    locate_field(session);
}

void enter_field(lu* session, int attribute)
{
    move_cursor(session, next_position(session, attribute));
}

bool in_protected_field(lu* session, int position)
{
    const int attribute = find_fa(session, position);
    // Without any attribute, every cell counts as unprotected.
    return attribute != no_position && is_protected(session->screen[attribute]);
}

bool is_input_cell(lu* session, int position)
{
    return !is_attribute_at(session, position) && !in_protected_field(session, position);
}

void mark_field_modified(lu* session, int position)
{
    if (const int attribute = find_fa(session, position); attribute != no_position)
        session->screen[attribute] |= field_bit::modified;
}

int next_input_field(const lu* session, int start)
{
    return find_input_field(session, start, Heading::Forward);
}

int prev_input_field(const lu* session, int start)
{
    return find_input_field(session, start, Heading::Backward);
}
