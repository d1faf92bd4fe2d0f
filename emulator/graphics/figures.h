// The objects of which a picture consists. They are plain values, so each has exactly one owner.
#pragma once

#include "emulator/graphics/codes.h"
#include "emulator/graphics/geometry/points.h"

#include <optional>
#include <string>
#include <variant>

struct StringFigure {
    std::string characters;     ///< Font codes, or the code points of a symbol set.
    std::uint8_t char_set = 0;  ///< The LCID of that set; 0 for the font.
    PixelPoint position;
    int width = 0;
    int height = 0;
    double char_angle = 0;
    double char_shear = right_angle;

    bool operator==(const StringFigure&) const = default;
};

struct LineFigure {
    PixelPath points;

    bool operator==(const LineFigure&) const = default;
};

/// Holds only what the host has sent, so that a few bytes can't claim much memory; what is missing is clear.
struct ImageFigure {
    PixelPoint position;  ///< The top left corner.
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> rows{};  ///< From the top, one bit for each pixel.

    bool operator==(const ImageFigure&) const = default;
};

/// The rotation of an arc is kept in 64ths of a degree.
constexpr int arc_units_per_turn = 360 * 64;

/// A full ellipse.
struct ArcFigure {
    PixelPoint centre;
    int major_radius = 0;
    int minor_radius = 0;
    int rotation = 0;

    bool operator==(const ArcFigure&) const = default;
};

struct FilletFigure {
    PixelPath points;

    bool operator==(const FilletFigure&) const = default;
};

struct MarkerFigure {
    std::vector<PixelPoint> corners;  ///< The top left corner of each cell.
    int width = 0;
    int height = 0;
    MarkerSymbol symbol = MarkerSymbol::Default;

    bool operator==(const MarkerFigure&) const = default;
};

struct AreaFigure {
    std::optional<std::uint8_t> pattern;  ///< A built-in one.
    PixelPath outline{};                  ///< The points of its lines.
    std::vector<int> curve_types{};       ///< Arcs and fillets add nothing to the outline, and are only reported.

    bool operator==(const AreaFigure&) const = default;
};

/// Diagnostics show a figure's index as its type.
using Figure = std::variant<StringFigure, LineFigure, ImageFigure, ArcFigure, FilletFigure, MarkerFigure, AreaFigure>;

/// The attributes that every object takes when it is made.
struct ObjectHead {
    std::uint8_t color = 0;  ///< A `ColorNumber`.
    std::uint8_t line_width = 0;
    std::uint8_t line_type = 0;
    Mix mix{};
    Mix background_mix{};

    bool operator==(const ObjectHead&) const = default;
};

/// Whether the background of markers and images lets what is there show.
constexpr bool has_clear_background(const ObjectHead& head)
{
    return head.background_mix == Mix::Underpaint || head.background_mix == Mix::LeaveAlone;
}

struct DisplayObject {
    ObjectHead head;
    Figure figure;
    std::uint64_t work = 0;  ///< What it weighs in the picture's budget, as last weighed.

    bool operator==(const DisplayObject&) const = default;
};
