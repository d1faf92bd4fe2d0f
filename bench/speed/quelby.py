"""Quelby's figures. Each measurement takes a desktop on which the programs are installed, and yields Figures."""
import random
import tempfile
import threading
import time
from pathlib import Path

from bench.pictures import (budget_pictures, burst_of_lines, dots_of_many_sizes, erases_and_lines, hostile_pictures,
                            one_line_segments, picture_records, refused_pictures, short_lines)
from bench.processes import BENCH_PROGRAMS, MEGABYTE, peak_memory, processor_seconds, wine_server_id
from bench.speed import painters
from bench.speed.figures import Figure, medians, seconds_of
from bench.speed.pixels import pixel_reader
from support import datastream as ds
from support import host_graphics as gr
from support.desktop import windows_path
from support.ind_file import IndFile
from support.profiles import SESSION_SETS
from support.quelby import Quelby, Session
from support.tn3270_host import Host, framed
from support.transfer_dialog import Operator
from support.waiting import wait_for

FLOOR = BENCH_PROGRAMS / "terminal_floor.exe"
TRANSFER_FLOOR = BENCH_PROGRAMS / "ind_file_floor.exe"
SCREENS_PER_RUN = 500
LAUNCHES = 15
IDLE_SECONDS = 5
TRANSFER_SIZE = 2 * MEGABYTE
APPENDED_TO_SIZE = 200 * MEGABYTE
# A second session must answer its host within this while the first appends.
BYSTANDER_LIMIT_MS = 100

FIELD_TEXT = "Thirty-nine-characters-fill-this-field."
FIELD_STARTS = range(0, ds.cell(24, 0), 1 + len(FIELD_TEXT))
FULL_SCREEN = ds.erase_write() + b"".join(
    ds.field(start, ds.MODIFIED if start % ds.COLUMNS else ds.PROTECTED) + ds.ebcdic(FIELD_TEXT)
    for start in FIELD_STARTS
)
REQUEST = framed(FULL_SCREEN) + framed(ds.READ_MODIFIED)

RED_SCREEN = ds.erase_write() + ds.field(0, ds.PROTECTED, ds.RED, ds.REVERSE)
RED, INSIDE_A_NEW_WINDOW = 0xFF0000, (400, 400)
# A redraw that a host has made slow may take this long, so that it is measured rather than failed.
STALLED_SECONDS = 120
# The trace of graphics errors, which says when the picture's budget refuses a field.
TRACE_GRAPHICS_ERRORS = "0x100"


def start_floor(desktop, host, reply_size=0):
    return desktop.start(FLOOR, host.port, len(REQUEST), reply_size, FIELD_TEXT)


def milliseconds_per_screen(connection, reply_size):
    def exchange_screens():
        for _ in range(SCREENS_PER_RUN):
            connection.send_bytes(REQUEST)
            connection.receive_bytes(reply_size)

    return 1000 * seconds_of(exchange_screens) / SCREENS_PER_RUN


def screens(desktop):
    """A full screen drawn and its modified half read back, over and over."""
    with Host() as host:
        # Beside the floor's window, since a covered window has less to paint.
        session = Quelby(desktop, host).connect(origin_x=0, origin_y=520, model="3279-2")
        session.host.show(FULL_SCREEN)
        reply = session.host.ask(ds.READ_MODIFIED)
        assert list(ds.parse_modified_read(reply).fields.values()) == [FIELD_TEXT] * 24
        reply_size = len(framed(reply))

        start_floor(desktop, host, reply_size)
        floor = host.accept(negotiate=False)
        figures = medians(
            lambda: milliseconds_per_screen(session.host, reply_size),
            lambda: milliseconds_per_screen(floor, reply_size),
        )
        yield Figure("Screen of 48 fields drawn and read", "ms", *figures, at_most=2)
        yield Figure("Quelby's peak memory", "MB", peak_memory(session.program) / MEGABYTE)


