/*
 * Checks how the command line becomes settings and how model and character set names become
 * numbers. Startup options are cut out of the argument list by take_startup_options, and
 * parse_options reads ordinary ones. Both give no value on a mistake and report it to the shared
 * platform.diagnostics. The helper command_line empties those reports, so when it is called
 * decides which ones a test can still see.
 */
#include "emulator/shell/names.h"
#include "emulator/shell/options.h"
#include "tests/support/engine/recording_platform.h"

#include <gtest/gtest.h>

namespace {

// The program name comes first, as on a real command line, so the tests list only what follows it.
Arguments command_line(Arguments arguments)
{
    platform = {};
    arguments.insert(arguments.begin(), "Quelby.exe");
    return arguments;
}

Options parsed(const Arguments& arguments)
{
    const std::optional<Options> options = parse_options(command_line(arguments));
    EXPECT_TRUE(options) << platform.diagnostics;
    // After a failed parse the test goes on with default options, and the expectation above has
    // already recorded the reports.
    return options.value_or(Options{});
}

TEST(Options, NamesIgnoreLetterCaseAndValuesKeepIt)
{
    // A title is taken as it stands, even with a leading dash. PrinterMap is written without a
    // dash; with one it is a mistake, as MistakesAreReported shows.
    const Options options = parsed({"-Session", "Morning", "-TITLE", "-Pay Roll", "PrinterMap", "P.map", "-Iconic"});
    EXPECT_EQ(options.session_set, "Morning");
    EXPECT_EQ(options.title, "-Pay Roll");
    EXPECT_EQ(options.printermap, "P.map");
    EXPECT_TRUE(options.iconic);
}

TEST(Options, SessionAndProfileNamesEndAtTheNextOption)
{
    // Here the names are optional, so a following option is not swallowed as a value and the
    // default applies.
    const Options unnamed = parsed({"-session", "-profile", "-new"});
    EXPECT_EQ(unnamed.session_set, "session.sna");
    EXPECT_EQ(unnamed.profiles, Arguments{"default_sys"});
    EXPECT_TRUE(unnamed.new_dialog);

    // Four profiles are the limit; the fifth name is dropped without an error.
    const Options five = parsed({"-profile", "a", "b", "c", "d", "e", "-session"});
    EXPECT_EQ(five.profiles, (Arguments{"a", "b", "c", "d"}));
    EXPECT_EQ(five.session_set, "session.sna");
}

TEST(Options, TheLeadingCharacterSetsASwitch)
{
    // A plus switches on and a minus off, and the later one wins. With any other first character,
    // as in xbell, the option is accepted but changes nothing, so a bell that was never set stays
    // without a value.
    EXPECT_EQ(parsed({"+bell"}).bell, true);
    EXPECT_EQ(parsed({"+bell", "-bell"}).bell, false);
    EXPECT_EQ(parsed({"+bell", "xbell"}).bell, true);
    EXPECT_EQ(parsed({"xbell", "+mix"}).bell, std::nullopt);
}

TEST(Options, ATextThatIsNoNumberLeavesTheSetting)
{
    // An origin is one argument with two numbers, and "7 high" sets only the first. The port is
    // read as decimal, so 023 is 23, and colours as hexadecimal with or without 0x.
    const Options options = parsed({"-geometry", "100 -200", "-icongeometry", "7 high", "-buffers", "many",
                                    "-telnetport", "023", "-red", "0xFF8000", "-hilite", "c0", "-blue", "zz"});
    EXPECT_EQ(std::pair(options.origin.x, options.origin.y), std::pair(100, -200));
    EXPECT_EQ(std::pair(options.icon_origin.x, options.icon_origin.y), std::pair(7, origin_not_set));
    EXPECT_EQ(options.buffers, 40);
    EXPECT_EQ(options.telnet_port, 23);
    EXPECT_EQ(options.colors[Red], 0xFF8000u);
    EXPECT_EQ(options.colors[Highlight], 0xC0u);
    EXPECT_EQ(options.colors[Blue], std::nullopt);
}

TEST(Options, ThoseWithoutEffectStillTakeTheirValues)
{
    // If one of these left its value behind, the value would be read as an option and the parse
    // would fail before reaching -font.
    EXPECT_TRUE(parsed({"-telnet", "-altmodmask", "1", "-ctrlmodmask", "2", "-ignoremask", "3", "-keysymmap", "k",
                        "-iconname", "i", "-cursorcolor", "4", "-font"})
                    .font_dialog);
}

TEST(Options, MistakesAreReported)
{
    // Parsing stops at the first mistake, so each case has exactly one report. Without quotes
    // around both numbers, 200 counts as an option of its own. The report gives the option name in
    // small letters, whatever was typed.
    const std::pair<Arguments, std::string> cases[] = {
        {{"-showmap", "charmap"}, "-showmap: invalid argument\n "},
        {{"-geometry", "100", "200"}, "200: invalid argument\n "},
        {{"-printermap", "file"}, "-printermap: invalid argument\n "},
        {{""}, ": invalid argument\n "},
        {{"-new", "-Title"}, "-title: value missing\n "},
        {{"-model"}, "-model: value missing\n "},
    };
    for (const auto& [arguments, report] : cases) {
        EXPECT_FALSE(parse_options(command_line(arguments))) << report;
        EXPECT_EQ(platform.diagnostics, report);
    }
}

TEST(StartupOptions, AreTakenOutWhereverTheyStand)
{
    // Each startup option is taken once and only in its exact spelling, so the second -! and
    // -showftmap stay for parse_options.
    Arguments arguments =
        command_line({"-new", "-!", "-ds_debug", "0x108", "-showMap", "Charmap", "-showFTMap", "-!", "-showftmap"});
    const StartupOptions startup = take_startup_options(arguments).value();
    EXPECT_EQ(startup.trace_mask, 0x108u);
    EXPECT_EQ(startup.show_map, "Charmap");
    EXPECT_TRUE(startup.show_ft_map);
    EXPECT_FALSE(startup.help);
    EXPECT_EQ(arguments, command_line({"-new", "-!", "-showftmap"}));
}

TEST(StartupOptions, NeedTheirValues)
{
    // Both command lines are built before the loop starts, so emptying the reports can't remove
    // the first one. The copy is needed because the call changes its argument.
    for (Arguments arguments : {command_line({"-showMap"}), command_line({"-!", "-ds_debug"})})
        EXPECT_FALSE(take_startup_options(arguments));
    EXPECT_EQ(platform.diagnostics, "-showMap: value missing\n -ds_debug: value missing\n ");
}

TEST(Names, ModelsHaveAliases)
{
    // Letter case and the hyphen before the G don't matter, and a bare 3278 or 3279 means model 2.
    // A hyphen with nothing after it is invalid.
    const std::pair<const char*, const char*> cases[] = {
        {"3178", "3178"},     {"3278", "3278-2"},         {"3278-5", "3278-5"},
        {"3179g", "3179-G"},  {"3279", "3279-2"},         {"3192G", "3192-G"},
        {"3192-g", "3192-G"}, {"3278-", "Invalid Model"}, {"", "Invalid Model"},
    };
    for (const auto& [given, canonical] : cases)
        EXPECT_STREQ(model_name(model_number(given)), canonical) << given;
}

TEST(Names, UnknownOnesAreReportedAndReplaced)
{
    // An unknown model doesn't fail the parse; 7, the 3179-G, takes its place.
    EXPECT_EQ(parsed({"-model", "5250"}).model, 7);
    std::uint8_t charset = 0;
    EXPECT_TRUE(IbmCharSet_to_int("Danish", charset));
    EXPECT_EQ(charset, 3);
    // On failure the function returns false but still writes the replacement, 17, over the 3 from
    // before.
    EXPECT_FALSE(IbmCharSet_to_int("Latin", charset));
    EXPECT_EQ(charset, 17);
    EXPECT_EQ(platform.diagnostics, "IbmModel_to_int: invalid model: 5250, 3179-G used\n"
                                    "IbmCharSet_to_int: invalid character set: Latin, U.S. English used\n");
}

}  // namespace
