/*
 * Puts up one formatted screen with pen-selectable fields and checks what mouse clicks do on it.
 * The left button acts on the field that holds the cursor, the middle one moves the cursor on to a
 * selectable field, and the right one resets an error. The tests load a screen into a Terminal,
 * click, and compare cells, cursor, status and the bytes sent to the host.
 */
#include "tests/core/emulator/forms.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t pen_field = field_bit::protect | field_bit::detectable;

// The fields at 0, 30 and 40 can be selected. The one at 10 has no designator character before its
// text, and the one at 20 has a "?" but is not detectable.
Bytes menu(int cursor)
{
    return erase_write(restore_keyboard) + field(0, pen_field) + ebcdic("?one") + field(10, pen_field) + ebcdic("two") +
           field(20, protected_field) + ebcdic("?three") + field(30, pen_field) + ebcdic("&go") + field(40, pen_field) +
           ebcdic(" now") + cursor_at(cursor);
}

TEST(CursorSelect, TogglesASelectionFieldLocally)
{
    Terminal terminal;
    terminal.host_sends(menu(3));
    terminal.click(Button::Left);
    EXPECT_EQ(terminal.text(1, 4), ">one");
    EXPECT_TRUE(modified(terminal, 0));
    EXPECT_EQ(platform.drawn.back(), (DrawnRange{1, 1}));

    // The click left ">", so three working keys give "?", ">" and "?" again. If one of them did
    // nothing, the text would end as ">one".
    for (const Key key : {Key::End, Key::Keypad1, Key::Digit1})
        terminal.press(key, with_ctrl);
    EXPECT_EQ(terminal.text(1, 4), "?one");
    EXPECT_FALSE(modified(terminal, 0));
    EXPECT_EQ(terminal.sent(), Bytes{});
}

TEST(CursorSelect, SendsAnAttentionField)
{
    Terminal terminal;
    terminal.host_sends(menu(32));
    terminal.click(Button::Left);
    // A "&" field sends Enter (7D), the cursor address 32 (4060) and the field's text from 31. The
    // blank designator below sends 7E and address 41 without any text.
    EXPECT_EQ(terminal.sent(), hex("7D 4060 11405F") + ebcdic("&go"));

    terminal.host_sends(menu(42));
    terminal.click(Button::Left);
    EXPECT_EQ(terminal.sent(), hex("7E 406A 1140E9"));
    EXPECT_TRUE(terminal.locked());
}

TEST(Pointer, MiddleButtonVisitsTheSelectableFields)
{
    Terminal terminal;
    terminal.host_sends(menu(0));
    for (const int expected : {1, 31, 41, 1}) {
        terminal.click(Button::Middle);
        EXPECT_EQ(terminal.session->dcb.cursor.position, expected);
    }

    terminal.press(Key::F1);
    terminal.click(Button::Middle);
    EXPECT_EQ(terminal.cursor(), 1) << "while input is inhibited";

    // Without fields the middle button goes to position 0, whereas a formatted screen with nothing
    // to select gives an error.
    terminal.host_sends(erase_write(restore_keyboard) + cursor_at(9));
    terminal.click(Button::Middle);
    EXPECT_EQ(terminal.cursor(), 0);
}

TEST(Pointer, WithNothingToSelectIsAnErrorThatTheRightButtonResets)
{
    const struct {
        Bytes screen;
        Button button;
    } cases[] = {
        {menu(11), Button::Left},
        {erase_write(restore_keyboard) + cursor_at(11), Button::Left},
        {form(), Button::Middle},
    };
    for (const auto& [screen, button] : cases) {
        Terminal terminal;
        terminal.host_sends(screen);
        terminal.click(button);
        EXPECT_TRUE(terminal.shows(StatusMessage::GoElsewhere));
        EXPECT_EQ(terminal.cursor(), 11);
        terminal.click(Button::Right);
        EXPECT_FALSE(terminal.locked());
    }
}

TEST(Pointer, SendsEnterWhileGraphicInputIsArmed)
{
    for (const Button button : {Button::Left, Button::Middle}) {
        Terminal terminal{test_profile("3179-G")};
        terminal.host_sends(menu(3));
        terminal.session->grcb.input_armed = true;
        terminal.click(button);
        const Bytes sent = terminal.sent();
        // Keeps end() - 7 from pointing before the first byte when too little was sent.
        ASSERT_GE(sent.size(), 7u);
        EXPECT_EQ(Bytes(sent.end() - 7, sent.end()), hex("00008000 7D 40C3"));
    }
}

}  // namespace