def launch(desktop):
    """Quelby is timed until the X server shows the host's screen, the floor only until it has connected."""
    with Host() as host, pixel_reader(desktop) as color_at:
        Quelby(desktop, host).store_default()

        def show_first_screen():
            program, connection = desktop.start("Quelby.exe"), host.accept()
            connection.send(RED_SCREEN)
            wait_for(lambda: color_at(*INSIDE_A_NEW_WINDOW) == RED, "the first screen", interval=0.001)
            return program, connection

        def connect_floor():
            return start_floor(desktop, host), host.accept(negotiate=False)

        def milliseconds_to(begin):
            wait_for(lambda: color_at(*INSIDE_A_NEW_WINDOW) != RED, "the last screen to go")
            start = time.perf_counter()
            program, connection = begin()
            elapsed = time.perf_counter() - start
            connection.close()
            program.wait()
            return 1000 * elapsed

        figures = medians(
            lambda: milliseconds_to(show_first_screen), lambda: milliseconds_to(connect_floor), runs=LAUNCHES
        )
        yield Figure("Launch to first screen", "ms", *figures, at_most=1.5)


def graphics(desktop):
    """A Write without data draws the display list again."""

    def redraw_timer(object_count):
        session = Quelby(desktop, host).connect()
        for record in (ds.erase_write_alternate(), *picture_records(object_count)):
            session.host.show(record)
        return lambda: 1000 * seconds_of(session.host.show, ds.write())

    with Host() as host:
        figures = medians(redraw_timer(10_000), redraw_timer(1_000), runs=15)
        yield Figure("Redraw of 10,000 graphics objects", "ms", *figures, "1,000", at_most=12)
    yield from hostile_graphics(desktop)
    yield from dot_sizes(desktop)
    yield from burst_graphics(desktop)
    yield from refusals(desktop)
    yield from streaming(desktop)
    yield from text_streaming(desktop)
    yield from budget_graphics(desktop)
    yield from painters.measure(desktop)


def _session_showing(desktop, host, records, sessions, arguments=()):
    session = Quelby(desktop, host).connect(*arguments)
    session.host.socket.settimeout(STALLED_SECONDS)
    for record in (ds.erase_write_alternate(), *records):
        session.host.show(record)
    sessions.append(session)
    return session


def _redraw_timer(desktop, host, records, sessions, arguments=()):
    session = _session_showing(desktop, host, records, sessions, arguments)
    return lambda: 1000 * seconds_of(session.host.show, ds.write())


def _close_all(sessions):
    for session in sessions:
        session.host.close()
        session.program.wait(STALLED_SECONDS)


def hostile_graphics(desktop):
    """One record that a host could send to stall the terminal, against as many short lines as it has objects."""
    for name, record, count in hostile_pictures():
        sessions = []
        with Host() as host:
            records = record if isinstance(record, list) else [record]
            timers = (_redraw_timer(desktop, host, records, sessions),
                      _redraw_timer(desktop, host, short_lines(count), sessions))
            yield Figure(f"Write after {name}", "ms", *medians(*timers, runs=5), f"{count:,} lines", at_most=3)
            _close_all(sessions)


def dot_sizes(desktop):
    """A picture of dots in cells of many sizes costs what the same dots of one size do."""
    sessions = []
    with Host() as host:
        timers = [_redraw_timer(desktop, host, records, sessions) for records in dots_of_many_sizes()]
        yield Figure("Write after 400 dots of 64 sizes", "ms", *medians(*timers, runs=5), "one size", at_most=3)
        _close_all(sessions)


def _burst_timer(desktop, host, records, sessions, picture=(), erase=True):
    """Records sent at once, which the terminal works through before it answers the question that follows them."""
    session = _session_showing(desktop, host, picture, sessions)
    wire = b"".join(map(framed, records[:-1]))

    def send_burst():
        session.host.send_bytes(wire)
        session.host.show(records[-1])

    def timed():
        if erase:
            session.host.show(ds.wsf(gr.procedure(gr.ERASE)))
        return 1000 * seconds_of(send_burst)

    return timed


