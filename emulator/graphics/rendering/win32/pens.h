// Turns a display object's mix, colour, line type and line width into the state of a device context.
#pragma once

#include "common/handles.h"
#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/figures.h"

/// Sets the mix and the text colour, and gives the pen. The caller selects it, and sets the mix back afterwards.
UniquePen gr_select_pen(HDC dc, const ObjectHead& head);

/// Whether the background of markers and images lets what is there show.
constexpr bool has_clear_background(const ObjectHead& head)
{
    return head.background_mix == Mix::Underpaint || head.background_mix == Mix::LeaveAlone;
}

/// Line types from 1 to 6 are dashed. All others are solid.
constexpr bool is_dashed(std::uint8_t line_type)
{
    return line_type >= 1 && line_type <= 6;
}

/// The device draws a line of a geometric pen as an outline that it fills, even when it is one pixel wide, which takes
/// hundreds of times as long as a plain line. So a thin solid line is drawn with a cosmetic pen.
constexpr bool has_cosmetic_pen(const ObjectHead& head)
{
    return head.line_width <= 1 && !is_dashed(head.line_type);
}

/// Draws with the selected pen, which `gr_select_pen` has made for the object, and covers the same pixels whichever
/// kind of pen that is.
void stroke_path(HDC dc, const PixelPath& path, const ObjectHead& head);

/// Draws with the selected pen and brush, and closes the path.
void fill_path(HDC dc, const PixelPath& path);
