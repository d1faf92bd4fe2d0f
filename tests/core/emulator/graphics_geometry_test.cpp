#include "emulator/engine/display/colors.h"
#include "emulator/graphics/geometry/area_fill.h"
#include "emulator/graphics/geometry/clipping.h"
#include "emulator/graphics/geometry/curves.h"
#include "emulator/graphics/geometry/discs.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/geometry/strokes.h"
#include "emulator/graphics/geometry/text_placement.h"
#include "emulator/graphics/rendering/figure_painting.h"
#include "emulator/graphics/rendering/images.h"
#include "emulator/graphics/rendering/marker_painting.h"
#include "emulator/graphics/rendering/raster.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>

namespace {

/// A screen, and a box from which no curve strays.
constexpr PixelRect screen{0, 0, 720, 560};
constexpr PixelRect everywhere{-(1 << 26), -(1 << 26), 1 << 26, 1 << 26};

/// The one run of a curve that is not cut.
PixelPath whole(const std::vector<PixelPath>& runs)
{
    EXPECT_EQ(runs.size(), 1U);
    return runs.empty() ? PixelPath{} : runs.front();
}

TEST(Curves, AFilletRunsThroughTheMidpointsOfItsInnerLegs)
{
    EXPECT_TRUE(fillet_pieces({{{0, 0}, {9, 9}}}, everywhere).empty());

    const auto pieces = fillet_pieces({{{0, 0}, {40, 0}, {40, 41}, {80, 41}}}, everywhere);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0].front(), (PixelPoint{0, 0}));
    EXPECT_EQ(pieces[0].back(), (PixelPoint{40, 20}));
    EXPECT_EQ(pieces[1].front(), (PixelPoint{40, 20}));
    EXPECT_EQ(pieces[1].back(), (PixelPoint{80, 41}));
    EXPECT_EQ(std::ranges::count(pieces[0], PixelPoint{30, 5}), 1) << "halfway along";
}

TEST(Curves, ABezierCurveIsLevelWhereItShouldBe)
{
    EXPECT_TRUE(bezier_points({0, 0}, {1, 0}, {1, 0}, everywhere).empty());
    for (const PixelPoint point : whole(bezier_points({0, 100}, {33, 100}, {97, 100}, everywhere)))
        ASSERT_EQ(point.y, 100);
}

TEST(Curves, AnArcIsAClosedEllipseTurnedAgainstTheClock)
{
    EXPECT_TRUE(arc_points({{0, 0}, 10, 0, 0}, everywhere).empty());

    const PixelPath circle = whole(arc_points({{50, 60}, 10, 10, 0}, everywhere));
    EXPECT_EQ(circle.front(), (PixelPoint{60, 60}));
    EXPECT_EQ(circle.back(), circle.front());
    EXPECT_EQ(circle.size(), 11U);
    for (const PixelPoint point : circle)
        EXPECT_NEAR(std::hypot(point.x - 50, point.y - 60), 10, 1.6);

    const PixelPath upright = whole(arc_points({{0, 0}, 100, 20, 90 * 64}, everywhere));
    EXPECT_EQ(upright.front(), (PixelPoint{0, -100}));
    EXPECT_LT(upright[1].x, 0);
    EXPECT_EQ(std::ranges::max(upright, {}, &PixelPoint::x).x, 20);
}

std::vector<PixelPath> seen_in(const std::vector<PixelPath>& paths, const PixelRect& box)
{
    std::vector<PixelPath> seen;
    for (const PixelPath& path : paths)
        std::ranges::move(visible_runs(path, box), std::back_inserter(seen));
    return seen;
}

std::size_t points_in(const std::vector<PixelPath>& paths)
{
    std::size_t count = 0;
    for (const PixelPath& path : paths)
        count += path.size();
    return count;
}

