#include "emulator/engine/stream/writes.h"

#include "emulator/engine/display/frames.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/orders.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/transfer/screen_print.h"
#include "emulator/graphics/graphics.h"

namespace {

bool wcc_has(const lu* session, std::uint8_t bit)
{
    return (session->dscb.wcc_byte & bit) != 0;
}

bool in_structured_field(const lu* session)
{
    return session->dscb.command == Command::WriteStructuredField;
}

void wcc_reset(lu* session, Command command)
{
    trace(Trace::Stream, "wcc_reset:  lu %x\n", trace_id(session));
    if (wcc_has(session, wcc_bit::reset)) {
        session->dscb.reply_mode = ReplyMode::Field;
        session->dscb.reply_attributes = {};
        if (!in_structured_field(session))
            gr_erase_graphics(session);
    }
    erase_ps(session, command == Command::EraseWrite ? ScreenSize::Default : ScreenSize::Alternate);
}

void wcc_reset_mdt(lu* session)
{
    trace(Trace::Stream, "wcc_reset_mdt:  lu %x\n", trace_id(session));
    if (find_next_fa(session, 0) == no_position)
        return;
    for (std::uint8_t& cell : std::span{session->screen}.first(session->bufsize)) {
        if (is_field_attribute(cell))
            cell &= ~field_bit::modified;
    }
}

void take_command(buf* buffer)
{
    dscb& stream = buffer->lu->dscb;
    take_byte(buffer);
    stream.sa_attr = {};
    stream.order = Order::None;
    stream.flags.field_set_unknown = true;
    stream.write_state = WriteState::Wcc;
    // What the record asks for must not be that of the last write, should it end before its own WCC.
    stream.wcc_byte = 0;
}

void take_wcc(buf* buffer, Command command)
{
    lu* session = buffer->lu;
    session->dscb.wcc_byte = take_byte(buffer);
    if (command != Command::Write)
        wcc_reset(session, command);
    else if (wcc_has(session, wcc_bit::reset_modified))
        wcc_reset_mdt(session);
    session->dscb.cba = session->kbcb.cursor;
    session->dscb.write_state = WriteState::Data;
}

void end_write(const buf* buffer)
{
    lu* session = buffer->lu;
    if (session->dscb.order != Order::None)
        return stream_error(session, Prog::UnfinishedOrder);
    if (!wcc_has(session, wcc_bit::start_print))
        return;
    if (!record_complete(buffer))
        stream_error(session, Prog::PrintNotLast);
    else if (print_screen(session) != PrintResult::Printed)
        stream_error(session, Prog::PrintFailed);
}

void unlock_keyboard(lu* session)
{
    clear_sl_group(session, StatusGroup::InputInhibited);
    session->cur_fa = find_fa(session, session->kbcb.cursor);
    session->flags.numeric_field = session->cur_fa != no_position && is_numeric(session->screen[session->cur_fa]);

    // The upshift indicator has the same place, and goes first.
    if (is_upshift(session->kbcb.shift_state))
        return;
    if (!session->flags.numeric_field)
        clear_status(session, StatusMessage::NumericField);
    else if (session->profile.numlock)
        set_status(session, StatusMessage::NumericField);
}

}  // namespace

void process_write(buf* buffer, Command command)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    trace(Trace::Stream, "process_write:  buf %x command %x\n", trace_id(buffer), byte_of(command));
    if (!in_structured_field(session))
        stream.remaining = buffer->count;

    while (more_bytes(buffer)) {
        switch (stream.write_state) {
        case WriteState::Command:
            take_command(buffer);
            break;
        case WriteState::Wcc:
            take_wcc(buffer, command);
            break;
        case WriteState::Data:
            process_write_data(buffer);
            break;
        default:
            return machine_check(session, "process_write:  invalid dscb->write_state\n");
        }
    }

    if (field_complete(session) && (in_structured_field(session) || record_complete(buffer)))
        end_write(buffer);
    stream.aid = Aid::None;
}

void wcc(lu* session)
{
    trace(Trace::Stream, "wcc:  lu %x\n", trace_id(session));
    if (wcc_has(session, wcc_bit::sound_alarm) && session->profile.bell)
        beep();
    session->flags.modified = false;
    if (wcc_has(session, wcc_bit::restore_keyboard))
        unlock_keyboard(session);
    else
        set_status(session, StatusMessage::SystemLock);
}

void process_eau(lu* session)
{
    trace(Trace::Stream, "process_eau:  lu %x\n", trace_id(session));
    if (find_fa(session, 0) == no_position) {
        erase_ps(session, ScreenSize::Unchanged);
    }
    else {
        erase_unprotected(session, 0, 0);
        for (std::uint8_t& cell : std::span{session->screen}.first(session->bufsize)) {
            if (is_field_attribute(cell) && !is_protected(cell))
                cell &= ~field_bit::modified;
        }
    }
    screen_changed(session);
    cursor_home(session);
    clear_sl_group(session, StatusGroup::InputInhibited);
}
