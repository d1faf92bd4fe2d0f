/*
 * Sends host records to a drawn session and compares its pixels, read as rows of text, with
 * expected rows, with the picture of another session or with what was written to the standard
 * error stream. The helpers build the records from graphics orders, and a figure is mostly placed
 * over a blue square so that its mix shows. Colour numbers act as bits here: blue is 1, red 2,
 * pink 3 and white 7, which is how the expected digits can be worked out. Most tests start from a
 * new GraphicsScreen, since what is drawn stays until an erase.
 */
#include "emulator/engine/platform.h"
#include "tests/support/display/drawn_session.h"
#include "tests/support/engine/graphics_bytes.h"

#include <gtest/gtest.h>

namespace {

/// A 3179-G whose picture is read as text: a pixel is the digit of its colour number, or '.' for the background.
struct GraphicsScreen : DrawnSession {
    GraphicsScreen() : DrawnSession{drawing_profile("3179-G")} { host_sends(erase_write(wcc_bit::reset)); }

    /// Gives what the record has written to the standard error stream.
    std::string complaints_about(const Bytes& record)
    {
        // The record has to be sent between the two capture calls, and captures cannot be nested.
        testing::internal::CaptureStderr();
        host_sends(record);
        std::string text = testing::internal::GetCapturedStderr();
        // A stream in text mode may end its lines with a carriage return too, while the expected
        // texts have line feeds alone.
        std::erase(text, '\r');
        return text;
    }

    Picture picture(const PixelRect& rect) const { return picture_of(dc(), rect); }

    /// From a top left corner in the host's coordinates.
    Picture picture_at(int x, int y, int width, int height) const
    {
        // The host's y grows upwards and the bitmap's downwards, so y is subtracted.
        // picture_at(-2, 2, 5, 5) therefore shows x from -2 to 2 and, from its top row down, y
        // from 2 to -2.
        return picture(shifted({0, 0, width, height}, session->grcb.origin_x + x, session->grcb.origin_y - y));
    }

