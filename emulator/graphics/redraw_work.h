// Weighs what a figure costs each redraw of its picture: the pixels it can paint within the graphics area, and the
// calls and points that it takes. The picture's budget is set in the same units, so that no picture it accepts is slow
// to draw, whatever its figures look like.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/engine/types.h"
#include "emulator/graphics/figures.h"

#include <array>
#include <cstdint>

/// In units of about a tenth of a nanosecond of drawing, as measured with the renderers of this terminal.
struct RedrawWeights {
    /// A figure's pen and the call into its renderer, by the index of its kind in `Figure`.
    std::array<std::uint32_t, std::variant_size_v<Figure>> figure;
    std::uint32_t point;         ///< A point of a path or an outline, a marker, a character.
    std::uint32_t report;        ///< A line that each redraw writes to the error stream.
    std::uint32_t stroke_pixel;  ///< Of the length of a stroke within the area, for each pixel of its width.
    std::uint32_t join_pixel;  ///< For each pixel of a stroke's length, or each corner of a line, by its width squared.
    std::uint32_t dash;        ///< Of the length of a dashed stroke, besides.
    std::uint32_t stroke_row;  ///< A row that a wide pen paints.
    std::uint32_t gathered_row;  ///< A row of a stroke that is gathered to be painted once, besides.
    std::uint32_t bezier_pixel;  ///< Of the length of a fillet, whose points are found a pixel at a time, besides.
    std::uint32_t fill_pixel;    ///< Of the box of an area.
    std::uint32_t crossing;      ///< A row that an edge of an area crosses.
    std::uint32_t marker;        ///< A marker of a figure that can show.
    std::uint32_t marker_row;    ///< A row of a marker's symbol.
    std::uint32_t marker_pixel;  ///< Of a marker's symbol.
    std::uint32_t shape_span;    ///< A stretch gathered to find a figure's symbol, once for all its markers.
    std::uint32_t image_pixel;
    std::uint32_t text_pixel;  ///< Of the strip that a string of the font or of symbols covers.
};

constexpr RedrawWeights redraw_weights{
    .figure = {/*string*/ 34'000, /*line*/ 11'000, /*image*/ 14'000, /*arc*/ 28'000, /*fillet*/ 27'000,
               /*markers*/ 17'000, /*area*/ 23'000},
    .point = 400,
    .report = 7'000,
    .stroke_pixel = 28,
    .join_pixel = 15,
    .dash = 60,
    .stroke_row = 100,
    .gathered_row = 200,
    .bezier_pixel = 200,
    .fill_pixel = 8,
    .crossing = 400,
    .marker = 1'000,
    .marker_row = 150,
    .marker_pixel = 12,
    .shape_span = 500,
    .image_pixel = 12,
    .text_pixel = 17,
};

/// What the figure weighs in a picture drawn within `area`. Costs what building the figure did, and for markers the
/// finding of their symbol's rows, once, as a redraw finds them.
std::uint64_t redraw_work(const lu* session, const ObjectHead& head, const Figure& figure, const PixelRect& area);

/// Where figures can paint: the graphics area, and the rest of the session's bitmap.
PixelRect paintable_area(const lu* session);