def burst_graphics(desktop, count=10_000):
    sessions = []
    with Host() as host:
        lines = _burst_timer(desktop, host, burst_of_lines(count), sessions)
        timers = lines, _burst_timer(desktop, host, [ds.write()] * count, sessions)
        figures = medians(*timers, runs=5)
        yield Figure(f"{count:,} records of a short line, at once", "ms", *figures, "Writes", at_most=3)
        timers = _burst_timer(desktop, host, erases_and_lines(count), sessions), lines
        figures = medians(*timers, runs=5)
        yield Figure(f"{count:,} records of an Erase and a line, at once", "ms", *figures, "one line", at_most=3)
        _close_all(sessions)


def refusals(desktop, count=2_000):
    """Records that a full picture refuses, after a picture of many segments and after one of few."""
    sessions = []
    with Host() as host:
        refused = burst_of_lines(count)
        timers = [_burst_timer(desktop, host, refused, sessions, one_line_segments(50_000, per_segment), erase=False)
                  for per_segment in (1, 1000)]
        figures = medians(*timers, runs=5)
        yield Figure(f"{count:,} refused records after 50,000 segments", "ms", *figures, "after 50", at_most=3)
        _close_all(sessions)


# Areas whose colours tell which record the screen shows, each digit of its number in base 6 by a colour; the first
# area is found in turquoise, which no digit has.
DIGIT_PLACES = [(-300 + 120 * digit, 0) for digit in range(4)]
DIGIT_COLORS = (gr.BLUE, gr.RED, gr.PINK, gr.GREEN, gr.YELLOW, gr.WHITE)
DIGIT_BASE = len(DIGIT_COLORS)
STREAM_SECONDS = 4


def _numbered_screen(number):
    areas = b""
    for place in DIGIT_PLACES:
        number, digit = divmod(number, DIGIT_BASE)
        x, y = place
        areas += gr.attributes(color=DIGIT_COLORS[digit]) + gr.area(gr.rectangle(x - 40, y - 40, x + 40, y + 40))
    return ds.wsf(gr.procedure(gr.ERASE), gr.segment(areas))


def _stream(session, records):
    """Starts sending the records round and round for STREAM_SECONDS, as fast as the socket takes them; the event is
    set at the end."""
    done = threading.Event()

    def send():
        start, sent = time.perf_counter(), 0
        while time.perf_counter() - start < STREAM_SECONDS:
            session.host.send_bytes(records[sent % len(records)])
            sent += 1
        done.set()

    sender = threading.Thread(target=send)
    sender.start()
    return sender, done


def streaming(desktop):
    """A host that sends records, each a new screen, as fast as the socket takes them: the longest time that the window
    shows one screen, from the start of the stream to its end, and the share of the time that goes to drawing."""
    with Host() as host:
        session = Quelby(desktop, host).connect()
        session.host.show(ds.erase_write_alternate())
        origin = _digit_origin(session)
        palette = {}
        for digit in range(DIGIT_BASE):
            session.host.show(_numbered_screen(digit))
            with pixel_reader(desktop) as color_at:
                color = wait_for(lambda: _probe(origin, color_at, 0) not in {*palette, TURQUOISE} and
                                 _probe(origin, color_at, 0), "the colour of a digit")
                palette[color] = digit
        redraw = medians(lambda: seconds_of(session.host.show, ds.write()), runs=5)[0]
        records = [framed(_numbered_screen(number)) for number in range(DIGIT_BASE ** len(DIGIT_PLACES))]
        changes, shown = [time.perf_counter()], None
        sender, done = _stream(session, records)
        with pixel_reader(desktop) as color_at:
            while not done.is_set():
                digits = [palette.get(_probe(origin, color_at, place)) for place in range(len(DIGIT_PLACES))]
                if None not in digits and digits != shown:
                    changes.append(time.perf_counter())
                    shown = digits
        changes.append(time.perf_counter())
        sender.join()
        session.host.show(ds.write())
        longest = max(later - earlier for earlier, later in zip(changes, changes[1:]))
        frames = len(changes) - 2
        yield Figure("Longest time between frames while a host streams", "s", longest, 1.0, "a second", at_most=0.2)
        yield Figure("Share of the time drawing while a host streams", "%", 100 * frames * redraw / STREAM_SECONDS)


