/*
 * Plays Windows key presses into an emulated 3270 terminal and checks what they do to the screen,
 * the cursor, the status line and the bytes that go to the host. Most tests take one path: the
 * host sends a form, keys are pressed, then sent() gives the 3270 reply, while wire() also shows
 * telnet commands. The expected positions rest on the layout of form(), whose first input field
 * takes up 11 to 15 and whose next one starts at 31. A key that sends data locks the keyboard, so
 * the next press needs a new terminal or another form.
 */
#include "tests/core/emulator/forms.h"

#include <gtest/gtest.h>

namespace {

// The modifiers default to none, so {Key::Pause} is the bare key. The loops unpack a chord by
// position, which makes the order of the two fields matter.
struct Chord {
    Key key;
    Modifiers modifiers{};
};

/// Presses each chord on a form of its own, with "abcde" in the first field and the cursor on the "c".
void for_each_chord(std::initializer_list<Chord> chords, const std::function<void(Terminal&)>& check)
{
    // A new terminal for each chord keeps a locked keyboard, a moved cursor or erased text from
    // reaching the next one.
    for (const auto& [key, modifiers] : chords) {
        // The check doesn't know which chord it is looking at, so the trace adds the key code to
        // its failures.
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key.code));
        Terminal terminal;
        terminal.host_sends(form() + at(11) + ebcdic("abcde") + cursor_at(13));
        terminal.press(key, modifiers);
        check(terminal);
    }
}

/// The three keys that do the same with Ctrl.
void for_ctrl_keys(VirtualKey motion, VirtualKey keypad, VirtualKey digit, const std::function<void(Terminal&)>& check)
{
    for_each_chord({{motion, with_ctrl}, {keypad, with_ctrl}, {digit, with_ctrl}}, check);
}

// The types are the attribute types that the operator may set: with 42 the colour keys work, with
// 41 the highlighting keys, with 43 the symbol sets. The mode goes out before the form and
// outlasts it, unlike the erase with wcc_bit::reset in EndWithTheScreen, which ends it.
void enter_character_mode(Terminal& terminal, const char* types)
{
    terminal.host_sends(wsf(hex("09 00 02") + hex(types)));
    terminal.host_sends(form());
}

TEST(AttentionKeys, EnterSendsTheModifiedFieldsAndLocksTheKeyboard)
{
    // Only the first element needs to name Chord: the list takes its type from that one, and the
    // nested braces convert to it.
    for (const auto& [key, modifiers] : {Chord{Key::Enter},
                                         {Key::PageUp, with_ctrl},
                                         {Key::Keypad9, with_ctrl},
                                         {Key::Digit9, with_ctrl},
                                         {Key::Pause, with_ctrl}}) {
        Terminal terminal;
        terminal.host_sends(form());
        // Insert mode is switched on first so that the last expectation can show it ending when
        // the fields are sent.
        terminal.press(Key::Insert);
        terminal.type("Ab");
        terminal.press(key, modifiers);
        // 7D is Enter and 404D the cursor address. The low six bits of each address byte count, so
        // 4D gives 13, the position after the two typed letters. Then 11 sets the address 404B,
        // the field at 11, and C1 82 is "Ab".
        EXPECT_EQ(terminal.sent(), hex("7D 404D 11 404B C1 82")) << static_cast<int>(key.code);
        EXPECT_TRUE(terminal.locked() && terminal.shows(StatusMessage::SystemBusy));
        EXPECT_FALSE(terminal.session->kbcb.insert || terminal.shows(StatusMessage::InsertMode));
    }
}

