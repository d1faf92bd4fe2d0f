#include "emulator/graphics/rendering/win32/pens.h"

#include "emulator/engine/display/colors.h"

namespace {

/// Lengths in pixels, of a dash and a gap in turn.
struct DashPattern {
    DWORD count;
    std::array<DWORD, 6> pattern;
};

/// For the line types from 1 on.
constexpr std::array<DashPattern, 6> dashes{{
    {2, {4, 6}},
    {2, {12, 6}},
    {4, {16, 6, 4, 6}},
    {4, {4, 6, 4, 12}},
    {2, {20, 6}},
    {6, {16, 6, 4, 4, 4, 6}},
}};

/// A mix as a device context holds it.
int raster_operation(Mix mix)
{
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

/// A geometric pen covers the last pixel of a path whose last stretch is neither level nor upright, a cosmetic one
/// never. On a closed path that pixel is the first, which is drawn already.
bool ends_aslant(const PixelPath& path)
{
    const PixelPoint last = path.back();
    const PixelPoint before = path[path.size() - 2];
    return last.x != before.x && last.y != before.y && last != path.front();
}

std::vector<POINT> win32_points(const PixelPath& path)
{
    std::vector<POINT> points;
    points.reserve(path.size() + 1);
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

    if (has_cosmetic_pen(head))
        return UniquePen{ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &brush, 0, nullptr)};
    const DWORD width = std::max<DWORD>(head.line_width, 1);
    if (!is_dashed(head.line_type))
        return UniquePen{ExtCreatePen(PS_GEOMETRIC | PS_SOLID, width, &brush, 0, nullptr)};

    // Round ends would close the gaps of a wide line.
    const DashPattern& dash = dashes[head.line_type - 1];
    return UniquePen{
        ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, width, &brush, dash.count, dash.pattern.data())};
}

void stroke_path(HDC dc, const PixelPath& path, const ObjectHead& head)
{
    std::vector<POINT> points = win32_points(path);
    // One pixel long, so that only its start is drawn.
    if (has_cosmetic_pen(head) && path.size() > 1 && ends_aslant(path))
        points.push_back({path.back().x + 1, path.back().y});
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

void fill_path(HDC dc, const PixelPath& path)
{
    Polygon(dc, win32_points(path).data(), static_cast<int>(path.size()));
}