TURQUOISE = 0x00FFFF
BACKGROUND = 0x000000

# A screen of text in four bands of six rows, each a reverse field whose colour is a digit of the screen's number.
# The middle of each band is blank, so that a probe there sees the field's colour and no character.
BAND_ROWS = 6
BAND_TEXT = ("Streamed" * 5)[:36] + " " * 9 + ("Streamed" * 5)[:35]
TEXT_COLORS = (ds.BLUE, ds.RED, ds.PINK, ds.GREEN, ds.YELLOW, ds.WHITE)


def _text_screen(number):
    record = ds.erase_write()
    for band in range(len(DIGIT_PLACES)):
        number, digit = divmod(number, DIGIT_BASE)
        text = (BAND_TEXT * BAND_ROWS)[1:]
        record += ds.field(ds.cell(band * BAND_ROWS, 0), ds.PROTECTED, TEXT_COLORS[digit], ds.REVERSE) + ds.ebcdic(text)
    return record


def _turquoise_pixels(session, what):
    """Waits until the window shows turquoise, and gives the width of its client area and the indexes of the turquoise
    pixels in it, row by row."""

    def area_found():
        picture = session.window.screenshot(client_only=True).convert("RGB")
        inside = [index for index, color in enumerate(picture.getdata()) if color == (0, 255, 255)]
        return inside and (picture.width, inside)

    return wait_for(area_found, what)


def _band_probes(session):
    """Where the middle of each band shows on the screen, found from a screen that is turquoise all over."""
    session.host.show(ds.erase_write() + ds.field(0, ds.PROTECTED, ds.TURQUOISE, ds.REVERSE) + ds.ebcdic(" " * 1919))
    left, top, _, _ = session.window.client
    width, inside = _turquoise_pixels(session, "a turquoise screen")
    xs = [index % width for index in inside]
    first_row, last_row = inside[0] // width, inside[-1] // width
    cell_width = (max(xs) - min(xs) + 1) / ds.COLUMNS
    cell_height = (last_row - first_row + 1) / (BAND_ROWS * len(DIGIT_PLACES))
    x = left + min(xs) + int(40.5 * cell_width)
    return [(x, top + first_row + int((band * BAND_ROWS + 3.5) * cell_height)) for band in range(len(DIGIT_PLACES))]


def text_streaming(desktop):
    """A host that sends screens of text, each an Erase/Write of some 1,900 characters, as fast as the socket takes
    them: the longest time that the window shows one screen, and the share of the screens seen that were blank."""
    with Host() as host:
        session = Quelby(desktop, host).connect()
        probes = _band_probes(session)
        palette = {}
        for digit in range(DIGIT_BASE):
            session.host.show(_text_screen(digit))
            with pixel_reader(desktop) as color_at:
                color = wait_for(lambda: color_at(*probes[0]) not in {*palette, TURQUOISE} and color_at(*probes[0]),
                                 "the colour of a digit")
                palette[color] = digit
        records = [framed(_text_screen(number)) for number in range(DIGIT_BASE ** len(DIGIT_PLACES))]
        changes, shown, blank, seen = [time.perf_counter()], None, 0, 0
        sender, done = _stream(session, records)
        with pixel_reader(desktop) as color_at:
            while not done.is_set():
                colors = [color_at(*probe) for probe in probes]
                if BACKGROUND in colors:
                    if shown != "blank":
                        blank, seen, shown = blank + 1, seen + 1, "blank"
                    continue
                digits = [palette.get(color) for color in colors]
                if None not in digits and digits != shown:
                    changes.append(time.perf_counter())
                    shown, seen = digits, seen + 1
        changes.append(time.perf_counter())
        sender.join()
        session.host.show(ds.write())
        longest = max(later - earlier for earlier, later in zip(changes, changes[1:]))
        yield Figure("Longest time between frames while a host streams text screens", "s", longest, 1.0, "a second",
                     at_most=0.2)
        yield Figure("Share of blank frames while a host streams text screens", "%", 100 * blank / max(seen, 1), 100,
                     "all seen", at_most=0)


