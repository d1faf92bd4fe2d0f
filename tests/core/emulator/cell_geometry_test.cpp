// The sizes of cells and bitmap, and the rectangles that blink.
#include "emulator/engine/display/blink_list.h"
#include "emulator/engine/display/geometry.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr FontMetrics display_font{.width = 9, .ascent = 11, .descent = 3};
constexpr FontMetrics small_font{.width = 6, .ascent = 8, .descent = 2};
constexpr FontMetrics wide_font{.width = 11, .ascent = 14, .descent = 4};

PixelSize cell_size(Terminal& terminal, const Bytes& erase)
{
    // The erase comes first because it decides between the default and the alternate screen, and
    // the cell is then selected for that screen.
    terminal.host_sends(erase);
    select_cell_size(terminal.session);
    return {terminal.session->dcb.col, terminal.session->dcb.row};
}

TEST(CellGeometry, BothScreenSizesFillTheSameHeight)
{
    // Text 14 pixels high gets a cell of 16. In the last case 27 alternate rows of 20 make 540
    // pixels, and 540 / 24 gives the 24 default rows 22 each. The width is the larger of the
    // cells' 132 * 11 = 1452 and the status line's 80 * 9 + 2 = 722.
    const struct {
        const char* model;
        FontMetrics alternate_font, status_font;
        PixelSize default_cell, alternate_cell, bitmap;
    } cases[]{
        {"3278-2", display_font, display_font, {9, 16}, {9, 16}, {722, 408}},
        {"3278-2", display_font, wide_font, {9, 16}, {9, 16}, {882, 412}},
        {"3278-4", display_font, small_font, {9, 28}, {9, 16}, {722, 708}},
        {"3278-5", small_font, display_font, {9, 16}, {6, 14}, {792, 408}},
        {"3278-5", wide_font, display_font, {9, 22}, {11, 20}, {1452, 564}},
    };
    for (const auto& [model, alternate_font, status_font, default_cell, alternate_cell, bitmap] : cases) {
        SCOPED_TRACE(model);
        Terminal terminal{test_profile(model)};
        const dcb& display = terminal.session->dcb;
        lay_out_cells(terminal.session, {display_font, alternate_font, status_font});
        EXPECT_EQ((PixelSize{display.bitmap_width, display.bitmap_height}), bitmap);
        EXPECT_EQ(cell_size(terminal, erase_write_alternate(0)), alternate_cell);
        EXPECT_EQ(cell_size(terminal, erase_write(0)), default_cell);
    }
}

TEST(CellGeometry, ACellIsNeverEmptyNorLargerThanAByteCanTell)
{
    Terminal terminal;
    // Twice INT_MAX does not fit an int, so adding ascent and descent must not overflow on the way
    // to the limit.
    for (const int size : {INT_MIN, 0, INT_MAX}) {
        const FontMetrics font{size, size, size};
        lay_out_cells(terminal.session, {font, font, font});
        const PixelSize cell = cell_size(terminal, erase_write(0));
        EXPECT_GE(std::min(cell.width, cell.height), 1);
        EXPECT_LE(std::max(cell.width, cell.height), 255);
    }
}

TEST(CellGeometry, TheCursorKeepsToTheTextOfAStretchedCell)
{
    Terminal terminal{test_profile("3278-4")};
    // Position 82 is row 1, column 2: with cells of 9 by 28 its left edge is 18 and its top 28.
    // The underline starts 14 pixels below that top, and the block covers only the upper 16 of the
    // 28.
    EXPECT_EQ(cells_rect(terminal.session, 82, 3), (PixelRect{18, 28, 45, 56}));
    EXPECT_EQ(cursor_rect(terminal.session, 82), (PixelRect{18, 42, 27, 45}));
    terminal.session->dcb.cursor.block = true;
    EXPECT_EQ(cursor_rect(terminal.session, 82), (PixelRect{18, 28, 27, 44}));
}

TEST(BlinkList, OnlyWhatIsDrawnOverStopsBlinking)
{
    Terminal terminal;
    std::vector<blink>& list = terminal.session->blink_list;
    // The third entry has the same coordinates as the first but belongs to the status line, so
    // drawing on the screen must leave it alone.
    list = {{{0, 0, 90, 14}}, {{0, 16, 90, 30}}, {{0, 0, 90, 14}, true}};
    drop_from_blink_list(terminal.session, {{18, 0, 27, 14}});

    // Entries that are not touched keep their order, and the two remains of the cut one, left and
    // right of columns 18 to 27, follow them.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].rect, (PixelRect{0, 16, 90, 30}));
    EXPECT_TRUE(list[1].on_status_line);
    EXPECT_EQ(list[2].rect, (PixelRect{0, 0, 18, 14}));
    EXPECT_EQ(list[3].rect, (PixelRect{27, 0, 90, 14}));
}

}  // namespace
