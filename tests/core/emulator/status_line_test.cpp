/*
 * Sets status messages by number on a test terminal and checks which of them its slcb still holds,
 * so the rules of priority and shared places are seen without drawing anything. Two helpers carry
 * this: set_all sends numbers through set_status in the given order, and messages_set reads back
 * what is left in ascending order. The indicator test instead lets host data and cell attributes
 * decide the messages through sl_ext_attr. The last test covers the hex dumps, read from the
 * platform's diagnostics.
 */
#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/attribute_indicators.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

namespace {

using Numbers = std::vector<int>;

/// Without the three that a connected session always shows.
Numbers messages_set(const Terminal& terminal)
{
    // The scan starts at Test, which leaves out the messages with lower numbers.
    Numbers numbers;
    for (int number = number_of(StatusMessage::Test); number < status_message_count; ++number) {
        if (terminal.session->slcb.messages[number])
            numbers.push_back(number);
    }
    return numbers;
}

// The order of the numbers matters, since a later message can displace an earlier one. Numbers are
// cast unchecked, so an invalid one reaches set_status as it is.
void set_all(Terminal& terminal, const Numbers& numbers)
{
    for (const int number : numbers)
        set_status(terminal.session, static_cast<StatusMessage>(number));
}

// Priority follows neither the order of setting nor the number: 17 comes before 26, but 26 before
// 24 and 18 before 14. Message 29 does not come back once 13 and 26 are set. Setting 26 beeps
// while 17 is silent, and a repeat of the message just set adds neither a beep nor an entry.
TEST(StatusLine, InhibitMessagesComeBackByPriority)
{
    const struct {
        Numbers set;
        Numbers in_charge;
        int beeps_when_set;
    } cases[] = {
        {{17, 26}, {17, 26}, 1},     {{26, 17}, {17, 26}, 1},     {{29, 26, 13}, {13, 26}, 2},
        {{13, 29, 26}, {13, 26}, 2}, {{13, 26, 29}, {13, 26}, 2}, {{24, 26}, {26, 24}, 2},
        {{17, 17}, {17}, 0},         {{17, 26, 26}, {17, 26}, 1}, {{14, 18}, {18, 14}, 2},
    };
    for (const auto& [set, in_charge, beeps_when_set] : cases) {
        SCOPED_TRACE(testing::PrintToString(set));
        Terminal terminal;
        set_all(terminal, set);
        EXPECT_EQ(platform.beeps, beeps_when_set);

        // Each round notes the message in charge and then restores the next, until the keyboard
        // unlocks. The limit of three ends the loop even if it never does.
        Numbers seen;
        for (; terminal.locked() && seen.size() < 3; restore_inhibit_message(terminal.session))
            seen.push_back(number_of(terminal.session->slcb.inhibit_current.value().message));
        EXPECT_EQ(seen, in_charge);
        EXPECT_EQ(messages_set(terminal), Numbers{}) << "a redraw would show these on an unlocked keyboard";
    }
}

TEST(StatusLine, AMessageReplacesThoseThatShareItsPlace)
{
    Terminal terminal;
    // Of these, 53, 39 and 81 are displaced by numbers set after them, while 88 and 89 stand side
    // by side. The invalid 91 is reported and changes nothing.
    set_all(terminal, {53, 40, 39, 36, 81, 80, 88, 89, 91});
    EXPECT_EQ(messages_set(terminal), (Numbers{36, 40, 80, 88, 89}));
    EXPECT_EQ(platform.diagnostics, "status_line: invalid status line message number: 91\n");

    set_status(terminal.session, StatusMessage::OnlineSna);
    EXPECT_FALSE(terminal.shows(StatusMessage::OnlineNonSna));
    EXPECT_TRUE(terminal.shows(StatusMessage::Ready) && terminal.shows(StatusMessage::MyJob));

    // Clearing these five groups must leave no bit at all, so the messages of a connected session
    // have to belong to them too.
    for (const auto group : {StatusGroup::Readiness, StatusGroup::Transparency, StatusGroup::CharacterSet,
                             StatusGroup::Mode, StatusGroup::Document})
        clear_sl_group(terminal.session, group);
    EXPECT_TRUE(terminal.session->slcb.messages.none());
}

TEST(StatusLine, IndicatorsTellWhereTheCursorsAttributesComeFrom)
{
    // The first two cases differ only in the selected types: with 41, highlighting, selected,
    // message 67 gives way to 74 and the other two stay.
    const struct {
        const char* model;
        const char* selected_types;
        Attributes field;
        Attributes cell;
        Numbers messages;
    } cases[] = {
        {"3279-2", "", {}, {0, 0, Highlighting::Underscore}, {46, 67, 76}},
        {"3279-2", "41", {}, {0, 0, Highlighting::Underscore}, {46, 74, 76}},
        {"3279-2", "41 42", {3, Red, Highlighting::Blink}, {}, {48, 69, 77}},
        {"3279-2", "", {3, Red}, {7, Blue}, {45, 64, 75}},
        {"3179-G", "42 43 46", {}, {2, Blue, Highlighting::Default, true}, {39, 53, 64, 78}},
        {"3179-G", "41 42", {0, 0, Highlighting::Default, true}, {}, {35, 46, 68, 79}},
    };
    for (const auto& [model, selected_types, field_value, cell_value, messages] : cases) {
        Terminal terminal{test_profile(model)};
        // Sets the reply mode to character, followed by the attribute types the host selects.
        terminal.host_sends(wsf(hex("09 00 02") + hex(selected_types)));
        terminal.host_sends(plain_write(restore_keyboard) + hex("29 01 42F1"));
        // The write above creates the field at 0. Its attributes and those of the cell at 1 are
        // put in afterwards, as the write stores its own.
        terminal.session->xattr[0] = field_value;
        terminal.session->xattr[1] = cell_value;
        sl_ext_attr(terminal.session, 1);
        EXPECT_EQ(messages_set(terminal), messages);

        // With plain text written, the second call has to take the earlier indicators away, not
        // merely add none.
        terminal.host_sends(plain_write(restore_keyboard) + ebcdic("no"));
        sl_ext_attr(terminal.session, 1);
        EXPECT_EQ(messages_set(terminal), Numbers{});
    }
}

TEST(Traces, DumpsHaveSixteenBytesToALine)
{
    Terminal terminal;
    // Seventeen bytes are one more than a line holds. Each byte is followed by a blank, even the
    // last of a line.
    dump_hex("title", Bytes(17, 0x0A));
    EXPECT_EQ(platform.diagnostics,
              "\ntitle: length: 17 (0x11)\n0a 0a 0a 0a 0a 0a 0a 0a 0a 0a 0a 0a 0a 0a 0a 0a \n0a \n");

    trace_mask = static_cast<std::uint32_t>(Trace::Buffers);
    terminal.host_sends(hex("F1 C2 00 81"));
    // Twelve of the sixteen places are empty, at three characters each, so 36 blanks keep the text
    // column aligned. It shows the bytes as EBCDIC, with a dot for 00.
    EXPECT_TRUE(platform.diagnostics.ends_with("\nf1 c2 00 81 " + std::string(36, ' ') + "  1B.a\n"))
        << platform.diagnostics;
}

}  // namespace
