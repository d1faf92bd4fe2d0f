/*
 * Decodes the operand of a Set Defaults instruction into the session's drawing attributes. A table
 * gives, for each group and mask bit, the size of the value and the function that stores it. The
 * walk over that table feeds these functions either from the operand or from a small buffer made
 * up to hold the standard value, so both ways share one decoding. Afterwards the bytes called for
 * are compared with the operand's length; a difference refuses the instruction, but what has been
 * set by then stays set.
 */
#include "emulator/graphics/defaults.h"

#include "emulator/engine/session/trace.h"
#include "emulator/graphics/body_reader.h"

namespace {

enum class Group : std::uint8_t { Drawing, Line, Character, Marker, Pattern, Arc = 11 };

/// What stands for an attribute's standard value in the data stream. For a vector, 1 is (0, 1).
enum class Standard : std::uint8_t { Zero, One, AlternateCell };

// The group, the mask, a byte that is skipped, and the flags.
constexpr std::size_t head_size = 4;
constexpr std::uint8_t values_follow_bit = 0x80;

template <ByteAttribute attribute>
void read_byte(DrawingAttributes& attributes, Operand& value)
{
    set_byte_attribute(attributes, attribute, value.byte());
}

// The member is a template argument so that each angle gets a plain function of the type that the
// table stores.
template <double DrawingAttributes::*angle>
void read_direction(DrawingAttributes& attributes, Operand& value)
{
    attributes.*angle = read_angle(value);
}

template <int ArcParameters::*parameter>
void read_arc(DrawingAttributes& attributes, Operand& value)
{
    attributes.arc.*parameter = value.signed_word();
}

void read_color(DrawingAttributes& attributes, Operand& value)
{
    // The whole word is judged, so one with a high byte set is not mistaken for the colour in its
    // low byte.
    attributes.head.color = graphics_color(value.word());
}

void read_character_cell(DrawingAttributes& attributes, Operand& value)
{
    attributes.char_width = value.word();
    attributes.char_height = value.word();
}

// `read` has to consume exactly `size` bytes, because the next chosen entry reads on from where
// this one stopped.
struct Default {
    Group group;
    std::uint8_t mask_bit;
    std::size_t size;
    void (*read)(DrawingAttributes& attributes, Operand& value);
    Standard standard = Standard::Zero;
};

/// In the order in which the values follow each other.
constexpr Default defaults[] = {
    {Group::Drawing, 0x80, word_size, read_color},
    {Group::Drawing, 0x20, 1, read_byte<ByteAttribute::Mix>},
    {Group::Drawing, 0x10, 1, read_byte<ByteAttribute::BackgroundMix>},
    {Group::Line, 0x80, 1, read_byte<ByteAttribute::LineType>},
    {Group::Line, 0x40, 1, read_byte<ByteAttribute::LineWidth>},
    {Group::Character, 0x80, point_size, read_direction<&DrawingAttributes::char_angle>},
    {Group::Character, 0x40, point_size, read_character_cell, Standard::AlternateCell},
    {Group::Character, 0x20, 1, read_byte<ByteAttribute::CharacterDirection>},
    {Group::Character, 0x10, 1, read_byte<ByteAttribute::CharacterPrecision>},
    {Group::Character, 0x08, 1, read_byte<ByteAttribute::CharacterSet>},
    {Group::Character, 0x04, point_size, read_direction<&DrawingAttributes::char_shear>, Standard::One},
    {Group::Marker, 0x40, point_size, read_marker_cell, Standard::AlternateCell},
    {Group::Marker, 0x10, 1, read_byte<ByteAttribute::MarkerPrecision>},
    {Group::Marker, 0x08, 1, read_byte<ByteAttribute::MarkerSet>},
    {Group::Marker, 0x01, 1, read_byte<ByteAttribute::MarkerSymbol>},
    {Group::Pattern, 0x08, 1, read_byte<ByteAttribute::PatternSet>},
    {Group::Pattern, 0x01, 1, read_byte<ByteAttribute::PatternSymbol>},
    {Group::Arc, 0x80, word_size, read_arc<&ArcParameters::p>, Standard::One},
    {Group::Arc, 0x40, word_size, read_arc<&ArcParameters::q>, Standard::One},
    {Group::Arc, 0x20, word_size, read_arc<&ArcParameters::r>},
    {Group::Arc, 0x10, word_size, read_arc<&ArcParameters::s>},
};

// Zeros are enough for the one-byte attributes: `set_byte_attribute` turns a 0 into the standard
// value, such as 7 for the line type.
void set_standard(lu* session, const Default& entry)
{
    const dcb& display = session->dcb;
    std::array<std::uint8_t, point_size> bytes{};
    // Words come high byte first, so the last byte is the low one: a size of 2 gives the word 1, a
    // size of 4 the point (0, 1).
    if (entry.standard == Standard::One)
        bytes[entry.size - 1] = 1;
    else if (entry.standard == Standard::AlternateCell)
        bytes = {high_byte(display.alt_col), low_byte(display.alt_col), high_byte(display.alt_row),
                 low_byte(display.alt_row)};
    Operand value{bytes};
    entry.read(session->grcb.attributes, value);
}

/// Gives the number of value bytes that the choice calls for. An attribute whose value is cut off stays as it is.
std::size_t set_chosen(lu* session, Group group, Operand& operand)
{
    // The caller has taken the group byte and checked that the other three bytes of the head are
    // there.
    const std::uint8_t mask = operand.byte();
    operand.skip(1);
    const bool values_follow = operand.byte() & values_follow_bit;
    const std::size_t available = operand.rest().size();
    std::size_t used = 0;
    for (const Default& entry : defaults) {
        if (entry.group != group || (mask & entry.mask_bit) == 0)
            continue;
        // Added before the check, and for missing values too, so that after one cut-off value no
        // later one is read out of step. For the line group with mask 0xC0 and a single value
        // byte, the type is read, the width is not, and the 2 returned exposes the shortage.
        used += values_follow ? entry.size : 0;
        if (!values_follow)
            set_standard(session, entry);
        else if (used <= available)
            entry.read(session->grcb.attributes, operand);
    }
    return used;
}

}  // namespace

void gr_set_defaults(lu* session, Operand operand)
{
    const std::size_t length = operand.rest().size();
    const Group group{operand.byte()};
    // An unknown group is only traced; the instruction is not refused.
    if (std::ranges::find(defaults, group, &Default::group) == std::end(defaults))
        return trace(Trace::GraphicsDefaults, "%s: invalid 'Set' variable: 0x%.2x, ignored\n", __func__,
                     byte_of(group));

    // An operand shorter than its head counts as 4 bytes used, which can't match, so it is refused
    // with nothing set. Two line values need 4 + 2 = 6 bytes.
    const std::size_t used = head_size + (length >= head_size ? set_chosen(session, group, operand) : 0);
    if (used != length) {
        trace(Trace::GraphicsErrors, "%s: bytes used: %d, length: %d\n", __func__, static_cast<int>(used),
              static_cast<int>(length));
        gr_refuse_order(session);
    }
}
