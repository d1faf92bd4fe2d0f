// The shapes of the predefined marker symbols.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/codes.h"
#include "emulator/graphics/geometry/points.h"

#include <optional>

/// A symbol has one of these. Rectangles leave out their right and bottom edges.
struct MarkerShape {
    std::vector<PixelPath> strokes{};
    PixelPath filled_polygon{};
    std::optional<PixelRect> filled_square{};
    std::optional<PixelRect> filled_circle{};
    std::optional<PixelRect> circle{};
};

/// A symbol after the last shaped one and before the blank one does not exist, and is drawn as the default one.
constexpr bool is_undefined_symbol(MarkerSymbol symbol)
{
    return symbol > last_shaped_symbol && symbol < MarkerSymbol::Blank;
}

/// The shape fills the middle half of its cell. Empty for a symbol that is not predefined.
MarkerShape marker_shape(MarkerSymbol symbol, PixelPoint corner, int width, int height);
