/*
 * Loads programmed symbols through the data stream and reads them back from their slots as small
 * text pictures. Most tests send a structured field 06 built by solid_load or sized_symbols, then
 * compare picture, the LCID lookups and the program check number, where 0 means that the load was
 * accepted. Slots behave differently: the low ones tested are scaled to the cell, 8 and 9 keep
 * their own size, and some combine colors while others hold one. Tests that depend on the cell
 * size call use_cell before they load.
 */
#include "emulator/engine/symbols/symbol_sets.h"
#include "tests/support/engine/graphics_bytes.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

namespace {

using Picture = std::vector<std::string>;

/// From the top row down, with '.' for a clear pixel and a digit for any other. Empty when there is no symbol.
Picture picture(const Terminal& terminal, int slot, int code_point = 0x41)
{
    // A slot without a set and a set without the symbol both give a null symbol. The height then
    // counts as 0, so the loop never touches it.
    const ps* set = symbol_set_in(terminal.session, slot);
    // Code points start at 0x40, so the default 0x41 is symbol 1 of the set.
    const ProgrammedSymbol* symbol = set ? find_symbol(*set, code_point - 0x40) : nullptr;
    Picture rows;
    // Row 0 is the bottom one, so counting down gives the top row first.
    for (int row = symbol ? symbol->pixels.height : 0; row-- > 0;) {
        rows.emplace_back();
        for (int x = 0; x < symbol->pixels.width; ++x)
            rows.back() += ".1234567"[dib_pixel(symbol->pixels, x, row)];
    }
    return rows;
}

/// One solid symbol of the standard size after the given header.
Bytes solid_load(const char* header)
{
    // The standard symbol is 9 by 16 pixels: 144 bits, or 18 bytes.
    return wsf(hex("06") + hex(header) + Bytes(18, 0xFF));
}

void use_cell(Terminal& terminal, int width, int height)
{
    terminal.session->dcb.def_col = width;
    terminal.session->dcb.def_char_row = height;
}

TEST(Symbols, AllSixFormatsGiveTheSamePicture)
{
    // Sliced data gives the left column first, 8001 for its top and bottom pixels, then one byte a
    // row for the other eight: 81 makes the rest of the top row. By rows, the bits run on without
    // padding, so C0 90 holds 110000001 for row 0 and the start of row 1. By columns, each column
    // takes 16 bits from the top.
    Picture expected(16, ".........");
    expected[0] = "11......1";
    expected[1] = "..1......";
    expected[15] = "1......1.";
    const Bytes sliced = hex("8001 81 40") + Bytes(13) + hex("02");
    const Bytes by_rows = hex("C0 90") + Bytes(14) + hex("01 02");
    const Bytes by_columns = hex("8001 8000 4000 0000 0000 0000 0000 0001 8000");
    const Bytes data[] = {sliced, sliced, by_rows, by_rows, by_columns, by_columns};

    for (std::uint8_t format = 1; format <= 6; ++format) {
        for (const std::uint8_t slot : {2, 4}) {
            SCOPED_TRACE(testing::Message() << "format " << +format << ", slot " << +slot);
            Terminal terminal;
            // Three symbols follow the header: a blank one for 0x41, the one under test for 0x42,
            // and 17 of the 18 bytes for 0x43.
            terminal.host_sends(wsf(Bytes{0x06, low_byte(0x80 | format), 0x42, 0x41, slot} + hex("06 00 00 00 00 01") +
                                    Bytes(18) + data[format - 1] + Bytes(17, 0xFF)));
            EXPECT_EQ(terminal.prog(), 0);
            // 0x40 was not in the load; a set has a blank symbol there nonetheless.
            EXPECT_EQ(picture(terminal, slot, 0x40), Picture(16, "........."));
            EXPECT_EQ(picture(terminal, slot, 0x42), expected);
            EXPECT_EQ(picture(terminal, slot, 0x43), Picture{}) << "its data is incomplete";
        }
    }
}

// The bits 1001 make a diagonal of 2 by 2. At 5 by 3 the columns divide into 2 and 3 and the rows,
// from the top, into 2 and 1. Slot 8 keeps the size it was sent in.
TEST(Symbols, OnlyTheSetsOfTheScreenAreScaledToTheCell)
{
    Terminal terminal;
    use_cell(terminal, 5, 3);
    terminal.host_sends(sized_symbols(0x42, 7, 2, 2, 2, hex("90")));
    terminal.host_sends(sized_symbols(0x43, 8, 2, 2, 2, hex("90")));
    EXPECT_EQ(picture(terminal, 7), (Picture{"22...", "22...", "..222"}));
    EXPECT_EQ(picture(terminal, 8), (Picture{"2.", ".2"}));
}

// In a cell of four rows, each normally stands for four of the sixteen, so seven set rows reach
// into the second. With skip, bit 20 of the flags, the cell covers rows 4 to 15, three to a cell
// row: rows 4 to 6 fill the first and the rest is clear. The last load into slot 3 lacks the bit
// and has another LCID, yet is still stretched.
TEST(Symbols, SkipStretchesTheLowerTwelveRowsAndStaysWithTheSet)
{
    Terminal terminal;
    use_cell(terminal, 1, 4);
    const Bytes top_seven_rows = Bytes(2) + Bytes(7, 0xFF) + Bytes(9);
    terminal.host_sends(wsf(hex("06 01 42 41 02") + top_seven_rows));
    terminal.host_sends(wsf(hex("06 21 43 41 03") + top_seven_rows));
    terminal.host_sends(wsf(hex("06 01 44 41 03") + top_seven_rows));
    EXPECT_EQ(picture(terminal, 2), (Picture{"1", "1", ".", "."}));
    EXPECT_EQ(picture(terminal, 3), (Picture{"1", ".", ".", "."}));
}

// C0 sets the first two pixels and 60 the middle two. Slot 3 keeps just the second load, as color
// 1 whatever color was sent. Slot 5 joins the color bits, so the pixel set by both is 1 | 4 = 5.
// The second load gives its size as 0 by 0, which leaves the 4 by 1 in force.
TEST(Symbols, ASecondLoadCombinesColoursButReplacesMonochrome)
{
    Terminal terminal;
    use_cell(terminal, 4, 1);
    for (const std::uint8_t slot : {3, 5}) {
        terminal.host_sends(sized_symbols(0x40 + slot, slot, 4, 1, 0xF1, hex("C0")));
        terminal.host_sends(sized_symbols(0x40 + slot, slot, 0, 0, 4, hex("60")));
    }
    EXPECT_EQ(picture(terminal, 3), Picture{".11."});
    EXPECT_EQ(picture(terminal, 5), Picture{"154."});

    terminal.host_sends(sized_symbols(0x49, 9, 1, 1, 1, hex("80")));
    // Color 0 loads all three color planes, hence the 7.
    terminal.host_sends(sized_symbols(0x49, 9, 16, 1, 0, hex("00FF")));
    EXPECT_EQ(picture(terminal, 9), Picture{"........77777777"}) << "a load of another size starts afresh";
}

TEST(Symbols, ASetIsClearedReplacedAndDeleted)
{
    Terminal terminal;
    terminal.host_sends(solid_load("01 42 41 02"));
    terminal.host_sends(solid_load("01 42 42 02"));
    EXPECT_NE(picture(terminal, 2, 0x41), Picture{});

    // Bit 40 of the flags clears the set before loading: 0x41 goes, while the blank at 0x40 is
    // there again.
    terminal.host_sends(solid_load("41 42 43 02"));
    EXPECT_EQ(picture(terminal, 2, 0x41), Picture{});
    EXPECT_NE(picture(terminal, 2, 0x40), Picture{});

    // Another LCID for an occupied slot replaces the whole set, so 0x43, a code point from the
    // load before, is gone.
    terminal.host_sends(solid_load("01 43 44 02"));
    EXPECT_EQ(picture(terminal, 2, 0x43), Picture{});
    EXPECT_EQ(rws_for_lcid(terminal.session, 0x42), no_rws);
    EXPECT_EQ(rws_for_lcid(terminal.session, 0x43), 2);
    EXPECT_EQ(rws_for_lcid(terminal.session, 0xF1), 0);

    // Loading under LCID FF frees the slot instead of naming it, and is no error.
    terminal.host_sends(solid_load("01 FF 41 02"));
    EXPECT_EQ(lcid_of_rws(terminal.session, 2), no_lcid);
    EXPECT_EQ(terminal.prog(), 0);
}

TEST(Symbols, ReloadingASlotRemovesOtherSetsOfItsLcidUnlessBothMayShareIt)
{
    const char* plain[] = {"01 42 41 02", "01 42 41 03"};
    const char* sharing[] = {"81 42 41 02 02 10", "81 42 41 03 02 10"};
    // LCID 42 goes into slot 2, then 50 into slot 3, so that the last load finds slot 3 occupied.
    // Unless both loads of 42 permit sharing, the one in slot 2 is removed and the lookup gives 3;
    // if both do, it finds slot 2 first.
    for (const auto& [first, second, survivor] :
         {std::tuple{plain, plain, 3}, {plain, sharing, 3}, {sharing, plain, 3}, {sharing, sharing, 2}}) {
        Terminal terminal;
        terminal.host_sends(solid_load(first[0]));
        terminal.host_sends(solid_load("01 50 41 03"));
        terminal.host_sends(solid_load(second[1]));
        EXPECT_EQ(rws_for_lcid(terminal.session, 0x42), survivor) << first[0] << ", then " << second[1];
    }
}

TEST(Symbols, AFaultyHeaderLoadsNothing)
{
    // The records break, in turn, the format (1 to 6), the first code point (0x41 to 0xFE), the
    // slot and the extension; the last one ends before its header does.
    const Bytes records[] = {
        solid_load("00 42 41 02"),
        solid_load("07 42 41 02"),
        solid_load("01 42 40 02"),
        solid_load("01 42 FF 02"),
        solid_load("01 42 41 01"),
        solid_load("01 42 41 0C"),
        solid_load("83 42 41 02 00"),
        solid_load("81 42 41 02 03 00 08"),
        solid_load("83 42 41 02 05 00 00 00 01"),
        solid_load("83 42 41 02 07 00 00 00 00 00 01"),
        wsf(hex("06 03 42 41")),
    };
    for (const Bytes& record : records) {
        Terminal terminal;
        terminal.host_sends(record);
        EXPECT_EQ(terminal.prog(), 471) << record;
        EXPECT_EQ(rws_for_lcid(terminal.session, 0x42), no_rws) << record;
    }
}

TEST(Symbols, ALoadPastTheLastCodePointKeepsWhatFits)
{
    Terminal terminal;
    // 36 bytes are two symbols. The first belongs to 0xFE, the second would fall on 0xFF and is
    // refused with 471, but the first stays loaded.
    terminal.host_sends(wsf(hex("06 01 42 FE 02") + Bytes(36, 0xFF)));
    EXPECT_EQ(terminal.prog(), 471);
    EXPECT_EQ(picture(terminal, 2, 0xFE), Picture(16, "111111111"));
    EXPECT_NE(platform.diagnostics.find("store_ps: invalid PS id: 0xff, rws: 2\n"), std::string::npos);
}

// Blanking keeps the symbols and their sizes, and makes no new ones: 0x42 is still absent. The
// monochrome slot 2 is untouched.
TEST(Symbols, EraseResetBlanksColourSymbolsAtTheirOwnSize)
{
    Terminal terminal;
    terminal.host_sends(solid_load("01 42 41 02"));
    terminal.host_sends(sized_symbols(0x43, 8, 2, 1, 1, hex("C0")));
    terminal.host_sends(sized_symbols(0x44, 9, 40, 40, 1, Bytes(200, 0xFF)));
    terminal.host_sends(wsf(hex("03 00")));
    EXPECT_EQ(picture(terminal, 2), Picture(16, "111111111"));
    EXPECT_EQ(picture(terminal, 8), Picture{".."});
    EXPECT_EQ(picture(terminal, 9), Picture(40, std::string(40, '.')));
    EXPECT_EQ(picture(terminal, 9, 0x42), Picture{});
}

TEST(Symbols, TheStreamMayBeCutAnywhere)
{
    // The extension's first byte is its length, itself included, so 01 is the shortest and 0B has
    // bytes beyond the known ones to pass over. Format 5 goes by columns: FFFF fills the left one.
    for (const char* extension : {"01", "0B 00 09 10 00 07 00 01 AA BB CC"}) {
        const Bytes content = hex("06 85 42 41 04") + hex(extension) + Bytes(2, 0xFF) + Bytes(16);
        // The second form has a field length of 0, which means up to the end of the record.
        for (const Bytes& record : {wsf(content), hex("F3 0000") + content}) {
            // Cuts run over the framed length and leave at least one byte on each side.
            for (std::size_t cut = 1; cut < framed(record).size(); ++cut) {
                Terminal terminal;
                terminal.host_sends_cut(record, cut);
                ASSERT_EQ(picture(terminal, 4), Picture(16, "7........")) << record << " cut at " << cut;
                ASSERT_EQ(terminal.prog(), 0);
            }
        }
    }
}

}  // namespace
