/*
 * Turns raw values of the data stream into drawing attributes, replacing zeros and out-of-range
 * colours with standard values on the way in. The setters and readers change only the attributes
 * passed to them, and the readers also advance the operand. A reset rebuilds the whole set, then
 * takes the cell sizes from the display.
 */
#include "emulator/graphics/drawing_attributes.h"

#include "emulator/engine/symbols/symbol_sets.h"

namespace {

constexpr int background_color_code = 8;

std::uint8_t or_standard(std::uint8_t value, std::uint8_t standard = 1)
{
    return value != 0 ? value : standard;
}

// The first base set and 0 both mean the font, so they are stored alike, as 0.
std::uint8_t symbol_set(std::uint8_t lcid)
{
    return lcid == first_base_lcid ? 0 : lcid;
}

}  // namespace

std::uint8_t set_byte_attribute(DrawingAttributes& attributes, ByteAttribute attribute, std::uint8_t value)
{
    switch (attribute) {
    case ByteAttribute::Color:
        return attributes.head.color = graphics_color(value);
    case ByteAttribute::Mix:
        return byte_of(attributes.head.mix = Mix{or_standard(value)});
    case ByteAttribute::BackgroundMix:
        return byte_of(attributes.head.background_mix = Mix{or_standard(value)});
    case ByteAttribute::LineType:
        return attributes.head.line_type = or_standard(value, line_type::solid);
    case ByteAttribute::LineWidth:
        return attributes.head.line_width = or_standard(value);
    case ByteAttribute::PatternSet:
        return attributes.pattern_set = symbol_set(value);
    case ByteAttribute::PatternSymbol:
        return attributes.pattern_symbol = or_standard(value, pattern_symbol::solid);
    case ByteAttribute::MarkerSet:
        return attributes.marker_set = symbol_set(value);
    case ByteAttribute::MarkerSymbol:
        // A 0 becomes 1, the cross, so `Default` is never stored from here.
        return byte_of(attributes.marker_symbol = MarkerSymbol{or_standard(value)});
    case ByteAttribute::MarkerPrecision:
        return attributes.marker_precision = or_standard(value);
    case ByteAttribute::CharacterSet:
        return attributes.char_set = symbol_set(value);
    case ByteAttribute::CharacterPrecision:
        return attributes.char_prec = or_standard(value);
    case ByteAttribute::CharacterDirection:
        return attributes.char_dir = or_standard(value);
    }
    // Reached only by a value outside the enumeration.
    return value;
}

// Gives green for whatever is neither in the range nor the background code, 0 included. The range
// is tested on the full value, before it is cut to a byte.
std::uint8_t graphics_color(int value)
{
    if (value >= Blue && value <= White)
        return low_byte(value);
    return value == background_color_code ? Black : Green;
}

double read_angle(Operand& operand)
{
    // Read in a statement of its own: the order in which function arguments are evaluated is
    // unspecified, so two reads in one call could swap x and y.
    const int x = operand.signed_word();
    return direction_of(x, operand.signed_word());
}

void read_marker_cell(DrawingAttributes& attributes, Operand& operand)
{
    attributes.marker_width = operand.word();
    attributes.marker_height = operand.word();
}

void use_standard_cells(DrawingAttributes& attributes, const dcb& display)
{
    attributes.char_width = attributes.marker_width = display.alt_col;
    attributes.char_height = attributes.marker_height = display.alt_row;
}

void reset_attributes(DrawingAttributes& attributes, const dcb& display)
{
    // Members not named here return to their initializers, such as a right angle for the shear.
    // The right side is complete before the assignment, so it still sees the old arc parameters.
    attributes = {
        .head =
            {.color = Green, .line_width = 1, .line_type = line_type::solid, .mix = Mix::Or, .background_mix = Mix::Or},
        .extended_color = Green,
        .arc = attributes.arc,
    };
    // Needed after the assignment, which has left the cells at 0 by 0.
    use_standard_cells(attributes, display);
}
