/*
 * Loads the numbered bitmaps of the resource library as rows of bits, one bit for each pixel. A
 * bitmap that cannot be read leaves its number without a pattern, and the loading goes on.
 */
#include "emulator/graphics/rendering/win32/patterns.h"

#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/win32/program.h"
#include "emulator/resources/resource_ids.h"

namespace {

/// The black pixels of a bitmap of eight by eight, which a pattern brush paints in the text colour.
std::optional<FillPattern> read_pattern(HDC dc, const char* name)
{
    const UniqueBitmap bitmap{LoadBitmapA(res_inst, name)};
    BITMAPINFO description = plane_description(8, 8);
    std::array<std::uint32_t, 64> pixels{};
    // GetDIBits returns the number of rows it copied, so a partial read counts as a failure too.
    if (!bitmap || GetDIBits(dc, bitmap.get(), 0, 8, pixels.data(), &description, DIB_RGB_COLORS) != 8)
        return std::nullopt;
    FillPattern pattern;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        // The mask drops the top byte, which holds no colour. The leftmost pixel is the highest
        // bit: index 10 is row 1, column 2, and sets 0x20.
        if ((pixels[index] & 0xFFFFFFU) == 0)
            pattern.rows[index / 8] |= static_cast<std::uint8_t>(0x80U >> (index % 8));
    }
    return pattern;
}

}  // namespace

void gr_load_patterns(lu* session)
{
    grcb& graphics = session->grcb;
    for (std::size_t number = 0; number < graphics.patterns.size(); ++number) {
        const std::string name = IDB_PATTERN_PREFIX + std::to_string(number);
        graphics.patterns[number] = read_pattern(session_dc(session), name.c_str());
    }
    use_standard_cells(graphics.attributes, session->dcb);
}
