// The conversation with the host's IND$FILE program.
#include "emulator/engine/transfer/outcome.h"
#include "tests/core/emulator/transfer_rig.h"

#include <functional>

namespace ind_file {
namespace {

using TransferProtocol = TransferRig;

// The most file bytes that one reply of a PUT carries.
constexpr std::size_t block_size = 1981;
// The host asks for a block with two requests, and only the second is answered.
const Bytes next_block = set_cursor + get;
const Bytes end_of_file = refusal("46", "22");

// The values repeat after 256 bytes, and 1981 is no multiple of that: the second block begins with
// value 189 where the first began with 0. A block that is repeated, skipped or shifted therefore
// shows up in a comparison.
std::string all_byte_values(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = static_cast<char>(index);
    return bytes;
}

TEST_F(TransferProtocol, GetReplacesTheLocalFile)
{
    // Longer than the 32003 bytes to come, so that a tail of the old content would show if the
    // file were only written over.
    write_file(choices.local_file, std::string(40000, 'x'));
    const std::string large = all_byte_values(32000);
    start(Direction::Get);

    EXPECT_EQ(answer(open_for_get), open_ack);
    EXPECT_EQ(answer(insert(large)), block_ack(1));
    // An empty block still counts and is acknowledged with its own number.
    EXPECT_EQ(answer(insert("")), block_ack(2));
    EXPECT_EQ(answer(insert_header), Bytes{});
    // Only the bytes within the stated length are data. The rest of the request is dropped, so the
    // total is 32000 + 0 + 3 = 32003.
    EXPECT_EQ(answer(request(data_body("end") + ascii("beyond the length"))), block_ack(3));
    EXPECT_EQ(status(), "Received block: 3, bytes: 32003");
    EXPECT_EQ(answer(close_file), close_ack);
    EXPECT_EQ(local(), std::string(40000, 'x')) << "until the host has said how it went";
    host_reports();
    EXPECT_EQ(status(), "Transfer complete");
    EXPECT_EQ(local(), large + "end");
    EXPECT_EQ(files(), std::vector<std::string>{"local"});

    choices.position = FilePosition::Append;
    start(Direction::Get);
    EXPECT_EQ(status(), "") << "that was the outcome of the transfer before";
    // One record may carry the whole conversation. The file still stays as it was until the host's
    // message arrives.
    answer(open_for_get + insert(" and more") + close_file);
    EXPECT_EQ(local(), large + "end");
    host_reports();
    EXPECT_EQ(local(), large + "end and more");
}

TEST_F(TransferProtocol, PutSendsFullBlocksAndThenTheEndOfTheFile)
{
    // The sizes sit around the block limit: no block at all, one that is a byte short, one that is
    // exactly full, and 3963 bytes, which go as 1981, 1981 and 1.
    for (const std::size_t size : {std::size_t{0}, block_size - 1, block_size, 2 * block_size + 1}) {
        SCOPED_TRACE(size);
        const std::string content = all_byte_values(size);
        write_file(choices.local_file, content);
        start(Direction::Put);

        EXPECT_EQ(answer(open_for_put), open_ack);
        // The blocks are numbered from 1, and block n begins at byte (n - 1) * 1981. A file of
        // exactly 1981 bytes stops after block 1, so the next request must bring the end of the
        // file and not an empty block.
        for (int block = 1; (block - 1) * block_size < size; ++block) {
            EXPECT_EQ(answer(next_block), data_block(block, content.substr((block - 1) * block_size, block_size)));
            EXPECT_EQ(status(), "Sending block: " + std::to_string(block) +
                                    ", bytes: " + std::to_string(std::min(size, block * block_size)));
        }
        EXPECT_EQ(answer(next_block), end_of_file);
        EXPECT_EQ(answer(close_file), close_ack);
        host_reports();
        EXPECT_EQ(status(), "Transfer complete");
    }
}

TEST_F(TransferProtocol, OnlyTextGoesThroughTheMapFile)
{
    choices.map_name = folder + "/map";
    // The map changes 'a' to 'A' and byte FF to 'z'. Bytes it doesn't name, here 'b' and the line
    // end, pass unchanged.
    write_file(choices.map_name, "'a' 'A'\n0xFF 'z'\n");
    for (const auto& [type, expected] : {std::pair{FileType::Ascii, "Abz\r\n"}, {FileType::Binary, "ab\xFF\r\n"}}) {
        choices.file_type = type;
        start(Direction::Get);
        answer(open_for_get + insert("ab\xFF\r\n") + close_file);
        host_reports();
        EXPECT_EQ(local(), expected);

        write_file(choices.local_file, "ab\xFF\r\n");
        // The map is applied in the same sense both ways, not inverted for a PUT, so the same
        // input gives the same result. This PUT is left open, and the next start ends it.
        start(Direction::Put);
        EXPECT_EQ(answer(open_for_put + next_block), open_ack + data_block(1, expected));
    }
}

TEST_F(TransferProtocol, RequestsMayBeCutAtAnyByte)
{
    // A length of zero means that the request runs to the end of its record, so it can only be the
    // last one in it.
    const Bytes to_the_end_of_the_record = hex("00 00 D0") + data_body("TRANS03$");
    const Bytes record = hex("F3") + open_for_get + insert("a\xFF\xFFz") + close_file + open_message + insert_header +
                         to_the_end_of_the_record;
    // The cut is counted in the framed bytes, so it can fall inside the framing as well as inside
    // a request. Both pieces hold at least one byte.
    for (std::size_t cut = 1; cut < framed(record).size(); ++cut) {
        SCOPED_TRACE(cut);
        write_file(choices.local_file, "");
        start(Direction::Get);
        terminal.host_sends_cut(record, cut);
        // The header of an insert has no reply of its own, which is why six kinds of step give
        // five records. The message is counted apart from the data and so is block 1 again.
        EXPECT_EQ(terminal.sent_records(), (std::vector{open_ack, block_ack(1), close_ack, open_ack, block_ack(1)}));
        EXPECT_EQ(local(), "a\xFF\xFFz");
        EXPECT_EQ(status(), "Transfer complete");
    }
}

TEST_F(TransferProtocol, ARequestThatItsRecordCutsShortIsForgotten)
{
    start(Direction::Get);
    // The length says 0x20, or 32 bytes, but the record holds 6. The request gets no reply and is
    // not joined to the next record.
    EXPECT_EQ(answer(hex("00 20 D0 47 04 C0")), Bytes{});
    EXPECT_EQ(terminal.prog(), 471);
    // The transfer is still waiting for its open, so the fragment has not used up its turn.
    EXPECT_EQ(answer(open_for_get), open_ack);
}

TEST_F(TransferProtocol, AMalformedRequestEndsTheTransfer)
{
    // Each row pairs the type that the refusal must name with a body that begins with that type.
    // The bodies are too short, have an unknown second byte or type, or name a file one letter
    // short or long. The last two of type 47 carry one data byte under a length that is too small
    // and then too large.
    const std::pair<const char*, Bytes> cases[] = {
        {"00", hex("00 12")},
        {"00", open_body("FT:DAT", Direction::Get)},
        {"00", open_body("FT:MSGS", Direction::Get)},
        {"41", hex("41")},
        {"41", hex("41 11")},
        {"45", hex("45 12")},
        {"46", hex("46 04")},
        {"47", hex("47 05 C0 80 61 00 05")},
        {"47", hex("47 04 C0 80 61 00")},
        {"47", hex("47 04 C0 80 61 00 04 41")},
        {"47", hex("47 04 C0 80 61 00 07 41")},
        {"99", hex("99 12")},
    };
    for (const auto& [type, body] : cases) {
        SCOPED_TRACE(testing::PrintToString(body));
        start(Direction::Get);
        // This leaves the GET with a stored block and a header whose data are still due, so there
        // is something to discard.
        answer(open_for_get + insert("good") + insert_header);
        platform.diagnostics.clear();

        EXPECT_EQ(answer(request(body)), refusal(type, "60"));
        EXPECT_NE(platform.diagnostics.find("DDM protocol error"), std::string::npos);
        // The malformed request has also dropped the pending insert: a further header is now out
        // of sequence and no longer passes without a reply.
        EXPECT_EQ(answer(insert_header), refusal("47", "02"));
        // The host's message is still taken after the error, but its success can't make the
        // transfer complete. The partial file goes, and no local file appears.
        host_reports();
        EXPECT_EQ(files(), std::vector<std::string>{});
        EXPECT_EQ(status(), "Transfer incomplete. No file " + choices.local_file + " is made");
    }
}

TEST_F(TransferProtocol, ARequestOutOfSequenceIsRefusedOnceAndTheTransferGoesOn)
{
    // The same bytes serve as the content of the PUT, as the data of the GET and as the host's
    // closing message, so one stray request fits both runs.
    const Bytes data = request(data_body("TRANS03$"));
    // A pair shares one reply, so a refused first request leaves the second unanswered.
    const std::pair<const char*, Bytes> requests[] = {{"00", open_for_put},         {"41", close_file},
                                                      {"45", next_block},           {"46", get},
                                                      {"47", insert_header + data}, {"47", data}};
    struct Exchange {
        Bytes request, reply;
        // Set for the steps where a close is legitimate in place of the expected request and so
        // can't serve as a stray.
        bool may_close = false;
    };
    // A PUT from its open to the host's message. An empty reply marks the first half of a pair,
    // after which the second half is due.
    const std::vector<Exchange> put_run = {
        {open_for_put, open_ack}, {set_cursor, {}},          {get, data_block(1, "TRANS03$")},
        {set_cursor, {}},         {get, end_of_file},        {close_file, close_ack},
        {open_message, open_ack}, {insert_header, {}, true}, {data, block_ack(1), true},
    };
    const std::vector<Exchange> get_run = {
        {open_for_get, open_ack}, {insert_header, {}, true}, {data, block_ack(1), true}};

    write_file(choices.local_file, "TRANS03$");
    for (const auto& [direction, run] : {std::pair{Direction::Put, put_run}, {Direction::Get, get_run}}) {
        start(direction);
        // Before each step of the run the strays are tried in its place. The step itself must then
        // still get its normal reply, which proves that the refusals have not moved the
        // conversation on or back.
        for (const Exchange& next : run) {
            for (const auto& [type, stray] : requests) {
                // True if the stray starts with the whole expected request, as set_cursor + get
                // does when set_cursor is due. Such a stray would be accepted. A stray shorter
                // than the expected request gives ranges of unequal length, and so false.
                const bool begins_next = std::equal(next.request.begin(), next.request.end(), stray.begin(),
                                                    stray.begin() + std::min(stray.size(), next.request.size()));
                // Left out are the strays that would be taken, and a PUT's open where a GET's is
                // due, because that is refused with another code, 01 in place of 02.
                const bool allowed = begins_next || (stray == close_file && next.may_close) ||
                                     (stray == open_for_put && next.request == open_for_get);
                if (!allowed) {
                    EXPECT_EQ(answer(stray), refusal(type, "02")) << stray << " in place of " << next.request;
                }
            }
            EXPECT_EQ(answer(next.request), next.reply);
        }
    }
}

TEST_F(TransferProtocol, AfterAnErrorAnOpenBeginsAnew)
{
    start(Direction::Get);
    answer(open_for_get + insert("first try"));
    // A second open in the middle of the data is an error. It is that error which allows the next
    // open, with the same bytes, to start over.
    EXPECT_EQ(answer(open_for_get), refusal("00", "02"));
    // The count starts at 1 again and "first try" is discarded, so the file holds only "again".
    EXPECT_EQ(answer(open_for_get + insert("again") + close_file), open_ack + block_ack(1) + close_ack);
    host_reports();
    EXPECT_EQ(local(), "again");

    start(Direction::Put);
    // The close comes before the host has been told of the end of the file, so it is refused. The
    // open after it reads the file from its first block again.
    answer(open_for_put + next_block + close_file);
    EXPECT_EQ(answer(open_for_put + next_block), open_ack + data_block(1, "again"));

    choices.position = FilePosition::Append;
    start(Direction::Get);
    // A GET has no use for this last request, so it fails after a block has already been stored.
    answer(open_for_get + insert(" and more") + get);
    EXPECT_EQ(answer(open_for_get + insert(" and more") + close_file), open_ack + block_ack(1) + close_ack)
        << "what had arrived is taken back";
    host_reports();
    EXPECT_EQ(local(), "again and more");
    EXPECT_EQ(status(), "Transfer complete");
}

TEST_F(TransferProtocol, TheHostOpensOnlyWhatTheOperatorAskedFor)
{
    write_file(choices.local_file, "precious");
    // No OK has been given yet, so either open is out of turn.
    EXPECT_EQ(answer(open_for_get), refusal("00", "02"));
    EXPECT_EQ(answer(open_for_put), refusal("00", "02"));

    start(Direction::Get);
    // A transfer is waiting here, but for the other direction, and that has a code of its own.
    EXPECT_EQ(answer(open_for_put), refusal("00", "01"));
    start(Direction::Put);
    EXPECT_EQ(answer(open_for_get), refusal("00", "01"));

    // The refused open above has not used up the operator's OK. The first pair fetches the 8 bytes
    // of the file and the second its end.
    answer(open_for_put + next_block + next_block + close_file);
    host_reports();
    EXPECT_EQ(answer(open_for_put), refusal("00", "02")) << "one OK, one transfer";
    EXPECT_EQ(status(), "Transfer complete");
    EXPECT_EQ(local(), "precious");
}

TEST_F(TransferProtocol, AGetThatTheHostRefusesLeavesNoTrace)
{
    start(Direction::Get);
    // The host may report without opening the data at all. The text ends at the '$', and the
    // blanks behind it are dropped.
    host_reports("TRANS17 Missing or incorrect data set name$   ");
    EXPECT_EQ(status(), "TRANS17 Missing or incorrect data set name. No file " + choices.local_file + " is made");
    EXPECT_EQ(files(), std::vector<std::string>{});

    write_file(choices.local_file, "precious");
    start(Direction::Get);
    // This message brings its own full stop, and the status must not show two.
    host_reports("TRANS17 Missing or incorrect data set name.$");
    EXPECT_EQ(status(), "TRANS17 Missing or incorrect data set name. The older " + choices.local_file + " is kept");
    EXPECT_EQ(local(), "precious");
}

TEST_F(TransferProtocol, TheMessageIsTakenInEveryStateAndEndsTheTransfer)
{
    const Bytes received = open_for_get + insert("data");
    // Each row stops the conversation at another point, some between the two halves of a pair or
    // inside an unfinished message. The host's message must get through from all of them.
    const std::pair<Direction, Bytes> cases[] = {
        {Direction::Get, received},
        {Direction::Get, received + insert_header},
        {Direction::Get, received + close_file},
        {Direction::Get, received + open_message},
        {Direction::Get, received + open_message + insert_header},
        {Direction::Put, open_for_put},
        {Direction::Put, open_for_put + set_cursor},
        {Direction::Put, open_for_put + next_block + next_block},
        {Direction::Put, open_for_put + next_block + next_block + close_file},
    };
    write_file(choices.local_file, "older");
    for (const auto& [direction, before] : cases) {
        start(direction);
        answer(before);
        EXPECT_EQ(answer(open_message), open_ack);
        // The message counts as block 1 whatever number of data blocks went before it.
        EXPECT_EQ(answer(insert("TRANS99 Host program error$")), block_ack(1));
        EXPECT_EQ(status(), direction == Direction::Get
                                ? "TRANS99 Host program error. The older " + choices.local_file + " is kept"
                                : "TRANS99 Host program error");
        EXPECT_EQ(local(), "older");
        EXPECT_EQ(files(), std::vector<std::string>{"local"});
    }
}

TEST_F(TransferProtocol, CompleteMeansThatAllWasMovedAndTheHostIsContent)
{
    const struct {
        Direction direction;
        Bytes requests;
        // TRANS03 and TRANS04 mean success only at the very start and with no further digit:
        // "TRANS030" and " TRANS03" are shown as plain text. The text ends at its last '$', not
        // its first, or "IND$FILE ABENDED" would be cut to "IND". An empty message leaves only
        // "Transfer incomplete".
        const char* message;
        const char* status;
    } cases[] = {
        {Direction::Get, open_for_get + close_file, "TRANS04 Complete, records segmented$", "Transfer complete"},
        {Direction::Get, open_for_get + close_file, "TRANS03$", "Transfer complete"},
        {Direction::Get, open_for_get + close_file, "TRANSFER DONE$", "TRANSFER DONE"},
        {Direction::Get, open_for_get + close_file, "IND$FILE ABENDED S0C4 - TRANSFER FAILED$ ",
         "IND$FILE ABENDED S0C4 - TRANSFER FAILED"},
        {Direction::Get, open_for_get + close_file, "", "Transfer incomplete"},
        {Direction::Get, open_for_get + close_file, "TRANS030 No end mark", "TRANS030 No end mark"},
        {Direction::Get, open_for_get + close_file, " TRANS03$", " TRANS03"},
        {Direction::Get, open_for_get + request(data_body("refused")) + close_file, "TRANS03$", "Transfer incomplete"},
        {Direction::Get, open_for_get, "TRANS03$", "Transfer incomplete"},
        {Direction::Put, open_for_put + next_block, "TRANS03$", "Transfer incomplete"},
        {Direction::Put, open_for_put + next_block + next_block + next_block, "TRANS03$", "Transfer incomplete"},
        {Direction::Put, open_for_put + next_block + next_block + next_block + close_file, "TRANS13 Error$",
         "TRANS13 Error"},
        {Direction::Put, open_for_put + next_block + next_block + next_block + close_file, "TRANS04$",
         "Transfer complete"},
    };
    // 1982 bytes make two blocks, of 1981 and 1. A PUT therefore needs three requests for a block,
    // the third to learn of the end, and the row with only one is incomplete.
    const std::string older(block_size + 1, 'x');
    for (const auto& row : cases) {
        write_file(choices.local_file, older);
        start(row.direction);
        answer(row.requests);
        host_reports(row.message);
        // Only a complete GET replaces the file. The string_view makes this a comparison of the
        // text and not of two pointers.
        const bool kept = row.direction == Direction::Put || row.status != std::string_view{"Transfer complete"};
        const std::string words =
            row.direction == Direction::Get && kept ? ". The older " + choices.local_file + " is kept" : "";
        EXPECT_EQ(status(), row.status + words) << row.message;
        // The complete GETs received no block between open and close, so the file they leave is
        // empty.
        EXPECT_EQ(local(), kept ? older : "") << row.message;
    }
}

TEST_F(TransferProtocol, AbortAnswersTheNextRequestAndStaysOnShow)
{
    // The columns are the direction, the requests before the Abort and the request that meets it.
    // An insert, a close and a request for a block must all be answered with the abort in place of
    // their usual reply.
    const std::tuple<Direction, Bytes, Bytes> cases[] = {
        {Direction::Get, open_for_get + insert("dropped"), insert("dropped")},
        {Direction::Get, open_for_get + insert("dropped"), close_file},
        {Direction::Put, open_for_put, next_block},
    };
    write_file(choices.local_file, "older");
    for (const auto& [direction, before, after] : cases) {
        start(direction);
        answer(before);
        ft_dialog_abort(terminal.session);
        EXPECT_EQ(answer(after), aborted);
        // Whatever the host reports afterwards, even success, the status keeps saying that the
        // operator interrupted the transfer.
        host_reports(direction == Direction::Get ? "TRANS03$" : "TRANS13 Error writing file to host$");
        EXPECT_EQ(status(), direction == Direction::Get
                                ? "Transfer interrupted<. The older " + choices.local_file + " is kept"
                                : "Transfer interrupted<");
        EXPECT_EQ(local(), "older");
    }
}

TEST_F(TransferProtocol, CancelAndOkTakeBackAnAbortThatIsStillPending)
{
    // An Abort given before the OK must not strike the transfer that the OK begins.
    ft_dialog_abort(terminal.session);
    start(Direction::Get);
    EXPECT_EQ(answer(open_for_get), open_ack);

    ft_dialog_abort(terminal.session);
    // The Cancel also stops the wait for the host: the check below is made a full reply time later
    // and must not end the transfer.
    ft_dialog_cancel(terminal.session);
    ft_check_reply_time(terminal.session, std::chrono::steady_clock::now() + reply_time);
    EXPECT_EQ(answer(insert("data") + close_file), block_ack(1) + close_ack);
    host_reports();
    EXPECT_EQ(status(), "Transfer complete");
}

TEST_F(TransferProtocol, AnAbortThatTheHostLeavesUnansweredEndsTheTransfer)
{
    using Clock = std::chrono::steady_clock;
    write_file(choices.local_file, "older");
    start(Direction::Get);
    answer(open_for_get + insert("new"));
    ft_dialog_abort(terminal.session);

    // Taken before the request, so the host's time runs out no earlier than this plus reply_time.
    // One millisecond less is too soon however slowly the test runs.
    const Clock::time_point before_request = Clock::now();
    EXPECT_EQ(answer(insert("more")), aborted);
    ft_check_reply_time(terminal.session, before_request + reply_time - std::chrono::milliseconds{1});
    EXPECT_EQ(status(), "Transfer interrupted<") << "each request gives the host the reply time anew";

    // The check is given the time to judge by, so nothing has to sleep. This moment is later than
    // the request, and adding the reply time is therefore enough.
    ft_check_reply_time(terminal.session, Clock::now() + reply_time);
    const std::string outcome =
        "Transfer cut short: the host did not answer. The older " + choices.local_file + " is kept";
    EXPECT_EQ(status(), outcome);
    EXPECT_NE(platform.diagnostics.find("Quelby: IND$FILE GET: " + outcome + "\n"), std::string::npos);
    EXPECT_EQ(files(), std::vector<std::string>{"local"});
    EXPECT_EQ(local(), "older");
    EXPECT_EQ(answer(close_file), refusal("41", "02")) << "the transfer is over";
}

/// Each way, but the host's own, in which a GET that has received a block can end, and what the operator is told.
TEST_F(TransferProtocol, AGetThatIsNotCompleteKeepsTheOlderFile)
{
    const auto cut_short = [](std::string_view why) { return "Transfer cut short: " + std::string{why}; };
    const struct {
        const char* ending;
        std::function<void()> end;
        // Expected at the front of the status. What became of the local file is added further
        // down, because that depends on the round.
        std::string reason;
    } endings[] = {
        {"the host's failure", [&] { answer(close_file), host_reports("TRANS13 Error writing file to host$"); },
         "TRANS13 Error writing file to host"},
        {"a message without a code", [&] { answer(close_file), host_reports("IND$FILE ABENDED S0C4$"); },
         "IND$FILE ABENDED S0C4"},
        {"a message without the close", [&] { host_reports(); }, "Transfer incomplete"},
        {"an abort",
         [&] {
             ft_dialog_abort(terminal.session);
             // The insert takes up the Abort, so the later close and the host's own message no
             // longer decide the outcome.
             answer(insert("more") + close_file), host_reports("TRANS13 Error writing file to host$");
         },
         "Transfer interrupted<"},
        {"an abort that the host leaves unanswered",
         [&] {
             ft_dialog_abort(terminal.session);
             ft_check_reply_time(terminal.session, std::chrono::steady_clock::now() + reply_time);
         },
         cut_short("the host did not answer")},
        {"a write of the screen", [&] { terminal.host_sends(erase_write(restore_keyboard)); },
         cut_short("the host wrote the screen")},
        {"a full disk",
         [&] {
             // The limit holds while this object lives, so the writes must take place inside the
             // lambda. "new" was block 1, and the 20000 bytes that don't fit are block 2.
             const FileSizeLimit full{1000};
             answer(insert(std::string(20000, 'x')) + close_file);
             host_reports();
         },
         "error writing block: 2"},
        {"a full disk that only the close meets",
         [&] {
             // The three bytes of "new" are still in a buffer, so a limit of zero is not met until
             // the close writes them out.
             const FileSizeLimit full{0};
             answer(close_file);
             host_reports();
         },
         "error closing file"},
    };
    // Each ending runs four times, with and without an older file and in both positions. An append
    // that fails must leave as little behind as a replacement.
    for (const bool older : {true, false}) {
        for (const FilePosition position : {FilePosition::Overwrite, FilePosition::Append}) {
            for (const auto& [ending, end, reason] : endings) {
                SCOPED_TRACE(std::string{ending} + (older ? ", over an older file" : "") +
                             (position == FilePosition::Append ? ", appending" : ""));
                // The round before may have left its older file, which would spoil the rounds that
                // need none.
                std::filesystem::remove(choices.local_file);
                if (older)
                    write_file(choices.local_file, "older");
                choices.position = position;
                start(Direction::Get);
                answer(open_for_get + insert("new"));
                // Starting a transfer may itself write diagnostics, and only those of the ending
                // are of interest.
                platform.diagnostics.clear();

                end();
                const std::string left = older ? "The older " + choices.local_file + " is kept"
                                               : "No file " + choices.local_file + " is made";
                EXPECT_EQ(status(), reason + ". " + left);
                // The endings that the host's message doesn't bring about must also be found in
                // the diagnostics, with the same words as the status.
                if (reason.starts_with("Transfer cut short"))
                    EXPECT_NE(platform.diagnostics.find("Quelby: IND$FILE GET: " + status() + "\n"), std::string::npos);
                EXPECT_EQ(platform.boxes, std::vector<std::string>{}) << "the session goes on, and its dialog tells";
                // The partial file must be gone in every round, and no empty local file may take
                // its place.
                EXPECT_EQ(files(), older ? std::vector<std::string>{"local"} : std::vector<std::string>{});
                if (older)
                    EXPECT_EQ(local(), "older");
            }
        }
    }
}

TEST_F(TransferProtocol, AGetThatItsSessionCutsShortKeepsTheOlderFile)
{
    // Each ending is given the terminal to act on, because it closes the session and every row
    // needs a fresh one.
    const std::pair<const char*, std::function<void(Terminal&)>> endings[] = {
        {"the host closes the connection", [](Terminal& other) { other.host_hangs_up(); }},
        {"the connection breaks",
         [](Terminal& other) {
             other.connection().broken = true;
             other.host_hangs_up();
         }},
        {"the operator ends the session",
         [](Terminal& other) { other.run([&] { end_session(other.session, ExitNormal); }); }},
    };
    const std::string told =
        "IND$FILE GET: Transfer cut short: the session ended. The older " + choices.local_file + " is kept";
    const std::string outcome = "Quelby: " + told + "\n";
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        write_file(choices.local_file, "older");
        // Separate from the fixture's terminal, which must stay usable. It needs a write from the
        // host first to unlock its keyboard.
        Terminal other;
        other.host_sends(plain_write(restore_keyboard));
        ASSERT_EQ(ft_start_transfer(other.session, choices), std::nullopt);
        other.host_sends(hex("F3") + open_for_get + insert("new"));
        platform.diagnostics.clear();

        end(other);
        ASSERT_TRUE(other.session->closed);
        EXPECT_NE(platform.diagnostics.find(outcome), std::string::npos) << platform.diagnostics;
        EXPECT_EQ(platform.boxes, std::vector<std::string>{told}) << "the operator is told in a box as well";
        // The list of boxes grows from row to row, so it is emptied for the comparison with
        // exactly one entry.
        platform.boxes.clear();
        EXPECT_EQ(files(), std::vector<std::string>{"local"});
        EXPECT_EQ(local(), "older");
    }
}

TEST_F(TransferProtocol, ANewTransferEndsOneThatTheHostLeftOpen)
{
    write_file(choices.local_file, "older");
    start(Direction::Get);
    // No data have been opened yet, so this write only unlocks the keyboard. The transfer goes on
    // waiting for its open until the next OK.
    terminal.host_sends(erase_write(restore_keyboard));  // The host answers the command with a screen.
    platform.diagnostics.clear();

    choices.position = FilePosition::Append;
    ASSERT_EQ(ft_start_transfer(terminal.session, choices), std::nullopt);
    // Position 0 means that the notice is the first thing written since the clear above.
    EXPECT_EQ(platform.diagnostics.find("Quelby: IND$FILE GET: Transfer cut short: a new transfer began. The older " +
                                        choices.local_file + " is kept\n"),
              0u);
    EXPECT_EQ(status(), "");
    answer(open_for_get + insert(" and more") + close_file);
    host_reports();
    EXPECT_EQ(local(), "older and more") << "the host's open belongs to the new transfer";
}

/// Another session's GET of the same file, which has received `data`.
struct OtherGet {
    // Carries the GET as far as one stored block and leaves it open, with its partial file on the
    // disk. The checks are EXPECT because an ASSERT returns from its function and can't be used in
    // a constructor.
    OtherGet(const TransferChoices& choices, std::string_view data)
    {
        terminal.host_sends(plain_write(restore_keyboard));
        EXPECT_EQ(ft_start_transfer(terminal.session, choices), std::nullopt);
        terminal.host_sends(hex("F3") + open_for_get + insert(data));
    }

