// The child window along the bottom of a session's window that shows the status line. Like the screen, the line is
// drawn into a memory bitmap and only copied on paint.
#pragma once

#include "common/handles.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/status/symbols.h"

struct StatusSymbolBitmap {
    int cells = 0;
    UniqueBitmap bitmap;
    UniqueMemoryDC source;  ///< Has the bitmap selected. None leaves the symbol's cells blank.
};

struct StatusSurface {
    HWND hwnd = nullptr;          ///< Goes with the session's window.
    bool awaiting_paint = false;  ///< Known to be invalid, so that the window system need not be told again.
    std::array<StatusSymbolBitmap, status_symbols.size()> symbols;
    UniqueBitmap bitmap;
    UniqueMemoryDC hdc;  ///< Last, so that it goes first and leaves nothing selected.
};

inline bool has_status_window(const lu* session)
{
    return session->hwnd && session->slcb.surface;
}

/// Makes the window and loads its symbols. A faulty symbol file is reported, but is no failure: the texts still show.
bool create_status_field(lu* session);

/// Puts the window below the text, or over the bottom of it in a session window too low for both.
void place_status_window(const lu* session);

void invalidate_status_window(const lu* session);
