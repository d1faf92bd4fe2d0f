// What the bytes and words of the presentation space mean: display codes, field attributes and extended attributes.
#pragma once

#include <cstdint>

/// Characters of the internal display code that have a role of their own.
namespace display_code {
constexpr std::uint8_t null = 0x00;
constexpr std::uint8_t new_line = 0x03;
constexpr std::uint8_t greater_than = 0x08;
constexpr std::uint8_t blank = 0x10;
constexpr std::uint8_t question_mark = 0x18;
constexpr std::uint8_t digit_0 = 0x20;
constexpr std::uint8_t digit_9 = 0x29;
constexpr std::uint8_t ampersand = 0x30;
constexpr std::uint8_t minus = 0x31;
constexpr std::uint8_t period = 0x32;
constexpr std::uint8_t comma = 0x33;
constexpr std::uint8_t field_mark = 0x9E;
constexpr std::uint8_t duplicate = 0x9F;
}  // namespace display_code

/// The bits of a cell that starts a field.
namespace field_bit {
constexpr std::uint8_t marker = 0xC0;
constexpr std::uint8_t protect = 0x20;
constexpr std::uint8_t numeric = 0x10;
constexpr std::uint8_t intensified = 0x08;
constexpr std::uint8_t detectable = 0x04;
constexpr std::uint8_t modified = 0x01;
constexpr std::uint8_t autoskip = protect | numeric;
constexpr std::uint8_t nondisplay = intensified | detectable;
}  // namespace field_bit

// clang-format off
constexpr bool is_field_attribute(std::uint8_t cell) { return cell >= field_bit::marker; }
constexpr bool is_protected(std::uint8_t attribute) { return (attribute & field_bit::protect) != 0; }
constexpr bool is_numeric(std::uint8_t attribute) { return (attribute & field_bit::numeric) != 0; }
constexpr bool is_modified(std::uint8_t attribute) { return (attribute & field_bit::modified) != 0; }
constexpr bool is_autoskip(std::uint8_t attribute) { return (attribute & field_bit::autoskip) == field_bit::autoskip; }
constexpr bool is_nondisplay(std::uint8_t attribute) { return (~attribute & field_bit::nondisplay) == 0; }
// clang-format on

enum class Highlighting : std::uint8_t { Default, Blink, Reverse, Underscore };

/// A cell's extended attributes. Where one is 0, that of the cell's field is in effect.
struct Attributes {
    std::uint8_t character_set = 0;  ///< 0 for the base set, else the slot (2-7) of a loaded symbol set.
    std::uint8_t color = 0;          ///< A `ColorNumber`.
    Highlighting highlighting = Highlighting::Default;
    bool transparency = false;

    bool operator==(const Attributes&) const = default;
};

/// A cell's attributes with its field's filled in where it has none of its own.
constexpr Attributes inherit(Attributes cell, Attributes field)
{
    if (cell.character_set == 0)
        cell.character_set = field.character_set;
    if (cell.color == 0)
        cell.color = field.color;
    if (cell.highlighting == Highlighting::Default)
        cell.highlighting = field.highlighting;
    cell.transparency = cell.transparency || field.transparency;
    return cell;
}

/// A cell of a loaded symbol set holds its code point less this.
constexpr std::uint8_t first_symbol_code_point = 0x40;

/// The cell for a code point of a loaded set. One below the set is a null, or it would pass for a field attribute.
constexpr std::uint8_t symbol_cell(std::uint8_t code_point)
{
    return code_point < first_symbol_code_point ? display_code::null : code_point - first_symbol_code_point;
}
