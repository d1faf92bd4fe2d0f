// The attributes with which new figures are made. Drawing orders and the Set Defaults instruction set them by the same
// rules.
#pragma once

#include "emulator/engine/display/dcb.h"
#include "emulator/engine/session/profile.h"
#include "emulator/graphics/figures.h"
#include "emulator/graphics/operand.h"

/// The transform that turns the unit circle into the ellipse of an arc.
struct ArcParameters {
    int p = 1;
    int q = 1;
    int r = 0;
    int s = 0;

    bool operator==(const ArcParameters&) const = default;
};

/// As they are when a session opens. The extended colour, the precisions, the direction and the marker set are kept,
/// but change nothing that is drawn.
struct DrawingAttributes {
    ObjectHead head{.color = White, .line_type = line_type::solid};
    std::uint8_t extended_color = White;

    double char_angle = 0;
    double char_shear = right_angle;
    double char_width = 0;
    double char_height = 0;
    std::uint8_t char_set = 0;
    std::uint8_t char_prec = 0;
    std::uint8_t char_dir = 0;

    int marker_width = 0;
    int marker_height = 0;
    std::uint8_t marker_set = 0;
    std::uint8_t marker_precision = 0;
    MarkerSymbol marker_symbol = MarkerSymbol::Default;

    std::uint8_t pattern_set = 0;
    std::uint8_t pattern_symbol = pattern_symbol::solid;

    ArcParameters arc;

    bool operator==(const DrawingAttributes&) const = default;
};

/// The attributes whose value is one byte.
enum class ByteAttribute : std::uint8_t {
    Color,
    Mix,
    BackgroundMix,
    LineType,
    LineWidth,
    PatternSet,
    PatternSymbol,
    MarkerSet,
    MarkerSymbol,
    MarkerPrecision,
    CharacterSet,
    CharacterPrecision,
    CharacterDirection,
};

/// 0 selects the standard value of each. Gives the value that is now in effect.
std::uint8_t set_byte_attribute(DrawingAttributes& attributes, ByteAttribute attribute, std::uint8_t value);

/// The `ColorNumber` for a colour of the graphics data stream.
std::uint8_t graphics_color(int value);

/// An angle comes as a vector that points its way.
double read_angle(Operand& operand);

void read_marker_cell(DrawingAttributes& attributes, Operand& operand);

/// Gives characters and markers the cell of the alternate screen.
void use_standard_cells(DrawingAttributes& attributes, const dcb& display);

/// What an erase leaves. The arc parameters stay.
void reset_attributes(DrawingAttributes& attributes, const dcb& display);
