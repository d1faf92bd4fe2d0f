/*
 * Keeps the name an operation is at and its first reason to stop, and joins them with the shared
 * totals into log lines at the end. BeginSummary has to come first, or the counts and the stop of
 * the previous operation would show up again.
 */
#include "ftp/workers/win32/summary.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/ui/win32/log.h"

#include <utility>
#include <vector>

namespace vorp {
namespace {

struct Ending {
    TransferStop stop;
    std::wstring current;
    std::vector<SummaryLine> left;  // Lines that a stopped worker could not log.
};

// Has no lock: the worker fills it, and the window thread takes up `left` after StopWorker or
// CollectWorker.
Ending ending;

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

void RecordStop(unsigned message)
{
    // A message of 0 doubles as the mark that no stop is recorded yet.
    if (ending.stop.message == 0 && message != 0)
        ending.stop = {message, ending.current};
}

void NoteNotTried(std::size_t files, std::size_t directories)
{
    totals.filesNotTried += static_cast<int>(files);
    totals.foldersNotTried += static_cast<int>(directories);
}

void LogSummary(Operation operation)
{
    std::vector<SummaryLine> lines = Summary(totals, ending.stop, operation);
    if (WorkerStopped()) {
        ending.left = std::move(lines);
        return;
    }
    for (const SummaryLine& line : lines)
        LogMessage(line.message, line.inserts);
}

void LogLeftSummary()
{
    // The exchange empties `left`, so a second call logs nothing twice.
    for (const SummaryLine& line : std::exchange(ending.left, {}))
        LogMessage(line.message, line.inserts);
}

}  // namespace vorp
