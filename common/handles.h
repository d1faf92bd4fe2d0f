// Owners for Win32 handles, so that an early return leaks nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

/// Owns a `Handle` and gives it back through `Release`. A null handle is "none".
template <typename Handle, auto Release>
struct HandleDeleter {
    void operator()(Handle handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using UniqueResource = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Handle, Release>>;

using UniqueBitmap = UniqueResource<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueResource<HBRUSH, DeleteObject>;
using UniqueFont = UniqueResource<HFONT, DeleteObject>;
using UniquePen = UniqueResource<HPEN, DeleteObject>;
using UniqueRegion = UniqueResource<HRGN, DeleteObject>;
using UniqueWindow = UniqueResource<HWND, DestroyWindow>;
using UniqueMemoryDC = UniqueResource<HDC, DeleteDC>;
using UniqueKey = UniqueResource<HKEY, RegCloseKey>;
using UniqueHandle = UniqueResource<HANDLE, CloseHandle>;
using UniqueFind = UniqueResource<HANDLE, FindClose>;

template <typename T>
using UniqueLocal = UniqueResource<T*, LocalFree>;

/// CreateFile and FindFirstFile fail with INVALID_HANDLE_VALUE, which an owner must not hold.
inline HANDLE null_if_invalid(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

/// Keeps a GDI object selected into a device context for a scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_{dc}, previous_{SelectObject(dc, object)} {}
    ~SelectedObject() { SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

/// The device context of a window's client area (of the screen, for no window), borrowed for a scope.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_{window}, dc_{GetDC(window)} {}
    ~WindowDC() { ReleaseDC(window_, dc_); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

/// BeginPaint and EndPaint around a scope.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_{window} { BeginPaint(window, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC dc() const { return paint_.hdc; }
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};
