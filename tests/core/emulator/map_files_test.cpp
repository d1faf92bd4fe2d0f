/*
 * Checks how map files change the emulator's translation tables and printer sequences, and how
 * those tables are listed. Syntax is tested by handing text straight to the parsers, the file
 * handling by files written to a scratch folder. Errors and listings both end up in the shared
 * platform.diagnostics, so it has to be emptied before each test and, where a loop compares
 * reports, before each case. The last test takes the documented pair of maps through a whole
 * terminal, in both directions.
 */
#include "emulator/engine/session/map_files.h"

#include "emulator/engine/session/tables.h"
#include "emulator/shell/map_listings.h"
#include "tests/support/engine/recording_platform.h"
#include "tests/support/engine/scratch_folder.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

namespace {

class MapFiles : public testing::Test {
protected:
    // The platform is global and would carry reports over from the test before. GoogleTest builds
    // a new fixture for each test, so this runs every time.
    MapFiles() { platform = {}; }

    // Lays the pairs out one after the other, so {41, C1} and {8, 9} become 41 C1 08 09. The name
    // "pairs" stands for the file in the error reports. A syntax error gives an empty result.
    static Bytes pairs_of(std::string_view text)
    {
        Bytes flat;
        for (const auto [from, to] : parse_map_file(text, "pairs"))
            flat += Bytes{from, to};
        return flat;
    }

    Bytes sequence_of(int code) const
    {
        // Only the first count bytes belong to the sequence; the array behind them has a fixed
        // size.
        return {table[code].bytes.begin(), table[code].bytes.begin() + table[code].count};
    }

    // Returning an AssertionResult lets a failure show both the text sought and what was reported.
    static testing::AssertionResult reported(const std::string& text)
    {
        if (platform.diagnostics.find(text) != std::string::npos)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << text << " is not in " << platform.diagnostics;
    }