TEST(Curves, OnlyTheStretchesThatCanReachTheBoxAreComputed)
{
    // The largest that the host can make: parameters of 32767 and a multiplier of almost 256.
    constexpr int vast = 11'862'000;
    // So that the end of the larger radius, turned by 15 degrees, lies on the screen.
    const PixelPoint through_screen{360 - static_cast<int>(vast * std::cos(full_turn / 24)),
                                    280 + static_cast<int>(vast * std::sin(full_turn / 24))};
    const auto arc = [](ArcFigure figure) { return [=](const PixelRect& reach) { return arc_points(figure, reach); }; };
    const auto bezier = [](PixelPoint start, PixelPoint control, PixelPoint end) {
        return [=](const PixelRect& reach) { return bezier_points(start, control, end, reach); };
    };
    struct Case {
        const char* what;
        std::function<std::vector<PixelPath>(const PixelRect&)> curve;
        std::size_t most_points;
    };
    const Case cases[] = {
        {"a circle on the screen", arc({{50, 60}, 10, 10, 0}), 11},
        {"a vast circle around the screen", arc({{360, 280}, vast, vast, 45 * 64}), 0},
        // The screen's corners lie 456.07 from its middle.
        {"a circle just within the screen's corners", arc({{360, 280}, 455, 455, 0}), 100},
        {"a circle through the screen's corners", arc({{360, 280}, 456, 456, 0}), 100},
        {"an ellipse just beyond the screen's corners", arc({{360, 280}, 900, 457, 0}), 100},
        {"a vast circle through the screen", arc({{360 - vast, 280}, vast, vast, 0}), 50},
        {"a vast turned ellipse across the screen", arc({through_screen, vast, vast / 3, 15 * 64}), 50},
        {"a flat ellipse across the screen", arc({{360, 280}, vast, 1, 10 * 64}), 5},
        {"a curve that leaves the screen and comes back", bezier({100, 100}, {1500, 250}, {100, 400}), 2000},
        {"a vast curve across the screen", bezier({-32000, -32000}, {360, 280}, {32000, 32000}), 40},
        {"a vast curve that turns on the screen", bezier({-32000, 100}, {32720, 300}, {-32000, 500}), 100},
        {"a vast curve beside the screen", bezier({-32000, -32000}, {-32000, 32000}, {-1000, 32000}), 0},
    };
    for (const auto& [what, curve, most_points] : cases) {
        const std::vector<PixelPath> computed = curve(screen);
        EXPECT_EQ(seen_in(computed, screen), seen_in(curve(everywhere), screen)) << what;
        EXPECT_LE(points_in(computed), most_points) << what;
    }
}

TEST(Clipping, APathKeepsItsStretchesWithinTheBox)
{
    const std::pair<PixelPath, std::vector<PixelPath>> cases[] = {
        {{{1, 1}, {9, 9}, {9, 1}}, {{{1, 1}, {9, 9}, {9, 1}}}},
        {{{-30000, 5}, {30000, 5}}, {{{0, 5}, {10, 5}}}},
        {{{5, 5}, {15, -5}, {15, 20}, {5, 0}}, {{{5, 5}, {10, 0}}, {{10, 10}, {5, 0}}}},
        {{{-5, 4}, {4, -5}, {20, -5}}, {}},
        {{{5, 5}}, {}},
    };
    for (const auto& [path, runs] : cases)
        EXPECT_EQ(visible_runs(path, {0, 0, 10, 10}), runs) << "from " << path[0].x << ", " << path[0].y;
}

/// Rows of pixels, each the digit of its value.
using Picture = std::vector<std::string>;

TEST(Images, AnOpaqueImagePaintsItsWholeSizeAndAClearOneOnlyItsSetPixels)
{
    // On a plane of 12 by 3 whose pixels are 5, in colour 7. Clear pixels are black under an opaque image, whether or
    // not the host sent them.
    const struct {
        ImageFigure image;
        Picture opaque, clear;
    } cases[] = {
        {{{-4, -1}, 8000, 8000, {{0xFF}, {0x0A}, Bytes(255, 0xFF)}},
         {"707000000000", "777777777777", "000000000000"},
         {"757555555555", "777777777777", "555555555555"}},
        {{{2, 1}, 5, 8000, {{0xFF, 0xFF}}},
         {"555555555555", "557777755555", "550000055555"},
         {"555555555555", "557777755555", "555555555555"}},
        {{{0, 0}, 800, 640}, Picture(3, std::string(12, '0')), Picture(3, std::string(12, '5'))},
        {{{12, 0}, 8, 8, {{0xFF}}}, Picture(3, std::string(12, '5')), Picture(3, std::string(12, '5'))},
        {{{0, -8}, 8, 8, {Bytes(8, 0xFF)}}, Picture(3, std::string(12, '5')), Picture(3, std::string(12, '5'))},
    };
    for (const auto& [image, opaque, clear] : cases) {
        for (const bool is_opaque : {true, false}) {
            std::vector<std::uint32_t> pixels(12 * 3, 5);
            paint_image({pixels.data(), 12, 3}, image, 7, is_opaque);
            Picture seen(3);
            for (std::size_t index = 0; index < pixels.size(); ++index)
                seen[index / 12] += static_cast<char>('0' + pixels[index]);
            EXPECT_EQ(seen, is_opaque ? opaque : clear) << image.position.x << ", " << image.position.y;
        }
    }
}

