// Moves the bytes between a local file and the open data connection, unchanged in every type, and logs the outcome.
#pragma once

#include "ftp/protocol/transfer_summary.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace vorp {

/// Those of the running series or tree.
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

/// A listing is only read when it has all come, so it is written in place, and its outcome logged as its data end.
enum class Content { File, Listing };

/// Each gives whether the data ended in order. A send closes the data connection itself, as its time and rate take in
/// the wait for the last data to go. How the transfer went is only known with the server's reply, which
/// FinishTransfer takes; until then the data are held as moved.
bool SendFileData();

/// A file is received under a temporary name beside the one it is to have, so that an older file of that name stays
/// whole until the new one has come. The fallback name is used when a file of the local name cannot be made. A file
/// that comes with fewer bytes than its listed size fails.
bool RecvFileData(const std::wstring& name, const std::wstring& fallback_name, Content content,
                  std::optional<std::int64_t> listed_size);

/// Ends the transfer whose data have moved: `confirmed` is whether the server has said that it succeeded. A received
/// file takes its name, or goes, and the log tells the outcome. A whole file adds to the totals. Tells whether it
/// succeeded.
bool FinishTransfer(bool confirmed);

/// Notes the error of a local call that failed, and tells whether it says that the local disk takes no more data: full,
/// or over a quota. That would fail every file after it, where a file or a folder that cannot be made or written for
/// any other reason (access denied, a name that the system refuses) says nothing of the next.
bool NoteLocalFailure(DWORD error);

/// Whether the running operation has found the local disk full.
bool LocalDiskFull();

struct OpenFiles {
    bool receiveFileOpen = false;
    bool sendFileOpen = false;
};

/// Forgets the files that the operation before has received, and whether it found the disk full. Each operation
/// begins with this.
void ForgetFilesWritten();

/// Whether the running operation has itself made the file of this name in `transferDirectory`.
bool WrittenByThisOperation(const std::wstring& name);

/// Closes the local files that a transfer has left open, and tells which those were. A transfer that has not finished
/// fails: a file that was being received goes, and leaves an older one of its name as it was.
OpenFiles CloseTransferFiles();

/// The content of a local file. Reading stops as soon as there are more than `longest` bytes.
std::optional<std::string> ReadLocalFile(const std::wstring& name, std::size_t longest);

}  // namespace vorp
