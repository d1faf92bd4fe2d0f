/*
 * Sends host records to a terminal and checks the screen, attributes, cursor, lock and answers
 * that result. host_sends() delivers a complete record, while arrives() delivers raw bytes and can
 * leave a record open, which lets tests look at the state in the middle of one. The faults table
 * pairs broken records with the number that the terminal must show. The last test plays one long
 * conversation cut at every place and demands the same outcome as for a single read.
 */
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reader.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t modified = field_bit::modified;

/// "|ab|cde|fg|hi": protected, unprotected and modified, protected, unprotected.
Bytes four_fields()
{
    // The attributes take cells 0, 3, 7 and 10 themselves, so the text lies at 1-2, 4-6, 8-9 and
    // 11-12. The last field runs on to the end of the screen.
    return erase_write(restore_keyboard) + field(0, protected_field | modified) + ebcdic("ab") + field(3, modified) +
           ebcdic("cde") + field(7, protected_field) + ebcdic("fg") + field(10, unprotected) + ebcdic("hi");
}

TEST(Writes, OrdersShapeTheScreen)
{
    // The screen strings show cells 0 to 13, with "|" for an attribute and "." for an empty cell.
    // A stop address is not itself written: a repeat from 4 to 6 fills 4 and 5, and the Y lands on
    // 6. A stop equal to the start means the whole screen. A tab after data at 4 clears 5 and 6,
    // then skips the protected field and goes on at 11.
    const struct {
        const char* what;
        Bytes orders;
        const char* screen;
    } cases[] = {
        {"data goes to the cursor", ebcdic("X"), "Xab|cde|fg|hi."},
        {"14-bit address", hex("11 0004") + ebcdic("X"), "|ab|Xde|fg|hi."},
        {"data wraps", at(1919) + ebcdic("XY"), "Yab|cde|fg|hi."},
        {"a code without a character", at(4) + hex("41"), "|ab|-de|fg|hi."},
        {"tab after data nulls", at(4) + ebcdic("X") + hex("05") + ebcdic("Y"), "|ab|X..|fg|Yi."},
        {"tab after an order does not", at(5) + hex("05") + ebcdic("Y"), "|ab|cde|fg|Yi."},
        {"tab stops at the end", at(12) + hex("05") + ebcdic("Y"), "Yab|cde|fg|hi."},
        {"repeat", at(4) + hex("3C") + address(6) + ebcdic("*Y"), "|ab|**Y|fg|hi."},
        {"repeat wraps", at(12) + hex("3C") + address(2) + ebcdic("*"), "**b|cde|fg|h**"},
        {"repeat all round", at(4) + hex("3C") + address(4) + ebcdic("*"), "**************"},
        {"erase spares protected cells", at(1) + hex("12") + address(12) + ebcdic("Y"), "|ab|...|fg|.Y."},
        {"erase all round", at(5) + hex("12") + address(5), "|ab|...|fg|..."},
        {"an extended field without pairs", at(5) + hex("29 00") + ebcdic("Y"), "|ab|c|Y|fg|hi."},
    };
    for (const auto& [what, orders, screen] : cases) {
        // A new terminal for each case, since many of the orders destroy the fields that the next
        // case starts from.
        Terminal terminal;
        terminal.host_sends(four_fields());
        terminal.host_sends(plain_write(restore_keyboard) + orders);
        EXPECT_EQ(terminal.text(0, 14), screen) << what;
        EXPECT_FALSE(terminal.locked()) << what;
    }
}

TEST(Writes, EraseCommandsChooseTheSize)
{
    Terminal terminal{test_profile("3278-5")};
    for (const char* command : {"7E", "0D"}) {
        // 3563 is the last cell of 27 rows by 132 columns, so the A goes there and the B wraps to
        // cell 0. That is why the drawn range spans all 3564 cells.
        terminal.host_sends(hex(command) + hex("C2") + at(3563) + ebcdic("AB") + cursor_at(2000));
        EXPECT_EQ(terminal.session->col, 132);
        EXPECT_EQ(terminal.text(3563, 2), "AB");
        EXPECT_EQ(terminal.cursor(), 2000);
        EXPECT_EQ(platform.drawn.back(), (DrawnRange{0, 3564}));
    }
    terminal.host_sends(hex("05 C2"));
    EXPECT_EQ(terminal.session->bufsize, 1920);
    // Cell 0 held the wrapped B, so an empty cell shows that the change back to 1920 cells also
    // erased.
    EXPECT_EQ(terminal.text(0, 1), ".");
    EXPECT_EQ(terminal.cursor(), 0);
}

