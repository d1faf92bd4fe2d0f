// Reads and changes the main window's controls, other than its lists. Either thread may call these, except where noted.
#pragma once

#include "ftp/settings/win32/transfer_type.h"

#include <windows.h>

#include <string>

namespace vorp {

void EnableControl(int id, bool enabled);
void SetControlText(int id, const std::wstring& text);
void SetMainTitle(const std::wstring& title);

/// Empty when no mask is set.
std::wstring GetLocalMask();
std::wstring GetRemoteMask();

/// Notes that the pane now shows what its mask asks for.
void MarkMaskApplied(int id);

/// The transfer of a directory tree uses the panes itself, and keeps the user out of them meanwhile.
void HidePanes();
void ShowPanes();

/// Plays a MessageBeep sound if the Bell option is on.
void RingBell(UINT sound);

/// These two are for the window thread only.
void SetStatusLines(const std::wstring& upper, const std::wstring& lower);
void ShowCounters();

/// For WM_SETCURSOR: sets the busy cursor while a command is in progress, and tells whether it did.
bool ShowBusyCursor();

/// Checks the radio button of the current transfer type, in the main window or the options dialog.
void ShowTransferType(HWND window);

/// The transfer type of one of those radio buttons.
TransferType TransferTypeOf(int id);

}  // namespace vorp