    // Sends the close and a message of success in one record. The last reply acknowledges the
    // message, and by then the data are in the local file.
    void completes()
    {
        terminal.host_sends(hex("F3") + close_file + open_message + insert("TRANS03$"));
        EXPECT_EQ(terminal.sent_records().back(), block_ack(1));
    }

    // A terminal of its own means a session of its own, so this GET and the fixture's can be open
    // at the same time.
    Terminal terminal;
};

TEST_F(TransferProtocol, APartialFileIsThisProgramsAndTheNextGetTakesBackTheOneItLeft)
{
    // A similar name without the program's mark. It must be neither used nor removed.
    const std::string operators_own = scratch.add("local.partial", "the operator's");
    scratch.add("local.Quelby-partial", "left by a program that was killed");
    write_file(choices.local_file, "older");
    start(Direction::Get);
    answer(open_for_get + insert("new"));
    // The leftover name is used again: there is still one marked file and not a second beside it.
    EXPECT_EQ(files(), (std::vector<std::string>{"local", "local.Quelby-partial", "local.partial"}));

    // The first name is now in use by a live transfer, so the second GET has to take one with a
    // number.
    OtherGet other{choices, "other"};
    EXPECT_EQ(files(),
              (std::vector<std::string>{"local", "local.Quelby-partial", "local.Quelby-partial-2", "local.partial"}));

    answer(close_file);
    host_reports();
    EXPECT_EQ(local(), "new");
    // Both GETs replace the file, so the one that ends last decides the content.
    other.completes();
    EXPECT_EQ(local(), "other");
    EXPECT_EQ(files(), (std::vector<std::string>{"local", "local.partial"}));
    EXPECT_EQ(file_content(operators_own), "the operator's");
}

TEST_F(TransferProtocol, AnAppendAddsToTheFileAsItIsAtTheEnd)
{
    write_file(choices.local_file, "older\n");
    choices.position = FilePosition::Append;
    start(Direction::Get);
    answer(open_for_get + insert("first\n"));
    OtherGet other{choices, "second\n"};
    // The temporary stream is closed at the end of the statement, so the line is on the disk
    // before either GET ends.
    std::ofstream{choices.local_file, std::ios::app} << "another program's line\n";

    answer(close_file);
    host_reports();
    EXPECT_EQ(status(), "Transfer complete");
    other.completes();
    // Received data wait in their partial files and are added only when the host has reported. So
    // the other program's line comes first, and the two GETs follow in the order in which they
    // end.
    EXPECT_EQ(local(), "older\nanother program's line\nfirst\nsecond\n");
    EXPECT_EQ(files(), std::vector<std::string>{"local"});
}

TEST_F(TransferProtocol, AFileThatCantBeReplacedIsWrittenInPlace)
{
    const std::string link = folder + "/link";
    // One older content is longer than "newer" and one is shorter. Writing in place must cut the
    // longer one, or its tail would remain.
    for (const std::string older : {"a much longer older file", "old"}) {
        SCOPED_TRACE(older);
        // A hard link can't be made over an existing name, and the first round has left one.
        std::filesystem::remove(link);
        write_file(choices.local_file, older);
        // The second name shows whether the file was written or exchanged: a replacement would
        // leave the old content under the link.
        std::filesystem::create_hard_link(choices.local_file, link);
        platform.refuses_replacing = true;
        start(Direction::Get);
        answer(open_for_get + insert("newer") + close_file);
        host_reports();
        EXPECT_EQ(status(), "Transfer complete");
        EXPECT_EQ(local(), "newer");
        EXPECT_EQ(file_content(link), "newer") << "it is still the same file";
        EXPECT_EQ(files(), (std::vector<std::string>{"link", "local"}));
    }
}

TEST_F(TransferProtocol, DataThatCantBePutInPlaceStayInThePartialFile)
{
    const std::string partial = choices.local_file + ".Quelby-partial";
    const std::string data = all_byte_values(3000);
    struct Case {
        const char* name;
        FilePosition position;
        // Run after the close and before the host's report, when the data are complete but not yet
        // in place.
        std::function<void()> spoil;
        std::string left;
    };
    const Case cases[] = {
        {"the file became a folder", FilePosition::Overwrite,
         [&] {
             std::filesystem::remove(choices.local_file);
             std::filesystem::create_directory(choices.local_file);
             platform.refuses_replacing = true;
         },
         "Is a directory. The older " + choices.local_file + " is kept"},
        {"the disk fills as the data are added", FilePosition::Append, [] {},
         "File too large. The older " + choices.local_file + " is kept"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(choices.local_file);
        // 2000 bytes are there already and 3000 are to be added, which makes 5000 and passes the
        // limit of 4000 halfway. The partial file alone, with 3000, stays below it.
        write_file(choices.local_file, std::string(2000, 'o'));
        choices.position = row.position;
        start(Direction::Get);
        answer(open_for_get + insert(data) + close_file);
        row.spoil();
        {
            // The inner block ends the limit right after the report, so that the checks and the
            // next GET can write freely.
            const FileSizeLimit full{4000};
            host_reports();
        }
        platform.refuses_replacing = false;
        EXPECT_EQ(status(), "Error writing " + choices.local_file + ": " + row.left +
                                ", and the data received are kept in " + partial);
        // The data were fully received, so they must survive the failure whole, including what had
        // already been written to the local file.
        EXPECT_EQ(file_content(partial), data);
        if (row.position == FilePosition::Append)
            EXPECT_EQ(local(), std::string(2000, 'o')) << "cut back to its former length";

        // The first row leaves a folder under this name, which has to go before a file can be put
        // there.
        std::filesystem::remove_all(choices.local_file);
        choices.position = FilePosition::Overwrite;
        start(Direction::Get);
        answer(open_for_get + insert("again") + close_file);
        host_reports();
        EXPECT_EQ(local(), "again");
        EXPECT_EQ(files(), std::vector<std::string>{"local"}) << "the next GET of the file takes the name back";
    }
}

TEST_F(TransferProtocol, APutReportsItsLocalErrorAndKeepsItShown)
{
    // A folder can be named and even opened for the PUT, and the error comes only with the first
    // read.
    choices.local_file = folder;
    start(Direction::Put);
    // The failed read has a refusal code of its own. The close is still acknowledged, so the host
    // can end in the usual way.
    EXPECT_EQ(answer(open_for_put + next_block + close_file), open_ack + refusal("46", "3E") + close_ack);
    // The host reports success, since it knows nothing of the local error, and that must not cover
    // it.
    host_reports();
    EXPECT_EQ(status(), "error reading block: 1");
}

TEST_F(TransferProtocol, AFileThatCanNoLongerBeCreatedRefusesTheOpen)
{
    start(Direction::Get);
    // This removes only an empty folder, so it also shows that the OK leaves no file behind. The
    // partial file is not made before the host's open.
    std::filesystem::remove(folder);
    EXPECT_EQ(answer(open_for_get), refusal("00", "47"));
    host_reports();
    EXPECT_EQ(status(), choices.local_file + ": Error opening. No file " + choices.local_file + " is made");
}

/// The host may send what it likes once a transfer has ended: each request has one refusal, and neither the outcome
/// nor the file changes. Nor does an Abort, with nothing left to abort.
TEST_F(TransferProtocol, AfterItsEndTheTransferTakesNoFurtherRequest)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"a whole GET", [&] { answer(open_for_get + insert("new") + close_file), host_reports(); }},
        {"a whole PUT",
         [&] {
             choices.direction = Direction::Put;
             answer(open_for_put + next_block + next_block + close_file), host_reports();
         }},
        {"the host's failure", [&] { answer(open_for_get + insert("new") + close_file), host_reports("TRANS13 No$"); }},
        {"an answered abort",
         [&] {
             answer(open_for_get);
             ft_dialog_abort(terminal.session);
             answer(insert("new")), host_reports();
         }},
        {"a write of the screen", [&] { answer(open_for_get), terminal.host_sends(erase_write(restore_keyboard)); }},
    };
    // A malformed request is refused as such, and then the open that follows it is refused too.
    const std::tuple<const char*, const char*, Bytes> requests[] = {{"00", "02", open_for_get},
                                                                    {"00", "02", open_for_put},
                                                                    {"00", "02", open_message},
                                                                    {"41", "02", close_file},
                                                                    {"45", "02", next_block},
                                                                    {"46", "02", get},
                                                                    {"47", "02", insert("TRANS03 done$")},
                                                                    {"47", "02", request(data_body("x"))},
                                                                    {"00", "02", open_message},
                                                                    {"47", "02", insert("TRANS03$")},
                                                                    {"41", "60", request(hex("41"))},
                                                                    {"00", "02", open_for_get}};
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        write_file(choices.local_file, "older");
        choices.direction = Direction::Get;
        unlock();
        ASSERT_EQ(ft_start_transfer(terminal.session, choices), std::nullopt);
        end();
        const std::string shown = status();
        // The endings leave different content, so it is noted here and compared after the late
        // requests.
        const std::string kept = local();

        // With no transfer running the Abort must not stay pending, or the first request below
        // would be answered with it and not refused.
        ft_dialog_abort(terminal.session);
        EXPECT_EQ(status(), shown);
        for (const auto& [type, code, late] : requests)
            EXPECT_EQ(answer(late), refusal(type, code)) << late;
        EXPECT_EQ(status(), shown);
        EXPECT_EQ(local(), kept);
        EXPECT_EQ(files(), std::vector<std::string>{"local"});
    }
}

