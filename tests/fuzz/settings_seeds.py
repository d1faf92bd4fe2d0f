"""Files, profiles and command lines from which the settings fuzzer starts."""
import struct

from support.profiles import profile

MAP, MAP_IN_USE, PRINTER_MAP, SYMBOL_FILE, BITMAP, PROFILE, COMMAND_LINE = (bytes([reader]) for reader in range(7))

COMMAND_LINES = (
    '-model 3179g -charset french -title "two words" -geometry +10-20 -icongeometry 1+2 -iconic -red ff00 +bell',
    "-new -color -font -session set -profile a b -buffers 9 -telnethost host -telnetport 23 -monochrome -extended",
    "-charmap a -eimap b -iemap c -keyboard d -ftputmap e -ftgetmap f -slsymbols g printermap h +numericlock +mix",
    "-snahost a -snapipe b -port 1 -controller 2 -lulist 3 -telnet -iconname c",
    "-! -ds_debug 0x1f -showMap printermap -help",
    "-showFTMap -showMap keyboard",
)


def bitmap_file(width, height):
    bits = b"\xa5" * 4 * abs(height)
    info = struct.pack("<IiiHHI", 40, width, height, 1, 1, 0).ljust(40, b"\0")
    colors = bytes(4) + b"\xff\xff\xff\x00"
    offset = 14 + len(info + colors)
    return b"BM" + struct.pack("<III", offset + len(bits), 0, offset) + info + colors + bits


def seeds():
    pairs = b"# comment\r\n0x41 'b'\n  0101\t66 rest\n'a' 0xC1\n0xC1 0xE0\n"
    yield "map", MAP + pairs
    yield "map-in-use", MAP_IN_USE + pairs
    yield "printer-map", PRINTER_MAP + b"# comment\n0x10: ' ' 033 0x41 # rest\r\n'a' : 1 2 3 4 5 6 7 8\n"
    yield "symbol-file", SYMBOL_FILE + b"# comment\r\nwait wait.bmp # rest\n  3179_ready\tready.bmp"
    yield "bitmap", BITMAP + bitmap_file(9, 3)
    yield "bitmap-top-first", BITMAP + bitmap_file(32, -2)
    yield "profile", PROFILE + profile()
    yield "unterminated-profile", PROFILE + b"\xff" * len(profile())
    for number, line in enumerate(COMMAND_LINES):
        yield f"command-line-{number}", COMMAND_LINE + b"Quelby " + line.encode()
