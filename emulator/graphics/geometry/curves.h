// Turns arcs and fillets into paths of straight lines. A few bytes from the host can describe a curve that runs through
// thousands of screens, so only the stretches that may reach into a given box are computed; a path breaks into runs
// where a stretch is left out.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/figures.h"

#include <cstdint>

/// How closely a curve is followed: in steps of about a pixel, which a thin line needs so that it has the device's
/// pixels; or in straight stretches that stray from it by half a pixel at most, which is all that a wide line needs,
/// and far fewer.
enum class CurveDetail { PixelSteps, Flat };

/// The quadratic Bezier curve from `start` to `end`; one far longer than a screen is followed only to half a pixel
/// whatever the detail asked for. None when it is shorter than two. Each stretch of it that is tested for whether it
/// may reach the box is counted in `tested`, if given.
std::vector<PixelPath> bezier_points(PixelPoint start, PixelPoint control, PixelPoint end, const PixelRect& reach,
                                     CurveDetail detail = CurveDetail::PixelSteps, std::uint64_t* tested = nullptr);

/// One curve for each inner point of the fillet, each in one run or more. They meet halfway between those points.
std::vector<std::vector<PixelPath>> fillet_curves(const FilletFigure& fillet, const PixelRect& reach,
                                                  CurveDetail detail = CurveDetail::PixelSteps,
                                                  std::uint64_t* tested = nullptr);

/// The runs of all the fillet's curves, one after the other.
std::vector<PixelPath> fillet_pieces(const FilletFigure& fillet, const PixelRect& reach);

/// Whether an ellipse has no width, or goes round the whole box: `arc_points` then finds none of it at once.
bool arc_passes_over(const ArcFigure& arc, const PixelRect& reach);

/// The closed ellipse, true to half a pixel. None when it has no width. Its stretches tested as a curve's are.
std::vector<PixelPath> arc_points(const ArcFigure& arc, const PixelRect& reach, std::uint64_t* tested = nullptr);
