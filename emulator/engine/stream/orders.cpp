/*
 * Takes the body of a write apart byte by byte, putting characters on the screen at `dscb.cba` and
 * giving orders to their handlers. `process_write_data` starts an order, `continue_order` finds
 * its handler in `order_handlers` and feeds it, and the handler calls `end_order` once it has its
 * last byte. What an unfinished order needs is kept in `dscb`, so a buffer may end in the middle
 * of one and the next buffer carries on. A handler that meets an error reports it with
 * `stream_error` and leaves the order open.
 */
#include "emulator/engine/stream/orders.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/symbols/symbol_sets.h"

#include <utility>

namespace {

// What `order_state` counts: the order's own code is byte 0.
constexpr int first_operand = 1;
constexpr int second_operand = 2;
// Only Repeat to Address uses this one, for the character that follows its stop address.
constexpr int third_operand = 3;

constexpr std::uint8_t ebcdic_blank = 0x40;

/// NUL, FF, CR, NL, EM, DUP and FM: below the blank, yet no orders.
constexpr std::array<std::uint8_t, 7> control_characters{0x00, 0x0C, 0x0D, 0x15, 0x19, 0x1C, 0x1E};

// From the blank up a byte is a character; below it, only the listed controls are. So 0x11 starts
// an order, and so does a code without a handler such as 0x08, which `continue_order` then
// refuses.
bool is_data_character(std::uint8_t byte)
{
    return byte >= ebcdic_blank ||
           std::find(control_characters.begin(), control_characters.end(), byte) != control_characters.end();
}

// Moves on by one cell, from the last one back to 0. A wrap starts a new run, so that `iba` is not
// left above `cba`.
void advance(lu* session)
{
    dscb& stream = session->dscb;
    stream.cba = next_position(session, stream.cba);
    if (stream.cba == 0)
        stream.iba = 0;
}

/// What a cell at the current address holds for a character from the host.
std::uint8_t cell_for(lu* session, std::uint8_t character)
{
    dscb& stream = session->dscb;
    // Leaves `field_set_unknown` as it is, so the lookup is still due when extended attributes
    // come into use.
    if (!session->flags.extended_attributes)
        return stream.eitab[character];
    // The search may go round the whole buffer, so it is made once after an order and its result
    // kept for the characters that follow.
    if (std::exchange(stream.flags.field_set_unknown, false))
        stream.field_character_set = field_attributes(session, stream.cba).character_set;
    // A set chosen by Set Attribute or one carried by the field is enough to make the byte a
    // symbol instead of a character to translate.
    const bool is_symbol = stream.sa_attr.character_set != 0 || stream.field_character_set != 0;
    return is_symbol ? symbol_cell(character) : stream.eitab[character];
}

void store_character(lu* session, std::uint8_t character)
{
    dscb& stream = session->dscb;
    if (tracing(Trace::Characters))
        diagnostic("iba %d. cba %d. data %x %c\n", stream.iba, stream.cba, character, trace_character(character));
    session->screen[stream.cba] = cell_for(session, character);
    if (session->flags.extended_attributes)
        session->xattr[stream.cba] = stream.sa_attr;
    advance(session);
    // Stays set until `end_order` clears it, which is how a Program Tab knows that it directly
    // follows a character.
    stream.flags.after_data = true;
}

// Closes the order in progress. It may have moved the address or changed a field, so the field's
// character set has to be looked up again.
void end_order(lu* session)
{
    session->dscb.order = Order::None;
    session->dscb.flags.after_data = false;
    session->dscb.flags.field_set_unknown = true;
}

/// Keeps the two bytes of an address operand. Gives the position once both are there, if it is a good one.
std::optional<int> take_address(lu* session, std::uint8_t byte)
{
    dscb& stream = session->dscb;
    // `addr` has room for two bytes, so this function may be called only in states 1 and 2.
    stream.addr[stream.order_state - first_operand] = byte;
    if (stream.order_state == first_operand)
        return std::nullopt;
    // The caller sees the same empty result for a bad address as for a missing second byte. The
    // difference is that `get_index` has already reported the error.
    const int position = get_index(session);
    return position == no_position ? std::nullopt : std::optional{position};
}

// ---- Attribute pairs

enum class PairResult : std::uint8_t { Applied, SetNotLoaded, Invalid };

// Checks and stores one pair, for fields and characters alike. `target` changes only when the
// result is `Applied`; errors are returned, not reported, because the two callers answer them
// differently.
PairResult apply_pair(const lu* session, Attributes& target, AttributeType type, std::uint8_t value)
{
    switch (type) {
    case AttributeType::Highlighting: {
        const auto found = std::find(highlighting_values.begin(), highlighting_values.end(), value);
        if (found == highlighting_values.end())
            return PairResult::Invalid;
        // The index in `highlighting_values` is the enumerator's value, so 0xF4 at index 3 becomes
        // the fourth `Highlighting`. The two must keep the same order.
        target.highlighting = static_cast<Highlighting>(found - highlighting_values.begin());
        return PairResult::Applied;
    }
    case AttributeType::Color: {
        // The low three bits are the colour number, and coding it back exposes a wrong upper part.
        // 0xF2 gives 2 and again 0xF2, but 0xF0 gives 0, whose code is 0x00, and is refused.
        const std::uint8_t color = value & White;
        if (value != color_value(color))
            return PairResult::Invalid;
        target.color = color;
        return PairResult::Applied;
    }
    case AttributeType::CharacterSet: {
        // Only slots up to the last text slot can serve here; a higher one is answered as a set
        // that isn't loaded.
        const int slot = rws_for_lcid(session, value);
        if (slot > last_text_symbol_slot)
            return PairResult::SetNotLoaded;
        target.character_set = slot;
        return PairResult::Applied;
    }
    case AttributeType::Transparency:
        // Just 0x00 and 0xFF pass. 0x01, for example, would be coded back as 0xFF and is refused.
        if (value != transparency_value(value != 0))
            return PairResult::Invalid;
        target.transparency = value != 0;
        return PairResult::Applied;
    // `All` and `Field` also end up here unless the caller has dealt with them first, so a Set
    // Attribute with type `Field` is a bad attribute.
    default:
        return PairResult::Invalid;
    }
}

// Applies one pair to the field attribute at the current address, on which `cba` stays until the
// last pair is in.
void apply_field_pair(lu* session, AttributeType type, std::uint8_t value)
{
    const int position = session->dscb.cba;
    if (type == AttributeType::Field) {
        // The marker tells a field attribute from a character, so it is added whatever value the
        // host sends.
        session->screen[position] = value | field_bit::marker;
        return;
    }
    // Here `no_lcid` keeps the character set that the field has; in a Set Attribute it is an
    // error.
    if (type == AttributeType::CharacterSet && value == no_lcid)
        return;
    if (const PairResult result = apply_pair(session, session->xattr[position], type, value);
        result != PairResult::Applied)
        stream_error(session, result == PairResult::SetNotLoaded ? Prog::BadCharacterSet : Prog::BadAttribute);
}

// Changes `sa_attr`, which goes with the characters that follow. The pair of `All` and 0 puts all
// its attributes back to their defaults at once.
void apply_character_pair(lu* session, AttributeType type, std::uint8_t value)
{
    if (type == AttributeType::All && value == 0)
        session->dscb.sa_attr = {};
    else if (type == AttributeType::CharacterSet && value == no_lcid)
        stream_error(session, Prog::BadCharacterSet);
    else if (apply_pair(session, session->dscb.sa_attr, type, value) != PairResult::Applied)
        stream_error(session, Prog::BadAttribute);
}

/// The attributes as traces show them: character set, colour, highlighting and transparency from bit 0 up.
unsigned attribute_word(Attributes attributes)
{
    // Character set 2, colour 4 and highlighting 1 give 0x02 | 0x20 | 0x40, or 0x62; transparency
    // makes it 0x162.
    return attributes.character_set | attributes.color << 3 | byte_of(attributes.highlighting) << 6 |
           attributes.transparency << 8;
}

// ---- The orders. Each is given its bytes one by one, its own code first, and calls `end_order` after the last.

void order_sba(const buf* buffer, std::uint8_t byte)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    // Byte 0 is the order's own code, which has done its work by selecting this handler.
    if (stream.order_state == 0)
        return;
    if (const auto position = take_address(session, byte)) {
        // An address equal to the current one doesn't interrupt the run, so `iba` keeps its start.
        if (*position != stream.cba)
            stream.iba = *position;
        stream.cba = *position;
        end_order(session);
    }
}

