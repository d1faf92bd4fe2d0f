#include "emulator/graphics/geometry/area_fill.h"
#include "emulator/graphics/geometry/clipping.h"
#include "emulator/graphics/geometry/curves.h"
#include "emulator/graphics/geometry/text_placement.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Curves, AFilletRunsThroughTheMidpointsOfItsInnerLegs)
{
    EXPECT_TRUE(fillet_pieces({{{0, 0}, {9, 9}}}).empty());

    const auto pieces = fillet_pieces({{{0, 0}, {40, 0}, {40, 41}, {80, 41}}});
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0].front(), (PixelPoint{0, 0}));
    EXPECT_EQ(pieces[0].back(), (PixelPoint{40, 20}));
    EXPECT_EQ(pieces[1].front(), (PixelPoint{40, 20}));
    EXPECT_EQ(pieces[1].back(), (PixelPoint{80, 41}));
    EXPECT_EQ(std::ranges::count(pieces[0], PixelPoint{30, 5}), 1) << "halfway along";
}

TEST(Curves, ABezierCurveIsLevelWhereItShouldBeAndBoundedInSize)
{
    EXPECT_TRUE(bezier_points({0, 0}, {1, 0}, {1, 0}).empty());
    for (const PixelPoint point : bezier_points({0, 100}, {33, 100}, {97, 100}))
        ASSERT_EQ(point.y, 100);

    const PixelPath vast = bezier_points({-65536, -65536}, {65536, 65536}, {-65536, 65536});
    EXPECT_LT(vast.size(), 5000U);
    EXPECT_EQ(vast.back(), (PixelPoint{-65536, 65536}));
}

TEST(Curves, AnArcIsAClosedEllipseTurnedAgainstTheClock)
{
    EXPECT_TRUE(arc_points({{0, 0}, 10, 0, 0}).empty());

    const PixelPath circle = arc_points({{50, 60}, 10, 10, 0});
    EXPECT_EQ(circle.front(), (PixelPoint{60, 60}));
    EXPECT_EQ(circle.back(), circle.front());
    EXPECT_EQ(circle.size(), 11U);
    for (const PixelPoint point : circle)
        EXPECT_NEAR(std::hypot(point.x - 50, point.y - 60), 10, 1.6);

    const PixelPath upright = arc_points({{0, 0}, 100, 20, 90 * 64});
    EXPECT_EQ(upright.front(), (PixelPoint{0, -100}));
    EXPECT_LT(upright[1].x, 0);
    EXPECT_EQ(std::ranges::max(upright, {}, &PixelPoint::x).x, 20);

    constexpr int largest_radius = 46341 * 256;
    EXPECT_LT(arc_points({{65536, 65536}, largest_radius, largest_radius, 45 * 64}).size(), 11000U);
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

TEST(Clipping, AnImageTakesOnlyThePixelsThatShow)
{
    const ImageFigure image{{-4, -1}, 8000, 8000, {{0xFF}, {0x0A}, Bytes(255, 0xFF)}};
    const auto seen = visible_image(image, {0, 0, 12, 3});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->position, (PixelPoint{0, 0}));
    EXPECT_EQ(seen->pixels.bits, hex("00000000 FFF00000 A0000000"));
    EXPECT_FALSE(visible_image({{12, 0}, 8, 8}, {0, 0, 12, 3}));
    EXPECT_FALSE(visible_image({{0, 0}, 0, 8}, {0, 0, 12, 3}));
}

TEST(AreaFill, TheInsideIsFoundByTheEvenOddRuleWithinTheBox)
{
    const std::pair<PixelPath, std::vector<PixelRect>> cases[] = {
        {{{1, 1}, {9, 1}, {9, 5}, {1, 5}, {1, 1}}, {{1, 1, 9, 5}}},
        {{{3, 0}, {6, 3}, {1, 3}}, {{3, 1, 4, 2}, {2, 2, 5, 3}}},
        {{{-65536, -65536}, {65536, -65536}, {65536, 65536}, {-65536, 65536}}, {{0, 0, 10, 10}}},
        {{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}},
         {{0, 0, 6, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {0, 4, 6, 6}}},
        {{{11, 0}, {20, 0}, {20, 9}}, {}},
        {{{1, 1}, {8, 5}}, {}},
        {{}, {}},
    };
    for (const auto& [corners, pieces] : cases)
        EXPECT_EQ(area_pieces(corners, {0, 0, 10, 10}), pieces) << corners.size() << " corners";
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
