// The operator's OK: the checks, and the command that goes to the host.
#include "tests/core/emulator/transfer_rig.h"

namespace ind_file {
namespace {

using TransferCommand = TransferRig;
using enum Direction;
using enum FileType;
using enum LineControl;
using enum FilePosition;
using enum HostApplication;
using enum RecordFormat;
using enum SpaceUnits;

// An option reaches the command only where it applies: CrLf without Ascii, Append on a GET and the
// layout of a member such as LIB(MEMBER) leave no word. CMS opens a parenthesis and leaves it
// open, CICS closes its own, TSO has none.
TEST_F(TransferCommand, HoldsEveryOptionInTheFormOfItsHost)
{
    const struct {
        // Given by position. After the units come free text, record length, block size, then
        // primary and secondary space. Reading stops at the first character that can't belong to
        // the number, so " +080x" gives lrecl(80). An empty or zero length is left out, but an
        // empty size inside a space clause becomes 0.
        TransferOptions options;
        const char* dataset;
        const char* password;
        const char* command;
    } cases[] = {
        {{Get}, "A.B", "", "GET A.B"},
        {{Get, Ascii, CrLf}, "USER.DATA", "", "GET USER.DATA ascii crlf"},
        {{Get, Binary, CrLf, Append}, "A.B", "", "GET A.B"},
        {{Put, Ascii, Lf, Append, Cms}, "PROFILE EXEC A", "", "PUT PROFILE EXEC A ( ascii append"},
        {{Get, Binary, Lf, Overwrite, Cics}, "Q", "", "GET Q ()"},
        {{Put, Ascii, CrLf, Append, Tso, Fixed, Cylinders, "more", "80", "6160", "10", "5"},
         "A.B",
         "PW",
         "PUT A.B/PW ascii crlf append recfm(F) lrecl(80) blksize(6160) space(10,5) cylinders more"},
        {{Put, Ascii, CrLf, Append, Cics, Variable, Tracks, "more", "255", "", "3"},
         "Q",
         "PW",
         "PUT Q/PW ( ascii crlf append recfm(V) lrecl(255) space(3,0) tracks) more"},
        {{Put, Binary, Lf, Overwrite, Cms, Undefined, Blocks, "more", "", "512", "", "7"},
         "F T A",
         "",
         "PUT F T A ( recfm(U) blksize(512) space(0,7) more"},
        {{Put, Binary, Lf, Overwrite, Tso, Default, Tracks}, "A.B", "", "PUT A.B space(0,0) tracks"},
        {{Put, Binary, Lf, Overwrite, Tso, Default, Blocks, "", " +080x", "0"}, "A.B", "", "PUT A.B lrecl(80)"},
        {{Put, Ascii, Lf, Overwrite, Tso, Fixed, Tracks, "more", "80", "800", "1", "2"},
         "LIB(MEMBER)",
         "",
         "PUT LIB(MEMBER) ascii more"},
    };
    write_file(choices.local_file, "");
    for (const auto& [options, dataset, password, command] : cases) {
        // An accepted OK locks the keyboard until the host writes again, so without this the
        // second row would be refused.
        unlock();
        ASSERT_EQ(ft_start_transfer(terminal.session, {options, choices.local_file, dataset, password}), std::nullopt);
        // The Enter key, the cursor at cell 0, an order that sets the address to cell 0, then the
        // text typed there.
        EXPECT_EQ(terminal.sent(), hex("7D 40 40 11 40 40") + ebcdic("IND$FILE ") + ebcdic(command)) << command;
    }
}

TEST_F(TransferCommand, IsEnteredInTheFieldUnderTheCursor)
{
    const struct {
        // The command starts one cell after the attribute and wraps on the 1920-cell screen:
        // attribute 1919 gives cell 0. From 1901 the 22 characters fill 1901 to 1919 and go on in
        // cells 0 to 2.
        int attribute, cursor, first_cell;
    } cases[] = {{166, 175, 167}, {1919, 4, 0}, {1900, 4, 1901}};
    for (const auto& [attribute, cursor, first_cell] : cases) {
        terminal.host_sends(erase_write(restore_keyboard) + field(attribute, unprotected) + cursor_at(cursor));
        ft_start_transfer(terminal.session, choices);
        EXPECT_EQ(terminal.sent(), hex("7D") + address(cursor) + at(first_cell) + ebcdic("IND$FILE GET USER.DATA"));
    }

    terminal.host_sends(hex("F6"));
    EXPECT_EQ(terminal.sent(), hex("7D") + address(4)) << "a Read Modified is answered as after any Enter";
}

TEST_F(TransferCommand, AWrongChoiceIsNamedAndNothingIsSentOrLost)
{
    const std::string nowhere = folder + "/missing/file";
    const struct {
        // Each row spoils one choice and leaves the others valid, so the error can come only from
        // that one. 4294967297 is 2^32 + 1, which would pass as 1 if cut to 32 bits. The sizes are
        // checked for a GET too.
        std::string TransferChoices::*choice;
        std::string value;
        std::string error;
    } cases[] = {
        {&TransferChoices::dataset, "", "data set name not specified"},
        {&TransferChoices::local_file, "", "file name not specified"},
        {&TransferChoices::local_file, nowhere, nowhere + ": Error opening"},
        {&TransferChoices::blksize_text, "x12", "invalid block size"},
        {&TransferChoices::blksize_text, "-1", "invalid block size"},
        {&TransferChoices::blksize_text, "4294967297", "invalid block size"},
        {&TransferChoices::lrecl_text, " ", "invalid logical record length"},
        {&TransferChoices::map_name, nowhere, "error in map file"},
        {&TransferChoices::size_text, "big", "invalid data set size"},
        {&TransferChoices::incr_text, "+", "invalid data set increment"},
    };
    write_file(choices.local_file, "precious");
    for (const Direction direction : {Get, Put}) {
        for (const auto& [choice, value, error] : cases) {
            start(direction);  // The failed OK also ends this one, which the host has answered with a screen.
            unlock();
            TransferChoices wrong = choices;
            wrong.*choice = value;
            EXPECT_EQ(ft_start_transfer(terminal.session, wrong), error);
            EXPECT_EQ(terminal.sent(), Bytes{}) << error;
            // Neither the transfer begun above nor the rejected one is waiting, so the host's open
            // is out of turn.
            EXPECT_EQ(answer(direction == Get ? open_for_get : open_for_put), refusal("00", "02")) << error;
            EXPECT_EQ(local(), "precious") << error;
        }
    }
}

TEST_F(TransferCommand, AStrayOkOrClickDoesNotDisturbTheTransfer)
{
    terminal.host_sends(erase_write(restore_keyboard) + field(0, unprotected) + cursor_at(1));
    start(Get);
    EXPECT_EQ(ft_start_transfer(terminal.session, choices), "communications are locked") << "a double click on OK";
    EXPECT_EQ(answer(open_for_get), open_ack);
    answer(insert("one "));

    TransferChoices other = choices;
    other.direction = Put;
    EXPECT_EQ(ft_start_transfer(terminal.session, other), "communications are locked");
    terminal.click(Button::Left);  // The cursor's empty field would make it a selector-pen attention.
    // The count goes on from "one ", which was block 1, so the refused OK and the click have not
    // reset it.
    EXPECT_EQ(answer(insert("two")), block_ack(2));
    answer(close_file);
    host_reports();
    EXPECT_EQ(local(), "one two");
}

}  // namespace
}  // namespace ind_file
