/*
 * Lays out strings of programmed symbols and counts on a meter what a string costs, without
 * drawing it. Character set 0 is measured as one strip of the session's cells; any other set is
 * laid out first, and each symbol found is measured where it stands. The layout keeps symbols
 * beyond the plane, and the counting then cuts them to it.
 */
#include "emulator/graphics/rendering/text_painting.h"

#include "emulator/engine/session/session.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/rendering/paint_meter.h"

#include <algorithm>

namespace {

/// The pixels of a rectangle that lie on the plane, in 64 bits since a host's coordinates reach far beyond it.
std::uint64_t pixels_on(const PixelPlane& plane, std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom)
{
    // On a plane 100 wide, -10 to 30 gives 30 columns, and 120 to 150 gives -20, which counts as
    // none.
    const std::int64_t width = std::min<std::int64_t>(right, plane.width) - std::max<std::int64_t>(left, 0);
    const std::int64_t height = std::min<std::int64_t>(bottom, plane.height) - std::max<std::int64_t>(top, 0);
    // Both are tested before multiplying, as two negative sides would give a positive area.
    return width > 0 && height > 0 ? static_cast<std::uint64_t>(width * height) : 0;
}

}  // namespace

SymbolRow lay_out_symbols(const lu* session, const StringFigure& text)
{
    SymbolRow row{rws_for_lcid(session, text.char_set), nullptr, {}, {}};
    row.set = symbol_set_in(session, row.rws);
    int x = text.position.x;
    for (const std::uint8_t code_point : text.characters) {
        const ProgrammedSymbol* symbol =
            row.set ? find_symbol(*row.set, code_point - first_symbol_code_point) : nullptr;
        // A missing symbol takes no room, so the next one found starts at the same x.
        if (!symbol) {
            row.missing.push_back(code_point);
            continue;
        }
        row.symbols.push_back({symbol, x});
        x += symbol->pixels.width;
    }
    return row;
}

void count_string(const PixelPlane& plane, const lu* session, const StringFigure& text)
{
    // The plane must carry a meter, which is used here unchecked.
    PaintCounts& counts = plane.meter->counts;
    counts.characters += text.characters.size();
    const auto [x, y] = text.position;
    if (text.char_set == 0) {
        // The font's glyphs are drawn in the font's own cell, whatever cell the string has.
        const dcb& display = session->dcb;
        const std::int64_t width = std::ssize(text.characters) * std::int64_t{display.alt_col};
        counts.text += pixels_on(plane, x, y, x + width, y + std::max(display.alt_char_row, display.alt_row));
        return;
    }
    const SymbolRow row = lay_out_symbols(session, text);
    // A code point missing twice counts twice.
    counts.reports += row.missing.size();
    for (const auto [symbol, left] : row.symbols) {
        counts.text += pixels_on(plane, left, y, std::int64_t{left} + symbol->pixels.width,
                                 std::int64_t{y} + symbol->pixels.height);
    }
}
