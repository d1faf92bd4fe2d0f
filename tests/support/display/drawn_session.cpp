/*
 * Opens real sessions for tests, feeds them host records and reads back as colours what they have
 * drawn. Each DrawnSession is opened through one shared first session, which the first use
 * creates. host_sends parses a record and brings the screen up to date before it returns, so the
 * pixel readers called after it see the result. Those readers work on a copy that pixels_in makes
 * of part of a device context.
 */
#include "tests/support/display/drawn_session.h"

#include "emulator/engine/display/colors.h"
#include "emulator/engine/display/frames.h"
#include "emulator/engine/link/buffers.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/records.h"
#include "emulator/shell/win32/application.h"
#include "emulator/shell/win32/open_session.h"
#include "emulator/shell/win32/terminal_window.h"
#include "tests/support/resource_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

/// The session that the others are opened from. While it holds its slot, closing them does not end the program.
lu* first_session()
{
    // The initializer of a static local runs once, so the library, window class and buffer pool
    // are set up before the first session is allocated and not again.
    static lu* const first = [] {
        res_inst = LoadLibraryW(resource_library_path().c_str());
        register_term_class(terminal_class_name);
        init_buffer_pool(default_buffers_per_pool);
        return allocate_session();
    }();
    return first;
}

lu* open_session(const profile& settings, std::string& diagnostics)
{
    // The settings reach init_3179 through the first session, so they must be in place before the
    // call.
    first_session()->work_profile = settings;
    testing::internal::CaptureStderr();
    lu* const session = init_3179(first_session(), "");
    // The capture ends before the check for failure, since GoogleTest allows only one at a time
    // and a throw would leave it running.
    diagnostics = testing::internal::GetCapturedStderr();
    if (!session)
        throw std::runtime_error{"no session: " + diagnostics};
    return session;
}

}  // namespace

std::vector<Color> pixels_in(HDC dc, const PixelRect& rect)
{
    BITMAPINFO format{};
    // The negative height puts the top row first. At 32 bits a pixel, rows have no padding, so the
    // bits are one run of width times height pixels.
    format.bmiHeader = {sizeof format.bmiHeader, rect.width(), -rect.height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    // Declared before its device context and so destroyed after it, since GDI does not delete a
    // bitmap that is still selected.
    const UniqueBitmap copy{CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const UniqueMemoryDC copy_dc{CreateCompatibleDC(dc)};
    SelectObject(copy_dc.get(), copy.get());
    BitBlt(copy_dc.get(), 0, 0, rect.width(), rect.height(), dc, rect.left, rect.top, SRCCOPY);
    // GDI may batch its calls; the copy must be finished before the bits are read directly.
    GdiFlush();

    std::vector<Color> pixels;
    for (const RGBQUAD& pixel : std::span(static_cast<const RGBQUAD*>(bits), rect.width() * rect.height()))
        pixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    return pixels;
}

Picture picture_of(HDC dc, const PixelRect& rect)
{
    Picture rows;
    for (int index = 0; const Color pixel : pixels_in(dc, rect)) {
        if (index++ % rect.width() == 0)
            rows.emplace_back();
        // A colour that is not found gives the end of the range, one past White, which picks the
        // '?'.
        rows.back() += ".1234567?"[std::find(&colormap[Black], &colormap[White] + 1, pixel) - colormap.data()];
    }
    return rows;
}

Colors colors_in(HDC dc, const PixelRect& rect)
{
    const std::vector<Color> pixels = pixels_in(dc, rect);
    return {pixels.begin(), pixels.end()};
}

// GetGuiResources does not count under Wine. The low half of a handle is its index in the table of GDI objects.
int gdi_objects()
{
    int count = 0;
    for (UINT_PTR index = 1; index <= USHRT_MAX; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

profile drawing_profile(const char* model, const char* face)
{
    using namespace rgb;
    profile settings{};
    settings.model = model;
    settings.extended = true;
    for (int number = 0; const Color color : {black, blue, red, pink, green, turquoise, yellow, white})
        settings.colors[number++].rgbResult = color;
    settings.fonts.font_chosen.fill(true);
    for (StoredFont& font : settings.fonts.font) {
        font.height = -16;
        font.quality = NONANTIALIASED_QUALITY;
        font.face_name = face;
    }
    return settings;
}

// The class declares diagnostics before session, so the string already exists when open_session
// writes to it.
DrawnSession::DrawnSession(const profile& settings) : session{open_session(settings, diagnostics)} {}

DrawnSession::~DrawnSession()
{
    end_session(session, ExitNormal);
    free_closed_sessions();
}

void DrawnSession::host_sends(const Bytes& record)
{
    buf* buffer = get_empty_buffer(&big_pool, session, frame::begins_record | frame::ends_record);
    for (const std::uint8_t byte : record)
        append_byte(buffer, byte);
    buffer->data = buffer->area.data();
    parse_ds(buffer);
    // An empty buffer with the end notice follows the record.
    parse_ds(get_empty_buffer(&small_pool, session, frame::end_notice));
    bring_screen_up_to_date(session);  // As when a read holds the record and nothing after it.
}

Colors DrawnSession::cell_colors(int position, int count) const
{
    return colors_in(dc(), cells_rect(session, position, count));
}

std::vector<Color> DrawnSession::screen_pixels() const
{
    return pixels_in(dc(), whole_bitmap(session));
}

std::vector<Color> DrawnSession::status_pixels() const
{
    return pixels_in(status_dc(), {0, 0, session->dcb.bitmap_width, status_band_height(session->dcb)});
}

Colors DrawnSession::status_colors(int column, int count) const
{
    const dcb& display = session->dcb;
    // With cells 8 pixels wide, column 3 covers x from 25 up to but not including 33.
    const int x = column * display.sl_wid + 1;
    return colors_in(status_dc(), {x, 2, x + count * display.sl_wid, status_band_height(display)});
}