// Turns the cell at the current address into a field attribute. `formatted` must be set along with
// it, because the field searches give up at once without that flag.
void start_field(lu* session, std::uint8_t attribute, Attributes extended)
{
    session->screen[session->dscb.cba] = attribute | field_bit::marker;
    session->xattr[session->dscb.cba] = extended;
    session->flags.formatted = true;
}

void order_sf(const buf* buffer, std::uint8_t byte)
{
    lu* session = buffer->lu;
    if (session->dscb.order_state == 0)
        return;
    start_field(session, byte, session->dscb.sa_attr);
    advance(session);
    end_order(session);
}

// Finishes both orders after their last pair. Extended attributes are switched on only if this
// field has some, so plain fields leave `cell_for` on its short path.
void end_extended_field(lu* session)
{
    const int position = session->dscb.cba;
    session->flags.formatted = true;
    if (session->xattr[position] != Attributes{}) {
        session->flags.extended_attributes = true;
        trace(Trace::Stream, "order_sfe_mf: ea: %.2x, cba: %d\n", attribute_word(session->xattr[position]), position);
    }
    advance(session);
    end_order(session);
}

// Serves two orders whose operands are a count and that many pairs of type and value. In 29 02 C0
// 60 42 F2 the count comes in state 1, the types in states 2 and 4, and the values in states 3 and
// 5.
void order_sfe_mf(const buf* buffer, std::uint8_t byte)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    if (stream.order_state == 0)
        return;
    if (stream.order_state == first_operand) {
        stream.pair_count = byte;
        // A new field starts from an empty attribute that the pairs fill in. Modify Field keeps
        // the existing one and changes just what its pairs name.
        if (stream.order == Order::StartFieldExtended)
            start_field(session, 0, {});
    }
    else if (stream.order_state % 2 == 0) {
        // The type waits in `dscb`, as its value may not come until the next buffer.
        stream.attr_type = static_cast<AttributeType>(byte);
    }
    else {
        apply_field_pair(session, stream.attr_type, byte);
        --stream.pair_count;
    }
    // Tested after each operand, so a count of 0 ends the order at once. The last pair also brings
    // the count to 0 when it is refused, hence the look at the error flag.
    if (stream.pair_count == 0 && !stream.flags.error)
        end_extended_field(session);
}

