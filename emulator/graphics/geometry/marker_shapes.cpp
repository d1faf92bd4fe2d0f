/*
 * Lays out a marker symbol in a cell as strokes, a filled polygon, a filled square or a circle's
 * box, and leaves the drawing to the caller. The guide lines and boxes are worked out for every
 * symbol first, and the switch then picks the ones it needs.
 */
#include "emulator/graphics/geometry/marker_shapes.h"

MarkerShape marker_shape(MarkerSymbol symbol, PixelPoint corner, int width, int height)
{
    // The symbol takes the middle half of the cell: a width of 10 at corner 0 gives left 2, middle
    // 5 and right 8.
    const int left = corner.x + width / 4;
    const int middle_x = corner.x + width / 2;
    const int right = corner.x + width - width / 4;
    const int top = corner.y + height / 4;
    const int middle_y = corner.y + height / 2;
    const int bottom = corner.y + height - height / 4;

    const PixelPath falling{{left, top}, {right, bottom}};
    const PixelPath upright{{middle_x, top}, {middle_x, bottom}};
    const PixelPath level{{left, middle_y}, {right, middle_y}};
    const PixelPath backward{{right, top}, {left, bottom}};
    const PixelPath diamond{{middle_x, top}, {right, middle_y}, {middle_x, bottom}, {left, middle_y}, {middle_x, top}};

    // Measured from `left`, so it can fall short of `right`: 7 rather than 8 for that width of 10.
    const int square_right = left + width / 2;
    const int square_bottom = top + height / 2;
    // The smaller side decides, which keeps the box square in an oblong cell.
    const int diameter = std::min(width, height) / 2;
    const PixelPoint circle_corner{middle_x - diameter / 2, middle_y - diameter / 2};
    const PixelRect circle{circle_corner.x, circle_corner.y, circle_corner.x + diameter, circle_corner.y + diameter};

    switch (symbol) {
    case MarkerSymbol::Default:
    case MarkerSymbol::Cross:
        return {.strokes = {falling, {{left, bottom}, {right, top}}}};
    case MarkerSymbol::Plus:
        return {.strokes = {upright, level}};
    case MarkerSymbol::Diamond:
        return {.strokes = {diamond}};
    case MarkerSymbol::Square:
        return {
            .strokes = {
                {{left, top}, {left, square_bottom}, {square_right, square_bottom}, {square_right, top}, {left, top}}}};
    case MarkerSymbol::SixPointStar:
        return {.strokes = {falling, upright, backward}};
    case MarkerSymbol::EightPointStar:
        return {.strokes = {falling, upright, backward, level}};
    case MarkerSymbol::FilledDiamond:
        return {.filled_polygon = diamond};
    case MarkerSymbol::FilledSquare:
        // A rectangle leaves out its right and bottom edges, so one more takes in the outline's
        // last column and row.
        return {.filled_square = PixelRect{left, top, square_right + 1, square_bottom + 1}};
    case MarkerSymbol::Dot:
        return {.filled_circle = circle};
    case MarkerSymbol::Circle:
        return {.circle = circle};
    // Blank gives a shape with nothing set, as does a value outside the list.
    case MarkerSymbol::Blank:
        break;
    }
    return {};
}
