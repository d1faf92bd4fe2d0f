/*
 * Checks the byte streams that the terminal returns when the host or the operator causes a read,
 * and the replies to structured-field queries. The read tests put up a screen, set an aid or send
 * a read command, and compare the result with 3270 data written in hex. The reply mode set by a
 * structured field decides whether extended and character attributes are included. For queries,
 * ask() cuts the returned record into replies, which the tests compare by code or byte by byte for
 * several models.
 */
#include "emulator/engine/stream/reads.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t modified = field_bit::modified;

// Sets the aid directly, without a key press, so that the read can be tested apart from the
// keyboard.
Bytes read_with(Terminal& terminal, Aid aid)
{
    terminal.session->dscb.aid = aid;
    process_read(terminal.session, Send::Now);
    return terminal.sent();
}

TEST(Reads, TheAidChoosesTheRead)
{
    Terminal terminal;
    // The field at 2 holds a null between two letters, the one at 9 is empty, and the last, at
    // 1918, wraps round so that its text is "Y" from 1919 followed by "Z" from 0. The field at 6
    // is not tagged as modified.
    terminal.host_sends(erase_write(restore_keyboard) + ebcdic("Z") + field(2, modified) + hex("C1 00 C2") +
                        field(6, unprotected) + ebcdic("no") + field(9, modified) + field(1918, modified) +
                        ebcdic("Y") + cursor_at(7));
    // Each 11 is followed by the address where a field's data starts: 40C3 is 3, 404A is 10 and
    // 5D7F is 1919. The null is dropped, which leaves C1C2, and "no" is missing because its field
    // is not tagged.
    const char* fields = "1140C3 C1C2  11404A  115D7F E8 E9";

    EXPECT_EQ(read_with(terminal, Aid::Enter), hex("7D 40C7") + hex(fields));
    // A test request has a fixed heading in place of the usual aid and cursor address, with the
    // same fields after it.
    EXPECT_EQ(read_with(terminal, Aid::TestRequest), hex("F0 016C6102") + hex(fields));
    // Cursor select sends addresses without data. The cursor's own field, from 7, comes first
    // although it is not tagged, and the tagged fields follow in screen order.
    EXPECT_EQ(read_with(terminal, Aid::CursorSelect), hex("7E 40C7 1140C7 1140C3 11404A 115D7F"));
    for (const Aid aid : {Aid::Pa1, Aid::Pa2, Aid::Pa3, Aid::Clear})
        EXPECT_EQ(read_with(terminal, aid), Bytes{byte_of(aid)});
}

TEST(Reads, AnUnformattedScreenIsOneField)
{
    Terminal terminal;
    terminal.host_sends(erase_write(restore_keyboard) + ebcdic("A") + at(1919) + hex("41"));
    // Without fields no buffer address is sent, and the nulls between the two cells vanish. The
    // byte 41, stored outside any symbol set, comes back as 60.
    EXPECT_EQ(read_with(terminal, Aid::Enter), hex("7D 4040 C1 60"));
    EXPECT_EQ(read_with(terminal, Aid::CursorSelect), Bytes{});
    EXPECT_TRUE(terminal.shows(StatusMessage::GoElsewhere));
}

TEST(Reads, TheHostGetsTheLastAidUntilItWrites)
{
    Terminal terminal;
    read_with(terminal, Aid::AlreadyQueued);
    // Reading does not use up the aid, so these read commands get the same 7D one after another.
    // The write that restores the keyboard then turns it into 60, the aid for no operator action.
    for (const char* command : {"F6", "06", "6E"}) {
        terminal.host_sends(hex(command));
        EXPECT_EQ(terminal.sent(), hex("7D 4040"));
    }
    terminal.host_sends(plain_write(restore_keyboard));
    terminal.host_sends(hex("F6"));
    EXPECT_EQ(terminal.sent(), hex("60 4040"));
}

