/*
 * Turns the totals of a finished operation, and the reason it stopped if there was one, into the
 * lines that sum it up. Summary picks and orders the lines by the kind of operation, while
 * IsIncomplete judges from the totals and the stop alone. Lines are compared as message number and
 * formatted inserts.
 */
#include "ftp/protocol/transfer_summary.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/message_format.h"

#include <gtest/gtest.h>

namespace vorp {
namespace {

// Each line as its message number and its inserts, formatted alike whatever their kinds.
std::vector<std::pair<unsigned, std::wstring>> Shown(const std::vector<SummaryLine>& lines)
{
    std::vector<std::pair<unsigned, std::wstring>> shown;
    // Missing inserts leave their separating blanks, so a line with two inserts ends in one blank
    // and a line with one ends in two.
    for (const SummaryLine& line : lines)
        shown.emplace_back(line.message, FormatText(L"%1!s! %2!s! %3!s!", line.inserts));
    return shown;
}

TEST(TransferSummary, TellsWhatEachOperationMovedFailedAndLeft)
{
    using enum Operation;
    const TransferTotals nothing{};
    // The first pair is bytes and time: 2048 / 1024 / 2 gives the rate of 1 in the expected lines.
    // The next three counts feed the line about files, the last three the line about what is
    // incomplete.
    const TransferTotals moved{{2048, 2}, 2, 0, 1, 0, 0, 0};
    const TransferTotals one_failed{{2048, 2}, 2, 1, 1, 0, 0, 0};
    const TransferTotals folder_failed{{}, 0, 0, 0, 1, 0, 0};
    const TransferTotals left{{1024, 1}, 1, 0, 0, 0, 3, 2};
    const TransferStop aborted{IDS_STOPPED_ABORT, L"b"};
    // The order is fixed: the stop, what is incomplete, the files, then the bytes. A series has no
    // line of bytes, and a sent tree has none when no bytes moved. A received tree uses the same
    // bytes message whether or not something failed.
    const struct {
        TransferTotals totals;
        TransferStop stop;
        Operation operation;
        bool incomplete;
        std::vector<std::pair<unsigned, std::wstring>> lines;
    } cases[]{
        // A series says nothing more when nothing moved; a tree always gives its totals.
        {nothing, {}, Series, false, {}},
        {nothing, {}, ReceivingTree, false, {{IDS_TOTAL_FILES, L"0 0 "}}},
        {nothing, {}, SendingTree, false, {{IDS_TOTAL_FILES, L"0 0 "}}},
        {moved, {}, Series, false, {{IDS_TOTAL_FILES, L"2 1 "}}},
        {moved, {}, ReceivingTree, false, {{IDS_TOTAL_FILES, L"2 1 "}, {IDS_TOTAL_RECEIVED, L"2048 2 1"}}},
        {moved, {}, SendingTree, false, {{IDS_TOTAL_FILES, L"2 1 "}, {IDS_LARGE_SEND_SUCCEEDED, L"2048 2 1"}}},
        // Anything failed or left makes the verdict of a sent tree a failure.
        {one_failed, {}, SendingTree, true, {{IDS_TOTAL_FILES_FAILED, L"2 1 1"}, {IDS_LARGE_SEND_FAILED, L"2048 2 1"}}},
        {folder_failed, {}, SendingTree, true, {{IDS_TOTAL_INCOMPLETE, L"1 0 0"}, {IDS_TOTAL_FILES_FAILED, L"0 0 0"}}},
        {left,
         aborted,
         ReceivingTree,
         true,
         {{IDS_STOPPED_ABORT, L"b  "},
          {IDS_TOTAL_INCOMPLETE, L"0 3 2"},
          {IDS_TOTAL_FILES_FAILED, L"1 0 0"},
          {IDS_TOTAL_RECEIVED, L"1024 1 1"}}},
        {nothing, aborted, SendingTree, true, {{IDS_STOPPED_ABORT, L"b  "}, {IDS_TOTAL_FILES_FAILED, L"0 0 0"}}},
        {nothing,
         {IDS_STOPPED_FAILED, L"a"},
         Series,
         true,
         {{IDS_STOPPED_FAILED, L"a  "}, {IDS_TOTAL_FILES_FAILED, L"0 0 0"}}},
    };
    for (const auto& [totals, stop, operation, incomplete, lines] : cases) {
        // The rows have no names, so a failure is traced by operation and stop message.
        SCOPED_TRACE(testing::Message() << static_cast<int>(operation) << " stop " << stop.message);
        EXPECT_EQ(Shown(Summary(totals, stop, operation)), lines);
        EXPECT_EQ(IsIncomplete(totals, stop), incomplete);
    }
}

}  // namespace
}  // namespace vorp
