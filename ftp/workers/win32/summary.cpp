#include "ftp/workers/win32/summary.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/log.h"

#include <utility>
#include <vector>

namespace vorp {
namespace {

struct Line {
    unsigned message;
    Inserts inserts;
};

struct Ending {
    unsigned stopMessage = 0;  // Why it stopped; 0 while it goes on.
    std::wstring at;
    std::wstring current;
    std::vector<Line> left;  // Lines that a stopped worker could not log.
};

Ending ending;

// The message that tells why the operation cannot go on; 0 when it can.
unsigned StopNow(bool any_failure_stops)
{
    if (WorkerStopped())
        return WorkerTimedOut() ? IDS_STOPPED_TIMEOUT : IDS_STOPPED_ABORT;
    if (connection.controlSocket == INVALID_SOCKET)
        return IDS_STOPPED_CONNECTION;
    if (LocalDiskFull())
        return IDS_STOPPED_DISK;
    return any_failure_stops ? IDS_STOPPED_FAILED : 0;
}

bool Record(unsigned message)
{
    if (ending.stopMessage == 0 && message != 0) {
        ending.stopMessage = message;
        ending.at = ending.current;
    }
    return ending.stopMessage != 0;
}

std::vector<Line> SummaryLines(unsigned rate_message)
{
    std::vector<Line> lines;
    if (ending.stopMessage != 0)
        lines.push_back({ending.stopMessage, {ending.at}});
    const TransferTotals& t = totals;
    const bool incomplete = t.foldersFailed > 0 || t.filesNotTried > 0 || t.foldersNotTried > 0;
    if (incomplete)
        lines.push_back({IDS_TOTAL_INCOMPLETE, {t.foldersFailed, t.filesNotTried, t.foldersNotTried}});
    if (ending.stopMessage != 0 || t.failedCount > 0 || incomplete)
        lines.push_back({IDS_TOTAL_FILES_FAILED, {t.fileCount, t.failedCount, t.dirCount}});
    else if (t.fileCount > 0)
        lines.push_back({IDS_TOTAL_FILES, {t.fileCount, t.dirCount}});
    if (rate_message != 0 && t.amount.seconds > 0)
        lines.push_back({rate_message, KilobyteRateInserts(t.amount)});
    return lines;
}

}  // namespace

void BeginSummary()
{
    totals = {};
    ending = {};
}

void NoteCurrent(const std::wstring& name)
{
    ending.current = name;
}

bool StopsAfterFailure(bool any_failure_stops)
{
    return Record(StopNow(any_failure_stops));
}

bool Stopped()
{
    return Record(StopNow(false));
}

void NoteNotTried(std::size_t files, std::size_t directories)
{
    totals.filesNotTried += static_cast<int>(files);
    totals.foldersNotTried += static_cast<int>(directories);
}

void LogSummary(unsigned rate_message)
{
    std::vector<Line> lines = SummaryLines(rate_message);
    if (WorkerStopped()) {
        ending.left = std::move(lines);
        return;
    }
    for (const Line& line : lines)
        LogMessage(line.message, line.inserts);
}

void LogLeftSummary()
{
    for (const Line& line : std::exchange(ending.left, {}))
        LogMessage(line.message, line.inserts);
}

}  // namespace vorp