    char pixel_at(int x, int y) const { return picture_at(x, y, 1, 1)[0][0]; }
};

// The path gives four corners and so three sides. The fill closes it by itself, but an outline has
// no left side. The fill leaves out the right and bottom edges, so a side of 2 fills 2 by 2
// pixels.
Bytes square_area(int left, int top, int side, std::uint8_t flags = 0)
{
    const int right = left + side;
    const int bottom = top - side;
    return Bytes{0x68, flags} + order(0xC1, xy(left, top) + xy(right, top) + xy(right, bottom) + xy(left, bottom)) +
           hex("6000");
}

/// In a segment of its own, which is drawn before those that follow.
const Bytes blue_ground = segment(hex("0A01 0C02") + square_area(-40, 40, 80), 100);

// The ground is a segment ahead of the orders' own. Its square covers x from -40 to 39 and y from
// 40 down to -39, so a figure that reaches x = 40 lies partly on black.
Bytes drawing_on_blue(const Bytes& orders)
{
    return wsf(hex("0F10 00C000") + blue_ground + segment(orders));
}

/// Its last row has not been sent, and shows what lies beneath.
const Bytes small_image =
    order(0xD1, xy(0, 0) + hex("0000") + xy(3, 3)) + order(0x92, hex("A0")) + order(0x92, hex("40")) + hex("9300");

// Each round through the lengths starts with a dash, so their number should be even, and at least
// one must be above zero or the loop would not end. The last round may run over and is cut: 16, 6,
// 4 and 6 make 32, so three rounds give 96 characters, of which 90 are kept.
std::string dashed(std::initializer_list<int> lengths, std::size_t size)
{
    std::string row;
    while (row.size() < size) {
        for (bool dash = false; const int length : lengths)
            row.append(length, (dash = !dash) ? '4' : '.');
    }
    return row.substr(0, size);
}

TEST(Rendering, EachLineTypeHasItsDashesAtAnyWidth)
{
    // Row n belongs to line type n + 1. Types 7 and 9 are solid, and type 8 paints nothing.
    const std::string rows[] = {
        dashed({4, 6}, 90),        dashed({12, 6}, 90),  dashed({16, 6, 4, 6}, 90),
        dashed({4, 6, 4, 12}, 90), dashed({20, 6}, 90),  dashed({16, 6, 4, 4, 4, 6}, 90),
        std::string(90, '4'),      std::string(90, '.'), std::string(90, '4'),
    };
    GraphicsScreen screen;
    for (std::uint8_t type = 1; type <= std::size(rows); ++type) {
        const int y = 20 * type;
        // Each type is drawn thin above the origin and three pixels wide below it, 20 rows from
        // the next type. The lines run to 95 and 90 columns are compared, so how a line ends has
        // no part in the result.
        screen.host_sends(drawing(Bytes{0x18, type, 0x19, 1} + line(0, y, 95, y) + hex("1903") + line(0, -y, 95, -y)));
        const std::string blank(90, '.');
        const std::string& row = rows[type - 1];
        EXPECT_EQ(screen.picture_at(0, y + 1, 90, 3), (Picture{blank, row, blank})) << +type;
        // The wide line covers one row on either side of -y, and its dashes are as long as the
        // thin line's. The blank rows around it catch a line that is too wide.
        EXPECT_EQ(screen.picture_at(0, -y + 2, 90, 5), (Picture{blank, row, row, row, blank})) << +type;
    }
}

TEST(Rendering, TheMixCombinesLinesAndAreasWithWhatIsThere)
{
    // Pink over the blue ground and beside it, then red over the ground.
    const std::pair<std::uint8_t, const char*> cases[] = {{1, "333"}, {2, "332"}, {3, "232"},
                                                          {4, "233"}, {5, "1.1"}, {9, "332"}};
    // The first figure stays on or below y = 0, so the red one at y = 9 has just the ground under
    // it.
    const Bytes lines = line(0, 0, 99, 0) + hex("0A02") + line(0, 9, 9, 9);
    const Bytes areas = square_area(0, 0, 99) + hex("0A02") + square_area(0, 9, 6);
    for (const auto& [mix, expected] : cases) {
        for (const Bytes& figures : {lines, areas}) {
            GraphicsScreen screen;
            screen.host_sends(drawing_on_blue(Bytes{0x0C, mix, 0x0A, Pink} + figures));
            // Pink on blue, pink on black and red on blue, in that order. Mix 3 keeps the bits of
            // the pen that are not there yet: 3 and not 1 is 2, 3 and not 0 is 3, 2 and not 1 is
            // 2, hence "232". Mix 4 is XOR: 2, 3 and 3. Mix 9 gives the same as 2.
            const std::string seen{screen.pixel_at(5, 0), screen.pixel_at(60, 0), screen.pixel_at(5, 9)};
            EXPECT_EQ(seen, expected) << "mix " << +mix << ": " << figures;
            // Later drawing on the same device context would take on a mix that was left set.
            EXPECT_EQ(GetROP2(screen.dc()), R2_COPYPEN);
        }
    }
}

TEST(Rendering, AnXorFigureLooksTheSameAfterEveryRedraw)
{
    GraphicsScreen screen;
    const auto white_pixels = [&] {
        std::size_t count = 0;
        for (const std::string& row : screen.picture_at(-60, 60, 120, 120))
            count += std::ranges::count(row, '7');
        return count;
    };
    // White under XOR is what shows a careless redraw: painting the square again over itself gives
    // 7 xor 7 = 0, and the count would drop to nothing.
    screen.host_sends(drawing(hex("0C04 0A07") + square_area(-50, 50, 100)));
    ASSERT_EQ(white_pixels(), 10'000U);
    // Further drawings, a plain write and the single byte 0x6F each follow the square, and it must
    // come through all of them. The last drawing repeats the number 2 of the first.
    for (const Bytes& record : {drawing(line(200, 100, 250, 100), 2), drawing(line(200, 90, 250, 90), 3),
                                plain_write(0), hex("6F"), drawing(line(200, 80, 250, 80), 2)}) {
        screen.host_sends(record);
        EXPECT_EQ(white_pixels(), 10'000U) << record;
    }
    // The line at y = 100 is still there after the second drawing numbered 2, so that one did not
    // replace it. The lines set no colour and show the white that the square's drawing set.
    const std::string lines{screen.pixel_at(225, 100), screen.pixel_at(225, 90), screen.pixel_at(225, 80)};
    EXPECT_EQ(lines, "777");
}

struct NamedFigure {
    std::string name;
    Bytes orders;
};

/// One figure of each kind, and of each pen that paints a kind another way, lying over the blue ground and beside it.
/// None crosses itself, and markers leave their cells as they are, so each paints a pixel once at most.
std::vector<NamedFigure> every_kind_of_figure()
{
    // The zigzag, like the other figures, goes past x = 40, where the blue ground ends, so one
    // figure tests both grounds.
    const Bytes zigzag = order(0xC1, xy(-30, -20) + xy(0, 25) + xy(30, -10) + xy(55, 20));
    const Bytes arc = order(0x22, xy(22, 22) + xy(0, 0)) + order(0xC7, xy(25, 0) + hex("0100"));
    const Bytes fillet = order(0xC5, xy(-30, -25) + xy(0, 30) + xy(30, -25) + xy(55, 10));
    // 0x18 sets the line type and 0x19 the width, so "1806 1903" is line type 6 at three pixels.
    const std::pair<const char*, Bytes> pens[] = {{"thin", hex("1807 1901")},
                                                  {"dashed", hex("1802 1901")},
                                                  {"wide", hex("1807 1905")},
                                                  {"wide dashed", hex("1806 1903")}};
    std::vector<NamedFigure> figures;
    for (const auto& [pen, setting] : pens) {
        figures.push_back({std::string{pen} + " line", setting + zigzag});
        figures.push_back({std::string{pen} + " arc", setting + arc});
        figures.push_back({std::string{pen} + " fillet", setting + fillet});
    }
    const Bytes markers = hex("0D05") + order(0x37, xy(16, 16)) + order(0xC2, xy(-25, 10) + xy(5, -10) + xy(40, 5));
    // Symbol 0 is included as well as the last shaped one. The width is set for half of the
    // markers to see whether it changes what they cover.
    for (std::uint8_t symbol = 0; symbol <= byte_of(last_shaped_symbol); ++symbol) {
        figures.push_back({"marker " + std::to_string(symbol), Bytes{0x29, symbol} + markers});
        figures.push_back({"wide marker " + std::to_string(symbol), Bytes{0x29, symbol, 0x19, 3} + markers});
    }
    figures.push_back({"area", square_area(0, 20, 60)});
    // What a picture before them has set does not carry over.
    for (NamedFigure& figure : figures)
        figure.orders = hex("1807 1901 2810 0D02") + figure.orders;
    return figures;
}

/// Every mix on every kind of figure: each pixel that the figure covers takes what the mix makes of pink and what
/// lies beneath, blue or black, and no other pixel changes.
TEST(Rendering, EveryMixCombinesEveryKindOfFigureWithWhatIsThere)
{
    // The first result is for a pixel that was blue, the second for one that was black. Mix 3
    // gives 3 and not 1 = 2 on blue and 3 on black.
    const std::pair<std::uint8_t, std::pair<char, char>> mixes[] = {{1, {'3', '3'}}, {2, {'3', '3'}}, {3, {'2', '3'}},
                                                                    {4, {'2', '3'}}, {5, {'1', '.'}}, {9, {'3', '3'}}};
    GraphicsScreen ground;
    ground.host_sends(drawing_on_blue({}));
    const Picture beneath = ground.picture_at(-70, 70, 160, 140);
    for (const auto& [name, figure] : every_kind_of_figure()) {
        // Overpainting in pink serves as the mask of the figure. Pink is neither blue nor black,
        // so each covered pixel differs from the picture beneath.
        GraphicsScreen overpainted;
        overpainted.host_sends(drawing_on_blue(Bytes{0x0C, 2, 0x0A, Pink} + figure));
        const Picture covered = overpainted.picture_at(-70, 70, 160, 140);
        // A figure that painted nothing would leave an empty mask, and the comparisons below could
        // pass without testing anything.
        ASSERT_NE(covered, beneath) << name;
        for (const auto& [mix, results] : mixes) {
            GraphicsScreen screen;
            screen.host_sends(drawing_on_blue(Bytes{0x0C, mix, 0x0A, Pink} + figure));
            Picture expected = beneath;
            for (std::size_t row = 0; row < expected.size(); ++row) {
                for (std::size_t column = 0; column < expected[row].size(); ++column) {
                    char& pixel = expected[row][column];
                    // The pixel still holds what lies beneath at this point, and it picks the
                    // result as well as being replaced by it.
                    if (covered[row][column] != pixel)
                        pixel = pixel == '1' ? results.first : results.second;
                }
            }
            EXPECT_EQ(screen.picture_at(-70, 70, 160, 140), expected) << name << ", mix " << +mix;
        }
    }
}

/// Pictures with something of every kind where the figures go: patterns, opaque and clear markers, an image, wide
/// lines and text.
const Bytes busy_pictures[] = {
    segment(hex("0A01 0C02") + square_area(-40, 40, 80) + hex("2809 0A06") + square_area(-10, 30, 50) +
                hex("0A02 1905") + line(-60, -30, 60, 35) + hex("1901 0D01 2908") + order(0x37, xy(12, 12)) +
                order(0xC2, xy(0, 0) + xy(20, -15) + xy(-20, 20)) + order(0xC3, xy(-50, 10) + ebcdic("Agx")),
            100),
    segment(hex("0A04 2803") + square_area(-60, 50, 120) + hex("0A03 0C01") + small_image + hex("0D05") +
                order(0xD1, xy(10, 10) + hex("0000") + xy(3, 3)) + order(0x92, hex("E0")) + order(0x92, hex("A0")) +
                hex("9300 0A07 0C04 2909") + order(0x37, xy(30, 30)) + order(0xC2, xy(5, 0)),
            100),
};

// Both a bare picture and one with figures are sent in the same form, the bare one with an empty
// second segment, so that the two records differ in the figures' orders alone.
Bytes in_front_of(const Bytes& picture, const Bytes& figures)
{
    return wsf(hex("0F10 00C000") + picture + segment(figures));
}

TEST(Rendering, AFigureDrawnTwiceUnderXorOverABusyPictureLeavesNothing)
{
    for (const auto& [name, figure] : every_kind_of_figure()) {
        // White sets all three colour bits, so XOR changes every pixel it touches and a second
        // pass restores it: blue goes from 1 to 6 and back to 1.
        const Bytes xored = hex("0C04 0A07") + figure;
        for (const Bytes& picture : busy_pictures) {
            GraphicsScreen alone;
            GraphicsScreen twice;
            alone.host_sends(in_front_of(picture, {}));
            // The colour and the mix are set again before the second pass, and the figure begins
            // with its own settings, so both passes run alike. A pixel painted in one pass and not
            // in the other would stay changed.
            twice.host_sends(in_front_of(picture, xored + xored));
            EXPECT_EQ(twice.picture_at(-80, 80, 180, 160), alone.picture_at(-80, 80, 180, 160)) << name;
        }
    }
}

/// The pixels that a figure changes under XOR are those it covers, whatever it is drawn over.
TEST(Rendering, AFigurePaintsTheSamePixelsAloneAndInABusyPicture)
{
    // Gives the positions row by row, so two lists are equal exactly when the same pixels changed.
    // Both pictures must have the same size, as the first one's bounds index the second.
    const auto changed = [](const Picture& before, const Picture& after) {
        std::vector<std::pair<std::size_t, std::size_t>> pixels;
        for (std::size_t row = 0; row < before.size(); ++row) {
            for (std::size_t column = 0; column < before[row].size(); ++column) {
                if (before[row][column] != after[row][column])
                    pixels.emplace_back(row, column);
            }
        }
        return pixels;
    };
    for (const auto& [name, figure] : every_kind_of_figure()) {
        const Bytes xored = hex("0C04 0A07") + figure;
        GraphicsScreen blank;
        const Picture nothing = blank.picture_at(-80, 80, 180, 160);
        blank.host_sends(drawing(xored));
        const auto covered = changed(nothing, blank.picture_at(-80, 80, 180, 160));
        // Without this an invisible figure would compare one empty list with another.
        ASSERT_FALSE(covered.empty()) << name;
        for (const Bytes& picture : busy_pictures) {
            GraphicsScreen busy;
            busy.host_sends(in_front_of(picture, {}));
            const Picture beneath = busy.picture_at(-80, 80, 180, 160);
            // The erase lets the second record start from an empty bitmap as the first did.
            // Otherwise the picture would be drawn over itself, and parts of it that mix with the
            // ground could come out differently.
            busy.host_sends(erase_write(wcc_bit::reset));
            busy.host_sends(in_front_of(picture, xored));
            EXPECT_EQ(changed(beneath, busy.picture_at(-80, 80, 180, 160)), covered) << name;
        }
    }
}

/// The host's (0, 0) is the middle of the graphics area, whose size is the alternate screen's, whatever the window.
TEST(Rendering, TheOriginIsTheMiddleOfTheGraphicsArea)
{
    GraphicsScreen screen;
    // A cell's size times the number of cells, both of the alternate screen.
    const int width = screen.session->alt_col * screen.session->dcb.alt_col;
    const int height = screen.session->alt_row * screen.session->dcb.alt_row;
    screen.host_sends(
        drawing(hex("0A07") + line(0, 0, 0, 2) + line(-width / 2, height / 2, -width / 2 + 2, height / 2)));
    // The upright line from y = 0 to y = 2 leaves out its last pixel, so it fills bitmap rows
    // height / 2 and height / 2 - 1. Those are the fourth and third of the five rows read.
    EXPECT_EQ(picture_of(screen.dc(), {width / 2 - 1, height / 2 - 3, width / 2 + 2, height / 2 + 2}),
              (Picture{"...", "...", ".7.", ".7.", "..."}));
    // The host's (-width / 2, height / 2) is the bitmap's first pixel, and the line of length 2
    // fills two pixels from there.
    EXPECT_EQ(picture_of(screen.dc(), {0, 0, 3, 2}), (Picture{"77.", "..."}));
}

TEST(Rendering, UnderXorAClosedFigureThatLeavesTheBitmapPaintsEachPixelOnce)
{
    // Each starts near the bitmap's left edge, is cut where it leaves and starts again where it comes back, and its
    // last stretch slants onto its first pixel: a circle turned by 45 degrees, and a line.
    const auto figures = [](int left) {
        const Bytes circle = order(0x22, xy(212, 300) + xy(0, 212)) + order(0xC7, xy(left - 192, 0) + hex("0100"));
        const Bytes closed_line = order(0xC1, xy(left + 40, 30) + xy(left - 400, 30) + xy(left - 400, -30) +
                                                  xy(left + 20, -10) + xy(left + 40, 30));
        return std::pair{circle, closed_line};
    };
    // Solid and dashed, thin and wide, since a seam between stretches can be painted twice in one
    // of these ways and not in another.
    for (const std::uint8_t type : {7, 2}) {
        for (const std::uint8_t width : {1, 5}) {
            GraphicsScreen painted;
            GraphicsScreen xored;
            // The host's x of the bitmap's first column, because a column is origin_x + x.
            const int left = -painted.session->grcb.origin_x;
            const auto [circle, closed_line] = figures(left);
            const Bytes attributes{0x0A, White, 0x18, type, 0x19, width};
            for (const Bytes& figure : {circle, closed_line}) {
                // The two screens serve both figures, so each figure needs an erase before it.
                for (GraphicsScreen* screen : {&painted, &xored})
                    screen->host_sends(erase_write(wcc_bit::reset));
                // On an empty bitmap white looks the same under both mixes as long as each pixel
                // is painted once. A pixel painted twice stays white when overpainted and turns
                // black under XOR.
                painted.host_sends(drawing(hex("0C02") + attributes + figure, 2));
                xored.host_sends(drawing(hex("0C04") + attributes + figure, 2));
                // The strip of 60 columns at the left edge takes in the places where the figures
                // leave the bitmap and come back, and the first pixel of the closed line at left +
                // 40.
                EXPECT_EQ(xored.picture_at(left, 240, 60, 480), painted.picture_at(left, 240, 60, 480))
                    << "line type " << +type << ", width " << +width << ": " << figure;
            }
        }
    }
}

TEST(Rendering, ArcsAndFilletsAreCurved)
{
    GraphicsScreen screen;
    // The multiplier 0A00 is 10 with a fraction of zero, so the parameters 4 and 2 make an ellipse
    // 40 wide and 20 high to each side of (-100, 0). The fillet runs from (0, 0) to (80, 0) and is
    // drawn towards (40, 80).
    screen.host_sends(drawing(hex("1903") + order(0x22, xy(4, 2) + xy(0, 0)) + order(0xC7, xy(-100, 0) + hex("0A00")) +
                              order(0xC5, xy(0, 0) + xy(40, 80) + xy(80, 0))));
    // The fillet's top is halfway to its corner: (0 + 2 * 80 + 0) / 4 = 40. The values -139 and
    // -19 are one pixel inside the ellipse's edge, which the width of 3 still covers.
    for (const auto& [x, y] : {std::pair{-60, 0}, {-139, 0}, {-100, 20}, {-100, -19}, {0, 0}, {40, 40}, {80, 0}})
        EXPECT_EQ(screen.pixel_at(x, y), '4') << x << ", " << y;
    // The ellipse's centre, a corner of the box around it, the fillet's corner and the middle of
    // its base. A filled ellipse or straight lines to the corner would paint some of these.
    for (const auto& [x, y] : {std::pair{-100, 0}, {-60, 20}, {40, 80}, {40, 0}})
        EXPECT_EQ(screen.pixel_at(x, y), '.') << x << ", " << y;
}

TEST(Rendering, FiguresFarLargerThanTheScreenShowTheirVisiblePart)
{
    GraphicsScreen screen;
    // The radius is 32767 times nearly 256, over eight million pixels, with dashes and a width of
    // 255. Products of such numbers leave little room in 32 bits, and the line after it shows that
    // drawing goes on as usual.
    screen.host_sends(drawing(hex("0C02 1801 19FF") + order(0x22, xy(32767, 32767) + xy(0, 0)) +
                              order(0xC7, xy(0, 0) + hex("FFFF")) + hex("1807 1901") +
                              line(-32000, -32000, 32000, 32000)));
    // The diagonal still passes exactly through the origin, although both of its ends lie far
    // outside the bitmap.
    EXPECT_EQ(screen.picture_at(-1, 1, 3, 3), (Picture{"..4", ".4.", "4.."}));
}

TEST(Rendering, AnAreaIsFilledWithItsPatternAndOutlinedOnRequest)
{
    GraphicsScreen screen;
    // The first square has a fill and no outline, the second a pattern that paints nothing and the
    // flag 0x40 for the outline. The outline shows three sides and lacks its very last pixel, (4,
    // -2).
    screen.host_sends(drawing(hex("0A02") + square_area(0, 0, 2) + hex("280F") + square_area(4, 0, 2, 0x40)));
    EXPECT_EQ(screen.picture_at(-1, 1, 9, 5),
              (Picture{".........", ".22..222.", ".22....2.", "......22.", "........."}));

    // The origin is on a pattern's first column.
    ASSERT_EQ(screen.session->grcb.origin_x % 8, 0);
    screen.host_sends(drawing(hex("2809 0A05") + square_area(16, 0, 8)));
    // The ninth column is x = 24, just outside the square.
    EXPECT_EQ(screen.picture_at(16, 0, 9, 2), Picture(2, ".5.5.5.5."));
}

TEST(Rendering, AreasWithoutLinesOrPatternAreOnlyReported)
{
    GraphicsScreen screen;
    // The pixels are compared as a whole, so a stray mark anywhere on the screen is noticed.
    const auto before = screen.screen_pixels();
    EXPECT_EQ(screen.complaints_about(
                  drawing(hex("6800") + order(0x87, hex("0900")) + hex("6000 0842 2841") + square_area(0, 0, 9))),
              "Quelby: gr_begin_area: pattern set not loaded: 0x42\n"
              "no select on pattern brush\n"
              " draw_area: invalid area object: 0x03\n");
    // Comparing inside EXPECT_TRUE keeps a failure from printing every pixel of both pictures.
    EXPECT_TRUE(screen.screen_pixels() == before);
}

TEST(Rendering, EachMarkerHasItsShape)
{
    // The middle of a cell of 8 by 8. A level or upright stroke stops short of its last pixel.
    const Picture shapes[] = {
        {"4...4", ".4.4.", "..4..", ".4.4.", "4...4"}, {"..4..", "..4..", "4444.", "..4..", "....."},
        {"..4..", ".4.4.", "4...4", ".4.4.", "..4.."}, {"44444", "4...4", "4...4", "4...4", "44444"},
        {"4.4.4", ".444.", "..4..", ".444.", "4...4"}, {"4.4.4", ".444.", "4444.", ".444.", "4...4"},
        {"..4..", ".444.", "44444", ".444.", "..4.."}, {"44444", "44444", "44444", "44444", "44444"},
        {".44..", "4444.", "4444.", ".44..", "....."}, {".44..", "4..4.", "4..4.", ".44..", "....."},
    };
    GraphicsScreen screen;
    for (std::uint8_t symbol = 1; symbol <= std::size(shapes); ++symbol) {
        // The markers are 20 pixels apart and their cells 8 wide, so none reaches into the five
        // columns read around another.
        screen.host_sends(drawing(order(0x37, xy(8, 8)) + Bytes{0x29, symbol} + order(0xC2, xy(20 * symbol, 0))));
        EXPECT_EQ(screen.picture_at(20 * symbol - 2, 2, 5, 5), shapes[symbol - 1]) << +symbol;
    }

    EXPECT_EQ(screen.complaints_about(drawing(hex("290F") + order(0xC2, xy(0, 0)))),
              "Quelby: gr_predefined_marker: invalid marker symbol: 0xf, default used\n");
    // A plain write draws the picture anew without a second complaint, so the message comes with
    // the order and not with each drawing.
    EXPECT_EQ(screen.complaints_about(plain_write(0)), "");
    // The default that stands in for the unknown symbol is the diagonal cross of symbol 1.
    EXPECT_EQ(screen.picture_at(-2, 2, 5, 5), shapes[0]);
}

TEST(Rendering, TheBackgroundMixDecidesWhatShowsBehindImagesAndMarkers)
{
    // The symbol 0x40 has no pixels of its own, so its 2 by 2 cell at x = 4 and 5 shows whether
    // the background is painted.
    const Bytes blank_marker = order(0x37, xy(2, 2)) + hex("2940") + order(0xC2, xy(5, -1));
    for (const std::uint8_t mix : {1, 2, 3, 5}) {
        GraphicsScreen screen;
        screen.host_sends(drawing_on_blue(Bytes{0x0D, mix, 0x0A, Red} + small_image + blank_marker));
        // An opaque image is black over all its size, the row that the host has not sent too.
        const Picture expected = mix < 3 ? Picture{"2.21..1", ".2.1..1", "...1111", "1111111"}
                                         : Picture{"2121111", "1211111", "1111111", "1111111"};
        EXPECT_EQ(screen.picture_at(0, 0, 7, 4), expected) << +mix;
    }
}

TEST(Rendering, AStringLooksLikeTheScreensTextAndStandsOnItsPosition)
{
    GraphicsScreen screen;
    const dcb& display = screen.session->dcb;
    const int height = display.ascent + display.descent;
    // On a screen 80 columns wide position 81 is the second cell of the second row, which is why
    // the comparison below shifts by one cell each way.
    screen.host_sends(plain_write(0) + at(81) + ebcdic("Ag"));
    screen.host_sends(drawing(order(0xC3, xy(0, 0) + ebcdic("Ag"))));
    // The box stands on the string's position: its rows go from y = height down to y = 1.
    const Picture text = screen.picture_at(0, height, 2 * display.col, height);
    // Two blank pictures would be equal as well, so the text has to be seen first.
    EXPECT_NE(text, Picture(height, std::string(2 * display.col, '.')));
    EXPECT_EQ(text, screen.picture(shifted({0, 0, 2 * display.col, height}, display.col, display.row)));

    // Begun beyond the bitmap's left edge, its last characters show.
    screen.host_sends(
        drawing(order(0xC3, xy(-screen.session->grcb.origin_x - 2 * display.col, -100) + ebcdic("AgAg"))));
    // The string starts two characters to the left of the bitmap, so its second "Ag" begins in
    // column 0. Its position y = -100 is bitmap row origin_y + 100, and the text ends just above
    // that.
    EXPECT_EQ(screen.picture(shifted({0, 0, 2 * display.col, height}, 0, screen.session->grcb.origin_y + 100 - height)),
              text);
}

TEST(Rendering, ASymbolStringAdvancesByEachSymbolThatExists)
{
    GraphicsScreen screen;
    // The symbols are 3 by 2 pixels, and their bits run on from row to row without padding: A8 is
    // 101 and 010, FC is 111 and 111. They become the codes 0x41 and 0x42.
    screen.complaints_about(sized_symbols(0x42, 8, 3, 2, Red, hex("A8 FC")));
    EXPECT_EQ(screen.complaints_about(drawing_on_blue(hex("3842") + order(0xC3, xy(0, 0) + hex("41 3F FF 43 42")))),
              "draw_string: unable to create bitmap for symbol: 0x3f, rws: 8\n"
              "draw_string: unable to create bitmap for symbol: 0xff, rws: 8\n"
              "draw_string: unable to create bitmap for symbol: 0x43, rws: 8\n");
    // The symbol for 0x42 follows directly on the one for 0x41, so the two missing codes between
    // them took up no room.
    EXPECT_EQ(screen.picture_at(0, 0, 7, 3), (Picture{"2.22221", ".2.2221", "1111111"}));

    // An empty load under 0xFF clears store 8. The next redraw has no symbols to draw the string
    // with, so the ground shows again.
    screen.host_sends(sized_symbols(0xFF, 8, 0, 0, 0, {}));
    screen.complaints_about(plain_write(0));
    EXPECT_EQ(screen.picture_at(0, 0, 7, 3), Picture(3, "1111111")) << "the set is gone";
}

TEST(Rendering, ACellShowsAMonochromeSymbolInItsOwnColourAndAColourSymbolInTheSymbols)
{
    GraphicsScreen screen;
    const dcb& display = screen.session->dcb;
    // The same symbol goes into store 2, which is monochrome, and store 4, which has colour, with
    // its first bit set and the other three clear.
    screen.complaints_about(sized_symbols(0x42, 2, 2, 2, Red, hex("80")));
    screen.complaints_about(sized_symbols(0x43, 4, 2, 2, Red, hex("80")));
    // The cell at 80 is yellow with the set 0x42, the next one takes the same code from 0x43, and
    // 0x50 is in neither. The index in the complaint is the position of that third cell, 82.
    EXPECT_EQ(screen.complaints_about(plain_write(0) + at(80) + hex("2842F6 284342 41 284343 41 50")),
              "ref_scr: can't find PS id: 10, set: 4, index: 82\n");

    for (const auto& [position, color] : {std::pair{80, '6'}, {81, '2'}}) {
        Picture expected(display.row, std::string(display.col, '.'));
        // A symbol of 2 by 2 is stretched over the cell, so its one set bit fills the upper left
        // quarter.
        for (int y = 0; y < display.char_row / 2; ++y)
            expected[y].replace(0, display.col / 2, display.col / 2, color);
        EXPECT_EQ(screen.picture(cells_rect(screen.session, position, 1)), expected) << position;
    }

    // Two cells, 81 and 82, refer to store 4, and the redraw complains once for each.
    screen.host_sends(sized_symbols(0xFF, 4, 0, 0, 0, {}));
    EXPECT_EQ(screen.complaints_about(plain_write(0)),
              "ref_scr: char set: 4 not loaded\nref_scr: char set: 4 not loaded\n");
}

TEST(Rendering, ASymbolLargerThanItsCellReachesTheWindowWhole)
{
    profile settings = drawing_profile("3278-5");
    settings.fonts.font[AlternateFont].height = -11;
    DrawnSession drawn{settings};
    const dcb& display = drawn.session->dcb;
    drawn.host_sends(sized_symbols(0x42, 2, 1, 1, 0, hex("80")));
    drawn.host_sends(erase_write_alternate(0) + hex("284342 41"));
    // Keeps the cursor from adding an area of its own to the one measured below.
    hide_cursor(drawn.session);
    ShowWindow(drawn.session->hwnd, SW_SHOWNORMAL);
    // Paints what showing the window made invalid, so that afterwards the update region holds just
    // what ref_scr adds.
    UpdateWindow(drawn.session->hwnd);

    ref_scr(drawn.session, 0, 1);
    RECT invalid{};
    GetUpdateRect(drawn.session->hwnd, &invalid, FALSE);
    // The test means something only while the alternate cell is narrower than the default one.
    ASSERT_LT(display.col, display.def_col);
    // The cell is at the top left corner, so the right and bottom edges equal the size of the
    // area: the default cell's, in which the symbol is drawn.
    EXPECT_EQ(invalid.right, display.def_col);
    EXPECT_EQ(invalid.bottom, display.def_char_row);
}

TEST(Rendering, ThePictureSurvivesAWriteAndGoesOnEveryErase)
{
    for (const Bytes& erase :
         {erase_write(wcc_bit::reset), wsf(hex("03 00")), instructions(hex("0A00")), erase_write_alternate(0)}) {
        GraphicsScreen screen;
        screen.host_sends(drawing_on_blue({}));
        screen.host_sends(plain_write(0) + at(81) + ebcdic("A"));
        // Neither the text nor the byte 0x6F takes the picture away, as the blue at the origin
        // shows before the erase is sent.
        screen.host_sends(hex("6F"));
        EXPECT_EQ(screen.pixel_at(0, 0), '1');
        screen.host_sends(erase);
        EXPECT_EQ(screen.pixel_at(0, 0), '.') << erase;
    }
}

TEST(Rendering, LoadingAndRedrawingLeakNothing)
{
    GraphicsScreen screen;
    // Goes through both symbol stores, an outlined pattern area, an image, arcs, markers and
    // strings, and cells with loaded symbols. Loading the sets again each time also replaces those
    // of the round before.
    const auto show_everything = [&] {
        screen.host_sends(erase_write(wcc_bit::reset));
        screen.complaints_about(sized_symbols(0x42, 2, 8, 1, 0, hex("F0")));
        screen.complaints_about(sized_symbols(0x43, 4, 8, 1, Red, hex("F0")));
        screen.host_sends(drawing(hex("1802") + square_area(0, 0, 9, 0x40) + small_image + order(0x87, hex("0900")) +
                                  order(0x85, xy(9, 9) + xy(0, 9)) + hex("2909") + order(0x82, xy(0, 0)) +
                                  order(0x83, hex("C1")) + hex("3842 830141 3843 830141")));
        screen.host_sends(plain_write(0) + hex("284342 41 284343 41"));
    };
    show_everything();
    // Counted after a first round, so objects that are made once and then kept are part of the
    // number.
    const int before = gdi_objects();
    for (int round = 0; round < 3; ++round)
        show_everything();
    // One object lost in each round would make the count three higher.
    EXPECT_EQ(gdi_objects(), before);

    // Shows that the count rises with a new pen. A counter stuck at one value would pass the check
    // above whatever leaked.
    const UniquePen counted{CreatePen(PS_SOLID, 1, 0)};
    EXPECT_GT(gdi_objects(), before);
}

}  // namespace
