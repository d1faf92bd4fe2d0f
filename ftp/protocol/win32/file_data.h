// Moves the bytes between a local file and the open data connection, unchanged in every type, and logs the outcome.
#pragma once

#include "ftp/protocol/transfer_report.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace vorp {

/// The transfer of a directory tree resets these, and reports them at its end. They count files, and not the listings
/// that show where the tree has got to.
struct TransferTotals {
    TransferAmount amount;
    int fileCount = 0;  ///< Files that arrived whole.
    int dirCount = 0;   ///< Directories created.
};

inline TransferTotals totals;

/// The bytes moved so far, or 0 between transfers. The window looks at these when it has time, because waiting for it
/// to show each count would slow a transfer down severalfold.
inline std::atomic<std::int64_t> bytesSent;
inline std::atomic<std::int64_t> bytesReceived;

/// Where the running operation finds and puts its local files. The current directory would not do: it moves when the
/// user browses the local pane meanwhile.
inline std::wstring transferDirectory;

/// Logs a failure.
bool OpenSendFile(const std::wstring& name);

struct DataMoved {
    bool whole = false;  ///< The whole file moved.
    TransferAmount amount;
};

DataMoved SendFileData();
DataMoved RecvFileData(const std::wstring& name, const std::wstring& fallback_name);

struct OpenFiles {
    bool receiveFileOpen = false;
    bool sendFileOpen = false;
};

/// Forgets the files that the operation before has received. Each operation begins with this.
void ForgetFilesWritten();

/// Whether the running operation has itself made the file of this name in `transferDirectory`.
bool WrittenByThisOperation(const std::wstring& name);

/// Closes the local files that a transfer has left open, and tells which those were.
OpenFiles CloseTransferFiles();

/// The content of a local file. Reading stops as soon as there are more than `longest` bytes.
std::optional<std::string> ReadLocalFile(const std::wstring& name, std::size_t longest);

}  // namespace vorp
