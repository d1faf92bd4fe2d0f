// The workers that send and receive single files. The first file that fails ends a series.
#pragma once

#include "ftp/protocol/local_names.h"
#include "ftp/ui/win32/lists.h"

#include <optional>

namespace vorp {

void SendFilesThread();
void RecvFilesThread();

/// Sends files that were dropped on the window, under their names in lower case.
void DropSendThread(const Names& paths);

/// Sends files of `transferDirectory`. False when one failed.
bool SendSelectedFiles(const Names& names);

enum class FileOutcome { Moved, Skipped, Failed };

/// Receives the file at an index of a series into `transferDirectory`.
FileOutcome ReceiveFile(const Names& names, std::size_t index);

/// The local names for a remote one, as the options ask. Logs it when there is none.
std::optional<LocalNames> ChooseLocalNames(const std::wstring& remote_name);

}  // namespace vorp
