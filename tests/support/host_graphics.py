"""Builds a host's graphics and programmed symbols. Points are (x, y) from the middle of the screen, y upwards."""
import struct

from support.datastream import ebcdic

BLUE, RED, PINK, GREEN, TURQUOISE, YELLOW, WHITE = range(1, 8)
OR, OVERPAINT, UNDERPAINT, XOR, LEAVE_ALONE = range(1, 6)
DOTTED, SHORT_DASHED, SOLID = 1, 2, 7
SOLID_PATTERN = 16
BASE_SET, FIRST_SYMBOL = 0x00, 0x41

# The orders that set an attribute to one byte.
ATTRIBUTE_ORDERS = {
    "color": 0x0A, "mix": 0x0C, "background_mix": 0x0D, "line_type": 0x18, "line_width": 0x19,
    "pattern": 0x28, "marker": 0x29, "character_set": 0x38,
}

# Procedure instructions
ATTACH_CURSOR, ERASE = b"\x08\x00", b"\x0a\x00"

ONLY_PIECE = bytes.fromhex("00 C0 00")


def words(*values):
    return struct.pack(f">{len(values)}h", *map(round, values))


def coordinates(points):
    return b"".join(words(*point) for point in points)


def order(code, operand):
    return bytes([code, len(operand)]) + operand


def attributes(**values):
    return b"".join(bytes([ATTRIBUTE_ORDERS[name], value]) for name, value in values.items())


def line(*points):
    return order(0xC1, coordinates(points))


def markers(*points):
    return order(0xC2, coordinates(points))


def string(point, text):
    """`text` is a str, or the code points of a symbol set."""
    return order(0xC3, words(*point) + (ebcdic(text) if isinstance(text, str) else text))


def fillet(*points):
    return order(0xC5, coordinates(points))


def ellipse(centre, radius_x, radius_y):
    return order(0x22, words(radius_x, radius_y, 0, 0)) + order(0xC7, words(*centre) + b"\x01\x00")


def rectangle(left, bottom, right, top):
    return line((left, bottom), (left, top), (right, top), (right, bottom), (left, bottom))


def area(boundary, outlined=False):
    return bytes([0x68, 0x40 if outlined else 0x00]) + boundary + b"\x60\x00"


def packed(pixels):
    """A text of pixels, '.' for a clear one, as bits."""
    bits = "".join("0" if pixel == "." else "1" for pixel in pixels)
    return bytes(int(bits[start:start + 8].ljust(8, "0"), 2) for start in range(0, len(bits), 8))


def image(top_left, rows):
    begin = order(0xD1, words(*top_left, 0, len(rows[0]), len(rows)))
    return begin + b"".join(order(0x92, packed(row)) for row in rows) + b"\x93\x00"


def cursor_position(x, y):
    return order(0x31, b"\xc0\x00" + words(x, y))


# What follows gives the contents of structured fields, for `datastream.wsf`.


def segment(orders, identifier=1):
    return b"\x0f\x10" + ONLY_PIECE + struct.pack(">BBIHHI", 0x70, 0x0C, identifier, 0, len(orders), 0) + orders


def procedure(instructions):
    return b"\x0f\x11" + ONLY_PIECE + struct.pack(">BBIHHH", 0x30, 0x0A, 0, 0, len(instructions), 0) + instructions


def request_input():
    """A request block with one entry, which arms graphic input."""
    block = words(42, 0, 1) + bytes(14) + bytes(20) + b"\x20\x80"
    return b"\x0f\x0f" + ONLY_PIECE + struct.pack(">BBIHH", 0x40, 0x08, 0, 0, len(block)) + block


def load_symbols(lcid, slot, symbols, color=0):
    """Symbols of one size, each a list of rows, from FIRST_SYMBOL on."""
    extended_by_rows = 0x83
    extension = [6, 0, len(symbols[0][0]), len(symbols[0]), 0, color]
    header = bytes([0x06, extended_by_rows, lcid, FIRST_SYMBOL, slot, *extension])
    return header + b"".join(packed("".join(rows)) for rows in symbols)
