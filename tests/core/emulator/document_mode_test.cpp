/*
 * Checks typing by a ruler of margins, bell and tab stops. The fixture enters document mode on a
 * terminal whose default screen is 80 wide and whose alternate one is 132 wide. Its helpers place
 * the cursor through a host write, press keys, and return the new position or the ruler shown.
 * Ruler changes last from one call to the next, so the order of steps within a test matters.
 */
#include "tests/core/emulator/forms.h"

#include <gtest/gtest.h>

namespace {

// The first ruler has its margins at 8 and 68, its bell at 62 and stops at 17, 27, 37 and 47.
class DocumentMode : public testing::Test {
protected:
    DocumentMode() { terminal.press(Key::F1, with_shift); }

    void show(const Bytes& content, int cursor)
    {
        terminal.host_sends(erase_write(restore_keyboard) + content + cursor_at(cursor));
    }

    /// Where a key takes the cursor, or `no_position` when it is refused.
    int motion(int from, Key key, Modifiers modifiers = {})
    {
        // The host's write restores the keyboard without erasing, so one refused motion does not
        // hold up the next and the text stays.
        place_cursor(terminal, from);
        terminal.press(key, modifiers);
        return terminal.shows(StatusMessage::GoElsewhere) ? no_position : terminal.cursor();
    }

    /// Makes one change at a column of the ruler, and gives the ruler as the status line showed it.
    std::string edit_ruler(int column, const std::function<void()>& change)
    {
        place_cursor(terminal, column);
        terminal.press(Key::F3, with_shift);
        change();
        // The status line has to be read before the second Shift+F3, which ends the editing and
        // clears it.
        const std::string shown = platform.status_text;
        terminal.press(Key::F3, with_shift);
        return shown;
    }

    std::string edit_ruler(int column, const char* typed)
    {
        return edit_ruler(column, [&] { terminal.type(typed); });
    }

