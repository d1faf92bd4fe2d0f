/*
 * Places strings whose `char_set` is 0 by rewriting their position and size in place.
 * `gr_load_text` picks one of three ways: a default cell and an upright string only move up, while
 * a turned or sheared one takes the bounds of its transformed box. Width and height come in as a
 * cell and may go out as an extent, so a second call on the same string would misread them.
 */
#include "emulator/graphics/geometry/text_placement.h"

#include "emulator/engine/session/trace.h"

#include <cmath>

namespace {

/// In radians.
constexpr double angle_tolerance = 0.001;

/// What is left of a zero after rounding; the flattest real shear gives 1/32768.
constexpr double singular_determinant = 1e-9;

struct Matrix {
    double xx = 1;
    double xy = 0;
    double yx = 0;
    double yy = 1;
};

Matrix operator*(const Matrix& left, const Matrix& right)
{
    return {left.xx * right.xx + left.xy * right.yx, left.xx * right.xy + left.xy * right.yy,
            left.yx * right.xx + left.yy * right.yx, left.yx * right.xy + left.yy * right.yy};
}

bool has_angle(const StringFigure& text)
{
    return text.char_angle >= angle_tolerance;
}

Matrix text_matrix(const StringFigure& text)
{
    const double cosine = std::cos(text.char_angle);
    const double sine = std::sin(text.char_angle);
    const Matrix rotation = has_angle(text) ? Matrix{cosine, -sine, sine, cosine} : Matrix{};
    // A shear of a right angle means upright letters and gives the identity.
    const Matrix shear =
        has_shear(text) ? Matrix{1, std::cos(text.char_shear), 0, std::sin(text.char_shear)} : Matrix{};
    // Applied to a column vector, so the rotation acts first and the shear second.
    const Matrix matrix = shear * rotation;
    // A shear angle near 0 or half a turn flattens the box to a line; the identity then stands in,
    // and the string is placed as if upright.
    if (std::fabs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) >= singular_determinant)
        return matrix;
    diagnostic("%s: gr_load_text: matrix is not invertible\n", program_name);
    return {};
}

/// The least and greatest value of one transformed coordinate over the corners of a box at the origin.
std::pair<int, int> corner_bounds(double per_x, double per_y, int width, int height)
{
    // The 0 is the corner at the origin, so the least value is never above 0 and the greatest
    // never below it.
    return std::minmax({0, static_cast<int>(per_x * width), static_cast<int>(per_y * height),
                        static_cast<int>(per_x * width + per_y * height)});
}

void place_transformed(StringFigure& text)
{
    const Matrix matrix = text_matrix(text);
    const auto [min_x, max_x] = corner_bounds(matrix.xx, matrix.xy, text.width, text.height);
    const auto [min_y, max_y] = corner_bounds(matrix.yx, matrix.yy, text.width, text.height);
    // A 40 by 10 box turned by a quarter spans x from -10 to 0 and y from 0 to 40, so it becomes
    // 11 by 41.
    text.width = max_x - min_x + 1;
    text.height = max_y - min_y + 1;
    text.position.x += min_x;
    // The matrix has y growing upwards and the bitmap downwards, so the highest corner gives the
    // top edge.
    text.position.y -= max_y;
}

}  // namespace

bool has_shear(const StringFigure& text)
{
    return std::fabs(text.char_shear - right_angle) >= angle_tolerance;
}

void gr_load_text(const dcb& display, StringFigure& text)
{
    if (text.char_set != 0)
        return;
    const int cell_width = text.width != 0 ? text.width : display.alt_col;
    const int cell_height = text.height != 0 ? text.height : display.alt_row;
    // A size of 0 has already become the default, so it and an explicit default size both end
    // here, before angle and shear are looked at.
    if (cell_width == display.alt_col && cell_height == display.alt_row) {
        text.position.y -= display.ascent + display.descent;
        return;
    }
    text.width = static_cast<int>(text.characters.size()) * cell_width;
    text.height = cell_height;
    if (has_angle(text) || has_shear(text))
        place_transformed(text);
    else
        text.position.y -= cell_height;
}