TEST_F(TransferProtocol, OnceTheHostHasClosedTheDataTheirFileIsLetGo)
{
    for (const Direction direction : {Direction::Put, Direction::Get}) {
        SCOPED_TRACE(direction == Direction::Put ? "PUT" : "GET");
        write_file(choices.local_file, "older");
        start(direction);
        const Bytes& open = direction == Direction::Put ? open_for_put : open_for_get;
        // For the PUT, the first pair fetches "older" and the second the end of the file. Without
        // that end the close would be refused.
        answer(open + (direction == Direction::Put ? next_block + next_block : insert("new")));
        EXPECT_EQ(answer(close_file), close_ack);

        // The first refusal is the error after which an open may normally begin anew. The second
        // shows that this no longer holds once the close has been acknowledged.
        EXPECT_EQ(answer(open), refusal("00", "02"));
        EXPECT_EQ(answer(open), refusal("00", "02")) << "an open after an error begins anew only the data";
        EXPECT_EQ(answer(next_block + insert("more")), refusal("45", "02") + refusal("47", "02"));
        host_reports();
        // Requests refused after the close don't count against a transfer whose data were already
        // complete.
        EXPECT_EQ(status(), "Transfer complete");
        EXPECT_EQ(local(), direction == Direction::Put ? "older" : "new");
    }
}

