// Where everything lies in the main window, which is laid out like a dialog: its controls, and the frames around them.
#pragma once

#include <windows.h>

namespace vorp {

struct Box {
    int x;
    int y;
    int width;
    int height;
};

/// From dialog units of the system font.
Box ToPixels(Box box);

/// The main window's place and size in pixels, for a window of this style.
Box MainWindowBox(DWORD style);

/// The four statics that share the number IDC_STATUS, and so are known only by their handles.
struct StatusControls {
    HWND upperLine;
    HWND lowerLine;
    HWND sendCounter;
    HWND receiveCounter;
};

inline StatusControls statusControls;

void CreateMainControls();
void PaintMainWindow();

}  // namespace vorp
