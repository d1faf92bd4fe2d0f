// The workers that send and receive single files. The first file that fails ends a series; a tree goes on past it.
#pragma once

#include "ftp/protocol/local_names.h"
#include "ftp/ui/win32/lists.h"

#include <optional>

namespace vorp {

void SendFilesThread();
void RecvFilesThread();

/// Sends files that were dropped on the window, under their names in lower case.
void DropSendThread(const Names& paths);

/// Sends files of `transferDirectory` for a tree, which goes on past a file that fails while it can, and counts them.
void SendSelectedFiles(const Names& names);

enum class FileOutcome { Moved, Skipped, Failed };

/// Receives the file at an index of a series into `transferDirectory`.
FileOutcome ReceiveFile(const Names& names, std::size_t index);

/// The local names for a remote one, as the options ask. Logs it when there is none.
std::optional<LocalNames> ChooseLocalNames(const std::wstring& remote_name);

}  // namespace vorp
