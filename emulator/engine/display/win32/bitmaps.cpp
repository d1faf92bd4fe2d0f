/*
 * Brings bitmaps from files into memory and from there onto a device context. A file is read whole
 * and parsed into a Dib, create_dib makes a device bitmap of that, and the two blit functions draw
 * bitmaps, painting masks in the colour of the DC brush. Plane bitmaps take another way: their
 * pixels stay in memory that the program can write to directly.
 */
#include "emulator/engine/display/win32/bitmaps.h"

#include "emulator/engine/session/files.h"
#include "emulator/engine/session/trace.h"

#include <utility>

namespace {

// DSPDxax: the brush where the source is white, else the target.
constexpr DWORD brush_through_mask = 0x00E20746;

constexpr Color black = RGB(0, 0, 0);
constexpr Color white = RGB(255, 255, 255);

// The colours follow the header directly, the layout of a BITMAPINFO with a full colour table,
// which is why create_dib can cast to that type.
struct DibDescription {
    BITMAPINFOHEADER header;
    std::array<RGBQUAD, 256> colors;
};

DibDescription describe(const Dib& dib)
{
    DibDescription description{};
    description.header.biSize = sizeof description.header;
    description.header.biWidth = dib.width;
    // A positive height means that the bottom row comes first, the opposite of plane_description.
    description.header.biHeight = dib.height;
    description.header.biPlanes = 1;
    description.header.biBitCount = static_cast<WORD>(dib.bits_per_pixel);
    description.header.biCompression = BI_RGB;
    // Colours past the 256th are dropped, and entries that the Dib lacks stay zero. RGBQUAD starts
    // with blue, so pure red, 0x0000FF as a Color, becomes {0, 0, 255, 0}.
    for (std::size_t index = 0; index < std::min(dib.colors.size(), description.colors.size()); ++index) {
        const Color color = dib.colors[index];
        description.colors[index] = {GetBValue(color), GetGValue(color), GetRValue(color), 0};
    }
    return description;
}

}  // namespace

void blit_bitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, BlitMode mode, Color color)
{
    if (!bitmap)
        return;
    // Making a device context costs far more than a small blit, and every cell of a screen may need one.
    static const UniqueMemoryDC source{CreateCompatibleDC(nullptr)};
    // GDI lets a bitmap be selected into one device context at a time, so the caller must not have
    // this one selected elsewhere.
    const SelectedObject selected{source.get(), bitmap};
    blit_selected_bitmap(dc, source.get(), x, y, width, height, mode, color);
}

void blit_selected_bitmap(HDC dc, HDC source, int x, int y, int width, int height, BlitMode mode, Color color)
{
    // The two modes that draw at the bitmap's own size ignore the width and height passed in, so
    // the size is read from the bitmap selected in the source.
    BITMAP own{};
    GetObjectA(GetCurrentObject(source, OBJ_BITMAP), sizeof own, &own);
    const SelectedObject selected_brush{dc, GetStockObject(DC_BRUSH)};
    SetDCBrushColor(dc, color);

    // On its way to a colour device, a monochrome bitmap takes on these two colours.
    const Color text_color = SetTextColor(dc, black);
    const Color background = SetBkColor(dc, white);
    switch (mode) {
    case BlitMode::StretchedMask:
        SetStretchBltMode(dc, WHITEONBLACK);  // Thin strokes survive shrinking.
        StretchBlt(dc, x, y, width, height, source, 0, 0, own.bmWidth, own.bmHeight, brush_through_mask);
        break;
    case BlitMode::Copy:
        BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
        break;
    case BlitMode::Mask:
        BitBlt(dc, x, y, own.bmWidth, own.bmHeight, source, 0, 0, brush_through_mask);
        break;
    case BlitMode::OpaqueMask:
        // MERGECOPY combines source and brush by AND: white gives the brush colour, black stays
        // black.
        BitBlt(dc, x, y, own.bmWidth, own.bmHeight, source, 0, 0, MERGECOPY);
        break;
    }
    // Other code counts on the colours set in this DC: ref_scr, for one, leaves a background
    // colour there for host graphics.
    SetTextColor(dc, text_color);
    SetBkColor(dc, background);
}

std::optional<Dib> load_dib_file(const char* path)
{
    const std::optional<std::string> file = read_whole_file(path);
    if (!file) {
        diagnostic("unable to open bitmap file, %s\n", path);
        return std::nullopt;
    }
    Dib dib;
    // Only Loaded lets the Dib out, so what a failed parse may have left in it is never seen.
    const BitmapFileResult result =
        parse_bitmap_file({reinterpret_cast<const std::uint8_t*>(file->data()), file->size()}, dib);
    if (result == BitmapFileResult::NotMonochrome)
        MessageBoxA(nullptr, "Mask must be monochrome bitmap.", "Error", MB_OK | MB_ICONERROR);
    return result == BitmapFileResult::Loaded ? std::optional{dib} : std::nullopt;
}

UniqueBitmap create_dib(HDC dc, const Dib& dib)
{
    // CreateDIBitmap trusts the header and would read past bits that are too short. A monochrome
    // image of 16 by 10 needs 4 bytes a row, as DIB rows are padded to 32 bits; with 39 bytes, 39
    // / 10 gives 3 and it is refused. Testing the height first also keeps the division from zero.
    if (dib.width <= 0 || dib.height <= 0 ||
        dib.bits.size() / dib.height < dib_row_bytes(dib.width, dib.bits_per_pixel))
        return nullptr;
    const DibDescription description = describe(dib);
    // The new bitmap takes the format of `dc`, not that of the Dib; the bits are converted on the
    // way.
    UniqueBitmap bitmap{CreateDIBitmap(dc, &description.header, CBM_INIT, dib.bits.data(),
                                       reinterpret_cast<const BITMAPINFO*>(&description), DIB_RGB_COLORS)};
    if (!bitmap)
        diagnostic(" CreateDIBitmap failed, error=0x%x\n", static_cast<unsigned>(GetLastError()));
    return bitmap;
}

BITMAPINFO plane_description(int width, int height)
{
    BITMAPINFO description{};
    description.bmiHeader.biSize = sizeof description.bmiHeader;
    description.bmiHeader.biWidth = width;
    // This order is what PixelPlane::at relies on. Rows of 32-bit pixels need no padding, so a row
    // is exactly `width` pixels long.
    description.bmiHeader.biHeight = -height;  // The top row first.
    description.bmiHeader.biPlanes = 1;
    description.bmiHeader.biBitCount = 32;
    description.bmiHeader.biCompression = BI_RGB;
    return description;
}

// The memory belongs to the bitmap: the plane's pointer stays good when the result is moved, but
// not after the bitmap is deleted.
PlaneBitmap create_plane_bitmap(HDC dc, int width, int height)
{
    const BITMAPINFO description = plane_description(width, height);
    void* memory = nullptr;
    UniqueBitmap bitmap{CreateDIBSection(dc, &description, DIB_RGB_COLORS, &memory, nullptr, 0)};
    if (!bitmap || !memory)
        return {};
    return {std::move(bitmap), {static_cast<std::uint32_t*>(memory), width, height}};
}