TEST(AttentionKeys, EveryPfKey)
{
    // Indexes 0 to 11 are PF1 to PF12 and 12 to 23 are PF13 to PF24; the blanks only group the
    // bytes.
    const Bytes aids = hex("F1F2F3F4F5F6F7F8F9 7A7B7C C1C2C3C4C5C6C7C8C9 4A4B4C");
    Terminal terminal;
    const auto aid_of = [&](int number, Modifiers modifiers) {
        // The previous PF key left the keyboard locked, so the host sends the form again before
        // each press.
        terminal.host_sends(form());
        // Windows numbers F1 to F24 without a gap, so F1 plus 12 is F13.
        terminal.press(static_cast<VirtualKey>(static_cast<int>(Key::F1) + number), modifiers);
        return terminal.sent().at(0);
    };
    // Ctrl adds twelve: Ctrl+F1 sends aids[12], C1, just as F13 does. Alt makes no difference, and
    // Ctrl on F13 to F24 doesn't add another twelve.
    for (int number = 0; number < 12; ++number) {
        EXPECT_EQ(aid_of(number, {}), aids[number]);
        EXPECT_EQ(aid_of(number, with_alt), aids[number]);
        EXPECT_EQ(aid_of(number, with_ctrl), aids[number + 12]);
        EXPECT_EQ(aid_of(number + 12, {}), aids[number + 12]);
        EXPECT_EQ(aid_of(number + 12, with_ctrl), aids[number + 12]);
    }
}

// These replies carry neither the cursor address nor any field, unlike the one for Enter.
TEST(AttentionKeys, PaKeysAndClearSendOneByte)
{
    for_each_chord({{Key::Divide, with_ctrl}}, [](Terminal& terminal) { EXPECT_EQ(terminal.sent(), hex("6E")); });
    for_each_chord({{Key::Multiply, with_ctrl}}, [](Terminal& terminal) { EXPECT_EQ(terminal.sent(), hex("6B")); });
    for_each_chord({{Key::Clear}, {Key::Insert, with_ctrl}, {Key::Keypad0, with_ctrl}, {Key::Digit0, with_ctrl}},
                   [](Terminal& terminal) {
                       EXPECT_EQ(terminal.sent(), hex("6D"));
                       // Sixteen positions reach to the end of "abcde" at 15, so the host's form
                       // and the field's text must both be gone.
                       EXPECT_EQ(terminal.text(0, 16), std::string(16, '.'));
                       EXPECT_TRUE(terminal.locked());
                   });
}

TEST(AttentionKeys, ShiftMakesThemAnErrorThatChangesNothing)
{
    for_each_chord({{Key::F5, with_shift}, {Key::Insert, with_ctrl_shift}, {Key::Digit9, with_ctrl_shift}},
                   [](Terminal& terminal) {
                       EXPECT_EQ(terminal.sent(), Bytes{});
                       EXPECT_EQ(terminal.text(11, 5), "abcde");
                       EXPECT_TRUE(terminal.shows(StatusMessage::What));

                       // Escape takes back the error, after which Enter works again. Its reply has
                       // the cursor still at 13 and no field, because text written by the host
                       // doesn't count as modified.
                       terminal.press(Key::Escape);
                       terminal.press(Key::Enter);
                       EXPECT_EQ(terminal.sent(), hex("7D 404D"));
                   });
}

TEST(AttentionKeys, WithoutAConnectionNothingIsSentAndNothingLocks)
{
    Terminal terminal;
    terminal.host_sends(form());
    terminal.session->state = SessionState::NotConnected;
    terminal.press(Key::F1);
    terminal.press(Key::Clear);
    // Unlike sent(), wire() would also show a telnet command such as the FFF3 of Attn, so here
    // nothing at all may leave.
    EXPECT_EQ(terminal.wire(), Bytes{});
    EXPECT_EQ(terminal.text(0, 2), "..");
    EXPECT_FALSE(terminal.locked());
}

TEST(KeyAssignments, AttnIsATelnetBreak)
{
    for_each_chord({{Key::Delete, with_ctrl}, {Key::Decimal, with_ctrl}, {Key::ScrollLock, with_ctrl}},
                   [](Terminal& terminal) {
                       // FF F3 is the telnet command Break. It is no 3270 reply, which is why the
                       // test looks at wire().
                       EXPECT_EQ(terminal.wire(), hex("FFF3"));
                       EXPECT_EQ(terminal.text(11, 5), "abcde");
                   });
}

