// What a series of files or a directory tree moved, failed and left untried, and the lines that tell the user so at
// its end. Whatever ends it, the user learns which files did not come, which they would otherwise take to be copied.
#pragma once

#include "ftp/protocol/transfer_report.h"

#include <string>
#include <vector>

namespace vorp {

/// Each series of files and each tree resets these, and reports them at its end. Every entry of a listing ends in
/// exactly one count: as a file when it was listed as one, and as a directory otherwise. Listings that show where a
/// tree has got to are no files.
struct TransferTotals {
    TransferAmount amount;  ///< Of the files that arrived whole.
    int fileCount = 0;      ///< Files that arrived whole.
    int failedCount = 0;    ///< Files that did not.
    int dirCount = 0;       ///< Directories created.
    int foldersFailed = 0;  ///< Directories that could not be made, entered or listed, and so moved nothing.
    int filesNotTried = 0;  ///< Files that were listed, but not tried once the operation had stopped.
    int foldersNotTried = 0;
};

/// Why an operation stopped, and at which file or directory; no message while it went on to its end.
struct TransferStop {
    unsigned message = 0;
    std::wstring at;
};

enum class Operation { Series, SendingTree, ReceivingTree };

struct SummaryLine {
    unsigned message;
    Inserts inserts;
};

/// Whether anything was left undone: the operation stopped, or a file or a directory failed or was not tried.
bool IsIncomplete(const TransferTotals& totals, const TransferStop& stop);

/// The lines that end an operation. A tree always has its totals, even one that moved nothing; a series only once
/// something has moved or failed.
std::vector<SummaryLine> Summary(const TransferTotals& totals, const TransferStop& stop, Operation operation);

}  // namespace vorp