def _digit_origin(session):
    """Where the screen shows the graphics origin: the middle of the first digit's area, less its place, found in a
    picture of the window that shows only that area."""
    session.host.show(ds.wsf(gr.procedure(gr.ERASE), gr.segment(gr.attributes(color=gr.TURQUOISE) + gr.area(
        gr.rectangle(DIGIT_PLACES[0][0] - 40, -40, DIGIT_PLACES[0][0] + 40, 40)))))
    left, top, _, _ = session.window.client
    width, inside = _turquoise_pixels(session, "the first digit's area")
    x = (min(index % width for index in inside) + max(index % width for index in inside)) // 2
    y = (inside[0] // width + inside[-1] // width) // 2
    return left + x - DIGIT_PLACES[0][0], top + y + DIGIT_PLACES[0][1]


def _probe(origin, color_at, place):
    """The colour in the middle of a digit's area on the screen."""
    x, y = DIGIT_PLACES[place]
    return color_at(origin[0] + x, origin[1] - y)


def budget_graphics(desktop):
    """The slowest picture of each kind that the budget accepts, against the redraw of 10,000 objects of every kind."""
    charts = []
    with Host() as host:
        chart = _redraw_timer(desktop, host, picture_records(10_000), charts)
        for name, records in budget_pictures():
            sessions = []
            full = _redraw_timer(desktop, host, records, sessions)
            yield Figure(f"Budget full of {name}", "ms", *medians(full, chart, runs=5), "10,000", at_most=2)
            _close_all(sessions)
        # What the budget refuses must not be cheap: the picture that it keeps, just short of that, is not. Figures
        # that later ones cover for good leave the picture, so the budget may refuse none of them; Quelby says on its
        # error stream when it refuses one.
        for name, records in refused_pictures():
            sessions = []
            full = _redraw_timer(desktop, host, records, sessions, ("-!", "-ds_debug", TRACE_GRAPHICS_ERRORS))
            times = medians(full, chart, runs=5)
            if "picture too large" in sessions[-1].program.output:
                yield Figure(f"Budget that refuses {name}", "ms", *times, "10,000", at_least=0.5)
            else:
                yield Figure(f"Budget that refuses {name}: none refused", "ms", *times, "10,000")
            _close_all(sessions)
        _close_all(charts)


def idle(desktop):
    """Wine's server takes part in every wait for a socket, so its share is shown too."""
    with Host() as host:
        session = Quelby(desktop, host).connect()
        session.host.show(FULL_SCREEN)
        processes = {"Quelby": session.program.process.pid, "Wine's server": wine_server_id(desktop)}
        before = {name: processor_seconds(process_id) for name, process_id in processes.items()}
        elapsed = seconds_of(time.sleep, IDLE_SECONDS)
        for name, process_id in processes.items():
            share = (processor_seconds(process_id) - before[name]) / elapsed
            yield Figure(f"Idle session, one processor: {name}", "%", 100 * share)


def ind_file(desktop):
    """The host waits for the answer to each block, so this is mostly the time of a round trip."""
    content = random.randbytes(TRANSFER_SIZE)
    with Host() as host, tempfile.TemporaryDirectory() as folder:
        operator = Operator(Quelby(desktop, host).connect(), Path(folder, "local.bin"))
        floor_file = Path(folder, "floor.bin")
        desktop.start(TRANSFER_FLOOR, host.port, windows_path(floor_file))
        floor = IndFile(host.accept(negotiate=False))

        def rate(serve, *arguments):
            return TRANSFER_SIZE / MEGABYTE / seconds_of(serve, *arguments)

        def by_quelby(direction, serve, *arguments):
            # As after a click on OK. Without the X focus, a dialog that Wine takes for active updated at half the speed.
            operator.dialog.focus()
            operator.start(file_type="BINARY", direction=direction)
            return rate(serve, *arguments)

        get, floor_get, put, floor_put = medians(
            lambda: by_quelby("GET", operator.host.serve_get, content),
            lambda: rate(floor.serve_get, content),
            lambda: by_quelby("PUT", operator.host.serve_put),
            lambda: rate(floor.serve_put),
        )
        assert operator.local.read_bytes() == content
        assert floor_file.read_bytes() == content
        assert floor.serve_put() == content
        yield Figure("IND$FILE GET of 2 MB", "MB/s", get, floor_get, at_least=0.9)
        yield Figure("IND$FILE PUT of 2 MB", "MB/s", put, floor_put, at_least=0.9)
    yield from _append_beside_a_bystander(desktop)


def _two_sessions(quelby):
    """One program with two sessions: one for the transfer, and a bystander."""
    titles = ("Mover", "Bystander")
    for slot, title in enumerate(titles):
        quelby.desktop.registry.set(SESSION_SETS + r"\bench", f"sess{slot}", quelby.profile(title=title))
    program = quelby.start("-session", "bench")
    connections = [quelby.host.accept(negotiate=False) for _ in titles]
    for connection in connections:
        connection.negotiate()
    windows = [quelby.desktop.window(f"{title}    3179-G") for title in titles]
    return [Session(program, connection, window) for connection, window in zip(connections, windows)]


class _Bystander(threading.Thread):
    """Asks its session for a Read Modified over and over, and keeps the longest wait for the answer."""

    def __init__(self, session):
        super().__init__(daemon=True)
        self.connection = session.host
        self.connection.show(FULL_SCREEN)
        self.longest_ms = 0.0
        self.answers = 0
        self._done = threading.Event()

    def run(self):
        while not self._done.is_set():
            started = time.perf_counter()
            self.connection.ask(ds.READ_MODIFIED)
            self.longest_ms = max(self.longest_ms, 1000 * (time.perf_counter() - started))
            self.answers += 1
            time.sleep(0.01)

    def stop(self):
        self._done.set()
        self.join()


def _append_beside_a_bystander(desktop):
    """An APPEND onto a large file takes as long as a GET of the same data, and keeps the other sessions going."""
    content = random.randbytes(TRANSFER_SIZE)
    with Host() as host, tempfile.TemporaryDirectory() as folder:
        transferring, bystanding = _two_sessions(Quelby(desktop, host))
        large, plain = Path(folder, "large.bin"), Path(folder, "plain.bin")
        with open(large, "wb") as older:
            for _ in range(APPENDED_TO_SIZE // MEGABYTE):
                older.write(random.randbytes(MEGABYTE))
        operator = Operator(transferring, plain)
        bystander = _Bystander(bystanding)
        bystander.start()

        def get(local, position):
            operator.local = local
            operator.dialog.focus()
            operator.start(file_type="BINARY", direction="GET", position=position)
            return TRANSFER_SIZE / MEGABYTE / seconds_of(operator.host.serve_get, content)

        try:
            # The two differ only in their last step, so their ratio is that of two like figures: more runs steady it.
            appended, replaced = medians(lambda: get(large, "APPEND"), lambda: get(plain, "OVERWRITE"), runs=11)
        finally:
            bystander.stop()
        assert plain.read_bytes() == content
        with open(large, "rb") as grown:
            grown.seek(-TRANSFER_SIZE, 2)
            assert grown.read() == content
        assert bystander.answers
        yield Figure("IND$FILE APPEND of 2 MB onto 200 MB", "MB/s", appended, replaced, "GET", at_least=0.9)
        yield Figure("Read Modified beside it, longest", "ms", bystander.longest_ms, BYSTANDER_LIMIT_MS, "limit",
                     at_most=1.0)
