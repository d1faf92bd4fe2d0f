// What all of Vorp's dialogs share.
#pragma once

#include <windows.h>

#include <string>

namespace vorp {

/// Runs a modal dialog on the calling thread, and tells whether it was accepted. Stopping a worker cancels its dialogs.
bool RunDialog(const wchar_t* name, HWND owner, DLGPROC procedure, LPARAM parameter = 0);

/// What every dialog procedure does alike: grey backgrounds, and closing counts as Cancel.
INT_PTR HandleCommonDialogMessage(HWND dialog, UINT message, WPARAM wparam);

/// For a dialog procedure to return, when its message wants a result of its own.
INT_PTR AnswerWith(HWND dialog, LRESULT result);

/// Places a dialog over the main window.
void CenterDialog(HWND dialog);

std::wstring ItemText(HWND dialog, int id, std::size_t longest);
void SetItemText(HWND dialog, int id, const std::wstring& text);

}  // namespace vorp
