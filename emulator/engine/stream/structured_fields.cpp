/*
 * Splits a Write Structured Field record into its fields and passes each body to the handler for
 * its identifier. Two state machines in `dscb` make this possible across buffers cut at any byte:
 * `command_state` follows the length and identifier, and `wsf_state` the place within a body.
 * `remaining` links them, since handlers count it down as they take bytes, and at 0 the next
 * length is expected. The first error ends the loops. Erase/Reset, Set Reply Mode and Outbound
 * 3270DS are carried out here, the other fields elsewhere.
 */
#include "emulator/engine/stream/structured_fields.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/query.h"
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/stream/writes.h"
#include "emulator/engine/symbols/load_symbols.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/engine/transfer/protocol.h"
#include "emulator/graphics/graphics.h"

namespace {

// A stated length includes its own two bytes.
constexpr int length_size = 2;
constexpr std::uint8_t implicit_partition = 0x00;

// ---- Erase/Reset

constexpr std::uint8_t reset_to_default_size = 0x00;
constexpr std::uint8_t reset_to_alternate_size = 0x80;

// Needs no `more_bytes` test: `process_wsf` calls only with a byte in the buffer, and
// `end_identifier` has refused a field without a body. The size is checked before anything is
// erased, so a bad one leaves the screen as it was.
void wsf_er(buf* buffer)
{
    lu* session = buffer->lu;
    trace(Trace::Stream, "wsf_er:  buf %x\n", trace_id(buffer));
    const std::uint8_t size = take_byte(buffer);
    if (size != reset_to_default_size && size != reset_to_alternate_size)
        return stream_error(session, Prog::BadStructuredField);

    gr_detach_cursor(session);
    gr_erase_graphics(session);
    blank_color_symbols(session);
    erase_ps(session, size == reset_to_default_size ? ScreenSize::Default : ScreenSize::Alternate);
    // Read Buffer goes back to plain Start Field orders, without extended attributes.
    session->dscb.reply_mode = ReplyMode::Field;
    session->dscb.reply_attributes = {};
    clear_sl_group(session, StatusGroup::InputInhibited);
}

// ---- Set Reply Mode

enum SetReplyModeState : std::uint8_t { SrmPartition = first_wsf_state, SrmMode, SrmAttributeTypes };

// The range test relies on `Character` being the highest mode. It is also the only mode that may
// be followed by attribute types; after the others, a further byte is an error.
void set_reply_mode(lu* session, std::uint8_t mode)
{
    dscb& stream = session->dscb;
    if (mode > byte_of(ReplyMode::Character))
        return stream_error(session, Prog::BadStructuredField);
    stream.reply_mode = static_cast<ReplyMode>(mode);
    if (stream.reply_mode != ReplyMode::Character && stream.remaining > 0)
        stream_error(session, Prog::UnexpectedData);
}

// The selection limits which attribute changes `put_character` reports when it describes single
// characters to the host.
void select_reply_attribute(lu* session, AttributeType type)
{
    ReplyAttributes& selected = session->dscb.reply_attributes;
    if (type == AttributeType::Highlighting)
        selected.highlighting = true;
    else if (type == AttributeType::Color)
        selected.color = true;
    else if (type == AttributeType::CharacterSet)
        selected.character_set = true;
    else if (type == AttributeType::Transparency)
        selected.transparency = true;
    else
        stream_error(session, Prog::BadReplyAttribute);
}

void wsf_srm(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    trace(Trace::Stream, "wsf_srm:  buf %x\n", trace_id(buffer));
    while (more_bytes(buffer)) {
        const std::uint8_t byte = take_byte(buffer);
        switch (stream.wsf_state) {
        case SrmPartition:
            // `take_byte` has already counted this byte, so 0 means that no mode follows. A field
            // of length 4 fails here: 2 bytes remain after the length, 1 after the identifier, 0
            // after the partition.
            if (byte != implicit_partition || stream.remaining == 0)
                stream_error(session, Prog::BadStructuredField);
            stream.wsf_state = SrmMode;
            break;
        case SrmMode:
            set_reply_mode(session, byte);
            stream.wsf_state = SrmAttributeTypes;
            break;
        case SrmAttributeTypes:
            select_reply_attribute(session, static_cast<AttributeType>(byte));
            break;
        default:
            return machine_check(session, "wsf_srm:  invalid dscb->wsf_state\n");
        }
    }
}

// ---- Outbound 3270DS

enum OutboundState : std::uint8_t { OdsPartition = first_wsf_state, OdsCommand, OdsData };

// The command byte is still unread, as it is when `run_command` calls `process_write`. A write may
// come here once for each buffer, and its control character waits until the field is complete.
// `process_end_chain` does not apply it, because the record's command is not a write.
void run_embedded_command(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    if (is_write(stream.ods_command)) {
        stream.flags.wrote_in_field = true;
        process_write(buffer, stream.ods_command);
        if (field_complete(session))
            wcc(session);
        return;
    }
    take_byte(buffer);
    if (stream.ods_command != Command::EraseAllUnprotected)
        stream_error(session, Prog::UnknownCommand);
    else if (stream.remaining > 0)
        stream_error(session, Prog::DataAfterCommand);
    else
        process_eau(session);
}

void wsf_ods(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    trace(Trace::Stream, "wsf_ods:  buf %x\n", trace_id(buffer));
    while (more_bytes(buffer)) {
        switch (stream.wsf_state) {
        case OdsPartition:
            // A field of the partition alone does no more than reset the write machine.
            if (take_byte(buffer) != implicit_partition)
                return stream_error(session, Prog::BadStructuredField);
            // `begin_record` does this only once for a record, so a second outbound field needs it
            // to start at its own command.
            stream.write_state = WriteState::Command;
            stream.wsf_state = OdsCommand;
            break;
        case OdsCommand:
            // Only looked at: the next state finds the same byte in the buffer, and
            // `run_embedded_command` deals with it.
            stream.ods_command = static_cast<Command>(peek_byte(buffer));
            stream.wsf_state = OdsData;
            break;
        case OdsData:
            run_embedded_command(buffer);
            break;
        default:
            return machine_check(session, "wsf_ods:  invalid dscb->wsf_state\n");
        }
    }
}

// ---- The length and identifier before each body

using FieldHandler = void (*)(buf*);

// A handler must take its bytes through `take_byte`, or `remaining` never reaches 0 and the next
// field is not found. It is called again for each buffer that the body runs into.
constexpr std::array<std::pair<FieldId, FieldHandler>, 9> field_handlers{{
    {FieldId::ReadPartition, wsf_rp},
    {FieldId::EraseReset, wsf_er},
    {FieldId::LoadProgrammedSymbols, wsf_lps},
    {FieldId::SetReplyMode, wsf_srm},
    {FieldId::Outbound3270DS, wsf_ods},
    {FieldId::FileTransfer, wsf_ft},
    {FieldId::GraphicsDataUnit, wsf_graphics},
    {FieldId::GraphicsSegment, wsf_graphics},
    {FieldId::GraphicsProcedure, wsf_graphics},
}};

// Null for an identifier without a handler. `end_identifier` refuses those, so `take_next` can
// call the result unchecked.
FieldHandler handler_of(FieldId identifier)
{
    for (const auto& [handled, handler] : field_handlers) {
        if (handled == identifier)
            return handler;
    }
    return nullptr;
}

/// A field of length 0 runs to the end of the record. Until that is in sight, all that is known is that more will come.
void measure_open_field(const buf* buffer)
{
    // With 100 bytes left in a buffer that does not end the record, this gives 356. Taking them
    // all leaves 256, which keeps the field open until the next buffer is measured. If that one
    // ends the record with 40 bytes, the count is 40 and reaches 0 on the last.
    constexpr int more_to_come = 256;
    buffer->lu->dscb.remaining = buffer->count + (has_frame(buffer, frame::ends_record) ? 0 : more_to_come);
}

void begin_field(const buf* buffer, int length)
{
    lu* session = buffer->lu;
    trace(Trace::StreamDetail, "WSF length %d.\n", length);
    // One stray byte after a query is let pass; two are the beginning of another field.
    if (session->dscb.flags.query_answered)
        return stream_error(session, Prog::UnexpectedData);

    session->flags.open_ended_field = length == 0;
    if (length == 0)
        measure_open_field(buffer);
    else
        session->dscb.remaining = length - length_size;
    // Length 5 leaves 3 bytes and passes; lengths 1 and 2 leave -1 and 0. An open field also gives
    // 0 when the record ends right after its length.
    if (session->dscb.remaining <= 0)
        stream_error(session, Prog::BadStructuredField);
}

/// Every field that is handled here has more to say than its identifier.
void end_identifier(lu* session, FieldPrefixState next)
{
    dscb& stream = session->dscb;
    // After the prefix of a two-byte identifier, `next` is `SecondIdentifier`, and the lookup
    // waits for the other byte.
    if (next == FieldPrefixState::Body && !handler_of(stream.sfid))
        stream_error(session, Prog::UnknownCommand);
    else if (stream.remaining == 0)
        stream_error(session, Prog::BadStructuredField);
    stream.command_state = next;
}

void take_identifier(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    stream.sfid = static_cast<FieldId>(take_byte(buffer));
    // Each handler's own states start from this value, so it must be set anew for every field.
    stream.wsf_state = first_wsf_state;
    trace(Trace::StreamDetail, "WSF:  %x\n", byte_of(stream.sfid));
    set_status(session, StatusMessage::SystemBusy);
    end_identifier(session,
                   stream.sfid == FieldId::TwoBytes ? FieldPrefixState::SecondIdentifier : FieldPrefixState::Body);
}

void take_second_identifier(buf* buffer)
{
    lu* session = buffer->lu;
    // The prefix stays as the high byte, so identifiers of both sizes share one type and one
    // handler table.
    const std::uint16_t identifier = make_word(byte_of(FieldId::TwoBytes), take_byte(buffer));
    session->dscb.sfid = static_cast<FieldId>(identifier);
    trace(Trace::StreamDetail, "Two Byte WSF:  %x\n", identifier);
    gr_begin_field(session);
    end_identifier(session, FieldPrefixState::Body);
}

void take_next(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    switch (stream.command_state) {
    case FieldPrefixState::Command:
        // The command belongs to no field, and `remaining` is 0 here; `take_byte` would make it
        // negative.
        take_byte_between_fields(buffer);
        stream.command_state = FieldPrefixState::LengthHigh;
        break;
    case FieldPrefixState::LengthHigh:
        // Kept in the session because the low byte may come in the next buffer.
        stream.length_high = take_byte_between_fields(buffer);
        stream.command_state = FieldPrefixState::LengthLow;
        break;
    case FieldPrefixState::LengthLow:
        begin_field(buffer, make_word(stream.length_high, take_byte_between_fields(buffer)));
        stream.command_state = FieldPrefixState::Identifier;
        break;
    case FieldPrefixState::Identifier:
        take_identifier(buffer);
        break;
    case FieldPrefixState::SecondIdentifier:
        take_second_identifier(buffer);
        break;
    case FieldPrefixState::Body:
        handler_of(stream.sfid)(buffer);
        // A handler that ran out of buffer leaves bytes remaining, so the state stays at `Body`
        // and the next buffer goes to the same handler.
        if (stream.remaining == 0)
            stream.command_state = FieldPrefixState::LengthHigh;
        break;
    default:
        machine_check(session, "process_wsf:  invalid dscb->command_state\n");
        break;
    }
}

}  // namespace

void process_wsf(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    trace(Trace::Stream, "process_wsf:  buf %x\n", trace_id(buffer));
    // `open_ended_field` is not among the flags that `begin_record` clears. The test of
    // `remaining`, which is 0 at the start of a record, keeps an old flag from measuring a field
    // that has not begun.
    if (session->flags.open_ended_field && stream.remaining > 0)
        measure_open_field(buffer);

    while (!stream.flags.error && buffer->count > 0)
        take_next(buffer);

    // A field that is left unfinished, because the record ends or an error stops it, is a faulty field.
    if (stream.remaining != 0 && (stream.flags.error || has_frame(buffer, frame::ends_record)))
        stream_error(session, Prog::BadStructuredField);
}
