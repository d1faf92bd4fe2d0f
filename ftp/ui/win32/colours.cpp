/*
 * Chooses a font by the user's language, and answers controls by setting up their device context
 * and returning a brush. InitDialogFont has to run before LabelColours can use `localeFont`;
 * without that font, a stock one serves. Brushes and fonts stay owned here or by the system, so
 * callers must not delete them.
 */
#include "ftp/ui/win32/colours.h"

#include "common/handles.h"

namespace vorp {
namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr int locale_font_height = 13;
constexpr int locale_font_width = 6;

UniqueFont localeFont;

UniqueFont CreateLocaleFont(BYTE character_set)
{
    LOGFONTW font{};
    font.lfHeight = locale_font_height;
    font.lfWidth = locale_font_width;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = character_set;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH;
    return UniqueFont{CreateFontIndirectW(&font)};
}

LRESULT Background(WPARAM dc, COLORREF colour, HGDIOBJ brush)
{
    // This colours only the area behind the letters, the brush the rest; if they differed, the
    // text would stand in a box.
    SetBkColor(reinterpret_cast<HDC>(dc), colour);
    return reinterpret_cast<LRESULT>(brush);
}

}  // namespace

void InitDialogFont()
{
    // Japanese has the locale 0x0411, whose low byte 0x11 is LANG_JAPANESE.
    const BYTE languageId = LOBYTE(GetUserDefaultLCID());
    if (languageId == LANG_JAPANESE)
        localeFont = CreateLocaleFont(SHIFTJIS_CHARSET);
    else if (languageId == LANG_KOREAN)
        localeFont = CreateLocaleFont(HANGEUL_CHARSET);
}

LRESULT GreyBackground(WPARAM dc)
{
    // Static, because the control paints with the brush after this has returned.
    static const UniqueBrush brush{CreateSolidBrush(face_colour)};
    return Background(dc, face_colour, brush.get());
}

LRESULT WhiteBackground(WPARAM dc)
{
    return Background(dc, white, GetStockObject(WHITE_BRUSH));
}

LRESULT LabelColours(WPARAM dc)
{
    SelectObject(reinterpret_cast<HDC>(dc), localeFont ? localeFont.get() : GetStockObject(ANSI_VAR_FONT));
    return GreyBackground(dc);
}

}  // namespace vorp
