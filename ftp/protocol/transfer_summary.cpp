/*
 * Builds the closing lines of an operation from its totals and the reason why it stopped. Summary
 * adds them in a fixed order: the stop, what was left out, the file counts, the rate. IsIncomplete
 * decides which count line appears and, for a sent tree, whether the rate line reports success.
 */
#include "ftp/protocol/transfer_summary.h"

#include "ftp/resources/string_ids.h"

namespace vorp {
namespace {

bool LeftEntries(const TransferTotals& t)
{
    // Failed files are left out here: they make an operation incomplete, but show only in the
    // count line.
    return t.foldersFailed > 0 || t.filesNotTried > 0 || t.foldersNotTried > 0;
}

// A tree's rate tells how it went as a whole, which a sent one says in so many words.
unsigned RateMessage(const TransferTotals& totals, const TransferStop& stop, Operation operation)
{
    switch (operation) {
    case Operation::SendingTree:
        return IsIncomplete(totals, stop) ? IDS_LARGE_SEND_FAILED : IDS_LARGE_SEND_SUCCEEDED;
    case Operation::ReceivingTree:
        return IDS_TOTAL_RECEIVED;
    case Operation::Series:
        break;
    }
    return 0;
}

}  // namespace

bool IsIncomplete(const TransferTotals& totals, const TransferStop& stop)
{
    return stop.message != 0 || totals.failedCount > 0 || LeftEntries(totals);
}

std::vector<SummaryLine> Summary(const TransferTotals& totals, const TransferStop& stop, Operation operation)
{
    const TransferTotals& t = totals;
    std::vector<SummaryLine> lines;
    if (stop.message != 0)
        lines.push_back({stop.message, {stop.at}});
    if (LeftEntries(t))
        lines.push_back({IDS_TOTAL_INCOMPLETE, {t.foldersFailed, t.filesNotTried, t.foldersNotTried}});
    if (IsIncomplete(t, stop))
        lines.push_back({IDS_TOTAL_FILES_FAILED, {t.fileCount, t.failedCount, t.dirCount}});
    else if (t.fileCount > 0 || operation != Operation::Series)
        lines.push_back({IDS_TOTAL_FILES, {t.fileCount, t.dirCount}});
    // A tree that moved nothing can have 0 seconds, by which KilobyteRateInserts would divide. A
    // series has rate 0 and so gets no such line.
    if (const unsigned rate = RateMessage(t, stop, operation); rate != 0 && t.amount.seconds > 0)
        lines.push_back({rate, KilobyteRateInserts(t.amount)});
    return lines;
}

}  // namespace vorp
