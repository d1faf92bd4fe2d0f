// The pixels of text and cursor in a session's bitmap, and the GDI objects behind them.
#include "emulator/engine/display/win32/blink_timer.h"
#include "emulator/engine/display/win32/cursor.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/status_line.h"
#include "tests/support/display/drawn_session.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace rgb;

constexpr int far_corner = 1919;

/// Erases the screen and keeps the cursor out of the way.
Bytes new_screen()
{
    return erase_write(restore_keyboard) + cursor_at(far_corner) + at(0);
}

Bytes every_highlighting()
{
    return new_screen() + colored_field(0, Red, Highlighting::Reverse) + ebcdic("Mg") +
           colored_field(3, Yellow, Highlighting::Underscore) + ebcdic("Mg") +
           colored_field(6, Pink, Highlighting::Blink) + ebcdic("Mg") + colored_field(9, White) + hex("1C 1E") +
           colored_field(12, White, Highlighting::Default, field_bit::nondisplay) + ebcdic("Mg") + hex("1C") +
           colored_field(80, Blue, Highlighting::Reverse) + colored_field(100, Green);
}

Colors line_colors(const DrawnSession& drawn, PixelRect rect, int y)
{
    return colors_in(drawn.dc(), line_across(rect, y));
}

TEST(Screen, ShowsColorsHighlightingAndOverlines)
{
    DrawnSession drawn{drawing_profile("3279-3")};
    drawn.host_sends(every_highlighting());
    for (const int attribute : {0, 3, 6, 9, 12})
        EXPECT_EQ(drawn.cell_colors(attribute), Colors{black}) << attribute;

    const PixelRect reversed = cells_rect(drawn.session, 1, 2);
    EXPECT_EQ(drawn.cell_colors(1, 2), (Colors{black, red}));
    EXPECT_EQ(line_colors(drawn, reversed, reversed.bottom - 1), Colors{red});

    const PixelRect underscored = text_rect(drawn.session, 4, 2);
    EXPECT_EQ(line_colors(drawn, underscored, underscored.bottom), Colors{yellow});
    EXPECT_EQ(line_colors(drawn, underscored, underscored.bottom + 1), Colors{black});

    EXPECT_EQ(drawn.cell_colors(7, 2), (Colors{black, pink}));
    for (const int position : {10, 11}) {
        PixelRect cell = cells_rect(drawn.session, position, 1);
        --cell.right;
        EXPECT_EQ(line_colors(drawn, cell, cell.top), Colors{white});
    }
    EXPECT_EQ(drawn.cell_colors(13, 3), Colors{black});
}

TEST(Screen, RedrawingSomeCellsLeavesTheirNeighboursAndTheCursorAlone)
{
    DrawnSession drawn;
    drawn.host_sends(every_highlighting() + cursor_at(2));
    const std::vector<Color> whole = drawn.screen_pixels();
    for (int position = 16; position >= 0; --position)
        ref_scr(drawn.session, position, 1);
    ref_scr(drawn.session, far_corner, 3);
    EXPECT_TRUE(drawn.screen_pixels() == whole);
}

TEST(Screen, EveryCharacterLiesOnTheGridOfTheFontsAdvance)
{
    // The first claims a maximum width of twice its advance; the second is not of fixed pitch at all.
    for (const auto& [face, advance] : {std::pair{"DejaVu Sans Mono", 10}, {"Liberation Sans", 13}}) {
        DrawnSession drawn{drawing_profile("3279-2", face)};
        drawn.host_sends(new_screen() + ebcdic("H" + std::string(78, 'i') + "H"));
        EXPECT_EQ(drawn.session->dcb.col, advance);
        EXPECT_EQ(drawn.cell_colors(79), (Colors{black, green}));
        EXPECT_EQ(pixels_in(drawn.dc(), cells_rect(drawn.session, 79, 1)),
                  pixels_in(drawn.dc(), cells_rect(drawn.session, 0, 1)));
    }
}

TEST(Screen, OnlyTheWideScreenIsDrawnInTheAlternateFont)
{
    const auto first_cell = [](const profile& settings, const Bytes& erase) {
        DrawnSession drawn{settings};
        drawn.host_sends(erase + ebcdic("M") + cursor_at(far_corner));
        return pixels_in(drawn.dc(), text_rect(drawn.session, 0, 1));
    };
    profile small = drawing_profile();
    small.fonts.font[DisplayFont].height = -11;
    profile wide = drawing_profile("3278-5");
    wide.fonts.font[AlternateFont].height = -11;
    profile tall = wide;
    tall.model = "3278-4";

    const std::vector<Color> in_display_font = first_cell(drawing_profile(), erase_write(0));
    EXPECT_EQ(first_cell(wide, erase_write(0)), in_display_font);
    EXPECT_EQ(first_cell(tall, erase_write_alternate(0)), in_display_font);
    EXPECT_EQ(first_cell(wide, erase_write_alternate(0)), first_cell(small, erase_write(0)));
}