TEST(Reads, TheReplyModeDecidesHowAttributesAreSent)
{
    // The attribute pairs come back in ascending order of type, whatever order the host used to
    // send or request them. Mode 02 returns just the character attributes listed after it, so "02
    // 42" reports the colour alone, and without a list it gives the same as mode 01.
    const struct {
        const char* mode;
        const char* buffer;
        const char* modified_fields;
    } cases[] = {
        {"00", "1DC1 C1 C2 C3 1D40", "C1 C2 C3"},
        {"01", "2903 C0C1 41F1 42F2 C1 C2 C3 2900", "C1 C2 C3"},
        {"02", "2903 C0C1 41F1 42F2 C1 C2 C3 2900", "C1 C2 C3"},
        {"02 42", "2903 C0C1 41F1 42F2 C1 2842F6 C2 284200 C3 2900", "C1 2842F6 C2 284200 C3"},
        {"02 46 41 42", "2903 C0C1 41F1 42F2 C1 2841F4 2842F6 2846FF C2 284100 284200 284600 C3 2900",
         "C1 2841F4 2842F6 2846FF C2 284100 284200 284600 C3"},
    };
    for (const auto& [mode, buffer, modified_fields] : cases) {
        Terminal terminal;
        terminal.host_sends(hex("F5 C2 2903 42F2 41F1 C0C1 C1 2842F6 2841F4 2846FF C2 280000 C3 1D40"));
        terminal.host_sends(wsf(hex("09 00") + hex(mode)));
        terminal.host_sends(hex("F2"));
        // The two attributes and three letters take five cells, and the other 1915 of the 1920 are
        // null. A read of the buffer includes nulls, which a read of modified fields leaves out.
        EXPECT_EQ(terminal.sent(), hex("60 4040") + hex(buffer) + Bytes(1915, 0)) << mode;
        terminal.host_sends(hex("F6"));
        EXPECT_EQ(terminal.sent(), hex("60 4040 1140C1") + hex(modified_fields)) << mode;
    }
}

// That is how a host program saves the screen before it interrupts another.
TEST(Reads, AScreenWithSymbolsCanBeWrittenBackAsItWasRead)
{
    Terminal terminal;
    // The cells name symbol set 42, loaded just below, once as a character attribute and once as a
    // field attribute. Under that set the byte 41 must survive the round trip as it is.
    const Bytes cells = hex("C1 284342 41 FE 284300 C2  2901 4342 4A 1D40 C3");
    terminal.host_sends(wsf(hex("06 01 42 41 02") + Bytes(18, 0xFF)));
    terminal.host_sends(erase_write(restore_keyboard) + cells);
    terminal.host_sends(wsf(hex("09 00 02 43")));
    terminal.host_sends(hex("F2"));
    const Bytes reply = terminal.sent();
    // The plain 1D40 comes back as 2900, a start of field with no pairs. The cells above fill
    // eight positions, which leaves 1912 nulls.
    EXPECT_EQ(reply, hex("60 4040  C1 284342 41 FE 284300 C2  2901 4342 4A 2900 C3") + Bytes(1912, 0));

    // The first three bytes, the aid and the cursor address, belong to the reply and not to the
    // screen, so they are cut off before it is written back. The reply mode outlasts the erase, or
    // the second read would differ.
    terminal.host_sends(erase_write(restore_keyboard) + Bytes(reply.begin() + 3, reply.end()));
    EXPECT_EQ(terminal.prog(), 0);
    terminal.host_sends(hex("F2"));
    EXPECT_EQ(terminal.sent(), reply);
}

TEST(Reads, AReplyOfManyBuffersIsOneRecord)
{
    Terminal terminal{test_profile("3278-5")};
    Bytes cells;
    // The 27 by 132 screen has 3564 cells, and each pair of them takes eight bytes, so the reply
    // has 14256 bytes after its first three. They must arrive as a single record.
    for (int pair = 0; pair < 3564 / 2; ++pair)
        cells += hex("2846FF C1 284600 C2");
    terminal.host_sends(erase_write_alternate(restore_keyboard) + cells);
    terminal.host_sends(wsf(hex("09 00 02 46")));
    terminal.host_sends(hex("F2"));
    EXPECT_EQ(terminal.sent_records(), std::vector<Bytes>{hex("60 4040") + cells});
}

// ---- Queries

