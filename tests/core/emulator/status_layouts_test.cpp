// What the status messages read, and the user's files of status symbols.
#include "emulator/engine/display/colors.h"
#include "emulator/engine/display/dib.h"
#include "emulator/engine/status/layouts.h"
#include "emulator/engine/status/symbol_file.h"
#include "tests/support/engine/bitmap_file.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

/// The items, with each symbol's name in angle brackets.
std::string reading(StatusMessage message, const slcb& status)
{
    // An item that has neither symbol nor text adds nothing, so a message reads only what it
    // draws.
    std::string text;
    for (const StatusItem& item : layout_of(message)->items) {
        if (item.symbol)
            text += std::string{"<"} + status_symbols[byte_of(*item.symbol)].name + '>';
        else if (item.text)
            text += item_text(item, status);
    }
    return text;
}

TEST(StatusLayouts, MessagesShowTheirValues)
{
    using enum StatusMessage;
    // Numbers are padded on the left to their field, as 42 becomes " 42" after the machine check
    // symbol, and a number too long for it keeps its leading characters: INT_MIN, -2147483648,
    // leaves "-214". A cursor position counts from 0 but reads from 1: 1919 is 23 * 80 + 79, hence
    // 24/80.
    const struct {
        StatusMessage message;
        int value, value2;
        const char* text;
    } cases[]{
        {ProgramCheck, 402, 0, "<do_not_enter>PROG402"},
        {ProgramCheck, INT_MIN, 0, "<do_not_enter>PROG-214"},
        {MachineCheck, 42, 0, "<do_not_enter><machine_check> 42"},
        {CommunicationReminder, 505, 0, "<comm_check>505"},
        {InvalidAccent, 0, 0, "<do_not_enter><operator>'+?"},
        {ResponseSeconds, 3, 7, "<wait> 3:7"},
        {Printing, 1, 0, "<printer><printing> 1"},
        {symbol_set_message(SymbolSetOwn, 7), 0, 0, "PSF<operator>"},
        {CursorPosition, 1919, 0, "24/80"},
    };
    // One terminal serves all cases: status_line stores the values in the slcb, and reading takes
    // them from there, so each case must be read before the next one is set.
    Terminal terminal;
    for (const auto& [message, value, value2, text] : cases) {
        status_line(terminal.session, message, value, value2, true);
        EXPECT_EQ(reading(message, terminal.session->slcb), text);
    }
    // The value passed with ColorOwn is itself a color, and message_color has to find it in the
    // slcb.
    set_status(terminal.session, ColorOwn, Pink);
    EXPECT_EQ(message_color(*layout_of(ColorOwn), terminal.session->slcb), Pink);
}

// Were a message wider than its place, some of it would stay behind when it is cleared.
TEST(StatusLayouts, EveryMessageFitsItsPlace)
{
    // Collected rather than skipped in silence, so that a message that loses its layout fails the
    // last check instead of dropping out of the width check.
    std::vector<int> invisible;
    for (int number = 0; number < status_message_count; ++number) {
        const StatusLayout* layout = layout_of(static_cast<StatusMessage>(number));
        if (!layout) {
            invisible.push_back(number);
            continue;
        }
        int cells = 0;
        for (const StatusItem& item : layout->items) {
            // Texts are measured with an empty status, so numbers count with the width they have
            // for zero values.
            if (item.symbol)
                cells += status_symbols[byte_of(*item.symbol)].cells;
            else if (item.text)
                cells += static_cast<int>(item_text(item, {}).size());
        }
        EXPECT_LE(cells, layout->width) << "message " << number;
    }
    EXPECT_EQ(invisible, (std::vector{2, 3, 10}));
}

// The parse must give exactly these three entries. The second insert line overrides the first,
// blanks and tabs both separate, a comment may follow a file name without a gap, and neither a
// carriage return nor a missing last line end becomes part of a name.
TEST(SymbolFile, NamesAFileForSomeSymbolsAndTheLaterOneCounts)
{
    SymbolFiles expected;
    expected[byte_of(StatusSymbol::Insert)] = "ins.bmp";
    expected[byte_of(StatusSymbol::Ready3179)] = "C:\\ready.bmp";
    expected[byte_of(StatusSymbol::WordWrap)] = "wrap.bmp";
    EXPECT_EQ(parse_symbol_file("insert old.bmp\n"
                                " \t# a comment\n"
                                "insert  ins.bmp  # the new one\n"
                                "\t3179_ready\tC:\\ready.bmp\r\n"
                                "word_wrap wrap.bmp#no line end"),
              expected);
}

