#include "emulator/engine/display/win32/symbol_bitmaps.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/symbols/symbol_sets.h"

#include <functional>

namespace {

// DSPDxax: the brush where the source is white, else the target.
constexpr DWORD brush_through_mask = 0x00E20746;

constexpr Color black = RGB(0, 0, 0);
constexpr Color white = RGB(255, 255, 255);

PixelRect area_of(const PlacedSymbol& placed, int y)
{
    return {placed.x, y, placed.x + placed.symbol->pixels.width, y + placed.symbol->pixels.height};
}

/// Symbols side by side in memory, a byte for each pixel, which one call draws.
class Strip {
public:
    explicit Strip(const PixelRect& area)
        : area_{area}, pitch_{dib_row_bytes(area.width(), 8)}, bytes_(pitch_ * area.height())
    {
    }

    /// The part of a symbol at the top of the strip that lies in the strip's area. When it is opaque it covers what is
    /// there, else its set pixels are added to those.
    void add(const PlacedSymbol& placed, int y, bool opaque)
    {
        const ProgrammedSymbol& symbol = *placed.symbol;
        const PixelRect seen = intersection(area_of(placed, y), area_);
        if (seen.empty())
            return;
        for (int row = seen.top; row < seen.bottom; ++row) {
            const auto from = symbol.drawn.begin() + static_cast<std::ptrdiff_t>(row - y) * symbol.pixels.width +
                              (seen.left - placed.x);
            const auto to =
                bytes_.begin() + static_cast<std::ptrdiff_t>((row - area_.top) * pitch_) + (seen.left - area_.left);
            if (opaque)
                std::copy(from, from + seen.width(), to);
            else
                std::transform(from, from + seen.width(), to, to, std::bit_or{});
        }
    }

    /// The part that lies in `part`, with a colour for each pixel value.
    void draw(HDC dc, const PixelRect& part, std::span<const Color> colors, DWORD operation) const
    {
        if (part.empty())
            return;
        struct {
            BITMAPINFOHEADER header;
            std::array<RGBQUAD, 256> colors;
        } format{};
        // Top down, from the first row of the part on, so that no convention for the source's rows comes into play.
        format.header.biSize = sizeof format.header;
        format.header.biWidth = area_.width();
        format.header.biHeight = -part.height();
        format.header.biPlanes = 1;
        format.header.biBitCount = 8;
        format.header.biCompression = BI_RGB;
        format.header.biClrUsed = static_cast<DWORD>(colors.size());
        for (std::size_t index = 0; index < colors.size(); ++index)
            format.colors[index] = {GetBValue(colors[index]), GetGValue(colors[index]), GetRValue(colors[index]), 0};
        StretchDIBits(dc, part.left, part.top, part.width(), part.height(), part.left - area_.left, 0, part.width(),
                      part.height(), bytes_.data() + static_cast<std::ptrdiff_t>(part.top - area_.top) * pitch_,
                      reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS, operation);
    }

private:
    PixelRect area_;
    std::size_t pitch_;
    std::vector<std::uint8_t> bytes_;
};

std::span<const Color> symbol_colors(bool colored)
{
    static constexpr std::array<Color, 2> black_and_white{black, white};
    if (colored)
        return {&colormap[Black], &colormap[White] + 1};
    return black_and_white;
}

/// Those that cover one another without a gap and are of one height, in a strip. Only what lies on the bitmap: a
/// string of large symbols can be far wider than the screen.
void copy_strip(const lu* session, std::span<const PlacedSymbol> symbols, int y, bool colored)
{
    PixelRect area;
    for (const PlacedSymbol& placed : symbols)
        area = bounding_rect(area, area_of(placed, y));
    area = intersection(area, whole_bitmap(session));
    if (area.empty())
        return;
    Strip strip{area};
    for (const PlacedSymbol& placed : symbols)
        strip.add(placed, y, true);
    strip.draw(session_dc(session), area, symbol_colors(colored), SRCCOPY);
}

PixelRect paint_masks(HDC dc, std::span<const PlacedSymbol> symbols, const PixelRect& cells, Color color,
                      Color background)
{
    // Every empty cell of a field of symbols holds the blank one, which paints nothing.
    std::vector<PlacedSymbol> painting;
    PixelRect drawn;
    for (const PlacedSymbol& placed : symbols) {
        if (std::ranges::any_of(placed.symbol->drawn, std::identity{})) {
            painting.push_back(placed);
            drawn = bounding_rect(drawn, area_of(placed, cells.top));
        }
    }
    if (drawn.empty())
        return {};
    Strip strip{drawn};
    for (const PlacedSymbol& placed : painting)
        strip.add(placed, cells.top, false);

    // In the cells, which have just been filled, a clear pixel shows the background; beyond them, what is there.
    const PixelRect inside{drawn.left, drawn.top, std::min(drawn.right, cells.right),
                           std::min(drawn.bottom, cells.bottom)};
    const std::array<Color, 2> colors{background, color};
    strip.draw(dc, inside, colors, SRCCOPY);
    const SelectedObject brush{dc, GetStockObject(DC_BRUSH)};
    SetDCBrushColor(dc, color);
    strip.draw(dc, {inside.right, drawn.top, drawn.right, drawn.bottom}, symbol_colors(false), brush_through_mask);
    strip.draw(dc, {drawn.left, inside.bottom, inside.right, drawn.bottom}, symbol_colors(false), brush_through_mask);
    return drawn;
}

}  // namespace

