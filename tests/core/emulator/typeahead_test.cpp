/*
 * Checks what happens to keys pressed while the host still owes an answer. wait_for_host() brings
 * a terminal into that state by showing a form and pressing Enter. The tests then type, and let
 * the host send another form, which restores the keyboard and replays the waiting keys. Results
 * are read from the screen, the bytes sent and the status messages.
 */
#include "emulator/engine/keyboard/keyboard.h"
#include "tests/core/emulator/forms.h"

#include <gtest/gtest.h>

namespace {

void wait_for_host(Terminal& terminal)
{
    terminal.host_sends(form());
    terminal.press(Key::Enter);
    // Takes the Enter record away, so that later checks see just what the test itself causes.
    terminal.sent();
}

TEST(Typeahead, IsReplayedInOrderUpToTheNextAttentionKey)
{
    Terminal terminal;
    wait_for_host(terminal);
    terminal.type("Hi!\tb");
    terminal.press(Key::Enter);
    terminal.type("c");
    // Waiting keys leave no trace on the screen, and the capital H does not switch the Upshift
    // message on.
    EXPECT_EQ(terminal.text(11, 3), "...");
    EXPECT_FALSE(terminal.shows(StatusMessage::Upshift));

    terminal.host_sends(plain_write(0));
    EXPECT_EQ(terminal.sent(), Bytes{}) << "the keyboard has not been restored";

    terminal.host_sends(form());
    // Enter (7D) with the cursor at 32 (4060), then "Hi!" from the field at 11 (404B) and "b" from
    // the one at 31 (405F). The "c" typed after Enter stays queued for the next form.
    EXPECT_EQ(terminal.sent(), hex("7D 4060 11404B C8895A 11405F 82"));
    terminal.host_sends(form());
    EXPECT_EQ(terminal.text(11, 2), "c.");
}

TEST(Typeahead, ObeysTheRulesOfTheFieldThatEachKeyReaches)
{
    Terminal terminal;
    wait_for_host(terminal);
    // Two tabs lead to the numeric field at 91, which takes the 1 and refuses the x, just as for
    // direct typing.
    terminal.type("\t\t1x");
    terminal.host_sends(form());
    EXPECT_EQ(terminal.text(91, 2), "1.");
    EXPECT_TRUE(terminal.shows(StatusMessage::NumericOnly));
}

TEST(Typeahead, KeysThatDependOnAModifierAreDropped)
{
    Terminal terminal;
    wait_for_host(terminal);
    terminal.press(Key::Tab, with_shift);
    terminal.press(Key::Left, with_ctrl);
    terminal.press(Key::CapsLock);
    EXPECT_FALSE(has_typeahead(terminal.session));
    // Caps Lock is not queued either, but it takes effect at once.
    EXPECT_TRUE(terminal.shows(StatusMessage::Upshift));
}

TEST(Typeahead, ACharacterIsNotTakenForTheKeyOfTheSameNumber)
{
    Terminal terminal;
    wait_for_host(terminal);
    terminal.type("a\x91");  // An opening quote, and Scroll Lock.
    terminal.host_sends(form());
    EXPECT_EQ(terminal.text(11, 2), "a`");
    EXPECT_EQ(terminal.wire(), Bytes{});
}

TEST(Typeahead, FunctionKeysAndAttnDoNotWait)
{
    Terminal terminal;
    wait_for_host(terminal);
    terminal.type("a");
    terminal.press(Key::F3);
    // The cursor is still at 11 (404B): F3 overtakes the "a", which goes on waiting.
    EXPECT_EQ(terminal.sent(), hex("F3 404B"));
    EXPECT_TRUE(has_typeahead(terminal.session));

    terminal.press(Key::ScrollLock, with_ctrl);
    EXPECT_EQ(terminal.wire(), hex("FFF3"));
    EXPECT_FALSE(has_typeahead(terminal.session));
}

TEST(Typeahead, EscapeDiscardsItButCannotUnlockWhileTheHostOwesAnAnswer)
{
    Terminal terminal;
    Terminal other;
    for (Terminal* each : {&terminal, &other}) {
        wait_for_host(*each);
        each->type("a");
    }
    terminal.press(Key::Escape);
    terminal.click(Button::Right);
    EXPECT_TRUE(terminal.locked());

    terminal.host_sends(form());
    other.host_sends(form());
    // The two terminals differ in Escape and the click alone, so the "." shows that the first lost
    // its "a" and the second kept it.
    EXPECT_EQ(terminal.text(11, 1) + other.text(11, 1), ".a");
}

TEST(Typeahead, AllSessionsShareItsRoom)
{
    Terminal terminal;
    Terminal other;
    wait_for_host(terminal);
    wait_for_host(other);
    other.type(std::string(126, 'x'));
    // 126 keys of the other session and "ab" fill the 128 places, so "c" is lost. The hang-up
    // below gives 126 places back, which lets "d" in.
    terminal.type("abc");
    EXPECT_EQ(platform.diagnostics, "Quelby: keystroke buffer full, keystroke lost\n");

    other.host_hangs_up();
    terminal.type("d");
    terminal.host_sends(form());
    EXPECT_EQ(terminal.text(11, 4), "abd.");
}

TEST(Reset, EndsAnOperatorErrorAndInsertMode)
{
    Terminal terminal;
    // Position 2 refuses input, so typing there locks the keyboard while insert mode is on. One
    // Escape must end both.
    terminal.host_sends(form() + cursor_at(2));
    terminal.press(Key::Insert);
    terminal.type("ab");
    EXPECT_TRUE(terminal.locked() && terminal.shows(StatusMessage::InsertMode));

    terminal.press(Key::Escape);
    EXPECT_FALSE(terminal.locked() || terminal.shows(StatusMessage::GoElsewhere));
    EXPECT_FALSE(terminal.session->kbcb.insert || terminal.shows(StatusMessage::InsertMode));
}

}  // namespace