    Terminal terminal{test_profile("3278-5")};
    // Bound to the terminal's session, so it must be declared after `terminal`; members are
    // initialized in the order of their declaration.
    const kbcb& keyboard = terminal.session->kbcb;
};

TEST_F(DocumentMode, IsNeededForWordWrapAndRulerEditing)
{
    terminal.press(Key::F2, with_shift);
    EXPECT_TRUE(terminal.shows(StatusMessage::DocumentMode) && terminal.shows(StatusMessage::WordWrap));
    // Leaving document mode hides the word wrap sign as well, but the setting is kept: it shows
    // again on the next entry without another Shift+F2.
    terminal.press(Key::F1, with_shift);
    EXPECT_FALSE(terminal.shows(StatusMessage::DocumentMode) || terminal.shows(StatusMessage::WordWrap));

    for (const Key key : {Key::F2, Key::F3}) {
        terminal.press(key, with_shift);
        EXPECT_TRUE(terminal.shows(StatusMessage::FunctionUnavailable));
        terminal.press(Key::Escape);
    }
    terminal.press(Key::F1, with_shift);
    EXPECT_TRUE(terminal.shows(StatusMessage::WordWrap));
    EXPECT_EQ(terminal.sent(), Bytes{});
}

TEST_F(DocumentMode, TabsAndNewLineFollowTheRuler)
{
    EXPECT_EQ(motion(20, Key::Tab), 27);
    // Tab turns the nulls that it passes, 20 to 26, into blanks.
    EXPECT_EQ(terminal.text(19, 9), ".       .");
    EXPECT_EQ(platform.beeps, 0);
    // Past the last stop, Tab goes on to the first stop of the next row, 80 + 17, and rings once.
    // The last row has no next one, so there it is refused.
    EXPECT_EQ(motion(47, Key::Tab), 80 + 17);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(motion(1840 + 47, Key::Tab), no_position);

    EXPECT_EQ(motion(27, Key::Tab, with_shift), 17);
    EXPECT_EQ(motion(80 + 17, Key::Tab, with_shift), 47);
    EXPECT_EQ(motion(17, Key::Tab, with_shift), no_position);

    EXPECT_EQ(motion(100, Key::Return), 168);
    // The new line's nulls left of the margin become blanks too.
    EXPECT_EQ(terminal.text(160, 9), "        .");
}

TEST_F(DocumentMode, TabsAndNewLineRespectFields)
{
    // Input is possible at 3-21, 41-59 and 85-109; the last protected field runs on round the
    // screen to 1.
    show(field(2, unprotected) + field(22, protected_field) + field(40, unprotected) + field(60, protected_field) +
             field(84, unprotected) + field(110, protected_field),
         0);
    EXPECT_EQ(motion(5, Key::Tab), 17);
    // The stops at 27 and 37 are protected, so the start of the next input field, 41, comes before
    // the stop at 47.
    EXPECT_EQ(motion(17, Key::Tab), 41);
    EXPECT_EQ(motion(25, Key::Tab), 41);
    EXPECT_EQ(motion(50, Key::Tab), 85);
    EXPECT_EQ(motion(80 + 27, Key::Tab), no_position);

    EXPECT_EQ(motion(45, Key::Tab, with_shift), 41);
    EXPECT_EQ(motion(41, Key::Tab, with_shift), 17);
    EXPECT_EQ(motion(90, Key::Tab, with_shift), 47);
    EXPECT_EQ(motion(3, Key::Tab, with_shift), no_position);

    EXPECT_EQ(motion(5, Key::Return), 88);
    // Blanks go only where input is allowed: the protected nulls at 80-83 and the attribute at 84
    // stay.
    EXPECT_EQ(terminal.text(80, 9), "....|   .");
}

TEST_F(DocumentMode, NewLineEndsThoughNoFieldReachesTheMargin)
{
    show(field(0, unprotected) + field(3, protected_field), 0);
    // Only 1 and 2 take input and column 8 is protected in every row, so the search must give up
    // and leave the cursor where it was.
    EXPECT_EQ(motion(1, Key::Return), 1);
}

TEST_F(DocumentMode, TypingRingsAtTheBellAndStopsAtTheMargin)
{
    show({}, 60);
    terminal.type("ab");
    // The second letter brings the cursor to the bell at 62.
    EXPECT_EQ(platform.beeps, 1);
    terminal.type("cdefghi");
    // The margin column itself takes no character: `h` lands in 67 and `i` is refused at 68.
    EXPECT_EQ(terminal.text(60, 9), "abcdefgh.");
    EXPECT_TRUE(terminal.shows(StatusMessage::NoRoom));
}

TEST_F(DocumentMode, WordWrapTakesTheWordInProgressAlong)
{
    // In the first case `v` would fall on 68, so `twel` moves to 88 and blanks replace it. In the
    // second the blank at 68 is used up by the wrap. In the third the word only begins at 68, and
    // nothing has to move.
    const struct {
        const char* typed;
        const char* line_end;
        const char* next_line;
    } cases[] = {
        {"one twelve", "one     .", "twelve."},
        {"one four six", "one four.", "six...."},
        {"one two six", "one two .", "six...."},
    };
    terminal.press(Key::F2, with_shift);
    for (const auto& [typed, line_end, next_line] : cases) {
        show({}, 60);
        terminal.type(typed);
        EXPECT_EQ(terminal.text(60, 9), line_end);
        EXPECT_EQ(terminal.text(88, 7), next_line);
    }
}

TEST_F(DocumentMode, WordWrapIsRefusedWithoutRoom)
{
    const Bytes word = at(65) + ebcdic("abc");
    // In order: text already on the next line; only three cells, 88 to 90, for four letters; a
    // protected margin, for a letter and for a blank; a word that fills the line from 8 to 67; and
    // twice the last row, which has no next line.
    const struct {
        Bytes content;
        int cursor;
        const char* typed;
    } cases[] = {
        {word + at(140) + ebcdic("x"), 68, "d"},
        {word + field(91, unprotected), 68, "d"},
        {word + field(0, unprotected) + field(82, protected_field), 68, "d"},
        {word + field(0, unprotected) + field(82, protected_field), 68, " "},
        {at(8) + ebcdic(std::string(60, 'a')), 68, "d"},
        {at(1905) + ebcdic("abc"), 1908, "d"},
        {{}, 1908, " "},
    };
    terminal.press(Key::F2, with_shift);
    for (const auto& [content, cursor, typed] : cases) {
        show(content, cursor);
        const auto before = terminal.session->screen;
        terminal.type(typed);
        EXPECT_TRUE(terminal.shows(StatusMessage::NoRoom));
        EXPECT_EQ(terminal.session->screen, before);
        EXPECT_EQ(terminal.cursor(), cursor);
    }
}

TEST_F(DocumentMode, InsertingPushesTheLastWordOntoTheNextLine)
{
    const Bytes text = at(58) + ebcdic("one three") + at(88) + ebcdic("four");
    show(text, 58);
    terminal.press(Key::Insert);
    terminal.type("12");
    // `1` takes the last free cell, 67, and so `2` finds no room while word wrap is off.
    EXPECT_EQ(terminal.text(58, 11), "1one three.");
    EXPECT_TRUE(terminal.shows(StatusMessage::NoRoom)) << "without word wrap";

    terminal.press(Key::Escape);
    terminal.press(Key::F2, with_shift);
    terminal.press(Key::Insert);
    terminal.type("2");
    EXPECT_EQ(terminal.text(58, 11), "12one     .");
    // Unlike plain typing, inserting does not need an empty next line: `three` and a blank are put
    // before `four`.
    EXPECT_EQ(terminal.text(88, 11), "three four.");

    show(text, 67);
    terminal.press(Key::Insert);
    // `f` still fits at 67. `o` makes the word wrap, and the cursor goes along with it, so that
    // `ld` follows in the right place.
    terminal.type("fold");
    EXPECT_EQ(terminal.text(88, 15), "threefold four.");
}

TEST_F(DocumentMode, InsertingLeavesFieldAttributesWhereTheyAre)
{
    show(field(9, unprotected) + ebcdic("ab") + field(13, protected_field), 10);
    terminal.press(Key::Insert);
    terminal.type("12");
    // `1` uses up the null at 12, and `2` would have to push the attribute at 13.
    EXPECT_EQ(terminal.text(9, 6), "|1ab|.");
    EXPECT_TRUE(terminal.shows(StatusMessage::NoRoom));
}

TEST_F(DocumentMode, RulerMarksMove)
{
    EXPECT_EQ(edit_ruler(3, "\t"), "0--_-+--<-1----+-_--2----+-_--3----+-_--4----+-_--5----+----6-*--+-->-7----+----");
    // The margin covers the stop at 17 but does not remove it: the list still holds 17, and the
    // mark returns once the margin has moved away.
    EXPECT_EQ(edit_ruler(17, "<"), "0--_-+----1----+-<--2----+-_--3----+-_--4----+-_--5----+----6-*--+-->-7----+----");
    EXPECT_EQ(edit_ruler(50, "*"), "0--_-+----1----+-<--2----+-_--3----+-_--4----+-_--*----+----6----+-->-7----+----");
    EXPECT_EQ(keyboard.tabs, (std::vector{3, 17, 27, 37, 47}));

    // A left margin at 70 passes the right one at 68, which gives way to the last column. In the
    // same way the right margin at 60 then sends the left one to 0.
    EXPECT_EQ(edit_ruler(70, "<"), "0--_-+----1----+-_--2----+-_--3----+-_--4----+-_--*----+----6----+----<----+--->");
    EXPECT_EQ(edit_ruler(60, ">"), "<--_-+----1----+-_--2----+-_--3----+-_--4----+-_--*----+---->----+----7----+----");
    EXPECT_EQ(edit_ruler(27, [this] { terminal.press(Key::Delete); }).substr(20, 10), "2----+----");
    EXPECT_EQ(std::tuple(keyboard.left_margin, keyboard.bell_col, keyboard.right_margin), std::tuple(0, 50, 60));

    edit_ruler(60, "\t");
    EXPECT_EQ(keyboard.tabs, (std::vector{3, 17, 37, 47, 60}));
    // Clear takes away the stops and the bell but leaves both margins.
    EXPECT_EQ(edit_ruler(0, [this] { terminal.press(Key::Clear); }),
              "<----+----1----+----2----+----3----+----4----+----5----+---->----+----7----+----");
    EXPECT_EQ(motion(5, Key::Tab), no_position);
    EXPECT_EQ(platform.status_text, "");
}

TEST_F(DocumentMode, AHardMarginWrapsWithoutWordWrap)
{
    // Ctrl+End makes the right margin a hard one, shown as a bar. `d` would fall on 68, so `bcd`
    // moves on though word wrap was never switched on.
    EXPECT_EQ(edit_ruler(68, [this] { terminal.press(Key::End, with_ctrl); })[68], '|');
    show({}, 64);
    terminal.type("a bcd");
    EXPECT_EQ(terminal.text(88, 4), "bcd.");
}

TEST_F(DocumentMode, NoRulerKeyRemovesAMarginOrDisablesTheStops)
{
    edit_ruler(68, [this] { terminal.press(Key::End, with_ctrl); });
    // The bell may not replace the right margin, a left margin at 79 would leave no column for the
    // right one, and a right margin at 0 none for the left.
    edit_ruler(68, "*");
    edit_ruler(79, "<");
    edit_ruler(0, ">\t");
    EXPECT_EQ(std::pair(keyboard.left_margin, keyboard.right_margin), std::pair(8, 68));
    EXPECT_EQ(motion(5, Key::Tab), 17);
}

TEST_F(DocumentMode, RulerEditingTakesNoTextAndNoCharacterForAKey)
{
    place_cursor(terminal, 17);
    terminal.press(Key::F3, with_shift);
    terminal.type("a.#%&(");  // The numbers of keypad 1, Delete, End, Left, Up and Down.
    terminal.press(Key::F1, with_shift);
    EXPECT_EQ(platform.status_text, ruler80);
    EXPECT_EQ(terminal.cursor(), 17);

    // Right and Down take the cursor from 17 to 98, column 18 of the ruler. Shift+Clear makes that
    // position the home that the last line of the test goes to.
    terminal.press(Key::Right);
    terminal.press(Key::Down);
    terminal.press(Key::Clear, with_shift);
    EXPECT_EQ(keyboard.ruler_col, 18);
    terminal.type("r");
    EXPECT_EQ(platform.status_text, "");
    EXPECT_EQ(terminal.text(17, 2), "..");
    EXPECT_EQ(motion(500, Key::Home), 80 + 18);
}

TEST_F(DocumentMode, EachScreenWidthHasItsOwnRuler)
{
    edit_ruler(3, "<");
    terminal.host_sends(erase_write_alternate(restore_keyboard));
    EXPECT_EQ(motion(0, Key::Return), 132 + 8);
    EXPECT_EQ(keyboard.right_margin, 125);
    // Position 3000 exists on the screen of 132 columns but not among the 1920 positions of the
    // small one, where Home therefore goes to 0.
    edit_ruler(3000, [this] { terminal.press(Key::Clear, with_shift); });

    show({}, 0);
    EXPECT_EQ(motion(0, Key::Return), 80 + 3);
    EXPECT_EQ(motion(500, Key::Home), 0);
}

// The last column of either ruler takes a margin and a tab stop as any other does.
TEST_F(DocumentMode, TheLastColumnHoldsAMarginAndATabStop)
{
    for (const int last : {79, 131}) {
        if (last == 131)
            terminal.host_sends(erase_write_alternate(restore_keyboard));
        SCOPED_TRACE(last);
        // 74 and 126 both lie beyond the right margins, 68 and 125, and so push them to the last
        // column.
        EXPECT_EQ(edit_ruler(last - 5, "<")[last], '>');
        EXPECT_EQ(keyboard.right_margin, last);

        edit_ruler(last, "\t");
        EXPECT_EQ(keyboard.tabs.back(), last);
        EXPECT_EQ(motion(last - 3, Key::Tab), last);
    }
}

TEST(DocumentModeOnATallScreen, KeepsTheNarrowRuler)
{
    Terminal terminal{test_profile("3278-4")};
    // The alternate screen of this model is taller but still 80 wide, so the ruler for 80 columns
    // has to serve it.
    terminal.host_sends(erase_write_alternate(restore_keyboard));
    terminal.press(Key::F1, with_shift);
    terminal.type("a");
    EXPECT_EQ(terminal.text(0, 1), "a");
}

}  // namespace