TEST_F(TransferProtocol, AnAbortThatTheTransferOutlivedIsStillOwedToTheHost)
{
    for (const Direction direction : {Direction::Get, Direction::Put}) {
        SCOPED_TRACE(direction == Direction::Put ? "PUT" : "GET");
        write_file(choices.local_file, "older");
        start(direction);
        const bool puts = direction == Direction::Put;
        // Both kinds are two requests with one reply, so it shows whether the abort is sent once
        // or for each half.
        const Bytes pair = puts ? next_block : insert("more");
        answer((puts ? open_for_put : open_for_get) + pair);
        ft_dialog_abort(terminal.session);
        // Ends the transfer on this side alone. The host has sent nothing since the Abort and so
        // has not been told of it.
        ft_check_reply_time(terminal.session, std::chrono::steady_clock::now() + reply_time);
        const std::string shown = status();
        ASSERT_TRUE(shown.starts_with("Transfer cut short: the host did not answer")) << shown;

        EXPECT_EQ(answer(pair), aborted) << "one reply for the pair";
        // The abort is paid only once. From here on the requests are refused like those after any
        // other end.
        EXPECT_EQ(answer(pair), refusal(puts ? "45" : "47", "02"));
        EXPECT_EQ(answer(close_file), refusal("41", "02"));
        // Even a late report of success is refused, so it can't change the outcome that the
        // operator has been shown.
        EXPECT_EQ(answer(open_message + insert("TRANS03 done$")), refusal("00", "02") + refusal("47", "02"));
        EXPECT_EQ(status(), shown);
        EXPECT_EQ(local(), "older");
    }
}

}  // namespace
}  // namespace ind_file
