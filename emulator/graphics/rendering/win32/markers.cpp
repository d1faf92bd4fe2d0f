#include "emulator/graphics/rendering/win32/markers.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/rendering/marker_painting.h"

namespace {

/// Covers the rectangle with the colour whatever the mix, as a brush does.
void fill_cell(const PixelPlane& plane, const PixelRect& rect, std::uint32_t color)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        mix_span(plane, y, rect.left, rect.right, color, Mix::Overpaint);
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

/// Where an opaque marker paints its shape: the parts of its cell that no later cell fills again, and as far as its pen
/// reaches beyond the cell, which no cell fills. None of them overlap.
void painted_parts(std::vector<PixelRect>& parts, std::span<const PixelRect> exposed, const PixelRect& cell,
                   const PixelRect& reach)
{
    parts.assign(exposed.begin(), exposed.end());
    const PixelRect bands[] = {{reach.left, reach.top, reach.right, cell.top},
                               {reach.left, cell.bottom, reach.right, reach.bottom},
                               {reach.left, cell.top, cell.left, cell.bottom},
                               {cell.right, cell.top, reach.right, cell.bottom}};
    for (const PixelRect& band : bands) {
        if (!band.empty())
            parts.push_back(band);
    }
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
    const PixelPlane plane = session_pixels(session);
    const bool opaque = !has_clear_background(head);
    const MarkerPixels shape = marker_pixels(markers.symbol, markers.width, markers.height, pen);
    std::vector<PixelRect> parts;
    for (const PixelPoint corner : markers.corners) {
        if (hidden.take())
            continue;
        const std::span<const PixelRect> exposed = hidden.exposed();
        for (const PixelRect& part : exposed)
            fill_cell(plane, part, background);
        if (opaque)
            painted_parts(parts, exposed, marker_cell(markers, corner), marker_reach(markers, corner, pen.width));
        paint_marker(plane, shape, corner, pen,
                     opaque ? std::optional{std::span<const PixelRect>{parts}} : std::nullopt);
    }
}