TEST(Writes, TheControlCharacterActsWhenTheRecordEnds)
{
    Terminal terminal;
    terminal.host_sends(four_fields());
    // Forget the drawing done for four_fields(), so that the count below is for the next record
    // alone.
    platform.drawn.clear();

    // No end of record yet: the alarm and the reset of the modified marks must wait for the FFEF
    // below.
    terminal.arrives(plain_write(wcc_bit::sound_alarm | wcc_bit::reset_modified) + at(4));
    EXPECT_TRUE(terminal.shows(StatusMessage::SystemBusy));
    EXPECT_EQ(platform.beeps, 0);
    terminal.arrives(hex("FFEF"));
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(platform.drawn.size(), 1U);
    // This control character does not restore the keyboard, so busy turns into a lock when the
    // record ends.
    EXPECT_TRUE(terminal.shows(StatusMessage::SystemLock));
    EXPECT_FALSE(is_modified(terminal.session->screen[0]) || is_modified(terminal.session->screen[3]));

    // The cursor stands in the first cell after the numeric attribute at 20, which is enough for
    // the message to show.
    terminal.host_sends(plain_write(restore_keyboard) + field(20, field_bit::numeric) + cursor_at(21));
    EXPECT_FALSE(terminal.locked());
    EXPECT_TRUE(terminal.shows(StatusMessage::NumericField));
}

TEST(Writes, ARepeatEndsThoughTheScreenShrinksInTheMiddleOfIt)
{
    Terminal terminal{test_profile("3278-5")};
    // Cell 3000 exists on the large screen when the order is read, but no longer after the
    // operator's keys have shrunk it. A repeat that went on until it reached 3000 would then never
    // end.
    terminal.arrives(erase_write_alternate(restore_keyboard) + hex("3C") + address(3000) + ebcdic("*"));
    terminal.press(Key::Escape);
    terminal.press(Key::Insert, with_ctrl);
    // An empty record supplies the end mark that arrives() left out above.
    terminal.host_sends({});
    EXPECT_EQ(terminal.prog(), 402);
}

TEST(Writes, ARecordWithoutAControlCharacterDoesNotRepeatTheLast)
{
    // One record is empty and the other has a command without a control character. Acting on the
    // previous one again would sound a second alarm and unlock the keyboard.
    for (const Bytes& record : {Bytes{}, hex("F1")}) {
        Terminal terminal;
        terminal.host_sends(erase_write(restore_keyboard | wcc_bit::sound_alarm));
        // Lock the terminal by hand, so that an unlock by the next record would be noticed.
        set_status(terminal.session, StatusMessage::SystemBusy);
        terminal.host_sends(record);
        EXPECT_EQ(platform.beeps, 1);
        EXPECT_TRUE(terminal.locked());
    }
}

TEST(Writes, EraseAllUnprotectedClearsInputAndUnlocks)
{
    Terminal terminal;
    terminal.host_sends(four_fields() + cursor_at(12));
    terminal.host_sends(hex("6F"));
    EXPECT_EQ(terminal.text(0, 14), "|ab|...|fg|...");
    // Cell 4 is the first unprotected one, right after the attribute at 3, although the cursor was
    // at 12.
    EXPECT_EQ(terminal.cursor(), 4);
    EXPECT_FALSE(terminal.locked());
    // The mark of the protected field at 0 survives, and the unprotected field at 3 loses its own.
    EXPECT_TRUE(is_modified(terminal.session->screen[0]));
    EXPECT_FALSE(is_modified(terminal.session->screen[3]));
}

TEST(Writes, AttributesGoToFieldsAndCharacters)
{
    Terminal terminal;
    const auto& xattr = terminal.session->xattr;
    // The field at 0 gets three pairs: protected, red and underscored. The 28 orders then set the
    // colour for the characters that follow, so "b" at 2 is turquoise while "a" before them is
    // plain, and 28 0000 makes "c" at 3 plain again.
    terminal.host_sends(erase_write(restore_keyboard) + hex("29 03 C060 42F2 41F4") + ebcdic("a") +
                        hex("28 42F5 28 46FF") + ebcdic("b") + hex("28 0000") + ebcdic("c"));
    EXPECT_TRUE(is_protected(terminal.session->screen[0]));
    EXPECT_EQ(xattr[0], (Attributes{0, Red, Highlighting::Underscore}));
    EXPECT_EQ(xattr[1], Attributes{});
    EXPECT_EQ(xattr[2], (Attributes{0, Turquoise, Highlighting::Default, true}));
    EXPECT_EQ(xattr[3], Attributes{});

    terminal.host_sends(plain_write(restore_keyboard) + hex("2C 02 41F1 43FF"));
    // Changing a field replaces just the attributes named: the highlighting becomes blink and the
    // red stays.
    EXPECT_EQ(xattr[0], (Attributes{0, Red, Highlighting::Blink}));

    // The x overwrites the attribute at 0, the only one on the screen, so no field is left to
    // find.
    terminal.host_sends(plain_write(restore_keyboard) + ebcdic("xyz"));
    EXPECT_FALSE(terminal.session->flags.extended_attributes);
    EXPECT_EQ(find_fa(terminal.session, 5), no_position);
    EXPECT_FALSE(terminal.session->flags.formatted);
}

