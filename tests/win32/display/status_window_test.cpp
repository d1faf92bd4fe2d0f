// The pixels of the status line, and of the bitmaps that it is made of.
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/status_line.h"
#include "tests/support/display/drawn_session.h"
#include "tests/support/engine/bitmap_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace rgb;

constexpr int inhibit_column = 8;
constexpr int insert_column = 51;

TEST(StatusWindow, EveryMessageShowsAndGoesWithoutATrace)
{
    DrawnSession drawn;
    const std::vector<Color> empty_line = drawn.status_pixels();
    for (int number = 0; number < status_message_count; ++number) {
        const auto message = static_cast<StatusMessage>(number);
        const bool invisible = number == 2 || number == 3 || message == StatusMessage::InhibitedSilently;
        drawn.session->slcb.indicator_color = Pink;
        draw_sl_symbol(drawn.session, message, true);
        EXPECT_EQ(drawn.status_pixels() == empty_line, invisible) << number;
        draw_sl_symbol(drawn.session, message, false);
        EXPECT_TRUE(drawn.status_pixels() == empty_line) << number;
    }
}

/// All the messages that are set, which in a session without a connection or input are its indicators.
std::vector<int> messages_set(const DrawnSession& drawn)
{
    std::vector<int> numbers;
    for (int number = 0; number < status_message_count; ++number) {
        if (drawn.session->slcb.messages[number])
            numbers.push_back(number);
    }
    return numbers;
}

TEST(StatusWindow, AttributeIndicatorsFollowTheCursorOverWhatTheHostWrote)
{
    // With highlighting and colour selected for replies, their indicators tell a cell's own from its field's:
    // 69 blink inherited, 77 colour inherited, 78 its own; 46 base set, 36 no transparency.
    DrawnSession drawn{drawing_profile("3179-G")};
    drawn.host_sends(wsf(hex("09 00 02 41 42")));
    drawn.host_sends(erase_write(restore_keyboard) + colored_field(0, Red, Highlighting::Blink) + ebcdic("a") +
                     hex("28 42F1") + ebcdic("b") + cursor_at(1));
    EXPECT_EQ(messages_set(drawn), (std::vector<int>{36, 46, 69, 77}));
    EXPECT_EQ(drawn.session->slcb.indicator_color, Red);

    constexpr std::uint32_t pressed_once = 1;
    route_input(drawn.session, {input_message::key_down, VK_RIGHT, pressed_once | key_data::extended});
    EXPECT_EQ(drawn.session->kbcb.cursor, 2);
    EXPECT_EQ(messages_set(drawn), (std::vector<int>{36, 46, 69, 78}));
    EXPECT_EQ(drawn.session->slcb.indicator_color, Blue);
}

TEST(StatusWindow, ARedrawPutsTheInhibitMessageInChargeOnTop)
{
    DrawnSession drawn;
    set_status(drawn.session, StatusMessage::SystemBusy);
    set_status(drawn.session, StatusMessage::GoElsewhere);
    EXPECT_EQ(drawn.status_colors(inhibit_column, 9), (Colors{black, red}));
    redraw_status_line(drawn.session);
    EXPECT_EQ(drawn.status_colors(inhibit_column, 9), (Colors{black, white}));
}

TEST(StatusWindow, AnItemThatIsRedrawnOrClearedDropsItsBlinkRecord)
{
    DrawnSession drawn;
    const std::vector<blink>& records = drawn.session->blink_list;
    set_status(drawn.session, StatusMessage::BlinkPlain);
    set_status(drawn.session, StatusMessage::BlinkOwn);
    redraw_status_line(drawn.session);
    EXPECT_EQ(records.size(), 1u);
    set_status(drawn.session, StatusMessage::ReverseOwn);
    EXPECT_EQ(records.size(), 0u);
    set_status(drawn.session, StatusMessage::BlinkOwn);
    clear_sl_group(drawn.session, StatusGroup::Highlighting);
    EXPECT_EQ(records.size(), 0u);
}

