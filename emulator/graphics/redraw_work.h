// Weighs what a figure, or a whole picture, costs each redraw: the painters run on a plane that only counts, within the
// area where figures can paint, so a figure weighs what its painter does for it. The picture's budget is set in the
// same units, so that no picture it accepts is slow to draw, whatever its figures look like.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/engine/types.h"
#include "emulator/graphics/display_list.h"
#include "emulator/graphics/rendering/paint_meter.h"

#include <cstdint>
#include <limits>

constexpr std::uint64_t no_limit = std::numeric_limits<std::uint64_t>::max();

/// What the figure weighs drawn alone within `area`. The count may stop soon after it passes `limit`.
std::uint64_t redraw_work(const lu* session, const ObjectHead& head, const Figure& figure, const PixelRect& area,
                          std::uint64_t limit = no_limit);

/// What a redraw of the whole picture weighs, where later images and markers hide what they cover. The count may stop
/// soon after it passes `limit`.
std::uint64_t picture_work(const lu* session, DisplayList& list, std::uint64_t limit = no_limit);

/// The steps that a redraw of the whole picture takes, of which `picture_work` is the time.
PaintCounts picture_counts(const lu* session, DisplayList& list, std::uint64_t limit = no_limit);

/// Where figures can paint: the graphics area, and the rest of the session's bitmap.
PixelRect paintable_area(const lu* session);
