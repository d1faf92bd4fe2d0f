"""The host that scripts/run shows Quelby with: a form that it answers, and further pages on the PF keys."""
import contextlib
import struct
import threading
from dataclasses import dataclass

from support import datastream as ds
from support import host_graphics, sample_chart
from support.datastream import AUTOSKIP, PF, cell, ebcdic, field
from support.profiles import SYSTEM_PROFILES, profile
from support.tn3270_host import Connection, Host

TELNET_PORT = 23
LEAVE_KEY = 3
ANSWER_ROW, KEYS_ROW = 16, 22
LABEL_COLUMN, INPUT_COLUMN = 4, 24
SUMMARY_REPLY, IMPLICIT_PARTITION_REPLY, SEGMENT_REPLY = 0x80, 0xA6, 0xB0


@dataclass(frozen=True)
class Input:
    label: str
    row: int
    width: int
    attribute: int
    hint: str

    @property
    def start(self):
        return cell(self.row, INPUT_COLUMN)


NAME = Input("Your name", 6, 24, ds.UNPROTECTED, "any text")
TOWN = Input("Town", 8, 24, ds.UNPROTECTED, "Tab moves on")
CRATES = Input("Crates of marrows", 10, 4, ds.NUMERIC, "digits only")
PASSWORD = Input("Password", 12, 12, ds.NONDISPLAY, "not shown")
INPUTS = (NAME, TOWN, CRATES, PASSWORD)

COLOR_NAMES = {
    ds.BLUE: "Blue", ds.RED: "Red", ds.PINK: "Pink", ds.GREEN: "Green",
    ds.TURQUOISE: "Turquoise", ds.YELLOW: "Yellow", ds.WHITE: "White",
}
HIGHLIGHTING_NAMES = {None: "", ds.REVERSE: "reverse", ds.UNDERSCORE: "underscore", ds.BLINK: "blink"}


@dataclass
class Visit:
    """What the host knows of one terminal."""

    connection: Connection
    entries: dict  # What was last sent, by the position of its input field.

    def entry(self, form_input):
        return self.entries.get(form_input.start, "").strip()


def label(row, column, text, color, highlighting=None):
    """A protected text. A plain field after it ends its highlighting."""
    start = cell(row, column)
    return field(start - 1, AUTOSKIP, color, highlighting) + ebcdic(text) + field(start + len(text), AUTOSKIP)


def frame(title):
    """Erases the screen and the chart, and writes what every page has: its title and the keys."""
    keys = {number: name for number, (name, _) in PAGES.items()} | {LEAVE_KEY: "Leave"}
    legend = "   ".join(f"F{number} {name}" for number, name in sorted(keys.items()))
    return (
        ds.erase_write(ds.RESET | ds.RESTORE_KEYBOARD)
        + label(0, 1, f"MARROWGATE SAMPLE HOST - {title}".center(78), ds.TURQUOISE, ds.REVERSE)
        + label(KEYS_ROW, LABEL_COLUMN, f"Enter Send   {legend}", ds.TURQUOISE)
    )


def input_row(form_input, text):
    return (
        label(form_input.row, LABEL_COLUMN, form_input.label, ds.GREEN)
        + field(form_input.start - 1, form_input.attribute | ds.MODIFIED, ds.YELLOW, ds.UNDERSCORE)
        + ebcdic(text)
        + label(form_input.row, INPUT_COLUMN + form_input.width + 1, f" {form_input.hint}", ds.PINK)
    )


def answer(visit):
    if not visit.entries:
        return b""
    if not visit.entry(NAME):
        return label(ANSWER_ROW, LABEL_COLUMN, "Please give your name.", ds.RED, ds.BLINK)
    order = f"{visit.entry(CRATES) or 'No'} crates will go to {visit.entry(TOWN) or 'your door'}."
    return (
        label(ANSWER_ROW, LABEL_COLUMN, f"Thank you, {visit.entry(NAME)}.", ds.WHITE)
        + label(ANSWER_ROW + 1, LABEL_COLUMN, order, ds.PINK)
    )


