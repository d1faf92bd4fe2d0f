// How the presentation space is cut into runs, and the colours of runs and cursor.
#include "emulator/engine/display/colors.h"
#include "emulator/engine/display/text_runs.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

namespace {

using Runs = std::vector<std::string>;

/// Each run as "position colour[text]", with its highlighting and symbol set after the colour where it has any.
Runs runs_of(const Terminal& terminal, int start, int count)
{
    // Both tables are indexed directly by a run's values, so a run must carry one of the eight
    // real colors and one of four highlightings.
    constexpr std::array colors{"black", "blue", "red", "pink", "green", "turquoise", "yellow", "white"};
    constexpr std::array highlightings{"", " blink", " reverse", " underscore"};
    Runs runs;
    for (const TextRun& run : cut_into_runs(terminal.session, start, count)) {
        const Attributes& look = run.appearance;
        runs.push_back(std::to_string(run.position) + ' ' + colors[look.color] +
                       highlightings[byte_of(look.highlighting)] +
                       (look.character_set ? " set " + std::to_string(look.character_set) : "") + '[' + run.text + ']');
    }
    return runs;
}

// Every color's low byte is its own number, so an entry in the color map tells which color it was
// taken from.
profile numbered_colors(bool monochrome, bool extended)
{
    profile settings = test_profile();
    settings.monochrome = monochrome;
    settings.extended = extended;
    for (Color number = Black; number < ColorCount; ++number)
        settings.colors[number].rgbResult = 0x01000000 | number;
    return settings;
}

TEST(TextRuns, WithoutExtendedAttributesTheKindOfFieldGivesTheColor)
{
    // Bit 20, protected, and bit 08, intensified, choose among four colors; monochrome looks at 08
    // alone. 04, 19 and 34 carry further bits that must not matter.
    const struct {
        std::uint8_t attribute;
        std::string in_color, in_monochrome;
    } cases[]{
        {0x00, "green", "green"}, {0x04, "green", "green"}, {0x08, "red", "white"},   {0x19, "red", "white"},
        {0x20, "blue", "green"},  {0x34, "blue", "green"},  {0x28, "white", "white"},
    };
    // Both terminals serve all cases, since each screen begins with an erase.
    Terminal color;
    Terminal monochrome{numbered_colors(true, false)};
    for (const auto& [attribute, in_color, in_monochrome] : cases) {
        const Bytes screen = erase_write(0) + field(0, attribute) + ebcdic("A");
        color.host_sends(screen);
        monochrome.host_sends(screen);
        EXPECT_EQ(runs_of(color, 1, 1), Runs{"1 " + in_color + "[A]"});
        EXPECT_EQ(runs_of(monochrome, 1, 1), Runs{"1 " + in_monochrome + "[A]"});
    }
}

TEST(TextRuns, EndWithTheRowAndWrapAtTheEndOfTheBuffer)
{
    Terminal terminal;
    // ABCD starts at 1918, so C and D wrap to 0 and 1.
    terminal.host_sends(erase_write(0) + field(1917, protected_field) + ebcdic("ABCD") + field(2, unprotected) +
                        ebcdic("E") + field(4, unprotected) + ebcdic("F") + at(78) + ebcdic("GHI"));
    // Eight cells from 1918 run past the end of the buffer and go on at 0, where a new run has to
    // start. The fields at 2 and 4 look alike and share one run, with their attribute cells as
    // blanks.
    EXPECT_EQ(runs_of(terminal, 1918, 8), (Runs{"1918 blue[AB]", "0 blue[CD]", "2 green[ E F]"}));
    EXPECT_EQ(runs_of(terminal, 78, 3), (Runs{"78 green[GH]", "80 green[I]"}));
    EXPECT_EQ(runs_of(terminal, 5, 0), Runs{});
}

TEST(TextRuns, CellsInheritFromTheirFieldButItsAttributeCellIsNotHighlighted)
{
    Terminal terminal;
    // C takes its color from the character attribute and keeps the field's reverse; D changes the
    // highlighting too and keeps the yellow. 28 00 00 resets both before the next field.
    terminal.host_sends(erase_write(0) + colored_field(0, Pink, Highlighting::Reverse) + ebcdic("AB") +
                        hex("28 42 F6") + ebcdic("C") + hex("28 41 F1") + ebcdic("D") + hex("28 00 00") +
                        field(5, protected_field | field_bit::intensified) + ebcdic("E"));
    // The field at 5 is protected and intensified, which reads white on a screen without extended
    // attributes; here it has the default green.
    EXPECT_EQ(runs_of(terminal, 0, 7),
              (Runs{"0 pink[ ]", "1 pink reverse[AB]", "3 yellow reverse[C]", "4 yellow blink[D]", "5 green[ E]"}));
}

TEST(TextRuns, NondisplayFieldsGiveNothingAway)
{
    Terminal terminal;
    const Bytes content = ebcdic("A") + hex("1C 1E") + ebcdic("B");
    terminal.host_sends(erase_write(0) + colored_field(0, Red) + content +
                        colored_field(10, Red, Highlighting::Default, field_bit::nondisplay) + content);
    // Set after the write, which stores attributes of its own. These are the two cells that hold
    // B.
    for (const int position : {4, 14})
        terminal.session->xattr[position].character_set = 2;

    // 1C and 1E read as an asterisk and a semicolon with a line above them; overlined gives their
    // screen positions, not their indexes in the text.
    EXPECT_EQ(runs_of(terminal, 1, 4), (Runs{"1 red[A*;]", "4 red set 2[ ]"}));
    EXPECT_EQ(cut_into_runs(terminal.session, 1, 4)[0].overlined, (std::vector{2, 3}));
    // One plain run of blanks: a break at 14 for the symbol set, or an overline, would betray what
    // the hidden field holds.
    EXPECT_EQ(runs_of(terminal, 11, 4), Runs{"11 red[    ]"});
    EXPECT_TRUE(cut_into_runs(terminal.session, 11, 4)[0].overlined.empty());
}

TEST(ColorMap, OnlyAMonochromeProfileWithoutExtendedAttributesLosesItsColors)
{
    using Map = decltype(colormap);
    // The temporary terminal lasts until the call is over, and the map is global, so it can be
    // compared afterwards. Its second eight entries repeat the first. In monochrome all but black
    // and green turn white.
    fill_colormap(Terminal{numbered_colors(true, false)}.session);
    EXPECT_EQ(colormap, (Map{0, 7, 7, 7, 4, 7, 7, 7, 0, 7, 7, 7, 4, 7, 7, 7}));
    fill_colormap(Terminal{numbered_colors(true, true)}.session);
    EXPECT_EQ(colormap, (Map{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(CursorColor, IsThatOfTheNextTypedCharacter)
{
    // With numbered colors and extended attributes each map entry equals its index, so results
    // compare directly with the color names.
    Terminal terminal{numbered_colors(false, true)};
    fill_colormap(terminal.session);
    // The sources rank upwards from here: green without a field, then the kind of field, the
    // field's own color, and at last the attribute set for typing.
    EXPECT_EQ(cursor_color(terminal.session, 1), Green);
    terminal.host_sends(erase_write(0) + field(0, field_bit::intensified));
    EXPECT_EQ(cursor_color(terminal.session, 1), Red);
    terminal.host_sends(erase_write(0) + colored_field(0, Pink));
    EXPECT_EQ(cursor_color(terminal.session, 1), Pink);
    terminal.session->kbcb.char_attr.color = Yellow;
    EXPECT_EQ(cursor_color(terminal.session, 1), Yellow);
}

}  // namespace
