// Paints each kind of figure but text into a plane of the session bitmap's memory: lines and curves with their pens,
// areas with their patterns, markers with their symbols, and images, each with the figure's mix. What the device must
// still do, text, is left to the caller.
#pragma once

#include "emulator/engine/display/pixel_plane.h"
#include "emulator/graphics/display_list.h"
#include "emulator/graphics/rendering/marker_painting.h"
#include "emulator/graphics/rendering/raster.h"

#include <functional>
#include <optional>

void paint_polyline(const PixelPlane& plane, const ObjectHead& head, const PixelPath& path);
void paint_fillet(const PixelPlane& plane, const ObjectHead& head, const FilletFigure& fillet);
void paint_arc(const PixelPlane& plane, const ObjectHead& head, const ArcFigure& arc);

/// A pattern's gaps take the background colour, as a pattern brush's do. Reports the area's curve items, which give it
/// no outline, and a missing pattern, which leaves it unpainted.
void paint_area(const PixelPlane& plane, const ObjectHead& head, const AreaFigure& area,
                const std::optional<FillPattern>& pattern, std::uint32_t background);

/// What a redraw works out before it paints: the images and markers in the order of drawing, of which those that a
/// later one covers are left out, and the symbol of each marker figure, which that needs and the painter then uses.
struct RedrawPlan {
    HiddenPieces hidden;
    std::vector<MarkerPixels> shapes;
    std::size_t next_shape = 0;
};

RedrawPlan plan_redraw(const PixelPlane& plane, DisplayList& list);

/// For each object of the list, by segment and place, whether later images and markers replace all that it can paint
/// on the plane. Such a figure can't be seen again however the picture grows: nothing is drawn between it and its
/// covers that they don't paint over, and only an erase takes them away.
std::vector<std::vector<bool>> covered_figures(const PixelPlane& plane, DisplayList& list);

/// That of one figure drawn alone.
RedrawPlan plan_redraw(const PixelPlane& plane, const ObjectHead& head, const Figure& figure);

/// Each takes its pieces from the plan, in the order of drawing.
void paint_image(const PixelPlane& plane, const ObjectHead& head, const ImageFigure& image, RedrawPlan& plan);

/// A symbol that does not exist is drawn as the default. An opaque marker's cell takes the background colour where no
/// later cell fills it again.
void paint_markers(const PixelPlane& plane, const ObjectHead& head, const MarkerFigure& markers, RedrawPlan& plan,
                   std::uint32_t background);

/// What the painters of a picture need from where it is shown.
struct PictureSetting {
    std::uint32_t background = 0;          ///< Behind an opaque marker's symbol.
    std::uint32_t pattern_background = 0;  ///< In the gaps of an area's pattern.
    std::function<std::optional<FillPattern>(const AreaFigure&)> pattern_of;
    std::function<void(const ObjectHead&, const StringFigure&)> draw_string;  ///< The one figure that the device draws.
};

/// Paints one figure by its painter, taking its pieces from the plan; a string by the setting's own.
void paint_figure(const PixelPlane& plane, const ObjectHead& head, const Figure& figure, const PictureSetting& setting,
                  RedrawPlan& plan);

/// Replays the display list in the order of drawing: each figure by its painter, strings by the setting's own. A
/// marker symbol that does not exist is reported on the first redraw that meets it, and replaced by the default.
/// `before_each`, when given, sees each object first.
void replay_picture(const PixelPlane& plane, DisplayList& list, const PictureSetting& setting,
                    const std::function<void(const DisplayObject&)>& before_each = {});
