#include "emulator/graphics/instructions.h"

#include "emulator/engine/display/frames.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/defaults.h"
#include "emulator/graphics/graphics.h"
#include "emulator/graphics/graphics_cursor.h"

namespace {

constexpr const char* routine = "gr_proc_instr";

/// Text and picture share one bitmap, so the picture only goes when the text is drawn anew, at the end of the record
/// as for every other change: what the record goes on to draw is then shown with it.
void erase_picture(lu* session)
{
    const bool had_picture = !session->grcb.display_list.segments.empty();
    gr_erase_graphics(session);
    if (had_picture && is_graphics_model(session->model))
        screen_changed(session);
}

bool begin_instruction(std::uint8_t code)
{
    trace(Trace::Graphics, "%s: order: 0x%x\n", routine, code);
    return Instruction{code} != Instruction::NoOperation;
}

bool run_short_instruction(lu* session, std::uint8_t /*value*/)
{
    switch (Instruction{session->grcb.parser.order_code}) {
    case Instruction::AttachCursor:
        gr_attach_cursor(session);
        return true;
    case Instruction::DetachCursor:
        gr_detach_cursor(session);
        return true;
    case Instruction::Erase:
        erase_picture(session);
        return true;
    case Instruction::Ignored:
        return true;
    default:
        return false;
    }
}

void run_long_instruction(lu* session, Operand operand)
{
    switch (Instruction{session->grcb.parser.order_code}) {
    case Instruction::Comment:
        return dump_hex("gr_proc_instr: comment", operand.rest());
    case Instruction::SetDefaults:
        return gr_set_defaults(session, operand);
    case Instruction::SetCursorPosition:
        return gr_set_cursor_position(session, operand);
    default:
        return gr_protocol_error(session, routine);
    }
}

}  // namespace

void gr_proc_instr(buf* buffer)
{
    trace(Trace::Graphics, "%s: buf: 0x%x\n", routine, trace_id(buffer));
    parse_body(buffer, {begin_instruction, run_short_instruction, run_long_instruction});
}
