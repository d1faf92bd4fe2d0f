/*
 * Finds the field attributes that govern positions, converts positions to and from buffer
 * addresses, and empties the screen. The searches share `flags.formatted`: it lets them return at
 * once on a screen without fields, and a search that finds nothing clears it. Code that puts a
 * field attribute on the screen therefore has to set the flag, or the new field will not be found.
 */
#include "emulator/engine/stream/presentation_space.h"

#include "emulator/engine/display/frames.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/attribute_indicators.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/reader.h"
#include "emulator/graphics/graphics.h"

#include <chrono>
#include <utility>

namespace {

constexpr int six_bits = 0x3F;

// The two top bits of an address tell its form; the other two forms are 12-bit coded.
constexpr std::uint8_t address_form = 0xC0;
constexpr std::uint8_t form_14_bit = 0x00;
constexpr std::uint8_t form_invalid = 0x80;

// The low six bits of each entry equal its index, which is why `get_index` can decode with a mask
// and needs no table.
constexpr std::array<std::uint8_t, 64> six_bit_codes{
    0x40, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,  // 0_
    0x50, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,  // 1_
    0x60, 0x61, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,  // 2_
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,  // 3_
};

// `Step` gives the direction. The count of cells looked at ends the search after one full round,
// whatever the starting point.
template <auto Step>
int search_field_attribute(lu* session, int position)
{
    if (!session->flags.formatted)
        return no_position;
    position = wrap_position(session, position);
    for (int looked_at = 0; looked_at < session->bufsize; ++looked_at) {
        if (is_field_attribute(session->screen[position]))
            return position;
        position = Step(session, position);
    }
    // The last attribute may have been overwritten by characters. Clearing the flag spares later
    // searches the full round.
    session->flags.formatted = false;
    return no_position;
}

// `bufsize` must change together with the rows and columns, since wrapping and address checks go
// by it alone.
void select_size(lu* session, bool alternate)
{
    session->flags.alternate_size = alternate;
    session->row = alternate ? session->alt_row : session->def_row;
    session->col = alternate ? session->alt_col : session->defcol;
    session->bufsize = session->row * session->col;
}

}  // namespace

int find_fa(lu* session, int position)
{
    return search_field_attribute<previous_position>(session, position);
}

int find_next_fa(lu* session, int position)
{
    return search_field_attribute<next_position>(session, position);
}

Attributes field_attributes(lu* session, int position)
{
    const int attribute = find_fa(session, position);
    return attribute == no_position ? Attributes{} : session->xattr[attribute];
}

int get_index(lu* session)
{
    trace(Trace::Stream, "get_index:  lu %x\n", trace_id(session));
    const auto [high, low] = session->dscb.addr;
    const int form = high & address_form;
    // In the coded form each byte gives its low six bits: C1 50 is 1 << 6 | 16, or position 80.
    // The 14-bit form is the plain number, 00 50 for the same position.
    const int position = form == form_14_bit ? make_word(high, low) : (high & six_bits) << 6 | (low & six_bits);
    if (form == form_invalid || position >= session->bufsize) {
        stream_error(session, Prog::BadAddress);
        return no_position;
    }
    trace(Trace::StreamDetail, "index:  index %d.\n", position);
    return position;
}

std::uint16_t get_addr(const lu* session, int position)
{
    trace(Trace::Stream, "get_addr:  lu %x index %d.\n", trace_id(session), position);
    // Position 80 becomes C1 50. `code_six_bits` masks its argument, so the low part needs no mask
    // here; two codes reach up to position 4095.
    return make_word(code_six_bits(position >> 6), code_six_bits(position));
}

std::uint8_t code_six_bits(int bits)
{
    return six_bit_codes[bits & six_bits];
}

void erase_ps(lu* session, ScreenSize size)
{
    // Fills the arrays from end to end before the size changes, so no old cells turn up when a
    // larger size is selected.
    session->screen.fill(display_code::null);
    session->xattr.fill({});
    session->cur_fa = 0;
    session->kbcb.cursor = 0;
    session->dscb.cba = 0;
    session->flags.formatted = false;
    session->flags.extended_attributes = false;
    session->flags.numeric_field = false;
    session->blink_list.clear();
    session->kbcb.char_attr = {};
    session->kbcb.insert = false;
    clear_status(session, StatusMessage::InsertMode);

    if (size != ScreenSize::Unchanged)
        select_size(session, size == ScreenSize::Alternate);
    // Comes after `select_size`, so that the new size is already in place.
    set_cell_size(session);
    stop_blink_timer(session);
    clear_attribute_indicators(session);
}