/// An opaque image replaces all that it can change; a clear one, or a marker's pen beyond its cell, does not.
PaintedPiece opaque(const PixelRect& rect)
{
    return {rect, rect};
}

PaintedPiece clear(const PixelRect& rect)
{
    return {rect, {}};
}

TEST(Redraw, OnlyAPieceThatALaterOneCoversWholeIsLeftOut)
{
    constexpr PixelRect screen_wide{0, 0, 720, 560};
    constexpr PixelRect inside{10, 10, 20, 20};
    const PaintedPiece wide_pen_marker{{0, 0, 30, 30}, inside};
    const std::pair<std::vector<PaintedPiece>, std::vector<bool>> cases[] = {
        {{opaque(screen_wide), opaque(screen_wide), opaque(screen_wide)}, {true, true, false}},
        {{clear(inside), opaque(screen_wide)}, {true, false}},
        {{opaque(screen_wide), opaque(inside)}, {false, false}},
        {{opaque(inside), clear(screen_wide)}, {false, false}},
        {{opaque(inside), opaque({10, 10, 20, 19}), opaque({11, 10, 20, 20})}, {false, false, false}},
        {{opaque({}), opaque(inside)}, {true, false}},
        {{wide_pen_marker, wide_pen_marker}, {false, false}},
        {{clear(inside), wide_pen_marker}, {true, false}},
    };
    for (const auto& [pieces, hidden] : cases)
        EXPECT_EQ(plan_pieces(pieces).hidden, hidden) << pieces.size() << " pieces";

    // However many follow, of which the largest is kept.
    std::vector<PaintedPiece> many{opaque(inside), opaque(screen_wide)};
    for (int x = 0; x < 100; ++x)
        many.push_back(opaque({x, 0, x + 2, 2}));
    const std::vector<bool> seen = plan_pieces(many).hidden;
    EXPECT_TRUE(seen[0]);
    EXPECT_EQ(std::ranges::count(seen, true), 1);
}

TEST(Redraw, OfACoverOnlyWhatNoLaterOneCoversIsPainted)
{
    const PiecePlan plan = plan_pieces(std::vector{opaque({0, 0, 10, 10}), clear({0, 0, 10, 10}), opaque({5, 0, 20, 5}),
                                                   opaque({0, 8, 3, 20}), clear({0, 0, 9, 9})});
    auto exposed = [&](std::size_t piece) {
        const auto [first, last] = plan.ranges[piece];
        std::vector<PixelRect> parts(plan.exposed.begin() + first, plan.exposed.begin() + last);
        std::ranges::sort(parts, {}, [](const PixelRect& part) { return std::tuple{part.top, part.left}; });
        return parts;
    };
    EXPECT_EQ(exposed(0), (std::vector<PixelRect>{{0, 0, 5, 5}, {0, 5, 10, 8}, {3, 8, 10, 10}}));
    EXPECT_TRUE(exposed(1).empty()) << "a clear piece replaces nothing";
    EXPECT_EQ(exposed(2), (std::vector<PixelRect>{{5, 0, 20, 5}}));
    EXPECT_EQ(std::ranges::count(plan.hidden, true), 0);
}

/// The spans of rows `top` to `bottom` - 1, each the same.
std::vector<PixelSpan> rows_of(int top, int bottom, std::initializer_list<std::pair<int, int>> columns)
{
    std::vector<PixelSpan> spans;
    for (int y = top; y < bottom; ++y) {
        for (const auto& [left, right] : columns)
            spans.push_back({y, left, right});
    }
    return spans;
}