def form_page(visit):
    rows = (input_row(each, "" if each is PASSWORD else visit.entry(each)) for each in INPUTS)
    visit.connection.send(
        frame("ORDER FORM")
        + label(3, LABEL_COLUMN, "Fill in the form and press Enter.", ds.WHITE)
        + b"".join(rows)
        + answer(visit)
        + ds.cursor_at(NAME.start)
    )


def colors_page(visit):
    samples = (
        label(4 + 2 * row, LABEL_COLUMN + 18 * column, text or color_name, color, highlighting)
        for row, (color, color_name) in enumerate(COLOR_NAMES.items())
        for column, (highlighting, text) in enumerate(HIGHLIGHTING_NAMES.items())
    )
    visit.connection.send(frame("COLOURS") + b"".join(samples))


def graphics_area(connection):
    """Its width and height in pixels, which are those of the alternate screen. None for a terminal without one."""
    replies = dict(ds.query_replies(connection.ask(ds.QUERY)))
    if SEGMENT_REPLY not in replies[SUMMARY_REPLY]:
        return None
    columns, rows, cell_width, cell_height = struct.unpack(">9xHH7xHH", replies[IMPLICIT_PARTITION_REPLY])
    return columns * cell_width, rows * cell_height


def chart_page(visit):
    connection = visit.connection
    size = graphics_area(connection)
    if not size:
        connection.send(frame("CHART") + label(3, LABEL_COLUMN, "The chart needs a 3179-G or 3192-G.", ds.RED))
        return
    connection.send(ds.wsf(*sample_chart.symbol_loads()))
    connection.send(
        frame("CHART")
        + label(KEYS_ROW - 2, LABEL_COLUMN, "Crates of marrows sold", ds.WHITE)
        + field(cell(KEYS_ROW - 2, 28), AUTOSKIP, ds.YELLOW, character_set=sample_chart.CELL_SET)
        + bytes([host_graphics.FIRST_SYMBOL] * 3)
        + field(cell(KEYS_ROW - 2, 32), AUTOSKIP)
    )
    # Structured fields lock the keyboard, so a write has to come last.
    connection.send(ds.wsf(*sample_chart.Chart(*size).segments()))
    connection.send(ds.write())


# By PF key: the name in the legend, and the function that sends the page.
PAGES = {
    1: ("Form", form_page),
    2: ("Colours", colors_page),
    4: ("Chart", chart_page),
}


def converse(connection):
    """Serves one terminal until it leaves. Any key without a page of its own brings the form."""
    pages = {PF[number]: page for number, (_, page) in PAGES.items()}
    with contextlib.closing(connection), contextlib.suppress(EOFError, OSError):
        connection.socket.settimeout(None)
        connection.negotiate()
        visit = Visit(connection, entries={})
        form_page(visit)
        while (read := ds.parse_modified_read(connection.receive())).aid != PF[LEAVE_KEY]:
            if read.aid == ds.CLEAR:
                visit.entries = {}
            elif read.aid == ds.ENTER:
                visit.entries.update(read.fields)
            pages.get(read.aid, form_page)(visit)


def serve(host):
    host.listener.settimeout(None)
    with contextlib.suppress(OSError):
        while True:
            threading.Thread(target=converse, args=[host.accept(negotiate=False)], daemon=True).start()


@contextlib.contextmanager
def sample_host():
    with Host() as host:
        threading.Thread(target=serve, args=[host], daemon=True).start()
        yield host


def host_options(arguments):
    """Turns a leading HOST, HOST PORT or HOST:PORT into Quelby's options."""
    if not arguments or arguments[0][:1] in "-+":
        return arguments
    name, _, port = arguments[0].partition(":")
    rest = arguments[1:]
    if not port and rest and rest[0].isdigit():
        port, *rest = rest
    return ["-telnethost", name, "-telnetport", port or TELNET_PORT, *rest]


@contextlib.contextmanager
def with_sample_host(desktop, arguments):
    """For the launcher. The stored default spares the first run's questions, and leads to the sample host."""
    with sample_host() as host:
        arguments = host_options(arguments)
        elsewhere = "-telnethost" in (str(argument).lower() for argument in arguments)
        port = TELNET_PORT if elsewhere else host.port
        desktop.registry.set(SYSTEM_PROFILES, "default_sys", profile(telnet_host=host.address, telnet_port=port))
        yield arguments
