// The pixels of cells of programmed symbols: the set pixels of a monochrome symbol in the cell's colour, a colour
// symbol in its own colours, and a symbol larger than its cell over its neighbours.
#include "emulator/engine/platform.h"
#include "tests/support/display/drawn_session.h"
#include "tests/support/engine/graphics_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Shape = std::function<bool(int x, int y)>;

constexpr std::uint8_t monochrome_set = 0x42;
constexpr std::uint8_t color_set = 0x43;

/// From the top row; y counts from the top too.
const Shape shapes[] = {
    [](int x, int y) { return (x + y) % 3 == 0; },
    [](int x, int y) { return x == 0 || y == 1 || x * y % 5 == 1; },
    [](int x, int y) { return ((x ^ y) & 2) != 0; },
};

/// The planes of the colour symbols, red and blue, for code points 0x41 on: where both are set, a symbol is pink.
const Shape red_planes[] = {
    [](int x, int y) { return (x + 2 * y) % 4 < 2; },
    [](int x, int y) { return x < 4 && y > 0; },
    [](int x, int y) { return (x + y) % 3 == 1; },
};
const Shape blue_planes[] = {
    [](int x, int y) { return (x * 3 + y) % 5 < 2; },
    [](int x, int y) { return (x + y / 4) % 2 == 0; },
    [](int x, int y) { return y > x; },
};

/// The digit of a colour number.
char digit(int color)
{
    return static_cast<char>('0' + color);
}

/// A pixel of a symbol of the colour set; the blank one is black.
char color_pixel(std::uint8_t code_point, int x, int y)
{
    if (code_point == 0x40)
        return '.';
    const int n = code_point - 0x41;
    return ".1234567"[(red_planes[n](x, y) ? Red : 0) | (blue_planes[n](x, y) ? Blue : 0)];
}

/// Of each shape in turn, at the default cell's size, as the host sends them: row by row, one bit for each pixel.
Bytes symbol_rows(const dcb& display, std::span<const Shape> loaded)
{
    Bytes data;
    for (const Shape& shape : loaded) {
        int bits = 0;
        for (int y = 0; y < display.def_char_row; ++y) {
            for (int x = 0; x < display.def_col; ++x, ++bits) {
                if (bits % 8 == 0)
                    data.push_back(0);
                data.back() |= shape(x, y) ? 0x80 >> bits % 8 : 0;
            }
        }
    }
    return data;
}

struct SymbolScreen : DrawnSession {
    explicit SymbolScreen(const profile& settings) : DrawnSession{settings}
    {
        const dcb& display = session->dcb;
        host_sends(sized_symbols(monochrome_set, 2, low_byte(display.def_col), low_byte(display.def_char_row), 0,
                                 symbol_rows(display, shapes)));
        host_sends(sized_symbols(color_set, 4, low_byte(display.def_col), low_byte(display.def_char_row), 0xF0 + Red,
                                 symbol_rows(display, red_planes)));
        host_sends(sized_symbols(color_set, 4, low_byte(display.def_col), low_byte(display.def_char_row), 0xF0 + Blue,
                                 symbol_rows(display, blue_planes)));
    }

    /// A pixel is the digit of its colour number, or '.' for the background.
    Picture picture(const PixelRect& rect) const { return picture_of(dc(), rect); }
};

/// A field of symbols, from the set of that LCID, whose cells hold the code points given.
Bytes symbol_field(int position, int color, Highlighting highlighting, std::uint8_t set, const Bytes& code_points)
{
    constexpr std::array<std::uint8_t, 4> highlighting_values{0x00, 0xF1, 0xF2, 0xF4};
    return at(position) + hex("29 04 C0 60") + Bytes{0x42, low_byte(0xF0 + color)} +
           Bytes{0x41, highlighting_values[byte_of(highlighting)], 0x43, set} + code_points;
}