TEST(KeyAssignments, EditingKeys)
{
    const auto leaves = [](const char* text, int cursor) {
        // The check runs after leaves() has returned, so it must capture the text pointer and the
        // cursor by value. The pointer stays valid because the texts are string literals.
        return [=](Terminal& terminal) {
            EXPECT_EQ(terminal.text(11, 5), text);
            EXPECT_EQ(terminal.cursor(), cursor);
            EXPECT_FALSE(terminal.locked());
        };
    };
    // Pause erases from the cursor to the end of the field, whereas Delete takes out the "c" alone
    // and moves "de" to the left. Neither moves the cursor.
    for_each_chord({{Key::Pause}}, leaves("ab...", 13));
    for_each_chord({{Key::Delete}}, leaves("abde.", 13));
    for_ctrl_keys(Key::Left, Key::Keypad4, Key::Digit4, leaves("ab...", 13));
    for_ctrl_keys(Key::Clear, Key::Keypad5, Key::Digit5, leaves(".....", 11));
    // Both keys overwrite the "c" with a mark. After '*' the cursor goes on to the next field at
    // 31, after ';' only to the next position, 14.
    for_ctrl_keys(Key::Right, Key::Keypad6, Key::Digit6, leaves("ab*de", 31));
    for_ctrl_keys(Key::Home, Key::Keypad7, Key::Digit7, leaves("ab;de", 14));

    // With 80 columns to a row, 91 is column 11 of the second row.
    for_each_chord({{Key::Return}, {Key::Enter, with_shift}, {Key::labelled('M'), with_ctrl}}, leaves("abcde", 91));
    // Home and back tab meet at 11 because the cursor starts inside the first field.
    for_each_chord({{Key::Home}, {Key::Clear, with_shift}, {Key::Tab, with_shift}}, leaves("abcde", 11));
    // Backspace only moves the cursor; it erases nothing.
    for_each_chord({{Key::Left}, {Key::Backspace}, {Key::Backspace, with_ctrl}}, leaves("abcde", 12));
    // These keys have no function and must not even raise an error that locks the keyboard.
    for_each_chord({{Key::End}, {Key::PageUp}, {Key::ScrollLock}, {Key::NumLock, with_ctrl}}, leaves("abcde", 13));
}

TEST(KeyAssignments, CursorAppearance)
{
    for_ctrl_keys(Key::Down, Key::Keypad2, Key::Digit2,
                  [](Terminal& terminal) { EXPECT_TRUE(terminal.session->dcb.cursor.blinking); });
    for_ctrl_keys(Key::PageDown, Key::Keypad3, Key::Digit3,
                  [](Terminal& terminal) { EXPECT_TRUE(terminal.session->dcb.cursor.block); });
    for_each_chord({{Key::F10, with_shift}}, [](Terminal& terminal) {
        EXPECT_TRUE(terminal.shows(StatusMessage::CursorPosition));
        // Columns are shown counting from 1, so position 13 gives 14. The second press switches
        // the display off again.
        EXPECT_EQ(terminal.session->slcb.cursor_col, 14);
        terminal.press(Key::F10, with_shift);
        EXPECT_FALSE(terminal.shows(StatusMessage::CursorPosition) || terminal.session->slcb.shows_cursor_position);
    });
}

TEST(KeyAssignments, GraphicsCursorOnlyWhileTheHostHasAttachedIt)
{
    for_ctrl_keys(Key::Up, Key::Keypad8, Key::Digit8,
                  [](Terminal& terminal) { EXPECT_TRUE(terminal.shows(StatusMessage::What)); });

    Terminal terminal{test_profile("3179-G")};
    GraphicsCursor& cursor = terminal.session->grcb.cursor;
    // The test sets the state that a host would bring about, since without an attached cursor the
    // same chord is an error, as shown above.
    cursor.attached = cursor.shown = true;
    terminal.press(Key::Up, with_ctrl);
    EXPECT_TRUE(terminal.shows(StatusMessage::GraphicsCursor));

    // In CursorAppearance this chord turns the text cursor into a block. While the graphics cursor
    // is in use it changes that one's shape instead and must leave the text cursor alone.
    terminal.press(Key::PageDown, with_ctrl);
    EXPECT_TRUE(cursor.alternate_shape && cursor.shown);
    EXPECT_FALSE(terminal.session->dcb.cursor.block);

    terminal.press(Key::Up, with_ctrl);
    EXPECT_FALSE(terminal.shows(StatusMessage::GraphicsCursor) || terminal.session->flags.graphics_cursor);
}

