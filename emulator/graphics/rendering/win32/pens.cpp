/*
 * Builds the device's pen for an object and draws paths with whatever pen and brush are selected.
 * Making the pen also changes the mix and the text colour of the device context, and both outlast
 * the call.
 */
#include "emulator/graphics/rendering/win32/pens.h"

#include "emulator/engine/display/colors.h"
#include "emulator/graphics/geometry/strokes.h"

namespace {

/// A mix as a device context holds it.
int raster_operation(Mix mix)
{
    // Overpaint, and a mix with no case of its own, come out as plain copying.
    switch (mix) {
    case Mix::Or:
        return R2_MERGEPEN;
    case Mix::Underpaint:
        return R2_MASKPENNOT;
    case Mix::Xor:
        return R2_XORPEN;
    case Mix::LeaveAlone:
        return R2_NOP;
    default:
        return R2_COPYPEN;
    }
}

std::vector<POINT> win32_points(const PixelPath& path)
{
    std::vector<POINT> points;
    points.reserve(path.size());
    for (const PixelPoint point : path)
        points.push_back({point.x, point.y});
    return points;
}

}  // namespace

UniquePen gr_select_pen(HDC dc, const ObjectHead& head)
{
    const LOGBRUSH brush{BS_SOLID, colormap[head.color], 0};
    SetROP2(dc, raster_operation(head.mix));
    SetTextColor(dc, brush.lbColor);

    const std::span<const int> dashes = dash_pattern(head.line_type);
    // A cosmetic pen must be one pixel wide, so it serves widths 0 and 1 without dashes. A dashed
    // line of width 0 goes on below and gets a geometric pen of width 1.
    if (head.line_width <= 1 && dashes.empty())
        return UniquePen{ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &brush, 0, nullptr)};
    const DWORD width = std::max<DWORD>(head.line_width, 1);
    if (dashes.empty())
        return UniquePen{ExtCreatePen(PS_GEOMETRIC | PS_SOLID, width, &brush, 0, nullptr)};

    // Round ends would close the gaps of a wide line.
    std::array<DWORD, 6> lengths{};
    // The copy does not check the room: a dash pattern of more than six lengths needs a larger
    // array.
    std::ranges::copy(dashes, lengths.begin());
    return UniquePen{ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, width, &brush,
                                  static_cast<DWORD>(dashes.size()), lengths.data())};
}

void fill_path(HDC dc, const PixelPath& path)
{
    const std::vector<POINT> points = win32_points(path);
    Polygon(dc, points.data(), static_cast<int>(points.size()));
}

void stroke_path(HDC dc, const PixelPath& path)
{
    const std::vector<POINT> points = win32_points(path);
    // Unlike Polygon, this leaves the path open. An empty path draws nothing.
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}