TEST(StatusWindow, ATextHoldsTheMessagesBackAndIsMarkedUnderItsOwnCharacter)
{
    profile settings = drawing_profile("3278-5");
    settings.fonts.font[AlternateFont].height = -14;
    DrawnSession drawn{settings};
    show_cursor(drawn.session, 0);
    std::string text(80, ' ');
    text[20] = 'M';
    show_sl_text(drawn.session, text, 20);
    const std::vector<Color> with_text = drawn.status_pixels();

    // The green marker has turned all of the white letter pink.
    EXPECT_EQ(drawn.status_colors(20), (Colors{black, green, pink}));
    set_status(drawn.session, StatusMessage::InsertMode);
    EXPECT_TRUE(drawn.status_pixels() == with_text);
    show_sl_text(drawn.session, "", 0);
    EXPECT_EQ(drawn.status_colors(0, 80), (Colors{black, blue}));
}

class SymbolFiles : public testing::Test {
protected:
    void SetUp() override
    {
        const Bytes bitmap = corner_bitmap_file();
        std::filesystem::create_directory(folder_);
        std::filesystem::current_path(folder_);
        std::ofstream{"corner.bmp", std::ios::binary} << std::string(bitmap.begin(), bitmap.end());
        std::ofstream{"cut.bmp", std::ios::binary} << std::string(bitmap.begin(), bitmap.end() - 1);
    }

    void TearDown() override
    {
        std::filesystem::current_path(folder_.parent_path());
        std::filesystem::remove_all(folder_);
    }

    static profile profile_with(const char* lines)
    {
        std::ofstream{"symbols"} << lines;
        profile settings = drawing_profile();
        settings.fonts.sl_symbols = "symbols";
        return settings;
    }

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "status_symbols";
};

TEST_F(SymbolFiles, ReplaceTheSymbolsThatTheyName)
{
    DrawnSession drawn{profile_with("insert corner.bmp\nwait cut.bmp\nupshift missing.bmp\n")};
    set_status(drawn.session, StatusMessage::InsertMode);
    set_status(drawn.session, StatusMessage::SystemBusy);

    const dcb& display = drawn.session->dcb;
    const int x = insert_column * display.sl_wid + 1;
    const PixelRect quarter{x, 6, x + display.sl_wid / 2, 6 + display.sl_height / 2};
    EXPECT_EQ(colors_in(drawn.status_dc(), quarter), Colors{blue});
    EXPECT_EQ(std::ranges::count(drawn.status_pixels(), blue), quarter.width() * quarter.height());
    EXPECT_EQ(drawn.status_colors(inhibit_column), (Colors{black, white}));
    EXPECT_EQ(drawn.status_colors(inhibit_column + 1, 2), Colors{black});
    for (const char* line : {"error reading status line symbol: cut.bmp", "unable to open bitmap file, missing.bmp"})
        EXPECT_NE(drawn.diagnostics.find(line), std::string::npos) << drawn.diagnostics;
}

TEST_F(SymbolFiles, AFaultyOneLeavesOnlyTheTextsWhichCloseUp)
{
    DrawnSession drawn{profile_with("insert corner.bmp\n\n")};
    set_status(drawn.session, StatusMessage::NoRoom);
    EXPECT_EQ(drawn.status_colors(inhibit_column), (Colors{black, red}));
    EXPECT_EQ(drawn.status_colors(inhibit_column + 1, 8), Colors{black});
    EXPECT_NE(drawn.diagnostics.find("error reading status line symbol file, symbols"), std::string::npos);
}

TEST(Bitmaps, EachModeTreatsWhiteAndBlackPixelsInItsOwnWay)
{
    const std::pair<BlitMode, std::vector<Color>> cases[]{
        {BlitMode::StretchedMask, {red, red, blue, blue}},
        {BlitMode::Copy, {white, black, blue, blue}},
        {BlitMode::Mask, {red, blue, blue, blue}},
        {BlitMode::OpaqueMask, {red, black, blue, blue}},
    };
    DrawnSession drawn;
    Dib dib{.width = 2, .height = 1, .colors = {black, white}, .bits = hex("80000000")};
    const std::array bitmaps{create_dib(drawn.dc(), dib), UniqueBitmap{CreateBitmap(2, 1, 1, 1, dib.bits.data())}};
    const PixelRect target{0, 0, 4, 1};
    for (const auto& [mode, expected] : cases) {
        for (const UniqueBitmap& bitmap : bitmaps) {
            fill_rect(drawn.dc(), target, blue);
            blit_bitmap(drawn.dc(), bitmap.get(), 0, 0, mode == BlitMode::Copy ? 2 : 4, 1, mode, red);
            EXPECT_EQ(pixels_in(drawn.dc(), target), expected);
        }
    }
    dib.height = 2;
    EXPECT_EQ(create_dib(drawn.dc(), dib), nullptr);
}

}  // namespace
