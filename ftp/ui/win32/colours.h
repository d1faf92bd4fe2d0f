// The colours and fonts of the main window and the dialogs, as given to controls that ask for them.
#pragma once

#include <windows.h>

namespace vorp {

constexpr COLORREF face_colour = RGB(192, 192, 192);
constexpr COLORREF shadow_colour = RGB(128, 128, 128);
constexpr COLORREF highlight_colour = RGB(224, 224, 224);

/// Chooses the font of the main window's buttons and statics: Japanese and Korean need one of their own.
void InitDialogFont();

/// Answers to WM_CTLCOLOR messages, whose first parameter they take. Each sets the text's background, and gives the
/// brush to match.
LRESULT GreyBackground(WPARAM dc);
LRESULT WhiteBackground(WPARAM dc);

/// The same for the main window's buttons and statics, which are given their font too.
LRESULT LabelColours(WPARAM dc);

}  // namespace vorp
