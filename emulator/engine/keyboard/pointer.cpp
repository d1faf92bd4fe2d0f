/*
 * Turns the three mouse buttons into pen selection, a jump to the next selectable field, and
 * Reset. mouse_button first locates the cursor's field, since the pen actions work from cur_fa,
 * and then passes the pen actions through use_pen, which decides whether they may run. What a
 * selection does depends on the character after the field attribute: it either sends the field to
 * the host or flips its mark on the screen.
 */
#include "emulator/engine/keyboard/pointer.h"

#include "emulator/engine/keyboard/attention.h"
#include "emulator/engine/keyboard/fields.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/reads.h"

#include <cstdio>

namespace {

/// What the first character of a field asks of the pen.
enum class Designator { None, Attention, Enter, NotSelected, Selected };

Designator designator_of(const lu* session, int attribute)
{
    switch (session->screen[next_position(session, attribute)]) {
    case display_code::null:
    case display_code::blank:
        return Designator::Attention;
    case display_code::ampersand:
        return Designator::Enter;
    case display_code::question_mark:
        return Designator::NotSelected;
    case display_code::greater_than:
        return Designator::Selected;
    default:
        return Designator::None;
    }
}

bool is_selectable(const lu* session, int attribute)
{
    // Either bit makes the field eligible, but without a valid designator after the attribute it
    // is still passed over.
    const bool detectable = (session->screen[attribute] & (field_bit::intensified | field_bit::detectable)) != 0;
    return detectable && designator_of(session, attribute) != Designator::None;
}

void set_selected(lu* session, bool selected)
{
    std::uint8_t& attribute = session->screen[session->cur_fa];
    // The modified bit makes a later read of modified fields include this one, so it has to change
    // together with the designator that the user sees.
    attribute = selected ? attribute | field_bit::modified : attribute & ~field_bit::modified;

    const int designator = next_position(session, session->cur_fa);
    // The new character also decides the next selection: '?' becomes '>' here, and '>' is then
    // found as Selected and turned back.
    session->screen[designator] = selected ? display_code::greater_than : display_code::question_mark;
    ref_scr(session, designator, 1);
}

void send_field(lu* session, Aid aid)
{
    mark_field_modified(session, session->cur_fa);
    send_aid(session, aid);
}

void cursor_next_selectable(lu* session)
{
    // Without fields there is nothing to look for, so the cursor goes to the first cell.
    if (!session->flags.formatted)
        return move_cursor(session, 0);

    const int field = find_position(session, session->kbcb.cursor, Heading::Forward, [session](int position) {
        // The attribute test must come first, because is_selectable reads the cell's bits as those
        // of an attribute.
        return is_attribute_at(session, position) && is_selectable(session, position);
    });
    if (field == no_position)
        set_status(session, StatusMessage::GoElsewhere);
    else
        enter_field(session, field);
}

void send_graphic_input(lu* session)
{
    session->dscb.aid = Aid::Enter;
    process_read(session, Send::Now);
}

/// The pen waits for a free keyboard: a click often only brings the window to the front, and would interrupt the host.
void use_pen(lu* session, void (*action)(lu*))
{
    // Tested before the inhibit flag, so armed graphic input is answered even while the keyboard
    // is inhibited.
    if (session->grcb.input_armed)
        send_graphic_input(session);
    else if (!session->flags.input_inhibited)
        action(session);
}

}  // namespace

void mouse_button(lu* session)
{
    locate_field(session);
    switch (session->key.message) {
    case input_message::left_button_down:
        use_pen(session, cursor_select);
        break;
    case input_message::middle_button_down:
        use_pen(session, cursor_next_selectable);
        break;
    case input_message::right_button_down:
        // Reset does not go through use_pen, so it works while input is inhibited.
        key_reset(session);
        break;
    default:
        std::puts("illegal button pressed");
    }
    show_cursor(session, session->kbcb.cursor);
}

void cursor_select(lu* session)
{
    // An unformatted screen counts as having no designator and ends in the same message as a field
    // that cannot be selected.
    switch (session->flags.formatted ? designator_of(session, session->cur_fa) : Designator::None) {
    case Designator::Attention:
        return send_field(session, Aid::CursorSelect);
    case Designator::Enter:
        return send_field(session, Aid::Enter);
    case Designator::NotSelected:
        return set_selected(session, true);
    case Designator::Selected:
        return set_selected(session, false);
    case Designator::None:
        return set_status(session, StatusMessage::GoElsewhere);
    }
}
