/*
 * Handles both directions of graphic input. Inbound bytes gather in the session's parser until the
 * body is complete; the block is then searched for an entry that sets `input_armed`. In the other
 * direction, `gr_format_gd` writes the cursor's position, relative to the picture's origin,
 * between fixed byte runs.
 */
#include "emulator/graphics/graphic_input.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/reply.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/graphics.h"

namespace {

/// Offsets in a request block, from the end of its length.
namespace block_at {
constexpr std::size_t entry_count = 2;
constexpr std::size_t entry_position = 6;
constexpr std::size_t entry_position_base = 8;
constexpr std::size_t list_length = 12;
constexpr std::size_t list = 18;
}  // namespace block_at

constexpr std::size_t list_head_size = 4;
constexpr std::size_t list_entry_size = 10;

constexpr std::size_t input_entry_size = 22;
constexpr std::size_t input_flags_offset = 20;
constexpr std::uint16_t arms_input_bits = 0x2080;

/// The inbound data unit, up to the cursor's position.
constexpr std::uint8_t report_head[] = {
    0x00, 0x34, 0x0F, 0x0F,                                      // The structured field's length and identifier
    0x00, 0xC0, 0x00,                                            // Its only piece
    0x40, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x23,  // The data unit's header
    0x00, 0x23, 0x00, 0x00, 0x00, 0x1F, 0x01,                    // The head of its block
};
// The sizes of these runs are tied to the length in `report_head`: 24 bytes of head, 4 of
// position, 7 here, 1 of AID and 16 of tail make 52, which is 0x34. A change to one of them must
// change that length too.
constexpr std::uint8_t report_before_aid[] = {0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00};
constexpr std::array<std::uint8_t, 16> report_tail{};

/// What lies beyond a short block counts as 0.
std::size_t word_at(Operand block, std::size_t offset)
{
    // The block is taken by value, so the caller's own place in it does not move.
    block.skip(offset);
    return block.word();
}

std::size_t input_entries_offset(const Operand& block)
{
    // A position counts from offset 8, so 10 leads to offset 18; 0 means none is given, and the
    // entries are then sought behind the list.
    if (const std::size_t position = word_at(block, block_at::entry_position))
        return block_at::entry_position_base + position;
    const std::size_t list_length = word_at(block, block_at::list_length);
    if (list_length == 0)
        return block_at::list;
    // Rounds a partly filled entry up: a length of 14 is one entry and puts the result at 32,
    // while 15 counts as two. Adding before subtracting keeps a length below 4 from wrapping
    // round.
    const std::size_t list_entries = (list_length + list_entry_size - 1 - list_head_size) / list_entry_size;
    return block_at::list + list_head_size + list_entries * list_entry_size;
}

void gr_request_block(lu* session, Operand block)
{
    trace(Trace::Graphics, "%s: lu: %x\n", __func__, trace_id(session));
    std::size_t count = word_at(block, block_at::entry_count);
    block.skip(input_entries_offset(block));
    // The count comes from the host, so the loop also ends once less than a whole entry is left.
    for (; count > 0 && block.has(input_entry_size); --count) {
        // Both bits must be set; one alone does not arm input. Nothing here disarms it again.
        if ((word_at(block, input_flags_offset) & arms_input_bits) == arms_input_bits)
            session->grcb.input_armed = true;
        block.skip(input_entry_size);
    }
}

}  // namespace

void gr_request_block_hdr(buf* buffer)
{
    trace(Trace::Graphics, "%s: buf: 0x%x\n", __func__, trace_id(buffer));
    GraphicsParser& parser = buffer->lu->grcb.parser;
    while (more_body_bytes(buffer))
        parser.operand.push_back(take_body_byte(buffer));
    // A body may arrive over several calls, and a block read early would have its absent words
    // taken as 0.
    if (parser.body_length == 0) {
        Operand block{parser.operand};
        block.skip(word_size);  // Its own length adds nothing to that of the body.
        gr_request_block(buffer->lu, block);
    }
}

void gr_format_gd(Reply& reply)
{
    trace(Trace::Graphics, "%s: buf: %x\n", __func__, trace_id(reply.buffer()));
    const lu* session = reply.session();
    const grcb& graphics = session->grcb;
    reply.put(Aid::StructuredField);
    reply.put(report_head);
    reply.put_word(graphics.cursor.position.x - graphics.origin_x);
    // The host's y grows upwards: with the origin at 300, a cursor on row 250 is reported as 50.
    reply.put_word(graphics.origin_y - graphics.cursor.position.y);
    reply.put(report_before_aid);
    reply.put(session->dscb.aid);
    reply.put(report_tail);
}