TEST(KeyRouting, AltGrTypesItsCharacterThoughWindowsReportsCtrl)
{
    Terminal terminal;
    terminal.host_sends(form());
    // Windows reports AltGr as Ctrl and Alt together. Ctrl+0 alone would be Clear, so the Alt that
    // is held must keep the digit from clearing the screen and sending 6D.
    terminal.hold(Key::Ctrl);
    terminal.hold(Key::Alt);
    terminal.hold(Key::Digit0);
    terminal.post({input_message::character, '}', 0});
    EXPECT_EQ(terminal.text(10, 3), "|}.");
    EXPECT_EQ(terminal.sent(), Bytes{});
}

TEST(KeyRouting, SystemKeysOtherThanFunctionKeysAreLeftToWindows)
{
    // The result of post() tells whether the message was handled; false leaves it to Windows,
    // which needs Alt for its menus. Alt+F4 is PF4 here and must give true, or Windows would go on
    // to close the window.
    Terminal terminal;
    EXPECT_FALSE(terminal.post({input_message::system_key_down, 'O', 0}));
    EXPECT_FALSE(terminal.post({input_message::system_key_up, static_cast<std::uint32_t>(Key::Alt), 0}));
    EXPECT_TRUE(terminal.post({input_message::system_key_down, static_cast<std::uint32_t>(Key::F4), 0}));
}

TEST(TypingAttributes, ColourKeysChangeNothingButTheColour)
{
    // Each colour has a letter and a keypad digit, and the digit also arrives as the motion key
    // that it is without Num Lock, such as End for 1. Colour 0 means that the character inherits
    // its colour.
    const struct {
        char letter;
        VirtualKey keypad;
        VirtualKey without_num_lock;
        int color;
    } cases[] = {
        {'B', Key::Keypad2, Key::Down, Blue},       {'R', Key::Keypad1, Key::End, Red},
        {'P', Key::Keypad5, Key::Clear, Pink},      {'G', Key::Keypad3, Key::PageDown, Green},
        {'T', Key::Keypad6, Key::Right, Turquoise}, {'Y', Key::Keypad7, Key::Home, Yellow},
        {'W', Key::Keypad4, Key::Left, White},      {'I', Key::Keypad8, Key::Up, 0},
    };
    Terminal terminal;
    enter_character_mode(terminal, "42");
    terminal.type("ab");
    terminal.press(Key::Insert);

    // Position 11 is in an input field and 2 lies before the first one. Typing at 2 would be an
    // error, but choosing a colour there must not be.
    for (const int cursor : {11, 2}) {
        place_cursor(terminal, cursor);
        for (const auto& [letter, keypad, without_num_lock, color] : cases) {
            for (const auto& [key, modifiers] : {Chord{Key::labelled(letter), with_ctrl},
                                                 {keypad, with_ctrl_shift},
                                                 {Key::on_keypad(without_num_lock), with_ctrl_shift}}) {
                // Flipping the lowest bit makes the start differ from the expected colour, 1 for
                // an expected 0. Otherwise a key that does nothing could pass.
                terminal.session->kbcb.char_attr.color = color ^ 1;
                terminal.press(key, modifiers);
                EXPECT_EQ(terminal.session->kbcb.char_attr.color, color) << letter;
                EXPECT_TRUE(terminal.shows(color != 0 ? StatusMessage::ColorOwn : StatusMessage::ColorInherited));
                EXPECT_EQ(terminal.cursor(), cursor) << letter;
                EXPECT_FALSE(terminal.locked()) << letter;
            }
        }
    }
    EXPECT_EQ(terminal.text(11, 5), "ab...");

    // Under Num Lock, Windows hides the Shift that turns a keypad digit into a motion key.
    terminal.press(Key::NumLock);
    // The loop ended with colour 0, so Red can only come from this press, which has no Shift and
    // must still count as the shifted keypad 1.
    terminal.press(Key::on_keypad(Key::End), with_ctrl);
    EXPECT_EQ(terminal.session->kbcb.char_attr.color, Red);
}