void order_sa(const buf* buffer, std::uint8_t byte)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    if (stream.order_state == first_operand)
        stream.attr_type = static_cast<AttributeType>(byte);
    if (stream.order_state != second_operand)
        return;

    apply_character_pair(session, stream.attr_type, byte);
    if (stream.flags.error)
        return;
    session->xattr[stream.cba] = stream.sa_attr;
    // Going back to the defaults doesn't switch the flag off, since cells written earlier may
    // still have attributes.
    if (stream.sa_attr != Attributes{})
        session->flags.extended_attributes = true;
    trace(Trace::Stream, "order_sa: buf: %x, attr: %.2x, cba: %d\n", trace_id(buffer), attribute_word(stream.sa_attr),
          stream.cba);
    end_order(session);
}

// There are no operands, so the order's own code is also its last byte and all the work is done in
// state 0.
void order_ic(const buf* buffer, std::uint8_t)
{
    lu* session = buffer->lu;
    trace(Trace::Stream, "order_ic: buf %x, cba: %d\n", trace_id(buffer), session->dscb.cba);
    session->kbcb.cursor = session->dscb.cba;
    end_order(session);
}

// Moves to the cell after the next unprotected field attribute. If the order directly follows a
// character, the rest of the current field is nulled on the way.
void order_pt(const buf* buffer, std::uint8_t)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    // Must be read before `end_order`, which clears it.
    const bool after_data = stream.flags.after_data;
    end_order(session);

    bool nulling = after_data;
    int position = stream.cba;
    for (; position < session->bufsize; ++position) {
        const std::uint8_t cell = session->screen[position];
        if (is_field_attribute(cell) && !is_protected(cell))
            break;
        // Nulling stops at the first attribute; the contents of protected fields are passed over
        // unchanged.
        if (is_field_attribute(cell))
            nulling = false;
        else if (nulling)
            clear_cell(session, position);
    }

    // With 1920 cells, an attribute at 79 puts the address at 80. If none is found, `position` is
    // 1920 and the address, now past the end, goes to 0 below.
    stream.cba = position + 1;
    if (stream.cba >= session->bufsize) {
        // The search does not wrap, but a second Program Tab goes on nulling from the top.
        stream.cba = stream.iba = 0;
        stream.flags.after_data = after_data;
    }
}

