/*
 * Registers a window class, creates a child window with a memory bitmap behind it, and loads the
 * status symbols from resources or files. The line is drawn into the bitmap;
 * `invalidate_status_window` then asks for a single paint, and WM_PAINT copies the bitmap out and
 * clears `awaiting_paint` so that the next change can ask again. `create_status_field` takes its
 * font from `dcb.surface`, so `init_display` must have made that first.
 */
#include "emulator/engine/display/win32/status_window.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/display/win32/window_measures.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/symbol_file.h"
#include "emulator/engine/win32/program.h"

#include <utility>

namespace {

constexpr const char* status_class_name = "StatusField";
constexpr UINT_PTR status_control_id = 260;

LRESULT CALLBACK status_field_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    const auto owns_window = [&](const lu& candidate) {
        return candidate.slcb.surface && candidate.slcb.surface->hwnd == window;
    };
    // Only WM_PAINT is worth a search. The session gets its surface after CreateWindowA has
    // returned, so messages sent during creation would match no session and take the default path.
    const lu* session = message == WM_PAINT ? find_session(owns_window) : nullptr;
    if (!session)
        return DefWindowProcA(window, message, wparam, lparam);
    // If this stayed true, `invalidate_status_window` would ask for no further paint and the line
    // would freeze.
    session->slcb.surface->awaiting_paint = false;
    // The line scrolls sideways with the text but never vertically, hence the fixed 0.
    paint_from_bitmap(window, session->slcb.surface->hdc.get(), session->horizontal.position, 0);
    return 0;
}

bool register_status_class()
{
    UniqueBrush background{CreateSolidBrush(colormap[Black])};
    WNDCLASSA description{};
    description.style = CS_HREDRAW | CS_VREDRAW | CS_CLASSDC;
    description.lpfnWndProc = status_field_proc;
    description.hInstance = GetModuleHandleA(nullptr);
    description.hCursor = LoadCursor(nullptr, IDC_ARROW);
    description.hbrBackground = background.get();
    description.lpszClassName = status_class_name;
    // A class is registered once per process, so a second session finds it there already. That
    // counts as success, and `background`, not yet released, deletes the spare brush.
    if (!RegisterClassA(&description))
        return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    background.release();  // The class owns it now.
    return true;
}

bool create_bitmap(const dcb& display, StatusSurface& surface)
{
    const WindowDC device{surface.hwnd};
    // Made from the window's DC, because a new memory DC holds a monochrome bitmap and would yield
    // another monochrome one.
    surface.bitmap.reset(CreateCompatibleBitmap(device.get(), display.bitmap_width, status_band_height(display)));
    surface.hdc.reset(CreateCompatibleDC(device.get()));
    if (!surface.bitmap || !surface.hdc)
        return false;
    SelectObject(surface.hdc.get(), surface.bitmap.get());
    return true;
}

StatusSymbolBitmap load_symbol(HDC dc, const StatusSymbolTraits& traits, const std::string& file)
{
    StatusSymbolBitmap symbol;
    // Set before loading, so that a symbol without a bitmap still has its cell count.
    symbol.cells = traits.cells;
    // An empty name means the built-in resource. A named file that fails to load does not fall
    // back on it.
    if (file.empty())
        symbol.bitmap.reset(LoadBitmapA(res_inst, traits.resource));
    else if (const std::optional<Dib> dib = load_dib_file(file.c_str()))
        symbol.bitmap = create_dib(dc, *dib);

    if (symbol.bitmap) {
        symbol.source.reset(CreateCompatibleDC(dc));
        SelectObject(symbol.source.get(), symbol.bitmap.get());
    }
    else {
        diagnostic("%s: error reading status line symbol: %s\n", "get_sl_bitmaps",
                   file.empty() ? traits.resource : file.c_str());
    }
    return symbol;
}

void get_sl_bitmaps(const ProfileText& symbol_file, StatusSurface& surface)
{
    // With no symbol file every name is empty, so each symbol comes from the resources. An
    // unreadable file leaves all symbols without a bitmap.
    const std::optional<SymbolFiles> files =
        symbol_file.empty() ? SymbolFiles{} : read_bitmap_file(symbol_file.c_str());
    if (!files) {
        diagnostic("%s: error reading status line symbol file, %s\n", "get_sl_bitmaps", symbol_file.c_str());
        return;
    }
    for (std::size_t number = 0; number < status_symbols.size(); ++number)
        surface.symbols[number] = load_symbol(surface.hdc.get(), status_symbols[number], (*files)[number]);
}

}  // namespace

bool create_status_field(lu* session)
{
    if (!register_status_class())
        return false;
    const auto surface = std::make_shared<StatusSurface>();
    surface->hwnd = CreateWindowA(status_class_name, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, session->hwnd,
                                  reinterpret_cast<HMENU>(status_control_id), GetModuleHandleA(nullptr), nullptr);
    if (!surface->hwnd || !create_bitmap(session->dcb, *surface))
        return false;
    SelectObject(surface->hdc.get(), session->dcb.surface->fonts[StatusFont].get());
    get_sl_bitmaps(session->profile.fonts.sl_symbols, *surface);

    // Must precede the next call, which does nothing while the session has no surface.
    session->slcb.surface = surface;
    place_status_window(session);
    redraw_status_line(session);
    return true;
}

void place_status_window(const lu* session)
{
    if (!has_status_window(session))
        return;
    const dcb& display = session->dcb;
    const PixelSize client = client_size(session->hwnd);
    const int height = status_band_height(display);
    const int bottom = std::min(display.bitmap_height, client.height);
    // For a bitmap 500 high and a band of 20, a client area 600 high puts the top at 480, and one
    // 480 high puts it at 460.
    MoveWindow(session->slcb.surface->hwnd, 0, bottom - height, std::min(display.bitmap_width, client.width), height,
               TRUE);
}

void invalidate_status_window(const lu* session)
{
    if (has_status_window(session) && !std::exchange(session->slcb.surface->awaiting_paint, true))
        InvalidateRect(session->slcb.surface->hwnd, nullptr, FALSE);
}
