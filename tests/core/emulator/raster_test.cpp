/*
 * Checks the painting of pixels: spans, figures made of overlapping spans, and 8 by 8 patterns,
 * under the different mixes. Small planes of single-digit pixels make results readable as strings,
 * and longer ones are compared with a pixel-by-pixel calculation through mixed(). A SpanSet
 * gathers stretches first and then either paints their union or hands it out as rectangles, and
 * both leave it empty. The memory test shows how a KeptVector passes its buffer on to a later one.
 */
#include "emulator/graphics/rendering/raster.h"

#include "emulator/engine/display/kept_vector.h"
#include "emulator/graphics/rendering/paint_meter.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

/// A plane of one row, shown as one digit a pixel.
struct Row {
    std::vector<std::uint32_t> pixels;

    explicit Row(int width) : pixels(static_cast<std::size_t>(width)) {}

    PixelPlane plane() { return {pixels.data(), static_cast<int>(pixels.size()), 1}; }

    // Gives one character a pixel only while the pixel values stay between 0 and 9.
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
    // The outer two of the three colour bytes change places: 0x11 moves from the lowest byte to
    // the third, and 0x22 stays in the middle.
    EXPECT_EQ(plane_pixel(0x00332211), 0x00112233U);
}

TEST(Raster, ASpanIsCutToThePlane)
{
    Row row{6};
    // From -3 to 2 leaves pixels 0 and 1, and from 4 to 99 leaves 4 and 5. The right end is
    // exclusive, and rows 1 and -1 lie outside the single row.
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
        // Together the stretches cover pixels 0 to 5, with 2 and 4 covered twice. Under Xor pixel
        // 2 must become 2 ^ 5 = 7, and a second pass would turn it back into 2. Underpaint keeps
        // only the colour bits that the pixel lacks, so 5 over 3 gives 4.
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
        // The pattern is anchored to the bitmap and not to the start of the span, so column 1
        // takes the second bit of 0xA5, which is clear, and column 8 starts the byte again. Rows
        // repeat after eight, so row 11 looks like row 3.
        mix_pattern_span(plane, y, 1, 99, pattern, 6, 1, mix);
        mix_pattern_span(plane, y + 1, 0, 9, pattern, 6, 1, Mix::Overpaint);  // Below the plane.
        std::string seen;
        for (int x = 0; x < 9; ++x)
            seen += static_cast<char>('0' + plane.at(x, y));
        EXPECT_EQ(seen, after) << "row " << y << ", mix " << static_cast<int>(mix);
    }
}

TEST(Raster, LongStretchesAreMixedPixelByPixelAsShortOnesAre)
{
    // Stretches that start and end on either side of the blocks of eight that the painters take at once.
    const std::pair<int, int> stretches[] = {{0, 40}, {3, 29}, {7, 9}, {8, 16}, {13, 14}, {1, 38}};
    const FillPattern pattern{{0xA5, 0xA5}};
    for (const Mix mix : {Mix::Overpaint, Mix::Or, Mix::Xor, Mix::Underpaint}) {
        for (const auto& [left, right] : stretches) {
            std::vector<std::uint32_t> pixels(80);
            // A different value in each column reveals a block that was read or written at the
            // wrong place.
            for (std::size_t x = 0; x < pixels.size(); ++x)
                pixels[x] = static_cast<std::uint32_t>(x * 0x01010101U);
            std::vector<std::uint32_t> expected = pixels;
            const PixelPlane plane{pixels.data(), 40, 2};
            mix_span(plane, 0, left, right, 0x00F0F00F, mix);
            mix_pattern_span(plane, 1, left, right, pattern, 0x00F0F00F, 0x000A0A0A, mix);
            for (int x = left; x < right; ++x) {
                expected[static_cast<std::size_t>(x)] = mixed(0x00F0F00F, expected[static_cast<std::size_t>(x)], mix);
                // The highest bit of a pattern byte belongs to the leftmost column of eight.
                const bool set = (0xA5 >> (7 - x % 8) & 1) != 0;
                std::uint32_t& below = expected[static_cast<std::size_t>(40 + x)];
                below = mixed(set ? 0x00F0F00F : 0x000A0A0A, below, mix);
            }
            // The whole plane is compared, so a pixel painted outside the stretch fails too.
            EXPECT_EQ(pixels, expected) << static_cast<int>(mix) << ": " << left << " to " << right;

            // Counted, each pixel is in a block of eight or painted alone.
            PaintMeter meter;
            const PixelPlane counting = counting_plane(meter, 40, 2);
            mix_span(counting, 0, left, right, 0x00F0F00F, mix);
            mix_pattern_span(counting, 1, left, right, pattern, 0x00F0F00F, 0x000A0A0A, mix);
            const PaintCounts& counts = meter.counts;
            // For 3 to 29, both rows together have 52 pixels, which must equal eight times the
            // blocks plus the lone pixels. A pixel counted twice or left out breaks the sum.
            EXPECT_EQ(8 * (counts.filled + counts.mixed + counts.patterned + counts.pattern_mixed) + counts.lone_pixels,
                      static_cast<std::uint64_t>(2 * (right - left)));
        }
    }
}

TEST(Raster, MemoryOfARedrawIsKeptForTheNext)
{
    const std::int32_t* kept = nullptr;
    {
        // The inner scope ends the life of this vector, and that is what releases its buffer for
        // the next one to take. The saved pointer is compared but not followed.
        KeptVector<std::int32_t> first;
        first.take_kept();
        first.resize(100'000);
        kept = first.data();
    }
    KeptVector<std::int32_t> next;
    EXPECT_EQ(next.capacity(), 0U) << "one that is never filled takes nothing";
    next.take_kept();
    EXPECT_TRUE(next.empty());
    EXPECT_GE(next.capacity(), 100'000U);
    EXPECT_EQ(next.data(), kept);
    // Moving hands over the buffer itself, so the address stays the same and the source is left
    // with no capacity.
    KeptVector<std::int32_t> moved{std::move(next)};
    EXPECT_EQ(moved.data(), kept);
    EXPECT_EQ(next.capacity(), 0U);
}

TEST(Raster, TheUnionComesRowByRowAndHoldsNothingOffItsBox)
{
    SpanSet figure{{10, 10, 20, 20}};
    // Stretches are given as row, left and right. On row 12, 15 to 18 and 11 to 15 touch and come
    // out as one rectangle. The one from 0 to 11 is cut to the box and leaves one pixel at column
    // 10.
    figure.add(12, 15, 18);
    figure.add(11, 0, 11);
    figure.add(12, 11, 15);
    figure.add(30, 0, 100);
    figure.add(12, 25, 30);
    EXPECT_EQ(figure.take_union(), (std::vector<PixelRect>{{10, 11, 11, 12}, {11, 12, 18, 13}}));
    // In whatever order stretches come, they come out in order of rows, and of left ends within a row.
    for (const auto& [y, left, right] :
         {std::tuple{19, 15, 16}, {10, 17, 19}, {19, 10, 12}, {10, 10, 11}, {19, 12, 13}})
        figure.add(y, left, right);
    // Nothing of the first union is left, since taking it emptied the set. On row 19, 10 to 12 and
    // 12 to 13 join, while 15 to 16 stays apart.
    EXPECT_EQ(figure.take_union(),
              (std::vector<PixelRect>{{10, 10, 11, 11}, {17, 10, 19, 11}, {10, 19, 13, 20}, {15, 19, 16, 20}}));
}

}  // namespace
