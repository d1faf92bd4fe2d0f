"""Reads single pixels from the X server. A whole screenshot takes too long to time anything by."""
import contextlib
import ctypes
from ctypes import c_char_p, c_int, c_uint, c_ulong, c_void_p

Z_PIXMAP = 2
COLOR_PLANES = 0xFFFFFF


def _xlib():
    library = ctypes.CDLL("libX11.so.6")
    for name, result, *parameters in (
        ("XOpenDisplay", c_void_p, c_char_p),
        ("XCloseDisplay", c_int, c_void_p),
        ("XDefaultRootWindow", c_ulong, c_void_p),
        ("XGetImage", c_void_p, c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int),
        ("XGetPixel", c_ulong, c_void_p, c_int, c_int),
        ("XDestroyImage", c_int, c_void_p),
    ):
        function = getattr(library, name)
        function.restype, function.argtypes = result, parameters
    return library


@contextlib.contextmanager
def pixel_reader(desktop):
    """Yields a function that gives the colour at (x, y) as 0xRRGGBB."""
    xlib = _xlib()
    display = xlib.XOpenDisplay(desktop.display.encode())

    def color_at(x, y):
        image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), x, y, 1, 1, COLOR_PLANES, Z_PIXMAP)
        color = xlib.XGetPixel(image, 0, 0)
        xlib.XDestroyImage(image)
        return color

    try:
        yield color_at
    finally:
        xlib.XCloseDisplay(display)
