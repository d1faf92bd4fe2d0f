"""Turns drawings kept as text into .bmp and .ico files.

Usage: drawings.py FOLDER FILE...

A file holds a palette and then any number of drawings:

    ; A line that begins with a semicolon is a comment.
    colour . transparent
    colour k 000000
    colour Y FFD040

    icon lamp
        .kk.
        kYYk
        kYYk
        .kk.

colour C RRGGBB       The character C stands for this colour, which becomes the next entry of the palette.
colour C transparent  The character C lets the background through. Only icons may use it.
bitmap NAME           The rows that follow become FOLDER/NAME.bmp.
icon NAME             The rows that follow become FOLDER/NAME.ico. Repeat the name to add an image of another size.

Rows are indented, top row first, one character for each pixel. Every drawing of a file carries the file's whole
palette, whose length decides the depth: 1 bit for each pixel with up to 2 colours, 4 with up to 16, otherwise 8.
A transparent pixel is black under its mask, so an icon that has one needs 000000 in its palette.
"""
import re
import struct
import sys
from dataclasses import dataclass, field
from pathlib import Path

TRANSPARENT = "transparent"
BLACK = "000000"
DEPTHS = (1, 4, 8)
LARGEST_ICON = 256
ICON_FILE_TYPE = 1

BITMAP_FILE_HEADER = struct.Struct("<2sI4xI")
BITMAP_INFO_HEADER = struct.Struct("<IiiHH4xI16x")
ICON_FILE_HEADER = struct.Struct("<2xHH")
ICON_ENTRY = struct.Struct("<BBBxHHII")


class DrawingError(Exception):
    """A fault in a text file, with the file and line in front as a compiler would put them."""

    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


@dataclass
class Drawing:
    """One picture. `colours` maps each character to RRGGBB or TRANSPARENT, in the order of the palette."""

    kind: str
    name: str
    place: str
    colours: dict
    rows: list = field(default_factory=list)

    @property
    def width(self):
        return len(self.rows[0])

    @property
    def height(self):
        return len(self.rows)

    @property
    def palette(self):
        return [colour for colour in self.colours.values() if colour != TRANSPARENT]

    @property
    def depth(self):
        return next(depth for depth in DEPTHS if len(self.palette) <= 1 << depth)

    def add_row(self, row, place):
        """Appends a row of pixels after checking that it can be stored."""
        if self.rows and len(row) != self.width:
            raise DrawingError(place, f"this row has {len(row)} pixels, the first has {self.width}")
        for pixel in row:
            if pixel not in self.colours:
                raise DrawingError(place, f"'{pixel}' is no colour")
            if self.colours[pixel] == TRANSPARENT and (self.kind != "icon" or BLACK not in self.palette):
                raise DrawingError(place, f"only an icon with {BLACK} in its palette can be transparent")
        self.rows.append(row)
        if self.kind == "icon" and max(self.width, self.height) > LARGEST_ICON:
            raise DrawingError(place, f"an icon has at most {LARGEST_ICON} pixels each way")


def read_drawings(path):
    """The drawings of one text file."""
    colours, drawings = {}, []
    for number, line in enumerate(path.read_text(encoding="ascii").splitlines(), start=1):
        place = f"{path}:{number}"
        if not line.strip() or line.startswith(";"):
            continue
        if line[0].isspace() and drawings:
            drawings[-1].add_row(line.strip(), place)
        elif colour := re.fullmatch(rf"colour +(\S) +([0-9A-Fa-f]{{6}}|{TRANSPARENT}) *", line):
            if drawings or colour[1] in colours:
                raise DrawingError(place, "each colour is given once, before the first drawing")
            colours[colour[1]] = colour[2]
        elif heading := re.fullmatch(r"(bitmap|icon) +(\w+) *", line):
            drawings.append(Drawing(heading[1], heading[2], place, colours))
        else:
            raise DrawingError(place, "expected a colour, a bitmap or an icon")
    for drawing in drawings:
        if not drawing.rows:
            raise DrawingError(drawing.place, f"{drawing.name} has no rows")
    return drawings


def pack_rows(rows, depth, values):
    """Pixels as Windows stores them: bottom row first, each row padded to a multiple of 32 bits."""
    packed = b""
    for row in reversed(rows):
        bits = "".join(f"{values[pixel]:0{depth}b}" for pixel in row)
        bits += "0" * (-len(bits) % 32)
        packed += int(bits, 2).to_bytes(len(bits) // 8, "big")
    return packed


def colour_bits(drawing):
    """The palette index of every pixel, packed."""
    used = set("".join(drawing.rows))
    shown = {pixel: BLACK if drawing.colours[pixel] == TRANSPARENT else drawing.colours[pixel] for pixel in used}
    return pack_rows(drawing.rows, drawing.depth, {pixel: drawing.palette.index(shown[pixel]) for pixel in used})


def mask_bits(drawing):
    """One bit for every pixel, set where the background shows."""
    return pack_rows(drawing.rows, 1, {pixel: colour == TRANSPARENT for pixel, colour in drawing.colours.items()})


def bitmap_info(drawing, height, bits):
    """The header and the full colour table that precede the bits."""
    header = BITMAP_INFO_HEADER.pack(BITMAP_INFO_HEADER.size, drawing.width, height, 1, drawing.depth, len(bits))
    table = b"".join(struct.pack("<I", int(colour, 16)) for colour in drawing.palette)
    return header + table.ljust(4 << drawing.depth, b"\0")


def bitmap_file(drawings):
    """The contents of a .bmp file."""
    drawing, *others = drawings
    if others:
        raise DrawingError(others[0].place, f"there is already a bitmap {drawing.name}")
    bits = colour_bits(drawing)
    info = bitmap_info(drawing, drawing.height, bits)
    offset = BITMAP_FILE_HEADER.size + len(info)
    return BITMAP_FILE_HEADER.pack(b"BM", offset + len(bits), offset) + info + bits


def icon_file(drawings):
    """The contents of an .ico file with one image for each drawing."""
    directory, images = ICON_FILE_HEADER.pack(ICON_FILE_TYPE, len(drawings)), b""
    first_offset = ICON_FILE_HEADER.size + ICON_ENTRY.size * len(drawings)
    for drawing in drawings:
        bits = colour_bits(drawing) + mask_bits(drawing)
        image = bitmap_info(drawing, 2 * drawing.height, bits) + bits  # The height counts the mask too.
        counts = (count % 256 for count in (drawing.width, drawing.height, 1 << drawing.depth))  # 0 stands for 256.
        directory += ICON_ENTRY.pack(*counts, 1, drawing.depth, len(image), first_offset + len(images))
        images += image
    return directory + images


FILE_KINDS = {"bitmap": (".bmp", bitmap_file), "icon": (".ico", icon_file)}


def convert(folder, sources):
    """Writes every drawing of the source files into the folder."""
    groups = {}
    for source in sources:
        for drawing in read_drawings(source):
            groups.setdefault((drawing.kind, drawing.name), []).append(drawing)
    folder.mkdir(parents=True, exist_ok=True)
    for (kind, name), drawings in groups.items():
        suffix, encode = FILE_KINDS[kind]
        (folder / (name + suffix)).write_bytes(encode(drawings))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        convert(Path(sys.argv[1]), map(Path, sys.argv[2:]))
    except DrawingError as error:
        sys.exit(str(error))
