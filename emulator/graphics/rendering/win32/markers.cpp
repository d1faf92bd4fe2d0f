#include "emulator/graphics/rendering/win32/markers.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/geometry/curves.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/rendering/line_painting.h"
#include "emulator/graphics/rendering/win32/circles.h"
#include "emulator/graphics/rendering/win32/pens.h"

#include <climits>
#include <optional>
#include <span>

namespace {

/// With the selected pen, or with none when `outline` is false.
void draw_circle(HDC dc, const PixelRect& box, HGDIOBJ brush, bool outline)
{
    const SelectedObject selected{dc, brush};
    const SelectedObject pen{dc, outline ? GetCurrentObject(dc, OBJ_PEN) : GetStockObject(NULL_PEN)};
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
}

/// Keeps what the device draws to the parts given, for as long as it lives.
class ClippedTo {
public:
    ClippedTo(HDC dc, std::span<const PixelRect> parts) : dc_{dc}
    {
        const UniqueRegion region{CreateRectRgn(0, 0, 0, 0)};
        for (const PixelRect& part : parts) {
            const UniqueRegion piece{CreateRectRgn(part.left, part.top, part.right, part.bottom)};
            CombineRgn(region.get(), region.get(), piece.get(), RGN_OR);
        }
        SelectClipRgn(dc_, region.get());
    }
    ~ClippedTo() { SelectClipRgn(dc_, nullptr); }
    ClippedTo(const ClippedTo&) = delete;
    ClippedTo& operator=(const ClippedTo&) = delete;

private:
    HDC dc_;
};

/// Covers the rectangle with the colour whatever the mix, as a brush does.
void fill_cell(const PixelPlane& plane, const PixelRect& rect, std::uint32_t color)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        mix_span(plane, y, rect.left, rect.right, color, Mix::Overpaint);
}

/// The circle that the device's pen would draw around the box, as a path.
PixelPath circle_path(const PixelRect& box)
{
    const int radius = box.width() / 2;
    const std::vector<PixelPath> runs = arc_points({{box.left + radius, box.top + radius}, radius, radius, 0},
                                                   {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2});
    return runs.empty() ? PixelPath{} : runs.front();
}

/// The filled polygon and the circles are filled by the device, with a brush of the object's colour. The device
/// outlines them too with a thin solid pen; any other pen's outline is painted here, which costs what it paints.
void gr_predefined_marker(const lu* session, const MarkerShape& shape, const ObjectHead& head, const LinePen& pen,
                          std::optional<std::span<const PixelRect>> exposed)
{
    paint_strokes(session_pixels(session), shape.strokes, pen);
    if (shape.filled_square)
        fill_cell(session_pixels(session), *shape.filled_square, pen.color);
    if (shape.filled_polygon.empty() && !shape.filled_circle && !shape.circle)
        return;
    const bool device_outline = pen.is_thin_solid();
    const HDC dc = session_dc(session);
    {
        const SelectedObject brush{dc, GetStockObject(DC_BRUSH)};
        SetDCBrushColor(dc, colormap[head.color]);
        if (!shape.filled_polygon.empty()) {
            const SelectedObject outline{dc, device_outline ? GetCurrentObject(dc, OBJ_PEN) : GetStockObject(NULL_PEN)};
            fill_path(dc, shape.filled_polygon);
        }
        // The device takes time over a large circle even where none of it shows.
        const auto shows = [&](const PixelRect& box) { return overlap(box, whole_bitmap(session)); };
        // What later cells fill again need not be drawn. The device itself draws only circles too large to learn.
        if (shape.filled_circle && shows(*shape.filled_circle) &&
            !paint_device_circle(session_pixels(session), *shape.filled_circle, {true, device_outline}, pen.color,
                                 pen.mix, exposed)) {
            std::optional<ClippedTo> clipped;
            if (exposed)
                clipped.emplace(dc, *exposed);
            draw_circle(dc, *shape.filled_circle, GetStockObject(DC_BRUSH), device_outline);
        }
        if (shape.circle && device_outline && shows(*shape.circle) &&
            !paint_device_circle(session_pixels(session), *shape.circle, {false, true}, pen.color, pen.mix, exposed))
            draw_circle(dc, *shape.circle, GetStockObject(NULL_BRUSH), true);
    }
    if (device_outline)
        return;
    // Closed, so that the outline turns at the first corner as at the others.
    PixelPath polygon = shape.filled_polygon;
    if (!polygon.empty())
        polygon.push_back(polygon.front());
    const PixelRect* circle = shape.filled_circle ? &*shape.filled_circle : shape.circle ? &*shape.circle : nullptr;
    const PixelPath outlines[] = {polygon, circle ? circle_path(*circle) : PixelPath{}};
    paint_strokes(session_pixels(session), outlines, pen);
}

PixelRect marker_cell(const MarkerFigure& markers, PixelPoint corner)
{
    return shifted({0, 0, markers.width, markers.height}, corner.x, corner.y);
}

/// Where a marker can paint: its cell, and as far as its pen reaches beyond the shape within it.
PixelRect marker_reach(const MarkerFigure& markers, PixelPoint corner, int pen_width)
{
    const int beyond = pen_width / 2 + 1;
    return {corner.x - beyond, corner.y - beyond, corner.x + markers.width + beyond,
            corner.y + markers.height + beyond};
}

}  // namespace

void add_marker_pieces(std::vector<PaintedPiece>& pieces, const lu* session, const ObjectHead& head,
                       const MarkerFigure& markers)
{
    const int pen_width = line_pen(head, colormap[head.color]).width;
    const PixelRect bitmap = whole_bitmap(session);
    for (const PixelPoint corner : markers.corners) {
        const PixelRect cell = intersection(marker_cell(markers, corner), bitmap);
        pieces.push_back({intersection(marker_reach(markers, corner, pen_width), bitmap),
                          has_clear_background(head) ? PixelRect{} : cell});
    }
}

void draw_markers(const lu* session, const ObjectHead& head, MarkerFigure& markers, HiddenPieces& hidden)
{
    if (markers.symbol > MarkerSymbol::Circle && markers.symbol < MarkerSymbol::Blank) {
        diagnostic("%s: %s: invalid marker symbol: 0x%x, default used\n", program_name, "gr_predefined_marker",
                   byte_of(markers.symbol));
        markers.symbol = MarkerSymbol::Default;
    }
    const LinePen pen = line_pen(head, colormap[head.color]);
    const std::uint32_t background = plane_pixel(session->dcb.bg);
    for (const PixelPoint corner : markers.corners) {
        if (hidden.take())
            continue;
        const std::span<const PixelRect> exposed = hidden.exposed();
        for (const PixelRect& part : exposed)
            fill_cell(session_pixels(session), part, background);
        gr_predefined_marker(session, marker_shape(markers.symbol, corner, markers.width, markers.height), head, pen,
                             has_clear_background(head) ? std::nullopt : std::optional{exposed});
    }
}