TEST(SymbolFile, AFaultIsReportedAndSpoilsTheFile)
{
    const std::pair<const char*, std::string> cases[]{
        {"wait w.bmp\n\ninsert i.bmp\n", "syntax error in slSymbols file, line: 2"},
        {"insert\n", "syntax error in slSymbols file, line: 1"},
        {"#\n#\ninsert # i.bmp", "syntax error in slSymbols file, line: 3"},
        {"Insert i.bmp\n", "invalid status line symbol name: Insert"},
    };
    for (const auto& [text, complaint] : cases) {
        // Diagnostics pile up, and the comparison below is with the whole text, so each case
        // starts from an empty platform.
        platform = {};
        EXPECT_FALSE(parse_symbol_file(text));
        EXPECT_EQ(platform.diagnostics, "read_bitmap_file: " + complaint + '\n');
    }
}

// Takes the file by value, so the caller's copy stays intact for the next patch. The digits
// overwrite bytes in place without changing the length, and offset plus their count must stay
// within the file.
Bytes patched(Bytes file, std::size_t offset, const char* digits)
{
    std::ranges::copy(hex(digits), file.begin() + offset);
    return file;
}

TEST(BitmapFile, GivesItsColorsAndItsRowsFromTheBottomUp)
{
    Dib dib;
    // The palette begins at 54, after 14 bytes of file header and 40 of bitmap header. Its bytes
    // run blue, green, red, and Color keeps blue in the highest of its three bytes.
    ASSERT_EQ(parse_bitmap_file(patched(corner_bitmap_file(), 54, "010203"), dib), BitmapFileResult::Loaded);
    EXPECT_EQ(std::pair(dib.width, dib.height), std::pair(2, 2));
    EXPECT_EQ(dib.colors, (std::vector<Color>{0x010203, 0xFFFFFF}));
    // Each row is padded to four bytes. The bottom row comes first and is clear; in the top row 80
    // sets the left pixel.
    EXPECT_EQ(dib.bits, hex("00000000 80000000"));

    // FEFFFFFF is -2 in little endian, and a negative height means that the file's rows run from
    // the top down. The same bytes then have to be turned over to keep the bottom row first in the
    // Dib.
    ASSERT_EQ(parse_bitmap_file(patched(corner_bitmap_file(), 22, "FEFFFFFF"), dib), BitmapFileResult::Loaded);
    EXPECT_EQ(dib.bits, hex("80000000 00000000"));
}

TEST(BitmapFile, IsRefusedWhenItsHeaderPromisesWhatItDoesNotHold)
{
    const Bytes sound = corner_bitmap_file();
    Dib dib;
    // Each shorter length fails, from the empty file to one that lacks just its last byte.
    for (std::size_t size = 0; size < sound.size(); ++size)
        EXPECT_EQ(parse_bitmap_file(Bytes(sound.begin(), sound.begin() + size), dib), BitmapFileResult::Damaged);

    // The bits take 2 rows of 4 bytes and begin at 62, so a start of 3F, 63, runs one byte past
    // the end. A width of 33 needs 8 bytes a row, and a height of 3 a third row. The large values
    // test the arithmetic: 0x40000000 rows of 4 bytes make 2^32, which is 0 in 32 bits, and the
    // height 0x80000000 has no positive counterpart.
    const std::pair<std::size_t, const char*> faults[]{
        {10, "00"}, {10, "3F"},       {10, "FCFFFFFF"},                    // where the bits begin
        {14, "0C"}, {14, "29"},       {14, "F0FFFFFF"},                    // the size of the header
        {18, "00"}, {18, "21"},       {18, "FFFFFF7F"}, {18, "FEFFFFFF"},  // the width
        {22, "03"}, {22, "00000080"}, {22, "00000040"},                    // the height
        {30, "01"},                                                        // compression
    };
    for (const auto& [offset, digits] : faults)
        EXPECT_EQ(parse_bitmap_file(patched(sound, offset, digits), dib), BitmapFileResult::Damaged) << digits;
    // Offset 28 holds the bits per pixel; an unsupported depth gets a result of its own, apart
    // from damage.
    EXPECT_EQ(parse_bitmap_file(patched(sound, 28, "04"), dib), BitmapFileResult::NotMonochrome);
}

}  // namespace