TEST(TypingAttributes, ReachTheHostWithTheCharacters)
{
    Terminal terminal;
    enter_character_mode(terminal, "41 42");
    terminal.type("A");
    terminal.press(Key::R, with_ctrl);
    terminal.press(Key::F3, with_ctrl_shift);
    EXPECT_TRUE(terminal.shows(StatusMessage::UnderscoreOwn));
    terminal.type("B");
    terminal.press(Key::F1, with_ctrl_shift);
    terminal.type("C");
    terminal.press(Key::F2, with_ctrl_shift);
    terminal.type("D");
    terminal.press(Key::F4, with_ctrl_shift);
    terminal.type("E");
    terminal.press(Key::Enter);
    // An attribute goes out only where it changes: 28 41 sets the highlighting and 28 42 the
    // colour. "B" gets both, while "C" needs only a new highlighting because red, F2, still holds.
    // The 00 before "E" ends the highlighting. The five letters fill the field, so the cursor has
    // moved on to 405F, which is 31.
    EXPECT_EQ(terminal.sent(), hex("7D 405F 11404B C1 2841F4 2842F2 C2 2841F2 C3 2841F1 C4 284100 C5"));
}

TEST(TypingAttributes, ASymbolSetStoresSymbolNumbers)
{
    Terminal terminal;
    enter_character_mode(terminal, "43");
    terminal.press(Key::F10, with_ctrl_shift);
    EXPECT_TRUE(terminal.shows(symbol_set_message(StatusMessage::SymbolSetOwn, 7)));
    terminal.type("A");
    terminal.press(Key::F11, with_ctrl_shift);
    EXPECT_TRUE(terminal.shows(StatusMessage::BaseSet));
    terminal.type("A");

    EXPECT_EQ(terminal.session->xattr[11].character_set, 7);
    // With a symbol set chosen, the screen keeps the number of the symbol, not a character code:
    // C1 for "A" less 40 gives 81. The second "A", typed after the return to the base set, is
    // stored as usual.
    EXPECT_EQ(terminal.session->screen[11], 0xC1 - 0x40);
    EXPECT_EQ(terminal.text(12, 1), "A");
}

TEST(TypingAttributes, EndWithTheScreen)
{
    Terminal terminal;
    enter_character_mode(terminal, "42 43");
    terminal.press(Key::R, with_ctrl);
    terminal.press(Key::F5, with_ctrl_shift);

    // Outside character mode no key could take them back.
    terminal.host_sends(erase_write(restore_keyboard | wcc_bit::reset) + hex("2842F1") + ebcdic("blue") + cursor_at(4));
    terminal.type("A");
    EXPECT_EQ(terminal.session->xattr[4], Attributes{});
    EXPECT_EQ(terminal.text(4, 1), "A");
}

TEST(TypingAttributes, AreRefusedUnlessTheHostHasSelectedTheirType)
{
    for (const auto& [key, modifiers] :
         {Chord{Key::B, with_ctrl}, {Key::F5, with_ctrl_shift}, {Key::F12, with_ctrl_shift}}) {
        Terminal terminal;
        // Type 41 covers the highlighting keys alone, so a colour key and the two function keys
        // below must be refused and leave the attributes as they were.
        enter_character_mode(terminal, "41");
        terminal.press(key, modifiers);
        EXPECT_TRUE(terminal.shows(StatusMessage::OperatorUnauthorized));
        EXPECT_EQ(terminal.session->kbcb.char_attr, Attributes{});
    }
}

}  // namespace