TEST(StructuredFields, RunInOrder)
{
    Terminal terminal{test_profile("3279-3")};
    terminal.host_sends(wsf(hex("09 00 02 41 42")));
    EXPECT_EQ(terminal.session->dscb.reply_mode, ReplyMode::Character);

    // The length 0000 makes the last field run to the end of the record. Its 9000 Bs go round the
    // 2560 cells more than three times and cover the A at 2559, then the C replaces the one at
    // cell 1. Cells 2559, 0, 1 and 2 thus read "BBCB".
    terminal.host_sends(wsf(hex("03 80")) + structured_field(hex("40 00 F1 C0") + at(2559) + ebcdic("A")) +
                        hex("0000 40 00 F1 C2") + Bytes(9000, 0xC2) + at(1) + ebcdic("C"));
    EXPECT_EQ(terminal.session->dscb.reply_mode, ReplyMode::Field);
    EXPECT_EQ(terminal.text(2559, 4), "BBCB");
    // Two writes in one record are drawn once, not once for each field.
    EXPECT_EQ(platform.drawn.size(), 1U);
    EXPECT_FALSE(terminal.locked());
}

TEST(StructuredFields, AnOutboundFieldOfItsPartitionAloneLeavesTheRestOfTheRecordToRun)
{
    Terminal terminal;
    // The first field ends after its partition number, with no command to run. It counts as no
    // fault, and the query after it still gets its answer.
    terminal.host_sends(hex("F3") + structured_field(hex("40 00")) + structured_field(hex("01 FF 03 00 88")));
    EXPECT_EQ(terminal.prog(), 0);
    EXPECT_EQ(terminal.sent(), hex("88 0007 8188 00 01 02"));
}

// A record as hex digits, without its end mark, and the number that the terminal must show for it.
struct Fault {
    const char* record;
    int prog;
};

// Sorted by number. The addresses under 402 lie outside the default screen: 0780 is 1920, one past
// the last of its 24 by 80 cells, and 7F7F is 4095 in the 12-bit form. Several rows under 471 have
// a length that cannot be true, such as 0009 with four bytes present.
constexpr Fault faults[] = {
    {"00 C2 C1", 401},
    {"FF", 401},
    {"F3 0003 77", 401},
    {"F3 0004 0F12", 401},
    {"F3 0005 40 00 F2", 401},
    {"F1 C2 11 0780", 402},
    {"F1 C2 11 8040", 402},
    {"F1 C2 3C 7F7F C1", 402},
    {"F1 C2 12 7F7F", 402},
    {"F1 C2 2C 01 C060", 402},
    {"F6 00", 403},
    {"F2 F2", 403},
    {"6F C2", 403},
    {"F1 C2 11 40", 404},
    {"F1 C2 29 02 C060", 404},
    {"F3 0007 40 00 F1 C2 1D", 404},
    {"F1 C2 08 C1", 470},
    {"F3 0001 03 00", 471},
    {"F3 0002 0004 03 00", 471},
    {"F3 0000", 471},
    {"F3 0003 03 0004 03 00", 471},
    {"F3 0003 0F 0F00", 471},
    {"F3 0009 03 00", 471},
    {"F3 0004 03 01", 471},
    {"F3 0005 09 01 00", 471},
    {"F3 0005 09 00 03", 471},
    {"F3 0006 09 00 00 41", 471},
    {"F3 0006 40 01 F1 C2", 471},
    {"F3 0005 01 00 02", 471},
    {"F3 0006 01 FF 02 00", 471},
    {"F3 0006 01 FF 03 20", 471},
    {"F3 0000 77 0000", 471},
    {"F3 0006 40 00 F1 CA 0004 03 00", 475},
    {"F1 CA", 645},
    {"F1 C2 29 02 4355 C060", 751},
    {"F1 C2 28 43FF", 751},
    {"F1 C2 28 4355", 753},
    {"F1 C2 28 42F8 C1", 753},
    {"F1 C2 29 02 41F3 C060", 753},
    {"F1 C2 28 C060", 753},
    {"F3 0005 01 FF 02 0004 03 00", 759},
    {"F3 0006 09 00 02 45", 760},
};

