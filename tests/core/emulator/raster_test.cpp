#include "emulator/graphics/rendering/raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A plane of one row, shown as one digit a pixel.
struct Row {
    std::vector<std::uint32_t> pixels;

    explicit Row(int width) : pixels(static_cast<std::size_t>(width)) {}

    PixelPlane plane() { return {pixels.data(), static_cast<int>(pixels.size()), 1}; }

    std::string text() const
    {
        std::string shown;
        for (const std::uint32_t pixel : pixels)
            shown += static_cast<char>('0' + pixel);
        return shown;
    }
};

TEST(Raster, AColourBecomesThePixelThatTheBitmapHolds)
{
    EXPECT_EQ(plane_pixel(0x00332211), 0x00112233U);
}

TEST(Raster, ASpanIsCutToThePlane)
{
    Row row{6};
    mix_span(row.plane(), 0, -3, 2, 1, Mix::Overpaint);
    mix_span(row.plane(), 0, 4, 99, 2, Mix::Overpaint);
    mix_span(row.plane(), 1, 0, 6, 3, Mix::Overpaint);
    mix_span(row.plane(), -1, 0, 6, 3, Mix::Overpaint);
    mix_pixel(row.plane(), 6, 0, 3, Mix::Overpaint);
    EXPECT_EQ(row.text(), "110022");
}

TEST(Raster, OverlappingPiecesOfAFigureArePaintedOnceUnderEachMix)
{
    const struct {
        Mix mix;
        std::string after;
    } cases[] = {
        {Mix::Overpaint, "5555550"},  {Mix::Or, "5577550"},         {Mix::Xor, "5476550"},
        {Mix::Underpaint, "5454550"}, {Mix::LeaveAlone, "0123000"},
    };
    for (const auto& [mix, after] : cases) {
        Row row{7};
        for (int x = 0; x < 4; ++x)
            row.pixels[x] = static_cast<std::uint32_t>(x);
        SpanSet figure{{0, 0, 7, 1}};
        figure.add(0, 0, 3);
        figure.add(0, 2, 5);
        figure.add(4, 0);
        figure.add(0, 5, 6);
        figure.add(1, 0, 7);  // Outside its box.
        figure.paint(row.plane(), 5, mix);
        EXPECT_EQ(row.text(), after) << static_cast<int>(mix);
        EXPECT_TRUE(figure.empty());
    }
}

TEST(Raster, APatternLiesOnTheBitmapsColumnsAndRowsUnderEachMix)
{
    // Set bits take colour 6, clear ones colour 1, over pixels 0 to 3 in turn.
    const FillPattern pattern{{0xA5, 0xFF, 0x00, 0x0F}};
    const struct {
        int y;
        Mix mix;
        std::string after;
    } cases[] = {
        {0, Mix::Overpaint, "016116166"},  {0, Mix::Or, "016317376"},         {0, Mix::Xor, "004217356"},
        {0, Mix::Underpaint, "004016146"}, {0, Mix::LeaveAlone, "012301230"}, {1, Mix::Overpaint, "066666666"},
        {2, Mix::Xor, "003210321"},        {3, Mix::Overpaint, "011166661"},  {11, Mix::Overpaint, "011166661"},
    };
    for (const auto& [y, mix, after] : cases) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(9 * (y + 1)));
        for (int x = 0; x < 9; ++x)
            pixels[static_cast<std::size_t>(y * 9 + x)] = static_cast<std::uint32_t>(x % 4);
        const PixelPlane plane{pixels.data(), 9, y + 1};
        mix_pattern_span(plane, y, 1, 99, pattern, 6, 1, mix);
        mix_pattern_span(plane, y + 1, 0, 9, pattern, 6, 1, Mix::Overpaint);  // Below the plane.
        std::string seen;
        for (int x = 0; x < 9; ++x)
            seen += static_cast<char>('0' + plane.at(x, y));
        EXPECT_EQ(seen, after) << "row " << y << ", mix " << static_cast<int>(mix);
    }
}

TEST(Raster, TheUnionComesRowByRowAndHoldsNothingOffItsBox)
{
    SpanSet figure{{10, 10, 20, 20}};
    figure.add(12, 15, 18);
    figure.add(11, 0, 11);
    figure.add(12, 11, 15);
    figure.add(30, 0, 100);
    figure.add(12, 25, 30);
    EXPECT_EQ(figure.take_union(), (std::vector<PixelRect>{{10, 11, 11, 12}, {11, 12, 18, 13}}));
}

}  // namespace
