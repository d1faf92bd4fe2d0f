#include "emulator/engine/display/win32/symbol_bitmaps.h"

#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/symbols/symbol_sets.h"

#include <functional>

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

PixelRect draw_symbol_cell(lu* session, int position, int slot, int x, int y, Color color)
{
    const ps* set = symbol_set_in(session, slot);
    if (!set) {
        diagnostic("ref_scr: char set: %d not loaded\n", slot);
        return {};
    }
    const std::uint8_t cell = session->screen[position];
    const ProgrammedSymbol* symbol = find_symbol(*set, cell);
    if (!symbol) {
        diagnostic("ref_scr: can't find PS id: %.2x, set: %d, index: %d\n", cell, slot, position);
        return {};
    }
    // Every empty cell of a field of symbols holds the blank one. As a mask it paints nothing, but takes as long.
    if (!is_color_slot(slot) && std::ranges::all_of(symbol->pixels.bits, std::logical_not{}))
        return {};
    blit_bitmap(session_dc(session), ps_symbol_bitmap(session, *symbol).get(), x, y, symbol->pixels.width,
                symbol->pixels.height, is_color_slot(slot) ? BlitMode::Copy : BlitMode::Mask, color);
    return {x, y, x + symbol->pixels.width, y + symbol->pixels.height};
}