TEST(Screen, AnyBytesServeAsFonts)
{
    for (const int byte : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        profile settings = drawing_profile();
        std::memset(static_cast<void*>(settings.fonts.font.data()), byte, sizeof settings.fonts.font);
        settings.fonts.font_chosen.fill(byte);
        DrawnSession drawn{settings};
        drawn.host_sends(every_highlighting());
        EXPECT_EQ(drawn.cell_colors(81), Colors{blue}) << byte;
    }
}

TEST(Cursor, LeavesNothingBehindWhateverItsShapeAndPhase)
{
    DrawnSession drawn;
    lu* session = drawn.session;
    drawn.host_sends(every_highlighting());
    hide_cursor(session);
    const std::vector<Color> without_cursor = drawn.screen_pixels();

    show_cursor(session, 101);
    EXPECT_EQ(colors_in(drawn.dc(), cursor_rect(session, 101)), Colors{green});
    toggle_cursor_shape(session);
    EXPECT_EQ(drawn.cell_colors(101), Colors{green});

    toggle_cursor_blink(session);
    blink_session(session);
    EXPECT_EQ(drawn.cell_colors(101), Colors{black});
    show_cursor(session, 102);
    EXPECT_EQ(drawn.cell_colors(102), Colors{green});
    blink_session(session);
    toggle_cursor_blink(session);
    EXPECT_EQ(drawn.cell_colors(102), Colors{green});

    toggle_cursor_blink(session);
    hide_cursor(session);
    blink_session(session);
    EXPECT_TRUE(drawn.screen_pixels() == without_cursor);
}

TEST(Blinking, EndsWithTheLastBlinkingField)
{
    DrawnSession drawn;
    drawn.host_sends(new_screen() + colored_field(0, Red, Highlighting::Blink) + field(10, unprotected));
    EXPECT_TRUE(drawn.session->blinking);

    drawn.host_sends(plain_write(0) + field(0, unprotected));
    blink_session(drawn.session);
    EXPECT_TRUE(drawn.session->blink_list.empty());
    EXPECT_FALSE(drawn.session->blinking);
}

TEST(Blinking, ATickServesItsOwnSessionOnly)
{
    profile settings = drawing_profile();
    settings.caret_blink = true;
    DrawnSession ticking{settings};
    DrawnSession other{settings};
    show_cursor(ticking.session, 0);
    show_cursor(other.session, 0);
    ASSERT_TRUE(ticking.session->blinking);

    MSG tick{};
    GetMessageA(&tick, ticking.session->hwnd, WM_TIMER, WM_TIMER);
    DispatchMessageA(&tick);
    EXPECT_EQ(ticking.cell_colors(0), Colors{black});
    EXPECT_EQ(other.cell_colors(0), (Colors{black, green}));
}

void call_all_that_draws(lu* session)
{
    select_cell_font(session);
    erase_scr(session);
    ref_scr(session, 0, session->bufsize);
    show_cursor(session, 0);
    toggle_cursor_blink(session);
    toggle_cursor_shape(session);
    blink_session(session);
    hide_cursor(session);
    stop_blink_timer(session);
    draw_sl_symbol(session, StatusMessage::BlinkOwn, true);
    show_sl_text(session, "ruler", 0);
    show_sl_text(session, "", 0);
    invalidate_window(session);
    device_measures(session);
}

TEST(DisplayLife, DrawingIsHarmlessBeforeTheDisplayIsSetUpAndAfterTheSessionHasClosed)
{
    const auto unborn = std::make_unique<lu>();
    call_all_that_draws(unborn.get());
    EXPECT_FALSE(unborn->blinking);

    DrawnSession closed;
    end_session(closed.session, ExitNormal);
    call_all_that_draws(closed.session);
    EXPECT_FALSE(closed.session->blinking);
}

TEST(DisplayLife, AClosedSessionGivesBackItsWindowItsClassAndItsGdiObjects)
{
    profile settings = drawing_profile("3179-G");
    settings.icon_file = "own.ico";
    const auto live_one_session = [&] {
        DrawnSession drawn{settings};
        drawn.host_sends(every_highlighting());
        call_all_that_draws(drawn.session);
        const int in_use = gdi_objects();
        const HWND window = drawn.session->hwnd;
        const std::string class_name = drawn.session->class_name;

        SendMessageA(window, WM_CLOSE, 0, 0);
        WNDCLASSA description{};
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), class_name.c_str(), &description));
        return in_use;
    };
    live_one_session();  // The first one also makes what all share.
    const int before = gdi_objects();
    EXPECT_GT(live_one_session(), before);
    EXPECT_EQ(gdi_objects(), before);
}

}  // namespace
