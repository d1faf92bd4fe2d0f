"""Screens of programmed symbols, each beside the screen of text that has the same fields and the same size."""
import random
import time

from bench.speed.figures import Figure, medians, seconds_of
from support import datastream as ds
from support import host_graphics as gr
from support.quelby import Quelby
from support.tn3270_host import Host, framed

# A figure takes at least this long: a screen of text takes a millisecond, one of symbols has taken seconds.
SECONDS_PER_FIGURE = 0.3
SYMBOL_WIDTH, SYMBOL_HEIGHT = 9, 16
SHAPES = 16
FIELD_TEXT = "Thirty-nine-characters-fill-this-field."
ROWS, ALTERNATE_ROWS = 24, 32

MONOCHROME_SET, MONOCHROME_SLOT = 0x42, 2
COLOR_SET, COLOR_SLOT = 0x43, 4
# A set that is loaded alone, since its LCID and slot are those of the others.
MISSING_SET, MISSING_SLOT = 0x42, 4
STRINGS, SYMBOLS_PER_STRING = 100, 250


def random_shapes(chance):
    """Rows of pixels in a mixed pattern, for which neither a blank nor a full cell could stand."""
    return [
        ["".join(chance.choice(".#") for _ in range(SYMBOL_WIDTH)) for _ in range(SYMBOL_HEIGHT)]
        for _ in range(SHAPES)
    ]


def symbol_loads():
    """A monochrome set, and a colour set built from one load for each of three colours."""
    chance = random.Random(3270)
    loads = [gr.load_symbols(MONOCHROME_SET, MONOCHROME_SLOT, random_shapes(chance))]
    for color in (gr.RED, gr.GREEN, gr.BLUE):
        loads.append(gr.load_symbols(COLOR_SET, COLOR_SLOT, random_shapes(chance), color))
    return loads


def missing_load():
    """One symbol of 9x16 pixels, in the format of columns, for the first code point alone: of the sixteen that fill a
    screen, fifteen have no symbol, and each of their cells is reported whenever it is drawn."""
    columns_format = 0x01
    return [bytes([0x06, columns_format, MISSING_SET, gr.FIRST_SYMBOL, MISSING_SLOT, *range(18)])]


def full_screen(rows, character_set=None, **attributes):
    """Two fields to a row, the second of them modified; at 24 rows of text, the screen of `screens`."""
    record = ds.erase_write() if rows == ROWS else ds.erase_write_alternate()
    for start in range(0, ds.cell(rows, 0), 1 + len(FIELD_TEXT)):
        attribute = ds.MODIFIED if start % ds.COLUMNS else ds.PROTECTED
        record += ds.field(start, attribute, character_set=character_set, **attributes)
        if character_set is None:
            record += ds.ebcdic(FIELD_TEXT)
        else:
            record += bytes(gr.FIRST_SYMBOL + (start + index) % SHAPES for index in range(len(FIELD_TEXT)))
    return record


class Exchange:
    """A screen drawn and its modified fields read back."""

    def __init__(self, connection, rows, **attributes):
        screen = full_screen(rows, **attributes)
        connection.show(screen)
        reply = connection.ask(ds.READ_MODIFIED)
        assert len(ds.parse_modified_read(reply).fields) == rows, reply
        self.connection = connection
        self.request = framed(screen) + framed(ds.READ_MODIFIED)
        self.reply_size = len(framed(reply))

    def milliseconds(self):
        """For one exchange, over as many as fill the time of a figure."""
        count, start = 0, time.perf_counter()
        while not count or time.perf_counter() - start < SECONDS_PER_FIGURE:
            self.connection.send_bytes(self.request)
            self.connection.receive_bytes(self.reply_size)
            count += 1
        return 1000 * (time.perf_counter() - start) / count


BLINKING_RED = {"color": ds.RED, "highlighting": ds.BLINK}
CASES = [
    # name, rows, the sets loaded, attributes of the symbols' fields, those of the text's
    ("monochrome", ROWS, symbol_loads, {"character_set": MONOCHROME_SET}, {}),
    ("colour", ROWS, symbol_loads, {"character_set": COLOR_SET}, {}),
    ("monochrome", ALTERNATE_ROWS, symbol_loads, {"character_set": MONOCHROME_SET}, {}),
    ("colour", ALTERNATE_ROWS, symbol_loads, {"character_set": COLOR_SET}, {}),
    ("colour, blinking red", ALTERNATE_ROWS, symbol_loads, {"character_set": COLOR_SET, **BLINKING_RED}, BLINKING_RED),
    ("missing, blinking red", ALTERNATE_ROWS, missing_load, {"character_set": MISSING_SET, **BLINKING_RED},
     BLINKING_RED),
]


def screens(desktop):
    """Each screen of symbols takes turns with its screen of text, in a session that has loaded its sets."""
    with Host() as host:
        sessions = {}
        for loads in dict.fromkeys(loads for _, _, loads, _, _ in CASES):
            sessions[loads] = Quelby(desktop, host).connect()
            sessions[loads].host.show(ds.wsf(*loads()))
        pairs = [(Exchange(sessions[loads].host, rows, **symbols), Exchange(sessions[loads].host, rows, **text))
                 for _, rows, loads, symbols, text in CASES]
        figures = medians(*(exchange.milliseconds for pair in pairs for exchange in pair))
        for index, (name, rows, _, _, _) in enumerate(CASES):
            yield Figure(f"Symbol screen {rows}x80, {name}", "ms", *figures[2 * index:2 * index + 2],
                         "text", at_most=3)


def strings(desktop):
    """A Write without data draws the display list again: strings of colour symbols, and the same of text."""

    def redraw_timer(character_set, characters):
        session = Quelby(desktop, host).connect()
        session.host.show(ds.erase_write_alternate())
        session.host.show(ds.wsf(*symbol_loads()))
        orders = gr.attributes(character_set=character_set) + b"".join(
            gr.string((-400, 300 - 6 * index), characters) for index in range(STRINGS))
        session.host.show(ds.wsf(gr.segment(orders)))
        return lambda: 1000 * seconds_of(session.host.show, ds.write())

    symbols = bytes(gr.FIRST_SYMBOL + index % SHAPES for index in range(SYMBOLS_PER_STRING))
    with Host() as host:
        figures = medians(redraw_timer(COLOR_SET, symbols), redraw_timer(gr.BASE_SET, "M" * SYMBOLS_PER_STRING))
        yield Figure(f"Redraw of {STRINGS} strings of {SYMBOLS_PER_STRING} colour symbols", "ms", figures[0])
        yield Figure(f"Redraw of {STRINGS} strings of {SYMBOLS_PER_STRING} characters", "ms", figures[1])


def measure(desktop):
    yield from screens(desktop)
    yield from strings(desktop)
