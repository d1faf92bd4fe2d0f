// No keys on any screen may hang, leave the cells in use, or touch what the operator must not change.
#include "tests/core/emulator/forms.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Takes its choices from one seeded generator. std::mt19937 yields the same numbers for the same
// seed, so a failing run can be repeated.
class RandomOperator {
public:
    explicit RandomOperator(unsigned seed) : random_{seed} {}

    /// Most of these writes leave the keyboard locked, so that the engine's note of the cursor's field goes stale.
    void rewrite_screen(Terminal& terminal)
    {
        const std::uint8_t wcc = below(3) == 0 ? restore_keyboard : 0;
        terminal.host_sends(
            pick<Bytes>({plain_write(wcc), plain_write(wcc), erase_write(wcc), erase_write_alternate(wcc)}));

        // Read after the first write, because an erase write can change the size of the screen in
        // use.
        const int size = terminal.session->bufsize;
        const int centre = pick({0, 68, size - 12, terminal.cursor(), below(size)});
        // Adding size keeps the sum from going negative: with a centre of 0, a size of 1920 and a
        // draw of 0 the result is 1917. Fields and texts therefore also land across the end of the
        // screen.
        const auto nearby = [&] { return (centre + size + below(pick({6, 200})) - 3) % size; };
        Bytes record = plain_write(wcc);
        for (int count = below(6); count > 0; --count) {
            record += field(nearby(), pick({unprotected, protected_field, numeric_field, autoskip_field}));
            record += at(nearby()) + ebcdic(pick({"?", "two words ", "a_rather_long_word_to_wrap"}));
        }
        terminal.host_sends(record + cursor_at(nearby()));
    }

    void act(Terminal& terminal)
    {
        using enum VirtualKey;
        // Typing has two chances in eight and the plain keys of the default have three. A key
        // listed twice is drawn twice as often.
        switch (below(8)) {
        case 0:
            return terminal.press(pick({F1, F2, F3, F3, Clear, Tab, Tab, Left, Right}), with_shift);
        case 1:
            return terminal.press(pick({Left, Right, Home, End}), with_ctrl);
        case 2:
        case 3:
            return terminal.type(pick({"a", " ", "word ", "<", ">", "*", "12345678"}));
        case 4:
            return terminal.click(Button::Middle);
        default:
            return terminal.press(pick({Tab, Return, Home, Left, Right, Up, Down, Insert, Delete}));
        }
    }

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }

    template <typename T>
    T pick(std::initializer_list<T> choices)
    {
        // The choice is returned by value because the list's array lives only until the calling
        // expression ends. An empty list would make below() divide by zero.
        return choices.begin()[below(choices.size())];
    }

    std::mt19937 random_;
};

/// The screen without its input cells, the designators that the pen may change, and the modified-data tags.
Bytes off_limits(const lu& session)
{
    Bytes cells(session.screen.begin(), session.screen.end());
    // Fields wrap round the screen, so cells before the first attribute belong to the last field.
    // The reverse search starts at bufsize - 1 and so passes over array cells beyond the screen in
    // use. With no attribute at all, the whole screen is input.
    const auto last = std::find_if(cells.rend() - session.bufsize, cells.rend(), is_field_attribute);
    bool is_input = last == cells.rend() || !is_protected(*last);
    for (int position = 0; position < session.bufsize; ++position) {
        std::uint8_t& cell = cells[position];
        // Forcing the tag on hides its changes from the comparison, while a change to another bit
        // of the attribute still shows.
        if (is_field_attribute(cell)) {
            is_input = !is_protected(cell);
            cell |= field_bit::modified;
        }
        else if (is_input || cell == display_code::greater_than) {
            cell = display_code::question_mark;
        }
    }
    return cells;
}

TEST(RandomKeys, StayWithinTheInputFields)
{
    constexpr int screens = 400;
    constexpr int keys_per_screen = 25;
    RandomOperator random{1};
    Terminal terminal{test_profile("3278-5")};
    const lu& session = *terminal.session;

    for (int screen = 0; screen < screens; ++screen) {
        terminal.press(Key::Escape);
        random.rewrite_screen(terminal);
        // Taken after the host's write, which may change any cell, so that just the operator's
        // actions lie between the two snapshots.
        const Bytes before = off_limits(session);
        for (int key = 0; key < keys_per_screen; ++key) {
            if (terminal.locked())
                terminal.press(Key::Escape);
            random.act(terminal);
            ASSERT_TRUE(terminal.cursor() >= 0 && terminal.cursor() < session.bufsize) << screen;
        }
        // Comparing inside ASSERT_TRUE keeps a failure from printing two whole screens; the
        // screen's number is enough to find it again.
        ASSERT_TRUE(off_limits(session) == before) << screen;
    }
    // The limit is the alternate size, because the ranges were gathered over screens of both
    // sizes.
    for (const auto [start, count] : platform.drawn)
        ASSERT_TRUE(start >= 0 && start < session.alt_row * session.alt_col && count >= 0);
}

}  // namespace
