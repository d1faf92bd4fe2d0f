// The memory bitmap into which a session's text and graphics are drawn. Nothing draws on the window itself: drawing
// code invalidates what it has touched, and the window copies that from here when it paints.
#pragma once

#include "common/handles.h"
#include "emulator/engine/display/colors.h"
#include "emulator/engine/display/pixel_plane.h"
#include "emulator/engine/session/session.h"

struct DisplaySurface {
    PixelRect awaiting_paint;  ///< Known to be invalid, so that the window system need not be told again.
    std::array<UniqueFont, FontCount> fonts;
    UniqueBitmap bitmap;
    std::uint32_t* pixels = nullptr;  ///< The bitmap's memory, which it owns.
    UniqueMemoryDC hdc;               ///< Last, so that it goes first and leaves nothing selected.
};

/// False until `init_display` has made the bitmap, and again once the session is closed.
inline bool can_draw(const lu* session)
{
    return session->hwnd && session->dcb.surface && session->dcb.surface->bitmap;
}

inline HDC session_dc(const lu* session)
{
    return session->dcb.surface->hdc.get();
}

/// The bitmap's memory, once what the system has been asked to draw there is done.
PixelPlane session_pixels(const lu* session);

/// Has the window show a rectangle of the bitmap again.
void invalidate_bitmap_area(const lu* session, const PixelRect& area);
void invalidate_window(const lu* session);

/// Answers the window's WM_PAINT.
void paint_window(const lu* session);

/// Sets up the model, colours, fonts, window size and bitmap of a new session. -1 on failure.
int init_display(lu* session);