    PrintSequences table = default_print_sequences();
    ScratchFolder folder;
};

TEST_F(MapFiles, ValuesAreNumbersOrCharacters)
{
    // A leading zero means octal, so 010 is 8, and only the low byte is kept: 0x141 gives 41 and
    // -1 gives FF. In quotes, # starts no comment and ''' is the quote itself. The last case has
    // 255 characters before the 7: a line is read in pieces of that size, so the rest counts as a
    // line of its own and the comment doesn't cover it.
    const std::pair<std::string, const char*> cases[] = {
        {"0x41 193", "41 C1"},
        {" \t010\t+9 the rest is ignored", "08 09"},
        {"0x141 -1", "41 FF"},
        {"'x' '''trailing", "78 27"},
        {"'#' '\xE9'", "23 E9"},
        {"  # 1 2\r\n\r\n3 4\r\n \n5 6", "03 04 05 06"},
        {"#" + std::string(254, '-') + "7 8\n", "07 08"},
    };
    for (const auto& [text, pairs] : cases)
        EXPECT_EQ(pairs_of(text), hex(pairs)) << text;
    EXPECT_EQ(platform.diagnostics, "");
}

TEST_F(MapFiles, ASyntaxErrorDiscardsTheWholeFile)
{
    // The report shows the first two words of the line, joined by a blank, so a lone 65 leaves "65
    // ". Words end at blanks even inside quotes, which is why ' ' fails here and a blank has to be
    // written as a number. 08 is no octal number, and a word of 32 characters is too long.
    const std::pair<std::string, std::string> cases[] = {
        {"65", "65 "},    {"12abc 1 2", "12abc 1"},
        {"1 08", "1 08"}, {"'ab' 1", "'ab' 1"},
        {"' ' 1", "' '"}, {"1 'a", "1 'a"},
        {"- 1", "- 1"},   {std::string(32, '0') + " 1", std::string(32, '0') + " 1"},
    };
    for (const auto& [line, tokens] : cases) {
        platform = {};
        EXPECT_EQ(pairs_of("1 2\n#" + std::string(254, '-') + "\r\n\n" + line + "\n3 4\n"), Bytes{});
        EXPECT_TRUE(reported(" syntax error in map file: pairs, line 4\n     '" + tokens + "'\n"));
    }
}

TEST_F(MapFiles, LaterPairsWin)
{
    std::string text;
    // The file maps each code to 7 and then names 200 once more, so it also has more pairs than
    // the table has entries.
    for (int code = 0; code < 256; ++code)
        text += std::to_string(code) + " 7\n";
    TranslationTable expected;
    expected.fill(7);
    expected[200] = 9;
    EXPECT_EQ(with_map_file(identity_table(), folder.add("all", text + "200 9").c_str()), expected);
}

TEST_F(MapFiles, AFileThatCantBeReadChangesNothing)
{
    // An empty name means that no map is wanted, so nothing is reported.
    EXPECT_EQ(with_map_file(identity_table(), ""), identity_table());
    EXPECT_EQ(platform.diagnostics, "");

    // A missing file, a folder and an endless device must all be turned down; reading /dev/zero to
    // its end would never finish.
    for (const std::string& name : {folder.path() + "/lost", folder.path(), std::string{"/dev/zero"}}) {
        EXPECT_EQ(with_map_file(identity_table(), name.c_str()), identity_table());
        EXPECT_TRUE(reported(" unable to open map file: " + name + "\n" + name + ": "));
        EXPECT_EQ(printer_map(name.c_str(), table), -1);
        EXPECT_TRUE(reported(" unable to open printer map file: " + name + "\n"));
    }
}

TEST_F(MapFiles, APrinterLineReplacesItsCodesBytes)
{
    // Words between the code and the colon are skipped, and a comment may follow a value directly.
    // A line without values empties the sequence. In the third line the quoted colon is the code
    // and the next one the separator, and 0x1FF keeps its low byte, FF. The last line has the full
    // eight bytes and no line end.
    const char* text = "0x41 is ignored: 0x1B 'E' 65# bold\n"
                       "66:\n"
                       "':' :\t' ' '#' 0x1FF\n"
                       "'\xFF':1 2 3 4 5 6 7 8";
    ASSERT_EQ(parse_printer_map(text, "printer", table), 0);
    EXPECT_EQ(sequence_of(0x41), hex("1B 45 41"));
    EXPECT_EQ(sequence_of(66), Bytes{});
    EXPECT_EQ(sequence_of(':'), hex("20 23 FF"));
    EXPECT_EQ(sequence_of(0xFF), hex("01 02 03 04 05 06 07 08"));
    // No line names A0, so it keeps its default byte.
    EXPECT_EQ(sequence_of(0xA0), hex("41"));
}

TEST_F(MapFiles, APrinterMapStopsAtItsFirstError)
{
    // An error before or at the colon shows the whole line, one among the values only the rest
    // from the bad value on: "65: 1 x 2" leaves "x 2".
    const std::pair<std::string, std::string> cases[] = {
        {"65 1 2", "65 1 2"}, {"x: 1", "x: 1"},  {"256: 1", "256: 1"}, {"-1: 1", "-1: 1"},
        {"65: 1 x 2", "x 2"}, {"65: 1,2", ",2"}, {"65: 'a", "'a"},     {"65: 1 2 3 4 5 6 7 8 9", "9"},
    };
    for (const auto& [line, rest] : cases) {
        platform = {};
        // An empty table shows what was stored: the line before the error stays, unlike in a
        // translation map, and the line after it is never read.
        table = {};
        EXPECT_EQ(parse_printer_map("1: 1\n# comment\n" + line + "\n2: 2\n", "printer", table), -1);
        EXPECT_TRUE(reported("printer_map: syntax error in file: printer\nstring: " + rest + ", line: 3\n"));
        EXPECT_EQ(sequence_of(1) + sequence_of(2), hex("01"));
    }
    // Only the reports of the last case are left here, the one with nine values.
    EXPECT_TRUE(reported("printer_map: too much data, maximum of 8 characters\n"));
}

TEST_F(MapFiles, EachListingShowsItsOwnTableAndFile)
{
    struct Case {
        std::string name;
        // The member pointer lets a case set its own file option alone, so the file can't show up
        // through another table.
        TextOption Options::*file;
        std::string row;
    };
    // A row holds sixteen codes, so row 02 starts at 20, where the pair 0x20 0xEE puts ee. The
    // keyboard listing has the ee at 30 instead. For eimap the row at F0 is checked, which the
    // pair doesn't touch.
    const Case cases[] = {
        {"ftputmap", &Options::ftputmap, "02 | ee 21 22 "}, {"ftgetmap", &Options::ftgetmap, "02 | ee 21 22 "},
        {"charmap", &Options::charmap, "02 | ee 31 32 "},   {"eimap", &Options::eimap, "0f | 20 21 22 "},
        {"iemap", &Options::iemap, "02 | ee f1 f2 "},       {"keyboard", &Options::keyboard, "03 | ee 21 22 "},
    };
    for (const auto& [name, file, row] : cases) {
        platform = {};
        Options options;
        options.*file = folder.add("map", "0x20 0xEE");
        EXPECT_EQ(show_map(name, options), Listing::Printed);
        EXPECT_TRUE(reported("\nEffective translation table, " + name + ":\n\n" +
                             "     00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\n"
                             "     ------------------------------------------------\n00 | "));
        EXPECT_TRUE(reported("\n" + row));
        // Three line ends belong to the title, two to the column heads, sixteen to the rows and
        // one to the blank line at the end.
        EXPECT_EQ(std::ranges::count(platform.diagnostics, '\n'), 22);
    }
}

TEST_F(MapFiles, ThePrinterListingHasALineForEachCode)
{
    Options options;
    options.printermap = folder.add("map", "1:\n2: 27 'E'");
    EXPECT_EQ(show_map("PrinterMap", options), Listing::Printed);
    // Code 0 keeps its default, 1 has been emptied by "1:", and 27 appears in hexadecimal as 1b.
    EXPECT_TRUE(reported("\nEffective printer map:\n\nmap[00] (1): 20 \nmap[01] (0): \nmap[02] (2): 1b 45 \n"));
    EXPECT_TRUE(platform.diagnostics.ends_with("\nmap[ff] (1): 20 \n\n"));
}

// The pair of map files that the documentation offers as an example. Texts are in the Windows code page.
TEST_F(MapFiles, TheExamplePairGivesCodePage037)
{
    const auto example = [this](const std::string& name) {
        // SOURCE_FOLDER has to be a string literal, since it is joined to the path at compile
        // time.
        return folder.add(name, file_content(SOURCE_FOLDER "/docs/maps/" + name));
    };
    profile settings = test_profile();
    settings.eimap = example("cp037.eimap");
    settings.iemap = example("cp037.iemap");
    const std::pair<std::string, const char*> cases[] = {
        {"J\xFCrgen", "D1 DC 99 87 85 95"},
        {"\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xF1", "44 45 42 46 43 47 48 49"},
        {"\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xDF", "54 51 52 53 58 55 56 57 59"},
        {"\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xE6", "CD CE CB CF CC 70 DD DE DB DC 8D 9C"},
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xD1", "64 65 62 66 63 67 68 69"},
        {"\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF", "74 71 72 73 78 75 76 77"},
        {"\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xC6", "ED EE EB EF EC 80 FD FE FB FC AD 9E"},
        {"[]^\xA3\xA5\xA7\xA4\xB0\xAF\xA8", "BA BB B0 B1 B2 B5 9F 90 BC BD"},
        {"{}\\#@!\xA2\xAC", "C0 D0 E0 7B 7C 5A 4A 5F"},
    };
    for (const auto& [text, bytes] : cases) {
        Terminal terminal{settings};
        // Each text goes both ways: here eimap turns the host's bytes into characters, and below
        // iemap turns the typed characters back into the same bytes.
        terminal.host_sends(erase_write(restore_keyboard) + hex(bytes));
        EXPECT_EQ(terminal.text(0, static_cast<int>(text.size())), text) << bytes;

        terminal.host_sends(erase_write(restore_keyboard));
        terminal.type(text);
        terminal.press(Key::Enter);
        // The screen has no fields, so the reply is the Enter byte, the cursor address and the
        // text, with no field address in between. After six typed characters the cursor is at 6.
        EXPECT_EQ(terminal.sent(), hex("7D") + address(static_cast<int>(text.size())) + hex(bytes)) << bytes;
    }
}

}  // namespace