DeviceBitmap CreateBitmapFromData(lu* session, Dib pixels)
{
    trace(Trace::Graphics, "%s: lu: %x\n", __func__, trace_id(session));
    if (!can_draw(session))
        return nullptr;
    if (pixels.bits_per_pixel == byte_of(PixelDepth::Monochrome))
        pixels.colors = {RGB(0, 0, 0), RGB(255, 255, 255)};
    else
        pixels.colors.assign(&colormap[Black], &colormap[White] + 1);
    DeviceBitmap bitmap = create_dib(session_dc(session), pixels);
    if (!bitmap)
        diagnostic("CreateBitmapFromdata, NULL bitmap\n");
    return bitmap;
}

PixelRect draw_symbol_cells(lu* session, const PixelRect& cells, int position, int count, int slot, Color color,
                            Color background)
{
    const ps* set = symbol_set_in(session, slot);
    if (!set) {
        for (int cell = 0; cell < count; ++cell)
            diagnostic("ref_scr: char set: %d not loaded\n", slot);
        return {};
    }
    std::vector<PlacedSymbol> symbols;
    for (int cell = 0; cell < count; ++cell) {
        const std::uint8_t code = session->screen[position + cell];
        if (const ProgrammedSymbol* symbol = find_symbol(*set, code))
            symbols.push_back({symbol, cells.left + cell * session->dcb.col});
        else
            diagnostic("ref_scr: can't find PS id: %.2x, set: %d, index: %d\n", code, slot, position + cell);
    }
    if (!is_color_slot(slot))
        return paint_masks(session_dc(session), symbols, cells, color, background);
    copy_symbols(session, symbols, cells.top, true);
    PixelRect drawn;
    for (const PlacedSymbol& placed : symbols)
        drawn = bounding_rect(drawn, area_of(placed, cells.top));
    return drawn;
}

void copy_symbols(lu* session, std::span<const PlacedSymbol> symbols, int y, bool colored)
{
    // A strip ends where the next symbol would leave a gap, or differs in height: the strip's pixels there would cover
    // what the symbols leave alone.
    while (!symbols.empty()) {
        std::size_t length = 1;
        for (int end = area_of(symbols[0], y).right; length < symbols.size(); ++length) {
            const PixelRect next = area_of(symbols[length], y);
            if (next.left > end || next.left < symbols[0].x || next.height() != symbols[0].symbol->pixels.height)
                break;
            end = std::max(end, next.right);
        }
        copy_strip(session, symbols.first(length), y, colored);
        symbols = symbols.subspan(length);
    }
}