TEST(AreaFill, TheInsideIsFoundByTheEvenOddRuleWithinTheBox)
{
    const std::pair<PixelPath, std::vector<PixelSpan>> cases[] = {
        {{{1, 1}, {9, 1}, {9, 5}, {1, 5}, {1, 1}}, rows_of(1, 5, {{1, 9}})},
        {{{3, 0}, {6, 3}, {1, 3}}, {{1, 3, 4}, {2, 2, 5}}},
        {{{-65536, -65536}, {65536, -65536}, {65536, 65536}, {-65536, 65536}}, rows_of(0, 10, {{0, 10}})},
        {{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}},
         [] {
             std::vector<PixelSpan> spans = rows_of(0, 2, {{0, 6}});
             std::ranges::copy(rows_of(2, 4, {{0, 2}, {4, 6}}), std::back_inserter(spans));
             std::ranges::copy(rows_of(4, 6, {{0, 6}}), std::back_inserter(spans));
             return spans;
         }()},
        // Crossing itself: two triangles that meet in the row where the diagonals cross.
        {{{0, 1}, {8, 9}, {8, 1}, {0, 9}},
         [] {
             std::vector<PixelSpan> spans;
             for (const int y : {2, 3, 4, 6, 7, 8}) {
                 const int reach = 4 - std::abs(y - 5);
                 spans.insert(spans.end(), {{y, 0, reach}, {y, 8 - reach, 8}});
             }
             spans.insert(spans.begin() + 6, {5, 0, 8});
             return spans;
         }()},
        // A spike into the area, out and back along one line, takes nothing from it.
        {{{2, 0}, {2, 4}, {6, 4}, {6, 0}, {4, 0}, {4, 2}, {4, 0}}, rows_of(0, 4, {{2, 6}})},
        {{{11, 0}, {20, 0}, {20, 9}}, {}},
        {{{1, 1}, {8, 5}}, {}},
        {{}, {}},
    };
    for (const auto& [corners, spans] : cases)
        EXPECT_EQ(area_spans(corners, {0, 0, 10, 10}), spans) << corners.size() << " corners";
}

/// The pixels that a stroke covers within a box at the origin.
std::vector<std::string> stroked(const PixelPath& path, const StrokeStyle& style, PixelSize size)
{
    std::vector<std::string> rows(size.height, std::string(size.width, '.'));
    stroke_rows(path, style, {0, 0, size.width, size.height},
                [&](int y, int left, int right) { rows.at(y).replace(left, right - left, right - left, '#'); });
    return rows;
}

TEST(Strokes, AWideLineIsCentredOnItsPathWithRoundEndsAndJoins)
{
    EXPECT_EQ(stroked({{4, 4}, {10, 4}}, {7}, {16, 9}),
              (std::vector<std::string>{"................", "...#########....", "..###########...", ".#############..",
                                        ".#############..", ".#############..", "..###########...", "...#########....",
                                        "................"}));
    // Of even width, as the device draws it: the rows and columns of a level or upright stretch are as long as it is.
    EXPECT_EQ(stroked({{2, 1}, {2, 5}, {7, 5}}, {2}, {9, 7}),
              (std::vector<std::string>{".##......", ".##......", ".##......", ".##......", ".#######.", ".#######.",
                                        "........."}));
}

TEST(Strokes, EachDashHasFlatEndsAndThePatternGoesRoundCorners)
{
    // Dashes of 4 and gaps of 6: one dash along the top, the next from 10 pixels on, down the side.
    EXPECT_EQ(stroked({{0, 1}, {5, 1}, {5, 20}}, {1, dash_pattern(1)}, {7, 20}),
              (std::vector<std::string>{".......", "####...", ".......", ".......", ".......", ".......", ".....#.",
                                        ".....#.", ".....#.", ".....#.", ".......", ".......", ".......", ".......",
                                        ".......", ".......", ".....#.", ".....#.", ".....#.", ".....#."}));
    const std::string level = stroked({{0, 4}, {64, 4}}, {5, dash_pattern(3)}, {64, 9})[2];
    const std::string dashes = std::string(16, '#') + std::string(6, '.') + "####" + std::string(6, '.');
    EXPECT_EQ(level, dashes + dashes);
    EXPECT_TRUE(dash_pattern(7).empty());
    EXPECT_TRUE(dash_pattern(0).empty());
}