TEST(FaultyRecords, ShowTheirNumberWhereverTheyAreCutAndTheNextRecordWorks)
{
    for (const auto& [digits, prog] : faults) {
        const Bytes record = hex(digits);
        // The cut is counted in framed bytes, so it also falls inside the end mark.
        for (std::size_t cut = 0; cut < framed(record).size(); ++cut) {
            SCOPED_TRACE(testing::Message() << digits << ", cut at " << cut);
            Terminal terminal;
            terminal.host_sends_cut(record, cut);
            EXPECT_EQ(terminal.prog(), prog);
            EXPECT_TRUE(terminal.locked());
            // A faulty record shows its number to the operator but sends nothing to the host.
            EXPECT_EQ(terminal.wire(), Bytes{});

            // An ordinary write afterwards must clear both the number and the lock.
            terminal.host_sends(erase_write(restore_keyboard) + ebcdic("OK"));
            EXPECT_EQ(terminal.text(0, 3), "OK.");
            EXPECT_EQ(terminal.prog(), 0);
            EXPECT_FALSE(terminal.locked());
        }
    }
}

TEST(FaultyRecords, AFieldWithoutEndIsCollectedOnlyUpToTheLimit)
{
    Terminal terminal;
    // Length 0000 means up to the end of the record, which never comes here, so the field has to
    // be collected as it arrives.
    terminal.arrives(hex("F3 0000 D0"));
    const Bytes piece(big_buffer_size, 0x47);
    // Before each piece the terminal must still be content. The loop stops once the pieces
    // together exceed the limit, and by then the fault must show.
    for (std::size_t sent = 0; sent <= max_collected_bytes; sent += piece.size()) {
        ASSERT_EQ(terminal.prog(), 0);
        terminal.arrives(piece);
    }
    EXPECT_EQ(terminal.prog(), 471);
    EXPECT_LE(terminal.session->work.size(), max_collected_bytes);

    // End the broken record first, or the write below would be taken as more of it.
    terminal.host_sends({});
    terminal.host_sends(erase_write(restore_keyboard));
    EXPECT_FALSE(terminal.locked());
}

TEST(FaultyRecords, KeepWhatCameBeforeTheFault)
{
    Terminal terminal;
    terminal.host_sends(erase_write(restore_keyboard) + ebcdic("AB") + hex("08") + ebcdic("CD"));
    // The unknown order 08 stops the record: AB stays and is drawn, CD is never written.
    EXPECT_EQ(terminal.text(0, 4), "AB..");
    EXPECT_EQ(platform.drawn.size(), 1U);
}

/// All that a host or the operator could tell two runs apart by.
auto outcome_of(Terminal& terminal)
{
    const lu& session = *terminal.session;
    // The tuple holds copies, which is necessary because converse() returns it after its terminal
    // is gone.
    return std::tuple{terminal.wire(),       session.screen,    session.xattr,
                      session.slcb.messages, terminal.cursor(), platform.beeps};
}

TEST(Conversation, IsTheSameWhereverTcpCutsIt)
{
    // Telnet negotiation of the terminal type, end of record and binary mode, so that cuts fall
    // inside these commands too.
    Bytes wire = hex("FFFD18 FFFA1801FFF0 FFFD19 FFFB19 FFFD00 FFFB00");
    // Good and faulty records are mixed. Some contain FF as data, which Telnet has to double, so
    // that a cut can also separate such a pair.
    for (const Bytes& record : {
             hex("FF C2"),
             wsf(hex("01 FF 02")),
             hex("F3 0000 01 FF 03 00 86 87"),
             hex("F3 0005 01 FF 02 00"),
             four_fields() + hex("29 02 42F2 C0C1 FF 28 41F2 3C") + address(30) + hex("FF 13"),
             Bytes{},
             hex("F6"),
             wsf(hex("09 00 02 41")) + hex("0000 40 00 F1 C6") + at(4) + ebcdic("X") + hex("05 FF"),
             hex("F2"),
             hex("6F"),
         })
        wire += framed(record);

    // Sends the first first_read bytes in one read and the rest in reads of later_reads bytes,
    // which must not be zero or the loop would not advance.
    const auto converse = [&](std::size_t first_read, std::size_t later_reads) {
        Terminal terminal{test_profile(), Negotiation::NotYet};
        terminal.arrives(ByteSpan{wire}.first(first_read));
        for (std::size_t offset = first_read; offset < wire.size(); offset += later_reads)
            terminal.arrives(ByteSpan{wire}.subspan(offset, std::min(later_reads, wire.size() - offset)));
        return outcome_of(terminal);
    };
    const auto whole = converse(wire.size(), 1);
    // Makes sure that the terminal really answered at length. Comparing runs that had sent nothing
    // would prove little.
    ASSERT_GT(std::get<Bytes>(whole).size(), 2300U);
    for (std::size_t cut = 1; cut < wire.size(); ++cut)
        EXPECT_TRUE(converse(cut, wire.size()) == whole) << "cut at " << cut;
    // The other extreme: every byte is a read of its own.
    EXPECT_TRUE(converse(1, 1) == whole) << "byte by byte";
}

}  // namespace