/// What a cell of a set shows in a field of a colour.
Picture expected_cell(const dcb& display, std::uint8_t code_point, bool colored, int color, Highlighting highlighting)
{
    const bool reverse = highlighting == Highlighting::Reverse;
    const char foreground = reverse ? '.' : digit(color);
    Picture cell(display.row, std::string(display.col, reverse ? digit(color) : '.'));
    for (int y = 0; y < display.def_char_row; ++y) {
        for (int x = 0; x < display.def_col; ++x) {
            if (colored)
                cell[y][x] = color_pixel(code_point, x, y);
            else if (code_point != 0x40 && shapes[code_point - 0x41](x, y))
                cell[y][x] = foreground;
        }
    }
    if (highlighting == Highlighting::Underscore)
        cell[display.char_row - line_spacing] = std::string(display.col, foreground);
    return cell;
}

TEST(Symbols, ACellShowsItsSymbolInTheColoursOfItsHighlighting)
{
    SymbolScreen screen{drawing_profile("3179-G")};
    const Bytes code_points = hex("41 42 40 43 41");
    const Highlighting highlightings[] = {Highlighting::Default, Highlighting::Reverse, Highlighting::Underscore,
                                          Highlighting::Blink};
    Bytes record = erase_write(restore_keyboard) + cursor_at(0);
    for (int row = 0; const Highlighting highlighting : highlightings) {
        record += symbol_field(80 * row++, Turquoise, highlighting, monochrome_set, code_points);
        record += symbol_field(80 * row++, Yellow, highlighting, color_set, code_points);
    }
    screen.host_sends(record);

    for (int row = 0; const Highlighting highlighting : highlightings) {
        for (const auto& [colored, color] : {std::pair{false, Turquoise}, {true, Yellow}}) {
            for (int cell = 1; cell <= static_cast<int>(code_points.size()); ++cell) {
                const int position = 80 * row + cell;
                EXPECT_EQ(screen.picture(cells_rect(screen.session, position, 1)),
                          expected_cell(screen.session->dcb, code_points[cell - 1], colored, color, highlighting))
                    << "position " << position;
            }
            ++row;
        }
    }
    EXPECT_TRUE(screen.session->blink_list.empty()) << "a symbol does not blink";
}

TEST(Symbols, ALargerSymbolCoversItsNeighboursAsTheOnesBeforeIt)
{
    profile settings = drawing_profile("3278-5");
    settings.fonts.font[AlternateFont].height = -11;
    SymbolScreen screen{settings};
    const dcb& display = screen.session->dcb;
    const int columns = 132;
    const Bytes code_points = hex("41 42 43 41");
    const int count = static_cast<int>(code_points.size());
    // Below each row of symbols, a row of yellow, over which their lower parts are drawn.
    screen.host_sends(erase_write_alternate(restore_keyboard) + cursor_at(1000) +
                      symbol_field(0, Green, Highlighting::Default, monochrome_set, code_points) +
                      field(5, unprotected) + colored_field(columns, Yellow, Highlighting::Reverse) +
                      symbol_field(3 * columns, Green, Highlighting::Default, color_set, code_points) +
                      field(3 * columns + 5, unprotected) + colored_field(4 * columns, Yellow, Highlighting::Reverse));
    ASSERT_LT(display.col, display.def_col);
    ASSERT_LT(display.row, display.def_char_row);

    for (const int row : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const PixelRect cells = cells_rect(screen.session, row * columns + 1, count);
        const PixelRect area{cells.left, cells.top, cells.left + (count - 1) * display.col + display.def_col,
                             cells.top + display.def_char_row};
        hide_cursor(screen.session);
        Picture expected = screen.picture(area);
        ref_scr(screen.session, row * columns + 1, count);

        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                if (cells.top + y < cells.bottom && cells.left + x < cells.right)
                    expected[y][x] = '.';
                for (int cell = 0; cell < count; ++cell) {
                    const int symbol_x = x - cell * display.col;
                    if (symbol_x < 0 || symbol_x >= display.def_col)
                        continue;
                    if (row == 3)
                        expected[y][x] = color_pixel(code_points[cell], symbol_x, y);
                    else if (shapes[code_points[cell] - 0x41](symbol_x, y))
                        expected[y][x] = digit(Green);
                }
            }
        }
        EXPECT_EQ(screen.picture(area), expected);
    }
}

}  // namespace
