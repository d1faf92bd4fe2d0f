/*
 * Takes a host record from its first buffer to the notice of its end. `parse_ds` gets one buffer
 * at a time; the first of a record resets the parsing state in `dscb`, and the command kept there
 * decides which handler gets this buffer and those that follow. An error on the way makes the
 * record's other buffers pass unread. The end notice then does what has to wait for the whole
 * record: the write control character, the replies, the cursor and the keys typed ahead.
 */
#include "emulator/engine/stream/records.h"

#include "emulator/engine/display/frames.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/map_files.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/attribute_indicators.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/stream/reads.h"
#include "emulator/engine/stream/structured_fields.h"
#include "emulator/engine/stream/writes.h"
#include "emulator/engine/transfer/outcome.h"
#include "emulator/graphics/graphics.h"

#include <utility>

namespace {

/// The rest of the engine knows each command by one code only.
Command decode_command(std::uint8_t code)
{
    // Codes without a case pass through unchanged, so an unknown one is refused in `run_command`.
    switch (const auto command = static_cast<Command>(code)) {
    case Command::LocalWrite:
        return Command::Write;
    case Command::LocalEraseWrite:
        return Command::EraseWrite;
    case Command::LocalEraseWriteAlternate:
        return Command::EraseWriteAlternate;
    case Command::LocalReadBuffer:
        return Command::ReadBuffer;
    case Command::LocalReadModified:
    case Command::ReadModifiedAll:
        return Command::ReadModified;
    case Command::LocalEraseAllUnprotected:
        return Command::EraseAllUnprotected;
    case Command::LocalWriteStructuredField:
        return Command::WriteStructuredField;
    default:
        return command;
    }
}

// Only looks at the command byte and leaves it in the buffer, where `stands_alone` counts it and
// `process_wsf` skips it. Resetting `flags` ensures that no earlier error makes
// `parse_record_buffer` pass over the new record.
void begin_record(const buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    hide_cursor(session);
    set_status(session, StatusMessage::SystemBusy);

    trace(Trace::StreamDetail, "command:  %x\n", peek_byte(buffer));
    stream.command = decode_command(peek_byte(buffer));
    stream.flags = {};
    stream.write_state = WriteState::Command;
    stream.command_state = FieldPrefixState::Command;
    stream.sfid = FieldId::None;
    stream.remaining = 0;
}

/// For the commands that take no data.
bool stands_alone(const buf* buffer)
{
    // The 1 is the command byte itself, still unread. Even that byte alone is refused if its
    // record goes on in another buffer.
    const bool alone = buffer->count == 1 && has_frame(buffer, frame::ends_record);
    if (!alone)
        stream_error(buffer->lu, Prog::DataAfterCommand);
    return alone;
}

// Runs again for each further buffer, with the command that `begin_record` kept. Structured fields
// resume from the states in `dscb`; the reads and Erase All Unprotected must fit in one buffer.
void run_command(buf* buffer)
{
    lu* session = buffer->lu;
    switch (const Command command = session->dscb.command) {
    case Command::Write:
    case Command::EraseWrite:
    case Command::EraseWriteAlternate:
        process_write(buffer, command);
        break;
    case Command::ReadBuffer:
        if (stands_alone(buffer))
            process_rb(session);
        break;
    case Command::ReadModified:
        if (stands_alone(buffer))
            process_read(session, Send::AtEndOfRecord);
        break;
    case Command::EraseAllUnprotected:
        if (stands_alone(buffer))
            process_eau(session);
        break;
    case Command::WriteStructuredField:
        process_wsf(buffer);
        break;
    default:
        stream_error(session, Prog::UnknownCommand);
        break;
    }
}

void parse_record_buffer(buf* buffer)
{
    lu* session = buffer->lu;
    if (tracing(Trace::Buffers))
        dump_buffer("outbound frame", buffer);
    if (has_frame(buffer, frame::begins_record))
        begin_record(buffer);
    if (session->dscb.flags.error)
        return;

    run_command(buffer);
    // A machine check has already set its own status, which a program check must not replace.
    if (session->dscb.flags.error && !session->closed) {
        set_status(session, StatusMessage::ProgramCheck, static_cast<int>(session->dscb.prog));
        discard_replies(session);
    }
}

void drop_unused_extended_attributes(lu* session)
{
    const auto in_use = std::span{session->xattr}.first(session->bufsize);
    if (std::all_of(in_use.begin(), in_use.end(), [](Attributes cell) { return cell == Attributes{}; })) {
        session->flags.extended_attributes = false;
        clear_attribute_indicators(session);
    }
}

void process_end_chain(lu* session)
{
    trace(Trace::Stream, "process_end_chain:  lu %x\n", trace_id(session));
    const dscb& stream = session->dscb;
    if (is_write(stream.command) && !stream.flags.error) {
        // Held back until the last byte is in, and left out for a faulty write. It may unlock the
        // keyboard, so `input_inhibited` is tested after it.
        wcc(session);
        if (!session->flags.input_inhibited)
            ft_screen_written(session);
    }

    // Errors do not count here: a faulty write may have changed cells before it failed.
    const bool changed_cells = is_write(stream.command) || stream.command == Command::EraseAllUnprotected ||
                               stream.sfid == FieldId::Outbound3270DS;
    if (session->flags.extended_attributes && changed_cells)
        drop_unused_extended_attributes(session);

    // Replies queued with `Send::AtEndOfRecord` leave here, before a key typed ahead can cause a
    // read of its own.
    send_replies();
    if (session->closed)
        return;
    show_cursor(session, session->kbcb.cursor);
    if (!session->flags.input_inhibited && has_typeahead(session))
        process_keystroke(session, nullptr);
}

void end_record(lu* session)
{
    // `wrote_in_field` covers writes inside a structured field, where the record's own command is
    // no write. It must be read before the flags are reset below.
    dscb& stream = session->dscb;
    if (is_write(stream.command) || stream.flags.wrote_in_field)
        screen_changed(session);
    host_record_ended(session);
    process_end_chain(session);

    // An empty record is only an end notice, and must not complete this one again.
    stream.command = Command::None;
    stream.flags = {};
}

}  // namespace

void init_3270ds(lu* session)
{
    trace(Trace::Stream, "init_3270ds:  lu %x\n", trace_id(session));
    session->dscb.eitab = with_map_file(default_eitab, session->profile.eimap.c_str());
    session->dscb.ietab = with_map_file(default_ietab, session->profile.iemap.c_str());
}

void parse_ds(buf* buffer)
{
    trace(Trace::Stream, "parse_ds:  buf %x buf->frame %x\n", trace_id(buffer), buffer->frame);
    if (has_frame(buffer, frame::end_notice))
        end_record(buffer->lu);
    else
        parse_record_buffer(buffer);
    // Freed here on both paths, so no handler may free the buffer or keep a pointer to it.
    free_buffer(buffer);
}

void machine_check(lu* session, const char* text)
{
    trace(Trace::Stream, "machine_check:  lu %x\n", trace_id(session));
    stream_error(session, Prog::MachineCheck);
    set_status(session, StatusMessage::MachineCheck, static_cast<int>(Prog::MachineCheck));
    diagnostic("%s", text);
    end_session(session, ExitFatal);
}
