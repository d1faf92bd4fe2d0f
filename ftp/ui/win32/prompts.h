// Small questions to the user, from either thread. Titles and questions are numbers of the string table. For a stopped
// worker every question counts as cancelled.
#pragma once

#include "ftp/ui/message_format.h"
#include "ftp/ui/win32/lists.h"
#include "ftp/win32/program.h"

namespace vorp {

/// The text typed; nothing when the user cancels.
std::optional<std::wstring> InputBox(const std::wstring& proposal, unsigned title, unsigned question,
                                     const Inserts& inserts, HWND owner = program.mainWindow);
std::optional<std::wstring> PasswordBox(unsigned question);

/// An InputBox that starts empty, and stays so when the user cancels.
std::wstring AskFor(unsigned title, unsigned question, const Inserts& inserts = {});

/// The selected entries of a list, or else the one name that the user types; none when the user cancels.
Names SelectedOrAsked(int list, unsigned title, unsigned question);

bool ConfirmDelete(const std::wstring& name);

void ShowError(unsigned message, const Inserts& inserts = {});

}  // namespace vorp
