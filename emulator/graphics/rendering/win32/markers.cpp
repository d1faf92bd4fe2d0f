#include "emulator/graphics/rendering/win32/markers.h"

#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/rendering/win32/pens.h"

namespace {

void draw_circle(HDC dc, const PixelRect& box, HGDIOBJ brush)
{
    const SelectedObject selected{dc, brush};
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
}

void gr_predefined_marker(HDC dc, const MarkerShape& shape, const ObjectHead& head)
{
    const Color color = colormap[head.color];
    const SelectedObject brush{dc, GetStockObject(DC_BRUSH)};
    SetDCBrushColor(dc, color);
    for (const PixelPath& stroke : shape.strokes)
        stroke_path(dc, stroke, head);
    if (!shape.filled_polygon.empty())
        fill_path(dc, shape.filled_polygon);
    if (shape.filled_square)
        fill_rect(dc, *shape.filled_square, color);
    if (shape.filled_circle)
        draw_circle(dc, *shape.filled_circle, GetStockObject(DC_BRUSH));
    if (shape.circle)
        draw_circle(dc, *shape.circle, GetStockObject(NULL_BRUSH));
}

}  // namespace

void draw_markers(const lu* session, const ObjectHead& head, MarkerFigure& markers)
{
    if (markers.symbol > MarkerSymbol::Circle && markers.symbol < MarkerSymbol::Blank) {
        diagnostic("%s: %s: invalid marker symbol: 0x%x, default used\n", program_name, "gr_predefined_marker",
                   byte_of(markers.symbol));
        markers.symbol = MarkerSymbol::Default;
    }
    const HDC dc = session_dc(session);
    for (const PixelPoint corner : markers.corners) {
        if (!has_clear_background(head))
            fill_rect(dc, shifted({0, 0, markers.width, markers.height}, corner.x, corner.y), session->dcb.bg);
        gr_predefined_marker(dc, marker_shape(markers.symbol, corner, markers.width, markers.height), head);
    }
}
