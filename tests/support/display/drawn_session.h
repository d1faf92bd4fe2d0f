// A session with its real window and bitmaps, but without a connection, and the means to look at its pixels.
#pragma once

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/status_window.h"
#include "emulator/engine/display/win32/surface.h"
#include "tests/support/engine/bytes.h"

#include <set>
#include <string>
#include <vector>

namespace rgb {
constexpr Color black = RGB(0, 0, 0);
constexpr Color blue = RGB(0, 0, 255);
constexpr Color red = RGB(255, 0, 0);
constexpr Color pink = RGB(255, 0, 255);
constexpr Color green = RGB(0, 255, 0);
constexpr Color turquoise = RGB(0, 255, 255);
constexpr Color yellow = RGB(255, 255, 0);
constexpr Color white = RGB(255, 255, 255);
}  // namespace rgb

using Colors = std::set<Color>;

/// Row by row from the top.
std::vector<Color> pixels_in(HDC dc, const PixelRect& rect);
Colors colors_in(HDC dc, const PixelRect& rect);

/// A text for each row, in which a pixel is the digit of its colour number in the session's map, '.' for black and
/// '?' for a colour that the map lacks.
using Picture = std::vector<std::string>;
Picture picture_of(HDC dc, const PixelRect& rect);

/// How many this process holds.
int gdi_objects();

/// The usual colours, and fonts without smoothed edges, so that text has only its own colour.
profile drawing_profile(const char* model = "3279-2", const char* face = "Liberation Mono");

class DrawnSession {
public:
    explicit DrawnSession(const profile& settings = drawing_profile());
    ~DrawnSession();
    DrawnSession(const DrawnSession&) = delete;
    DrawnSession& operator=(const DrawnSession&) = delete;

    /// What opening the session has written to the standard error stream.
    std::string diagnostics;
    lu* const session;

    void host_sends(const Bytes& record);

    HDC dc() const { return session_dc(session); }
    HDC status_dc() const { return session->slcb.surface->hdc.get(); }

    Colors cell_colors(int position, int count = 1) const;
    std::vector<Color> screen_pixels() const;
    std::vector<Color> status_pixels() const;

    /// Of some status columns, below the separator line.
    Colors status_colors(int column, int count = 1) const;
};