TEST(Strokes, AlongOnePixelStepsThePatternCountsWholePixels)
{
    // Each slanting step of a curve moves the pattern on by one pixel, so its dashes of 4 begin every 10 steps.
    PixelPath slant;
    for (int step = 0; step <= 40; ++step)
        slant.push_back({step, step});
    const std::vector<std::string> rows = stroked(slant, {1, dash_pattern(1)}, {41, 41});
    std::string along;
    for (int step = 0; step <= 40; ++step)
        along += rows[step][step];
    const std::string period = "####......";
    EXPECT_EQ(along, period + period + period + period + ".");

    // A dash that begins where a step ends begins with a round join there, a pixel before the step that it covers; the
    // round join at its last corner reaches a pixel past its end.
    PixelPath level;
    for (int step = 0; step <= 30; ++step)
        level.push_back({step, 2});
    EXPECT_EQ(stroked(level, {3, dash_pattern(1)}, {31, 5})[2], "#####....######....######......");
}

TEST(Strokes, OnlyTheBoxIsPaintedAndAFarLineCostsNothing)
{
    std::size_t stretches = 0;
    const auto count = [&](int y, int left, int right) {
        EXPECT_TRUE(y >= 0 && y < 10 && left >= 0 && right <= 10 && left < right) << y << ": " << left << "-" << right;
        ++stretches;
    };
    stroke_rows({{-30000, -30000}, {30000, 30000}}, {255, dash_pattern(2)}, {0, 0, 10, 10}, count);
    EXPECT_EQ(stretches, 10U);
    stretches = 0;
    stroke_rows({{-30000, 500}, {30000, 500}}, {255}, {0, 0, 10, 10}, count);
    EXPECT_EQ(stretches, 0U);
}

/// A line that starts far beyond the bitmap's left edge or runs along one of its edges, painted on the bitmap and,
/// moved by `shift`, on one larger by as much on every side, so that the whole line lies on it: the bitmap's pixels,
/// and those of the larger one where they overlap.
std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>
painted_here_and_wholly(const ObjectHead& head, PixelPath path, PixelPoint shift)
{
    constexpr PixelSize size{200, 40};
    std::vector<std::uint32_t> here(static_cast<std::size_t>(size.width * size.height));
    paint_polyline({here.data(), size.width, size.height}, head, path);
    const int wide = size.width + 2 * shift.x;
    const int high = size.height + 2 * shift.y;
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(wide) * high);
    for (PixelPoint& point : path)
        point = {point.x + shift.x, point.y + shift.y};
    paint_polyline({whole.data(), wide, high}, head, path);
    std::vector<std::uint32_t> overlap;
    for (int y = 0; y < size.height; ++y) {
        const auto row = whole.begin() + static_cast<std::ptrdiff_t>((y + shift.y) * wide + shift.x);
        overlap.insert(overlap.end(), row, row + size.width);
    }
    return {here, overlap};
}

