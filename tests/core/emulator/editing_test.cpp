/*
 * Checks what typing, inserting and erasing do to the screen's text, attributes and modified
 * marks. Most tests have the host write a screen, often the shared form, press keys and read back
 * the cells, where a dot is a null and a bar an attribute. What is refused must leave the text as
 * it was and say why on the status line.
 */
#include "tests/core/emulator/forms.h"

#include <gtest/gtest.h>

namespace {

TEST(Typing, RunsOnPastAutoskipButIntoAPlainProtectedField)
{
    Terminal terminal;
    terminal.host_sends(form());
    // Forgets what the host's write drew, so that the ranges seen later come from the keys alone.
    platform.drawn.clear();
    terminal.type("Hello");
    // The field is full after 15 and an autoskip field follows, so the cursor goes on to 31. After
    // `world` a plain protected field follows, and the cursor just steps over its attribute to 37.
    EXPECT_EQ(terminal.cursor(), 31);
    EXPECT_EQ(platform.drawn.back(), (DrawnRange{15, 1}));
    EXPECT_TRUE(modified(terminal, 10) && !modified(terminal, 30));

    terminal.type("world");
    EXPECT_EQ(terminal.text(10, 7) + terminal.text(30, 7), "|Hello||world|");
    EXPECT_EQ(terminal.session->dcb.cursor.position, 37);
}

TEST(Typing, WrapsAtTheEndOfTheScreen)
{
    Terminal terminal;
    place_cursor(terminal, 1919);
    terminal.type("ab");
    EXPECT_EQ(terminal.text(1919, 2), "ab");
    EXPECT_EQ(terminal.cursor(), 1);
}

TEST(Editing, IsRefusedInAProtectedFieldAndOnAnAttribute)
{
    for (const int position : {2, 10}) {
        for (const Key key : {Key::labelled('X'), Key{Key::Delete}, Key{Key::Pause}}) {
            // A fresh terminal for each key, so that the message and the single beep can only come
            // from this one.
            Terminal terminal;
            terminal.host_sends(form() + cursor_at(position));
            const auto before = terminal.session->screen;
            terminal.press(key);
            EXPECT_TRUE(terminal.shows(StatusMessage::GoElsewhere));
            EXPECT_EQ(terminal.session->screen, before);
            EXPECT_EQ(platform.beeps, 1);
        }
    }
}

TEST(NumericLock, AdmitsOnlyNumbersUnlessShiftedOrSwitchedOff)
{
    Terminal terminal;
    terminal.host_sends(form());
    // Two tabs lead from 11 over 31 to the numeric field at 91.
    terminal.type("\t\t");
    EXPECT_TRUE(terminal.shows(StatusMessage::NumericField));
    terminal.type("-1,.x");
    EXPECT_TRUE(terminal.shows(StatusMessage::NumericOnly));

    terminal.press(Key::Escape);
    terminal.type("X");
    EXPECT_EQ(terminal.text(91, 5), "-1,.X");
    // The `X` fills the field's last cell, 95, and the autoskip behind it takes the cursor round
    // the screen to 11.
    EXPECT_EQ(terminal.cursor(), 11);
    EXPECT_FALSE(terminal.shows(StatusMessage::NumericField));

    terminal.type("\t\t");
    terminal.press(Key::CapsLock);
    terminal.type("y");
    terminal.press(Key::CapsLock);
    terminal.session->profile.numlock = false;
    terminal.type("z");
    EXPECT_EQ(terminal.text(91, 2), "yz");
}

TEST(InsertMode, PushesTextWithItsAttributesUpToTheFirstNull)
{
    Terminal terminal;
    // The cells from 11 are a coloured `a`, a null, `b`, a null and a blank.
    terminal.host_sends(form() + at(11) + hex("28 42 F2") + ebcdic("a") + at(13) + ebcdic("b") + at(15) + ebcdic(" "));
    terminal.press(Key::Insert);
    platform.drawn.clear();
    terminal.type("1");
    EXPECT_EQ(terminal.text(11, 5), "1ab. ");
    // Only `a` moves, into the null at 12, so two cells are drawn; `b` stays at 13. The colour
    // goes along with the `a`.
    EXPECT_EQ(platform.drawn.front(), (DrawnRange{11, 2}));
    EXPECT_EQ(terminal.session->xattr[11].color, 0);
    EXPECT_EQ(terminal.session->xattr[12].color, Red);

    terminal.type("\xA9");  // Not in the keyboard table.
    EXPECT_EQ(terminal.text(11, 5), "1ab. ");

    terminal.type("23");
    // `2` uses up the null at 14. The blank at 15 is text and not room, so `3` is refused.
    EXPECT_EQ(terminal.text(11, 6), "12ab |");
    EXPECT_TRUE(terminal.shows(StatusMessage::NoRoom));
}

TEST(InsertMode, DoesNotPushPastTheEndOfTheScreen)
{
    Terminal terminal;
    terminal.host_sends(erase_write(restore_keyboard) + at(1918) + ebcdic("ab") + cursor_at(1918));
    terminal.press(Key::Insert);
    terminal.type("1");
    // The null at 0 follows 1919 but does not count as room.
    EXPECT_EQ(terminal.text(1918, 3), "ab.");
    EXPECT_TRUE(terminal.shows(StatusMessage::NoRoom));
}

TEST(Delete, ClosesTheGapUpToANullTheFieldsEndOrTheRowsEnd)
{
    // Row 0 ends at 79. In the first case `c` and `d` move up and 79 becomes null, while `ef` on
    // the next row stays. In the third the null at 78 stops the shift before `def`.
    const struct {
        Bytes content;
        int cursor;
        const char* result;
    } cases[] = {
        {at(76) + ebcdic("abcdef"), 77, "acd.ef"},
        {at(76) + ebcdic("abcdef"), 79, "abc.ef"},
        {at(76) + ebcdic("ab") + at(79) + ebcdic("def"), 76, "b..def"},
        {at(76) + ebcdic("ab") + field(78, unprotected) + ebcdic("def"), 76, "b.|def"},
    };
    for (const auto& [content, cursor, result] : cases) {
        Terminal terminal;
        terminal.host_sends(erase_write(restore_keyboard) + field(70, unprotected) + content + cursor_at(cursor));
        terminal.press(Key::Delete);
        EXPECT_EQ(terminal.text(76, 6), result);
        EXPECT_TRUE(modified(terminal, 70));
    }
}

TEST(EraseEof, FollowsAFieldRoundTheEndOfTheScreenButNotAnUnformattedOne)
{
    const Bytes text = erase_write(restore_keyboard) + at(1917) + ebcdic("abcdefg") + cursor_at(1918);
    Terminal terminal;
    terminal.host_sends(text);
    terminal.press(Key::Pause);
    // Without fields the erasing stops at 1919.
    EXPECT_EQ(terminal.text(1917, 7), "a..defg");

    terminal.host_sends(text + field(1900, unprotected) + field(2, protected_field));
    terminal.press(Key::Pause);
    // The field from 1900 ends at the attribute at 2, so four cells go: 1918, 1919, 0 and 1.
    EXPECT_EQ(terminal.text(1917, 7), "a....|g");
    EXPECT_EQ(platform.drawn.back(), (DrawnRange{1918, 4}));
    EXPECT_TRUE(modified(terminal, 1900));
}

TEST(Editing, GoesByTheFieldsThatTheHostWroteLast)
{
    Terminal terminal;
    terminal.host_sends(form());
    // The `-` overwrites the attribute at 10, so the cursor at 11 now belongs to the field that
    // starts at 8, and that one must be marked as modified.
    terminal.host_sends(plain_write(0) + at(10) + ebcdic("-") + field(8, unprotected));
    terminal.press(Key::Escape);  // The clock,
    terminal.press(Key::Escape);  // and the system lock behind it.
    terminal.type("a");
    EXPECT_EQ(terminal.text(8, 4), "|.-a");
    EXPECT_TRUE(modified(terminal, 8));
}

}  // namespace
