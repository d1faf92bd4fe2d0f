// Counts what the painters do for a picture instead of doing it: the same painters run on a plane that holds no pixels
// and carries a meter, and tell it each step that costs time. A picture's budget is set in what the meter adds up, so
// a figure weighs what its painter does for it, and a change to a painter changes its weight with it.
#pragma once

#include "emulator/engine/display/pixel_plane.h"
#include "emulator/graphics/figures.h"

#include <array>
#include <cstdint>
#include <limits>

/// The steps that the painters take, each of which costs about the same time wherever it is taken.
struct PaintCounts {
    /// The calls of a figure's painter, with its pen and what it sets up, by the index of its kind in `Figure`.
    std::array<std::uint64_t, std::variant_size_v<Figure>> figures{};
    std::uint64_t points = 0;         ///< Of a line, an outline, the corners of markers, characters.
    std::uint64_t arcs = 0;           ///< Ellipses followed round to find what of them can be seen.
    std::uint64_t arc_points = 0;     ///< Found along an ellipse.
    std::uint64_t curves = 0;         ///< Of a fillet that reach the bitmap, each set up and followed.
    std::uint64_t fillet_points = 0;  ///< Found along the curves of a fillet.
    std::uint64_t markers = 0;        ///< Painted, each moved to its cell and clipped to what of it shows.
    std::uint64_t steps = 0;          ///< Pixels visited one by one, along a thin line.
    std::uint64_t dash_steps = 0;     ///< Pixels walked along a thin dashed line, lit or not.
    std::uint64_t pen_runs = 0;       ///< Of a line, that a wide or dashed pen is set up to walk.
    std::uint64_t pen_rows = 0;       ///< Found across a wide pen's band, its round ends and joins.
    std::uint64_t stretches = 0;      ///< Of a row, painted.
    std::uint64_t filled = 0;         ///< Pixels of stretches that take one colour whatever was there.
    std::uint64_t mixed = 0;          ///< Pixels of stretches that are mixed with what is there.
    std::uint64_t patterned = 0;      ///< Pixels of stretches that take a pattern's colours.
    std::uint64_t pattern_mixed = 0;  ///< Pixels of stretches that mix a pattern's colours with what is there.
    std::uint64_t images = 0;         ///< Painted, each with its colours worked out first.
    std::uint64_t image_bits = 0;     ///< Pixels taken from an image's bits.
    std::uint64_t cleared = 0;        ///< Pixels of an opaque image beyond the rows that the host sent, made black.
    std::uint64_t gathered = 0;       ///< Stretches gathered and sorted so that each pixel is painted once.
    std::uint64_t angles = 0;         ///< Pixels of a dashed circle, each lit by the pattern at its angle.
    std::uint64_t fills = 0;          ///< Of areas that reach the bitmap, each with its edges sorted and followed.
    std::uint64_t crossings = 0;      ///< Of a row by an edge of an area.
    std::uint64_t pieces = 0;         ///< Images, markers and the parts of their covers, weighed against later covers.
    std::uint64_t reports = 0;        ///< Lines written to the error stream.
    std::uint64_t text = 0;           ///< Pixels of the strips that the device draws strings in.

    bool operator==(const PaintCounts&) const = default;
};

/// Every step but the figures' calls, in the order of their declaration. The check after it holds the list to the
/// fields, so that a step added to one is not left out of the sum.
constexpr std::array paint_steps{
    &PaintCounts::points,        &PaintCounts::arcs,      &PaintCounts::arc_points,    &PaintCounts::curves,
    &PaintCounts::fillet_points, &PaintCounts::markers,   &PaintCounts::steps,         &PaintCounts::dash_steps,
    &PaintCounts::pen_runs,      &PaintCounts::pen_rows,  &PaintCounts::stretches,     &PaintCounts::filled,
    &PaintCounts::mixed,         &PaintCounts::patterned, &PaintCounts::pattern_mixed, &PaintCounts::images,
    &PaintCounts::image_bits,    &PaintCounts::cleared,   &PaintCounts::gathered,      &PaintCounts::angles,
    &PaintCounts::fills,         &PaintCounts::crossings, &PaintCounts::pieces,        &PaintCounts::reports,
    &PaintCounts::text,
};
static_assert(sizeof(PaintCounts) == sizeof(std::uint64_t) * (std::variant_size_v<Figure> + paint_steps.size()));

/// What each step costs, in hundredths of a nanosecond, as measured with the painters of this terminal under the
/// program's own compiler.
constexpr PaintCounts paint_costs{
    .figures = {/*string*/ 110'000, /*line*/ 600, /*image*/ 1'000, /*arc*/ 3'000, /*fillet*/ 5'600, /*markers*/ 38'000,
                /*area*/ 1'000},
    .points = 400,
    .arcs = 7'000,
    .arc_points = 11'000,
    .curves = 20'000,
    .fillet_points = 1'000,
    .markers = 5'000,
    .steps = 200,
    .dash_steps = 200,
    .pen_runs = 18'500,
    .pen_rows = 1'800,
    .stretches = 600,
    .filled = 30,
    .mixed = 50,
    .patterned = 30,
    .pattern_mixed = 50,
    .images = 11'000,
    .image_bits = 20,
    .cleared = 4,
    .gathered = 2'000,
    .angles = 5'300,
    .fills = 40'000,
    .crossings = 1'000,
    .pieces = 1'500,
    .reports = 28'000,
    .text = 60,
};

/// The time that so many steps take, in the units of `paint_costs`.
std::uint64_t work_of(const PaintCounts& counts);

struct PaintMeter {
    PaintCounts counts;
    /// Beyond this the painters may stop counting: the figure or picture is too dear whatever else it would cost.
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();

    std::uint64_t work() const { return work_of(counts); }
    bool exhausted() const { return work() > limit; }
};

/// A plane of that size that only counts.
inline PixelPlane counting_plane(PaintMeter& meter, int width, int height)
{
    return {nullptr, width, height, &meter};
}

/// Whether a painter is to stop, as it may on a counting plane once its meter has passed its limit.
inline bool gives_up(const PixelPlane& plane)
{
    return plane.meter && plane.meter->exhausted();
}