/// The replies of a record, each checked against its own length.
std::vector<Bytes> ask(Terminal& terminal, const char* query)
{
    terminal.host_sends(wsf(hex("01 FF") + hex(query)));
    const Bytes record = terminal.sent();
    // 88 marks an answer made of structured fields. at() throws on an empty record, where indexing
    // would be undefined.
    EXPECT_EQ(record.at(0), 0x88);
    std::vector<Bytes> replies;
    // The step uses the reply just stored, so the faulty case has to break out before the step is
    // reached.
    for (auto start = record.begin() + 1; start != record.end(); start += std::ssize(replies.back())) {
        const int length = make_word(start[0], start[1]);
        // Four is the least length that still includes the code at index 3, which callers read.
        // The second check keeps the copy within the record.
        if (length < 4 || length > record.end() - start || start[2] != 0x81) {
            ADD_FAILURE() << "a faulty reply in " << record;
            break;
        }
        replies.emplace_back(start, start + length);
    }
    return replies;
}

// Request 02 gives the basic replies even on a graphics model, and "03 80" gives the full set. A
// list is answered in the terminal's own order, so "95 80" brings 80 and then 95. When nothing on
// it can be answered, a single FF reply comes back.
TEST(Queries, TheModelAndTheRequestChooseTheReplies)
{
    const char* base = "80 81 85 86 87 88 A6 95";
    const struct {
        const char* model;
        const char* query;
        const char* codes;
    } cases[] = {
        {"3278-2", "02", base},
        {"3179-G", "02", base},
        {"3278-2", "03 80", base},
        {"3192-G", "03 40 B2", "80 81 85 86 87 88 A6 B2 95"},
        {"3179-G", "03 80", "80 81 85 86 87 88 96 A6 A8 B0 B1 B2 B3 B3 B3 B4 B6 95"},
        {"3278-2", "03 00 80 86 B0 77", "86"},
        {"3179-G", "03 00 95 80", "80 95"},
        {"3278-2", "03 00", "FF"},
        {"3179-G", "03 00 84", "FF"},
    };
    for (const auto& [model, query, codes] : cases) {
        Terminal terminal{test_profile(model)};
        Bytes answered;
        for (const Bytes& reply : ask(terminal, query))
            answered.push_back(reply[3]);
        EXPECT_EQ(answered, hex(codes)) << model << ", " << query;
    }
}

// The first two bytes of a reply are its length, counting themselves: the summary's 0014 is 20
// bytes, four of heading and sixteen codes. Screen sizes are easy to find in others, such as 0050
// 0018 for 80 by 24 and 0084 001B for 132 by 27.
TEST(Queries, RepliesDescribeTheSession)
{
    const struct {
        const char* model;
        const char* code;
        const char* reply;
    } cases[] = {
        {"3179-G", "80", "0014 8180 80 81 85 86 87 88 96 A6 A8 B0 B1 B2 B3 B4 B6 95"},
        {"3278-2", "81", "0017 8181 0100 0050 0018 01 00B4 02D2 0060 0182 0910 0000"},
        {"3278-5", "81",
         "002A 8181 0100 0050 0018 01 0129 04A4 006C 01B2 0912 0000 13020001 0084 001B 01 0129 04A4 006C 01B2 0910"},
        {"3278-2", "85",
         "0055 8185 7A40 0910 54000000 09  0000FF 0910 0065 0025  0000FF 0910 02B9 0025"
         "0280FF 0910 00000000  0380FF 0910 00000000  04C0FF 0910 00000000"
         "05C0FF 0910 00000000  0680FF 0910 00000000  07C0FF 0910 00000000"},
        {"3278-4", "A6", "001C 81A6 0000 0B0100 0050 0018 0050 002B 0B0200 0009 001C 0009 0010"},
        {"3179-G", "B4",
         "003D 81B4 00040001FF00080008 000000000000 000100010000 000201000000 000301010000"
         "000400000100 000500010100 000601000100 000701010100"},
        {"3179-G", "B6",
         "00B1 81B6 7080 0910 0100020000000070000000"
         "10010008FF03035454 0910 0002B90025  10010008FF03035454 0915 0002B90025"
         "10010008FF03035454 0915 0002B90025  0B010288FF03035454 0915  0B010388FF03035454 0915"
         "0B0104C8FF03035454 0915  0B0105C8FF03035454 0915  0B010688FF03035454 0915"
         "0B0107C8FF03035454 0915  0B0108C8FF03035454 0910  0B0109C8FF03035454 0910"
         "0B010AC8FF03035454 0910  0B010BC8FF03035454 0910"},
    };
    for (const auto& [model, code, reply] : cases) {
        Terminal terminal{test_profile(model)};
        // The joined string is a temporary that lives until the whole expression ends, so the
        // pointer stays valid during the call.
        EXPECT_EQ(ask(terminal, (std::string{"03 00"} + code).c_str()), std::vector<Bytes>{hex(reply)})
            << model << ", " << code;
    }
}