void order_ra(const buf* buffer, std::uint8_t byte)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    if (stream.order_state == 0)
        return;
    if (stream.order_state < third_operand) {
        // The first byte yields no position and stores 0 for the time being; the second puts the
        // real address in its place.
        stream.stop_address = take_address(session, byte).value_or(0);
        return;
    }
    // While the character was on its way, the operator may have cleared the screen to its smaller size.
    if (stream.stop_address >= session->bufsize)
        return stream_error(session, Prog::BadAddress);

    // Forces a lookup for the address where the fill begins. The cell made from it serves the
    // whole run, whatever fields the run crosses.
    stream.flags.field_set_unknown = true;
    const std::uint8_t cell = cell_for(session, byte);
    // The stop cell itself isn't written: from 10 to 15, cells 10 to 14 are filled. As the test
    // comes last, a stop address equal to the current one fills the whole buffer.
    do {
        session->screen[stream.cba] = cell;
        session->xattr[stream.cba] = stream.sa_attr;
        advance(session);
    } while (stream.cba != stream.stop_address);
    end_order(session);
}

void order_eua(const buf* buffer, std::uint8_t byte)
{
    lu* session = buffer->lu;
    if (session->dscb.order_state == 0)
        return;
    if (const auto stop = take_address(session, byte)) {
        erase_unprotected(session, session->dscb.cba, *stop);
        session->dscb.cba = *stop;
        end_order(session);
    }
}

// Binds an order to the function that takes its bytes, one a call, with `order_state` as the
// number of the byte.
struct OrderHandler {
    Order order;
    void (*take)(const buf* buffer, std::uint8_t byte);
    const char* traced_as;  ///< None for those that trace their result instead.
};

// A code missing from this table is an unknown order. The two orders that share `order_sfe_mf` are
// told apart there by `dscb.order`.
constexpr std::array<OrderHandler, 9> order_handlers{{
    {Order::SetBufferAddress, order_sba, "order_sba"},
    {Order::StartField, order_sf, "order_sf"},
    {Order::StartFieldExtended, order_sfe_mf, "order_sfe_mf"},
    {Order::ModifyField, order_sfe_mf, "order_sfe_mf"},
    {Order::SetAttribute, order_sa, nullptr},
    {Order::InsertCursor, order_ic, nullptr},
    {Order::ProgramTab, order_pt, "order_pt"},
    {Order::RepeatToAddress, order_ra, "order_ra"},
    {Order::EraseUnprotectedToAddress, order_eua, "order_eua"},
}};

/// Goes on with the order in progress, as far as the buffer reaches.
void continue_order(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    const auto handler = std::find_if(order_handlers.begin(), order_handlers.end(),
                                      [&](const OrderHandler& entry) { return entry.order == stream.order; });
    // No byte has been taken and `order` is still set, so `process_write_data` depends on
    // `more_bytes` turning false after the error to leave its loop.
    if (handler == order_handlers.end())
        return stream_error(session, Prog::UnknownOrder);
    if (handler->traced_as)
        trace(Trace::Stream, "%s:  buf %x\n", handler->traced_as, trace_id(buffer));
    // There must be a field to modify. The test is made again when the order goes on in another
    // buffer, which works because `cba` doesn't move before the last pair is in.
    if (stream.order == Order::ModifyField && !is_field_attribute(session->screen[stream.cba]))
        return stream_error(session, Prog::BadAddress);

    // The state already names the next byte when a buffer runs out. With 11 C1 at the end of one
    // buffer and 50 at the start of the next, the handler goes on in state 2.
    for (; stream.order != Order::None && more_bytes(buffer); ++stream.order_state)
        handler->take(buffer, take_byte(buffer));
}

}  // namespace

void process_write_data(buf* buffer)
{
    trace(Trace::Stream, "process_write_data:  buf %x\n", trace_id(buffer));
    dscb& stream = buffer->lu->dscb;
    stream.iba = stream.cba;
    while (more_bytes(buffer)) {
        if (stream.order != Order::None) {
            continue_order(buffer);
        }
        else if (is_data_character(peek_byte(buffer))) {
            store_character(buffer->lu, take_byte(buffer));
        }
        else {
            // The code is only looked at, not taken, so that the handler receives it as byte 0.
            stream.order = static_cast<Order>(peek_byte(buffer));
            stream.order_state = 0;
        }
    }
}

// Both positions must lie inside the buffer, or the loop would never meet `stop`. `start` may be
// in the middle of a field, so the attribute that governs it is searched for first.
void erase_unprotected(lu* session, int start, int stop)
{
    const int attribute = find_fa(session, start);
    // Without a field attribute the whole screen counts as unprotected.
    bool erasing = attribute == no_position || !is_protected(session->screen[attribute]);
    int position = start;
    do {
        // An attribute decides for the cells after it and is itself never nulled.
        if (is_field_attribute(session->screen[position]))
            erasing = !is_protected(session->screen[position]);
        else if (erasing)
            clear_cell(session, position);
        position = next_position(session, position);
    } while (position != stop);
}