TEST(Lines, ALineThatStartsFarOffTheBitmapShowsThePixelsAndDashesOfTheWholeLine)
{
    colormap[7] = 0xFFFFFF;
    const PixelPath paths[] = {{{-3000, 3}, {190, 30}},
                               {{-20000, -900}, {150, 37}, {60, 2}},
                               {{-5000, 20}, {-4000, 5000}, {100, 10}, {300, 25}}};
    const std::pair<std::uint8_t, std::uint8_t> pens[] = {{7, 1}, {2, 1}, {7, 5}, {6, 3}, {1, 16}};
    for (const Mix mix : {Mix::Overpaint, Mix::Xor}) {
        for (const auto& [type, width] : pens) {
            for (const PixelPath& path : paths) {
                const auto [here, whole] =
                    painted_here_and_wholly({7, width, type, mix, Mix::Overpaint}, path, {20'300, 0});
                ASSERT_NE(std::ranges::count(whole, 0U), std::ssize(whole));
                EXPECT_TRUE(here == whole) << "line type " << +type << ", width " << +width << ", mix "
                                           << static_cast<int>(mix) << ", from " << path[0].x;
            }
        }
    }
}

/// The edge of a wide dashed line that runs just beyond the bitmap's top shows on it as it would were the bitmap
/// larger, however near the line lies: its dashes are not passed over while their pixels can reach the bitmap.
TEST(Lines, AWideDashedLineJustBeyondTheBitmapShowsItsEdge)
{
    colormap[7] = 0xFFFFFF;
    for (const auto& [type, width] : {std::pair<std::uint8_t, std::uint8_t>{6, 3}, {1, 5}, {3, 8}, {2, 16}}) {
        for (int above = 1; above <= width / 2 + 3; ++above) {
            for (const PixelPath& path : {PixelPath{{-3000, -above}, {190, -above}},
                                          PixelPath{{-3000, -above - 40}, {100, -above}, {190, -above - 2}}}) {
                const auto [here, whole] =
                    painted_here_and_wholly({7, width, type, Mix::Overpaint, Mix::Overpaint}, path, {3'100, 40});
                EXPECT_TRUE(here == whole) << "line type " << +type << ", width " << +width << ", " << above
                                           << " above, through " << path[1].x;
            }
        }
    }
}

TEST(TextPlacement, AngleAndShearMoveTheStringsBox)
{
    struct Case {
        int cell_width, cell_height;
        double angle, shear;
        PixelRect box;
    };
    const Case cases[] = {
        {0, 0, 1, 1, {100, 186, 100, 186}},
        {16, 24, 0, right_angle, {100, 176, 180, 200}},
        {16, 0, right_angle, right_angle, {84, 120, 101, 201}},
        {16, 24, 0, right_angle / 2, {100, 184, 197, 201}},
        {16, 24, 0, 0, {100, 176, 181, 201}},
    };
    Terminal terminal;
    for (const auto& [cell_width, cell_height, angle, shear, box] : cases) {
        StringFigure text{"Hello", 0, {100, 200}, cell_width, cell_height, angle, shear};
        platform.diagnostics.clear();
        gr_load_text(terminal.session->dcb, text);
        const auto [x, y] = text.position;
        EXPECT_EQ((PixelRect{x, y, x + text.width, y + text.height}), box) << angle << ", " << shear;
        EXPECT_EQ(platform.diagnostics, shear == 0 ? "Quelby: gr_load_text: matrix is not invertible\n" : "");
    }
}

}  // namespace

namespace {

PixelRect bounds_of(const std::vector<PixelRect>& rows)
{
    PixelRect bounds;
    for (const PixelRect& row : rows)
        bounds = bounding_rect(bounds, row);
    return bounds;
}

/// The pixels of a marker, as a set of points.
std::set<std::pair<int, int>> points_of(const MarkerPixels& marker)
{
    std::set<std::pair<int, int>> points;
    for (const PixelRect& row : marker.rows) {
        for (int x = row.left; x < row.right; ++x)
            points.insert({x, row.top});
    }
    return points;
}

}  // namespace

/// The device paints a wide pen's circle round the middle of the dot in the same cell, however small: a ring that
/// stands out from the dot by half the pen all round, and that its dashes cut into.
TEST(Markers, ACircleWithAWidePenIsARingRoundItsDot)
{
    for (const int pen_width : {2, 3, 4, 7}) {
        for (int cell = 2; cell <= 40; ++cell) {
            const PixelRect dot = bounds_of(marker_pixels(MarkerSymbol::Dot, cell, cell, {}).rows);
            const MarkerPixels ring = marker_pixels(MarkerSymbol::Circle, cell, cell, {.width = pen_width});
            const PixelRect around = bounds_of(ring.rows);
            ASSERT_FALSE(ring.rows.empty()) << pen_width << " " << cell;
            EXPECT_EQ(dot.left - around.left, around.right - dot.right) << pen_width << " " << cell;
            EXPECT_EQ(dot.top - around.top, around.bottom - dot.bottom) << pen_width << " " << cell;
            EXPECT_GE(dot.left - around.left, (pen_width - 1) / 2) << pen_width << " " << cell;
            EXPECT_LE(dot.left - around.left, pen_width / 2) << pen_width << " " << cell;

            const std::set<std::pair<int, int>> solid = points_of(ring);
            for (const auto& [x, y] : solid) {
                ASSERT_TRUE(solid.contains({dot.left + dot.right - 1 - x, y})) << pen_width << " " << cell;
                ASSERT_TRUE(solid.contains({x, dot.top + dot.bottom - 1 - y})) << pen_width << " " << cell;
            }
            const std::set<std::pair<int, int>> dashed = points_of(
                marker_pixels(MarkerSymbol::Circle, cell, cell, {.width = pen_width, .dashes = dash_pattern(1)}));
            EXPECT_TRUE(std::ranges::includes(solid, dashed)) << pen_width << " " << cell;
            EXPECT_FALSE(dashed.empty()) << pen_width << " " << cell;
            if (cell >= 16)
                EXPECT_LT(dashed.size(), solid.size() * 3 / 4) << pen_width << " " << cell;
        }
    }
}

TEST(Markers, EverySymbolUpToTheLastShapedOneHasAShapeAndTheOthersUpToTheBlankAreTheDefault)
{
    for (int code = 0; code <= 0xFF; ++code) {
        const MarkerSymbol symbol{static_cast<std::uint8_t>(code)};
        const bool shaped = symbol <= last_shaped_symbol;
        EXPECT_EQ(!marker_pixels(symbol, 16, 16, {}).rows.empty(), shaped) << code;
        EXPECT_EQ(is_undefined_symbol(symbol), !shaped && symbol < MarkerSymbol::Blank) << code;
    }
}

/// A dot fills its square from edge to edge in both directions and stays within any box, is the same mirrored either
/// way, and its rows widen to the middle; its rim is the dot less the pixels whose four neighbours are all in it.
TEST(Discs, ADotFillsItsBoxSymmetricallyAndItsRimIsItsEdge)
{
    const PixelRect all{-100, -100, 200, 200};
    for (int width = 1; width <= 40; ++width) {
        for (const int height : {width, width + 1, 2 * width + 3}) {
            const PixelRect box{3, 5, 3 + width, 5 + height};
            std::set<std::pair<int, int>> dot;
            for (const PixelSpan& span : disc_spans(box, all)) {
                for (int x = span.left; x < span.right; ++x)
                    dot.insert({x, span.y});
            }
            const auto bounds = [](const std::set<std::pair<int, int>>& points) {
                PixelRect found{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
                for (const auto& [x, y] : points)
                    found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                             std::max(found.bottom, y + 1)};
                return found;
            };
            if (width == height)
                ASSERT_EQ(bounds(dot), box) << width;
            else
                ASSERT_EQ(intersection(box, bounds(dot)), bounds(dot)) << width << " x " << height;
            for (const auto& [x, y] : dot) {
                ASSERT_TRUE(dot.contains({box.left + box.right - 1 - x, y})) << width << " x " << height;
                ASSERT_TRUE(dot.contains({x, box.top + box.bottom - 1 - y})) << width << " x " << height;
                if (y < (box.top + box.bottom) / 2)
                    ASSERT_TRUE(dot.contains({x, y + 1})) << width << " x " << height << " widens";
            }
            std::set<std::pair<int, int>> rim;
            for (const PixelSpan& span : rim_spans(box, all)) {
                for (int x = span.left; x < span.right; ++x)
                    rim.insert({x, span.y});
            }
            for (const auto& [x, y] : dot) {
                const bool inside = dot.contains({x - 1, y}) && dot.contains({x + 1, y}) && dot.contains({x, y - 1}) &&
                                    dot.contains({x, y + 1});
                ASSERT_EQ(rim.contains({x, y}), !inside) << width << " x " << height << " at " << x << ", " << y;
            }
            ASSERT_TRUE(std::ranges::includes(dot, rim)) << width << " x " << height;
        }
    }
}

/// A thin solid line leaves out its last point, as the device's pen does, but covers it when its last stretch
/// slants. Under XOR each pixel is painted once: the corners, and the end of a line that ends where it began.
TEST(Lines, AThinLineCoversItsLastPointOnlyWhenItEndsAslant)
{
    colormap[7] = 0xFFFFFF;
    const std::pair<PixelPath, bool> cases[] = {
        {{{2, 2}, {12, 2}}, false},        {{{2, 2}, {2, 12}}, false},         {{{2, 2}, {12, 7}}, true},
        {{{12, 9}, {3, 2}}, true},         {{{2, 2}, {12, 2}, {15, 9}}, true}, {{{2, 2}, {12, 9}, {12, 2}}, false},
        {{{2, 2}, {12, 9}, {2, 2}}, true},
    };
    for (const auto& [path, covered] : cases) {
        std::vector<std::uint32_t> pixels(20 * 20);
        paint_polyline({pixels.data(), 20, 20}, {7, 1, 7, Mix::Xor, Mix::Overpaint}, path);
        const PixelPoint last = path.back();
        EXPECT_EQ(pixels[last.y * 20 + last.x] != 0, covered) << last.x << ", " << last.y;
        const PixelPoint before = path[path.size() - 2];
        EXPECT_NE(pixels[before.y * 20 + before.x], 0U) << before.x << ", " << before.y;
    }
}
