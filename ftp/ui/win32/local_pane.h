// The local pane, which shows the process's current directory. Either thread may call these.
#pragma once

#include <optional>
#include <string>

namespace vorp {

void DoLocalDirList();

std::wstring CurrentLocalDirectory();

/// Lists the new directory, or logs why it cannot be entered.
bool ChangeLocalDirectory(const std::wstring& name);

/// The letter of a drive's entry in the directory list.
std::optional<wchar_t> DriveOfEntry(const std::wstring& entry);

/// Passes on whether a system call succeeded. If not, logs the message with the names, and then the system's reason.
bool CheckLocalCall(bool succeeded, unsigned message, const std::wstring& name, const std::wstring& other_name = {});

}  // namespace vorp
