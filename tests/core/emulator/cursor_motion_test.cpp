/*
 * Checks where the keys that move the cursor take it. Each test hands a screen and a table of
 * motions to one helper, which has the host write the screen anew for each row, presses the key
 * and compares the position. No motion may lock the keyboard.
 */
#include "tests/core/emulator/forms.h"

#include <gtest/gtest.h>

namespace {

struct Motion {
    int from;
    Key key;
    int to;
    Modifiers modifiers{};
};

// One terminal serves the whole table, so a screen has to erase what was there and restore the
// keyboard itself; the cursor order comes last and overrides any in the screen.
void check_motions(const Bytes& screen, std::initializer_list<Motion> motions)
{
    Terminal terminal;
    for (const auto& [from, key, to, modifiers] : motions) {
        terminal.host_sends(screen + cursor_at(from));
        terminal.press(key, modifiers);
        EXPECT_EQ(terminal.cursor(), to) << "key " << static_cast<int>(key.code) << " from " << from;
        EXPECT_FALSE(terminal.locked());
    }
}

TEST(CursorMotion, WrapsAtEveryEdgeOfAnUnformattedScreen)
{
    // Rows are 80 wide and the screen holds 1920 positions: up from 5 gives 5 - 80 + 1920 = 1845.
    // With no fields, Tab goes to 0 in both directions.
    check_motions(erase_write(restore_keyboard), {{1919, Key::Right, 0},
                                                  {0, Key::Left, 1919},
                                                  {5, Key::Up, 1845},
                                                  {1845, Key::Down, 5},
                                                  {85, Key::Return, 160},
                                                  {1845, Key::Return, 0},
                                                  {85, Key::Tab, 0},
                                                  {85, Key::Tab, 0, with_shift}});
}

TEST(CursorMotion, TabsVisitOnlyFieldsThatTakeInput)
{
    // The empty field at 50 is passed over both ways. Back-tab goes first to the start of its own
    // field (33 to 31), and from there to the one before (31 to 11). Return looks from the start
    // of the next row, so 12 leads to 91.
    check_motions(form(), {{2, Key::Tab, 11},
                           {10, Key::Tab, 11},
                           {11, Key::Tab, 31},
                           {33, Key::Tab, 91},
                           {92, Key::Tab, 11},
                           {33, Key::Tab, 31, with_shift},
                           {31, Key::Tab, 11, with_shift},
                           {30, Key::Tab, 11, with_shift},
                           {60, Key::Tab, 31, with_shift},
                           {11, Key::Tab, 91, with_shift},
                           {500, Key::Home, 11},
                           {12, Key::Return, 91},
                           {1900, Key::Return, 11}});
}

TEST(CursorMotion, AFieldThatWrapsRoundTheScreen)
{
    // The field at 1900 runs on through 0 to 79. Home goes to its beginning at 1901, while Return
    // from the last row stops at 0, which already takes input.
    check_motions(
        erase_write(restore_keyboard) + field(80, unprotected) + field(90, protected_field) + field(1900, unprotected),
        {{5, Key::Tab, 1901, with_shift}, {5, Key::Home, 1901}, {5, Key::Return, 81}, {1905, Key::Return, 0}});
}

TEST(CursorMotion, WithoutInputFieldsGoesToTheCorner)
{
    check_motions(erase_write(restore_keyboard) + field(40, protected_field),
                  {{50, Key::Tab, 0}, {50, Key::Tab, 0, with_shift}, {50, Key::Home, 0}, {50, Key::Return, 0}});
}

TEST(CursorMotion, ByWords)
{
    // The words start at 10, 15 and 19. The attribute at 18 parts the last two although no blank
    // does.
    check_motions(erase_write(restore_keyboard) + at(10) + ebcdic("one  two") + field(18, unprotected) + ebcdic("six"),
                  {{10, Key::Right, 15, with_shift},
                   {15, Key::Right, 19, with_shift},
                   {20, Key::Right, 10, with_shift},
                   {17, Key::Left, 15, with_shift},
                   {15, Key::Left, 10, with_shift},
                   {10, Key::Left, 19, with_shift}});

    const Bytes empty = erase_write(restore_keyboard);
    const Bytes one_word = empty + hex("3C 4040 C1");
    // With no start of a word to find, the search has to end and leave the cursor at 7.
    for (const Bytes& screen : {empty, one_word})
        check_motions(screen, {{7, Key::Right, 7, with_shift}, {7, Key::Left, 7, with_shift}});
}

}  // namespace