TEST(Queries, FixedRepliesAreWholeOnEveryModel)
{
    const Bytes reply_modes = hex("0007 8188 00 01 02");
    const Bytes distributed_data_management = hex("000C 8195 0000 0800 0800 0101");
    // Code B3 is requested once and answered with three replies. Models without graphics answer
    // the same request with the first and last entries alone.
    const std::vector<Bytes> graphics_replies{
        reply_modes,
        hex("0011 8196 0D 01 01 0000 6C 000000 6C 0000 07"),
        hex("0009 81A8 02 00 F0 FF FF"),
        hex("0015 81B0 00 02 00 00 00 FF FF 05 02 00 80 00 05 02 04 80 00"),
        hex("0015 81B1 00 01 00 00 00 FF FF 06 00 06 00 06 01 FF FF FF F0"),
        hex("0018 81B2 00 09 00 07 0101 0202 0303 0404 0505 0606 0707 0808"),
        hex("0011 81B3 00 03 02 90 09 01 00 03 02 80 00 7F FF"),
        hex("000F 81B3 00 04 08 40 07 03 00 03 00 00 02"),
        hex("000F 81B3 00 07 08 40 07 03 00 01 00 00 1C"),
        distributed_data_management,
    };
    const struct {
        const char* model;
        std::vector<Bytes> replies;
    } cases[] = {
        {"3278-2", {reply_modes, distributed_data_management}},
        {"3279-3", {reply_modes, distributed_data_management}},
        {"3179-G", graphics_replies},
        {"3192-G", graphics_replies},
    };
    for (const auto& [model, replies] : cases) {
        Terminal terminal{test_profile(model)};
        EXPECT_EQ(ask(terminal, "03 00 88 96 A8 B0 B1 B2 B3 95"), replies) << model;
    }
}

TEST(Queries, ColourAndHighlightingFollowTheProfile)
{
    // In each pair the first byte is the value a host may send and the second is what the terminal
    // shows for it, with 00 for the default. A 3279-2 without extended support therefore gives
    // F300, and with it F3F3.
    const struct {
        const char* model;
        bool monochrome;
        bool extended;
        const char* colors;
        const char* highlighting;
    } cases[] = {
        {"3278-2", false, false, "F1F1 F2F2 F3F3 F4F4 F5F5 F6F6 F7F7", "F100 F200 F400"},
        {"3278-2", true, false, "F100 F200 F300 F400 F500 F600 F700", "F100 F200 F400"},
        {"3279-2", false, false, "F1F1 F2F2 F300 F4F4 F500 F600 F7F7", "F100 F200 F400"},
        {"3279-2", false, true, "F1F1 F2F2 F3F3 F4F4 F5F5 F6F6 F7F7", "F1F1 F2F2 F4F4"},
    };
    for (const auto& [model, monochrome, extended, colors, highlighting] : cases) {
        profile settings = test_profile(model);
        settings.monochrome = monochrome;
        settings.extended = extended;
        Terminal terminal{settings};
        EXPECT_EQ(ask(terminal, "03 00 86 87"), (std::vector<Bytes>{hex("0016 8186 0008 00F4") + hex(colors),
                                                                    hex("000D 8187 04 00F0") + hex(highlighting)}));
    }
}

}  // namespace
