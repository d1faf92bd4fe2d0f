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
    std::uint64_t points = 0;          ///< Of a line or an outline, each a stretch of it set up to be walked.
    std::uint64_t edges = 0;           ///< Of an area's outline, each set up to be followed down the rows.
    std::uint64_t corners = 0;         ///< Of a figure's markers, each placed, painted or not.
    std::uint64_t arcs = 0;            ///< Ellipses followed round to find what of them can be seen.
    std::uint64_t arc_points = 0;      ///< Found along an ellipse.
    std::uint64_t curves = 0;          ///< Of a fillet that reach the bitmap, each set up and followed.
    std::uint64_t fillet_points = 0;   ///< Found along the curves of a fillet.
    std::uint64_t curve_tests = 0;     ///< Stretches of an ellipse or a curve tested for whether they reach the bitmap.
    std::uint64_t markers = 0;         ///< Painted, each moved to its cell and clipped to what of it shows.
    std::uint64_t parts = 0;           ///< Of a marker figure's symbol: its strokes, fills and outlines, each set up.
    std::uint64_t clips = 0;           ///< Parts of what of an opaque marker shows, each looked up among its rows.
    std::uint64_t round_rows = 0;      ///< Of a symbol's disc or ring, each worked out across.
    std::uint64_t steps = 0;           ///< Pixels visited one by one, along a thin line.
    std::uint64_t dash_steps = 0;      ///< Pixels walked along a thin dashed line, lit or not.
    std::uint64_t pen_runs = 0;        ///< Of a line, that a wide or dashed pen is set up to walk.
    std::uint64_t pen_segments = 0;    ///< Segments, joins and dashes of a wide or dashed line, each set up.
    std::uint64_t pen_rows = 0;        ///< Worked out across the band of a wide or dashed pen's segment.
    std::uint64_t pen_round_rows = 0;  ///< Worked out across a wide pen's round end or join.
    std::uint64_t stretches = 0;       ///< Of a row, painted.
    std::uint64_t filled = 0;          ///< Blocks of eight pixels that take one colour whatever was there.
    std::uint64_t mixed = 0;           ///< Blocks of eight pixels that are mixed with what is there.
    std::uint64_t patterned = 0;       ///< Blocks of eight pixels that take a pattern's colours.
    std::uint64_t pattern_mixed = 0;   ///< Blocks of eight pixels that mix a pattern's colours with what is there.
    std::uint64_t lone_pixels = 0;     ///< Of stretches, painted one by one where no whole block of eight is left.
    std::uint64_t images = 0;          ///< Painted, each with its colours worked out first.
    std::uint64_t image_bits = 0;      ///< Pixels taken from an image's bits.
    std::uint64_t cleared = 0;         ///< Pixels of an opaque image beyond the rows that the host sent, made black.
    std::uint64_t gathered = 0;        ///< Stretches gathered to be merged so that each pixel is painted once.
    std::uint64_t unions = 0;  ///< Sets of gathered stretches put in order and merged, each in memory of its own.
    std::uint64_t gathered_keys = 0;  ///< Columns and rows from the first to the last of a set of gathered stretches.
    std::uint64_t merged = 0;         ///< Stretches that a set of gathered ones merges into, each taken in turn.
    std::uint64_t angles = 0;         ///< Pixels of a dashed circle, each lit by the pattern at its angle.
    std::uint64_t fills = 0;          ///< Of areas that reach the bitmap, each with its edges sorted and followed.
    std::uint64_t crossings = 0;      ///< Of a row by an edge of an area.
    std::uint64_t crossings_sorted = 0;  ///< Steps of sorting a row's crossings, of which a row with many takes more.
    std::uint64_t pieces = 0;  ///< Images, markers and the parts of their covers, weighed against later covers.
    std::uint64_t covers_compared = 0;  ///< A piece or a part of it compared with a later cover.
    std::uint64_t reports = 0;          ///< Lines written to the error stream.
    std::uint64_t characters = 0;       ///< Of strings, each looked up and placed.
    std::uint64_t text = 0;             ///< Pixels of the strips that the device draws strings in.

    bool operator==(const PaintCounts&) const = default;
};

/// Every step but the figures' calls, in the order of their declaration. The check after it holds the list to the
/// fields, so that a step added to one is not left out of the sum.
constexpr std::array paint_steps{
    &PaintCounts::points,
    &PaintCounts::edges,
    &PaintCounts::corners,
    &PaintCounts::arcs,
    &PaintCounts::arc_points,
    &PaintCounts::curves,
    &PaintCounts::fillet_points,
    &PaintCounts::curve_tests,
    &PaintCounts::markers,
    &PaintCounts::parts,
    &PaintCounts::clips,
    &PaintCounts::round_rows,
    &PaintCounts::steps,
    &PaintCounts::dash_steps,
    &PaintCounts::pen_runs,
    &PaintCounts::pen_segments,
    &PaintCounts::pen_rows,
    &PaintCounts::pen_round_rows,
    &PaintCounts::stretches,
    &PaintCounts::filled,
    &PaintCounts::mixed,
    &PaintCounts::patterned,
    &PaintCounts::pattern_mixed,
    &PaintCounts::lone_pixels,
    &PaintCounts::images,
    &PaintCounts::image_bits,
    &PaintCounts::cleared,
    &PaintCounts::gathered,
    &PaintCounts::unions,
    &PaintCounts::gathered_keys,
    &PaintCounts::merged,
    &PaintCounts::angles,
    &PaintCounts::fills,
    &PaintCounts::crossings,
    &PaintCounts::crossings_sorted,
    &PaintCounts::pieces,
    &PaintCounts::covers_compared,
    &PaintCounts::reports,
    &PaintCounts::characters,
    &PaintCounts::text,
};
static_assert(sizeof(PaintCounts) == sizeof(std::uint64_t) * (std::variant_size_v<Figure> + paint_steps.size()));

/// What each step costs, in hundredths of a nanosecond, as measured with the painters of this terminal under the
/// program's own compiler.
constexpr PaintCounts paint_costs{
    .figures = {/*string*/ 143'000, /*line*/ 690, /*image*/ 1'300, /*arc*/ 2'600, /*fillet*/ 8'000, /*markers*/ 33'000,
                /*area*/ 490},
    .points = 1'500,
    .edges = 380,
    .corners = 99,
    .arcs = 9'900,
    .arc_points = 14'000,
    .curves = 22'000,
    .fillet_points = 99,
    .curve_tests = 3'100,
    .markers = 99,
    .parts = 14'000,
    .clips = 3'800,
    .round_rows = 1'500,
    .steps = 340,
    .dash_steps = 290,
    .pen_runs = 4'200,
    .pen_segments = 7'000,
    .pen_rows = 840,
    .pen_round_rows = 620,
    .stretches = 520,
    .filled = 58,
    .mixed = 70,
    .patterned = 20,
    .pattern_mixed = 62,
    .lone_pixels = 110,
    .images = 9'100,
    .image_bits = 33,
    .cleared = 5,
    .gathered = 970,
    .unions = 33'000,
    .gathered_keys = 49,
    .merged = 410,
    .angles = 7'600,
    .fills = 38'000,
    .crossings = 930,
    .crossings_sorted = 14,
    .pieces = 99,
    .covers_compared = 94,
    .reports = 36'000,
    .characters = 520,
    .text = 78,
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
