#include "emulator/engine/stream/reads.h"

#include "emulator/engine/link/network.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reply.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/graphics.h"

#include <utility>

namespace {

// No item is split between buffers, so each first makes room for its largest form.
constexpr int start_field_size = 2;
constexpr int largest_extended_field = 2 + 5 * 2;
constexpr int largest_described_character = 4 * 3 + 1;

/// SOH % / STX
constexpr std::array<std::uint8_t, 4> test_request_header{0x01, 0x6C, 0x61, 0x02};

struct AttributePair {
    AttributeType type;
    std::uint8_t value;
};

/// A few pairs, in the order in which they go to the host.
struct AttributePairs {
    std::array<AttributePair, 5> pairs{};
    std::uint8_t count = 0;

    void add(AttributeType type, std::uint8_t value) { pairs[count++] = {type, value}; }
    std::span<const AttributePair> all() const { return std::span{pairs}.first(count); }
};

/// The base set is the default, as 0 is for every attribute. Its empty slot has no LCID that a write would accept.
std::uint8_t character_set_value(const lu* session, int slot)
{
    return slot == 0 ? 0 : lcid_of_rws(session, slot);
}

/// Adds a pair for each of the wanted types in which `now` differs from `before`.
void add_differences(const lu* session, AttributePairs& list, Attributes before, Attributes now, ReplyAttributes wanted)
{
    if (wanted.highlighting && now.highlighting != before.highlighting)
        list.add(AttributeType::Highlighting, highlighting_values[byte_of(now.highlighting)]);
    if (wanted.color && now.color != before.color)
        list.add(AttributeType::Color, color_value(now.color));
    if (wanted.character_set && now.character_set != before.character_set)
        list.add(AttributeType::CharacterSet, character_set_value(session, now.character_set));
    if (wanted.transparency && now.transparency != before.transparency)
        list.add(AttributeType::Transparency, transparency_value(now.transparency));
}

/// What a read knows of the cells that it has passed.
struct ReadState {
    Attributes field;
    Attributes described;  ///< By the Set Attribute orders so far.
};

std::uint8_t host_code(const lu* session, int position, Attributes field)
{
    const std::uint8_t cell = session->screen[position];
    const bool is_symbol = inherit(session->xattr[position], field).character_set != 0;
    return is_symbol && cell != display_code::null ? cell + first_symbol_code_point : session->dscb.ietab[cell];
}

void put_character(Reply& reply, ReadState& state, int position)
{
    const lu* session = reply.session();
    if (session->dscb.reply_mode == ReplyMode::Character) {
        AttributePairs changes;
        add_differences(session, changes, state.described, session->xattr[position], session->dscb.reply_attributes);
        state.described = session->xattr[position];
        reply.make_room(largest_described_character);
        for (const auto [type, value] : changes.all())
            reply.put({byte_of(Order::SetAttribute), byte_of(type), value});
    }
    reply.put(host_code(session, position, state.field));
}

void put_field_attribute(Reply& reply, int position)
{
    const lu* session = reply.session();
    const std::uint8_t attribute = session->screen[position];
    if (session->dscb.reply_mode == ReplyMode::Field) {
        reply.make_room(start_field_size);
        reply.put({byte_of(Order::StartField), code_six_bits(attribute)});
        return;
    }

    AttributePairs list;
    if (attribute != field_bit::marker)
        list.add(AttributeType::Field, code_six_bits(attribute));
    add_differences(session, list, {}, session->xattr[position], {true, true, true, true});
    reply.make_room(largest_extended_field);
    reply.put({byte_of(Order::StartFieldExtended), list.count});
    for (const auto [type, value] : list.all())
        reply.put({byte_of(type), value});
}

void put_aid_and_cursor(Reply& reply)
{
    reply.put(reply.session()->dscb.aid);
    reply.put_address(reply.session()->kbcb.cursor);
}

/// An unformatted screen counts as one modified field.
void put_modified_fields(Reply& reply)
{
    lu* session = reply.session();
    ReadState state;
    bool modified = true;
    int position = std::max(find_next_fa(session, 0), 0);
    for (int passed = 0; passed < session->bufsize; ++passed, position = next_position(session, position)) {
        const std::uint8_t cell = session->screen[position];
        if (is_field_attribute(cell)) {
            modified = is_modified(cell);
            state.field = session->xattr[position];
            if (modified)
                reply.put_sba(next_position(session, position));
        }
        else if (modified && cell != display_code::null) {
            put_character(reply, state, position);
        }
    }
}

void read_modified(lu* session)
{
    Reply reply{session, &big_pool};
    if (std::exchange(session->grcb.input_armed, false)) {
        gr_format_gd(reply);
        // The read itself follows as a structured field of length 0, for partition 0.
        reply.put({0x00, 0x00, byte_of(FieldId::Inbound3270DS), 0x00});
    }
    if (session->dscb.aid == Aid::TestRequest) {
        reply.put(Aid::TestRequest);
        reply.put(test_request_header);
    }
    else {
        put_aid_and_cursor(reply);
    }
    put_modified_fields(reply);
}

/// The addresses of the cursor's field and of all other modified fields, without their data.
void read_selected_fields(lu* session, int cursor_field)
{
    Reply reply{session, &big_pool};
    put_aid_and_cursor(reply);
    reply.put_sba(next_position(session, cursor_field));
    for (int position = 0; position < session->bufsize; ++position) {
        const std::uint8_t cell = session->screen[position];
        if (is_field_attribute(cell) && is_modified(cell) && position != cursor_field)
            reply.put_sba(next_position(session, position));
    }
}

}  // namespace

void process_read(lu* session, Send when)
{
    trace(Trace::Stream, "process_read:  lu %x\n", trace_id(session));
    switch (session->dscb.aid) {
    case Aid::AlreadyQueued:
        // The queued record is an Enter, which is what a later read command of the host must report.
        session->dscb.aid = Aid::Enter;
        break;
    case Aid::Pa1:
    case Aid::Pa2:
    case Aid::Pa3:
    case Aid::Clear:
        Reply{session, &small_pool}.put(session->dscb.aid);
        break;
    case Aid::CursorSelect: {
        const int cursor_field = find_fa(session, session->kbcb.cursor);
        if (cursor_field == no_position)
            return set_status(session, StatusMessage::GoElsewhere);
        read_selected_fields(session, cursor_field);
        break;
    }
    default:
        read_modified(session);
        break;
    }
    if (when == Send::Now)
        send_replies();
}

void process_rb(lu* session)
{
    trace(Trace::Stream, "process_rb:  lu %x\n", trace_id(session));
    Reply reply{session, &big_pool};
    put_aid_and_cursor(reply);
    ReadState state{field_attributes(session, 0), {}};
    for (int position = 0; position < session->bufsize; ++position) {
        if (is_field_attribute(session->screen[position])) {
            state.field = session->xattr[position];
            put_field_attribute(reply, position);
        }
        else {
            put_character(reply, state, position);
        }
    }
}
