#include "emulator/engine/display/win32/fonts.h"

#include "emulator/engine/display/win32/surface.h"

#include <bit>

namespace {

// 72 points on an ordinary screen. A stored profile may hold anything, and the bitmap grows with the font.
constexpr LONG largest_font_pixels = 96;

constexpr LONG default_font_pixels = 15;

LOGFONTA default_font()
{
    LOGFONTA font{};
    font.lfHeight = -default_font_pixels;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpyA(font.lfFaceName, "Courier New");
    return font;
}

/// Upright, and of a size that can be drawn.
LOGFONTA usable_font(const StoredFont& stored)
{
    auto font = std::bit_cast<LOGFONTA>(stored);
    font.lfHeight = std::clamp(font.lfHeight, -largest_font_pixels, largest_font_pixels);
    font.lfWidth = std::clamp(font.lfWidth, LONG{0}, largest_font_pixels);
    font.lfEscapement = font.lfOrientation = 0;
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return font;
}

/// The display font stands in for one that has not been chosen.
LOGFONTA font_description(const lu* session, FontUse use)
{
    const FontArea& fonts = session->profile.fonts;
    if (!fonts.font_chosen[use] || (use == AlternateFont && session->alt_col <= display_font_columns))
        use = DisplayFont;
    return fonts.font_chosen[use] ? usable_font(fonts.font[use]) : default_font();
}

FontMetrics measure_font(HDC dc, HFONT font)
{
    const SelectedObject selected{dc, font};
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);

    // Not tmMaxCharWidth: in many fixed-pitch TrueType fonts a few rare glyphs make that twice the advance.
    INT advance = 0;
    GetCharWidthA(dc, 'M', 'M', &advance);
    return {advance, metrics.tmAscent, metrics.tmDescent};
}

}  // namespace

std::array<FontMetrics, FontCount> create_fonts(lu* session)
{
    std::array<FontMetrics, FontCount> metrics;
    for (const FontUse use : {DisplayFont, AlternateFont, StatusFont}) {
        const LOGFONTA description = font_description(session, use);
        UniqueFont& font = session->dcb.surface->fonts[use];
        font.reset(CreateFontIndirectA(&description));
        metrics[use] = measure_font(session_dc(session), font.get());
    }
    return metrics;
}
