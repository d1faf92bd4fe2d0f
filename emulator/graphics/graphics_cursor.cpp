/*
 * Keeps the graphics cursor's state in the session: whether it is attached, whether it is shown
 * and where it is. Moving and drawing take effect only while `flags.graphics_cursor` is set on a
 * graphics model, so attaching and detaching must change that flag and draw in the right order.
 * `HiddenGraphicsCursor` hides the cursor for as long as the object lives.
 */
#include "emulator/graphics/graphics_cursor.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/graphics.h"

namespace {

constexpr std::uint8_t x_given_bit = 0x80;
constexpr std::uint8_t y_given_bit = 0x40;

bool cursor_in_use(const lu* session)
{
    return session->flags.graphics_cursor && is_graphics_model(session->model);
}

/// It need not be shown: every record hides it, the one that moves it too.
void gr_move_cursor(lu* session, PixelPoint to)
{
    trace(Trace::Graphics, "%s: lu %x\n", __func__, trace_id(session));
    // Holds y to at most the picture's height: with a height of 400, 450 becomes 400.
    if (cursor_in_use(session))
        session->grcb.cursor.position = {to.x, std::min(to.y, session->grcb.height)};
}

}  // namespace

void gr_attach_cursor(lu* session)
{
    trace(Trace::GraphicsCursor, "%s: lu %x\n", __func__, trace_id(session));
    if (!is_graphics_model(session->model))
        return;
    session->grcb.cursor.attached = true;
    // Must be set before the drawing call, which would otherwise do nothing.
    session->flags.graphics_cursor = true;
    gr_draw_cursor(session, true);
    set_status(session, StatusMessage::GraphicsCursor);
}

void gr_detach_cursor(lu* session)
{
    trace(Trace::GraphicsCursor, "%s: lu %x\n", __func__, trace_id(session));
    if (!session->grcb.cursor.attached)
        return;
    // Hides the cursor while the flag is still set; once it is cleared, `shown` could no longer be
    // changed.
    gr_draw_cursor(session, false);
    session->grcb.cursor.attached = false;
    session->flags.graphics_cursor = false;
    clear_status(session, StatusMessage::GraphicsCursor);
}

void gr_draw_cursor(lu* session, bool on)
{
    trace(Trace::GraphicsCursor, "%s: lu %x, on/off: %d\n", __func__, trace_id(session), on);
    if (cursor_in_use(session))
        session->grcb.cursor.shown = on;
}

void gr_set_cursor_position(lu* session, Operand operand)
{
    trace(Trace::Graphics, "%s: lu %x\n", __func__, trace_id(session));
    const std::uint8_t flags = operand.byte();
    const bool x_given = flags & x_given_bit;
    const bool y_given = flags & y_given_bit;
    // One byte of flags, then a word for each coordinate given, x before y.
    if (!require_operand(session, operand, 1 + (x_given + y_given) * word_size))
        return;
    operand.skip(1);

    const grcb& graphics = session->grcb;
    // A coordinate that is not given keeps its present value.
    PixelPoint to = graphics.cursor.position;
    if (x_given)
        to.x = graphics.origin_x + operand.signed_word();
    if (y_given)
        to.y = graphics.origin_y - operand.signed_word();
    gr_move_cursor(session, to);
}

// Remembers whether the cursor was shown, so an inner guard, finding it already hidden, leaves
// showing it again to the outer one.
HiddenGraphicsCursor::HiddenGraphicsCursor(lu* session) : session_{session}, was_shown_{session->grcb.cursor.shown}
{
    if (was_shown_)
        gr_draw_cursor(session_, false);
}

HiddenGraphicsCursor::~HiddenGraphicsCursor()
{
    // Has no effect if the cursor was detached in the meantime, since the flag is then clear.
    if (was_shown_)
        gr_draw_cursor(session_, true);
}
