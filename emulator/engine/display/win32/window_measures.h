// How large a window is, and where it lies.
#pragma once

#include "common/handles.h"
#include "emulator/engine/display/pixel_rect.h"

inline PixelSize size_of(const RECT& rect)
{
    return {rect.right - rect.left, rect.bottom - rect.top};
}

/// On the screen.
inline RECT frame_rect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

inline PixelSize client_size(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return size_of(rect);
}

/// Changes nothing but the size of the frame.
inline void resize_window(HWND window, PixelSize frame)
{
    SetWindowPos(window, nullptr, 0, 0, frame.width, frame.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
