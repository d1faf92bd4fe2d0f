"""Conversations from which the host fuzzer starts, in the form that host_fuzzer.cpp describes."""
import itertools
import re

from support import datastream as ds
from support import host_graphics as gr
from support import ind_file
from support.tn3270_host import BINARY, DO, ECHO, END_OF_RECORD, IAC, SB, SE, SEND, TERMINAL_TYPE, WILL, WONT, framed

MODELS = ("3178", "3278-2", "3278-3", "3278-4", "3278-5", "3179", "3179-G", "3279-2", "3279-3", "3192-G")
BASIC, MONOCHROME, NO_NUMERIC_LOCK, UNNEGOTIATED, TRACED, PRINTS_TO_FILE, PRINTS_TO_COMMAND = (1 << n for n in range(7))
SETUP_SIZE = 3

# The operator's actions. A code below TYPE presses a key, and is made of the first four.
SHIFT, CTRL, ALT, OTHER_BLOCK = 1, 2, 4, 8
TYPE, CLICK, HOLD, RELEASE, START_TRANSFER, ABORT, CANCEL, BREAK_LINK, REPLY_TIME_PASSES = range(0x10, 0x19)
ACTION_OR_COMMAND = re.compile(rb"\xff[\x00-\x18].|(\xff.)", re.DOTALL)
PUTS, AS_TEXT, APPENDS, ON_FULL_DISK = 1, 2, 4, 8

# Virtual keys
BACKSPACE, TAB, KEYPAD_5, RETURN, PAUSE, ESCAPE, PRINT_SCREEN, INSERT, DELETE = 8, 9, 12, 13, 19, 27, 44, 45, 46
END, HOME, LEFT, UP, RIGHT, DOWN = range(0x23, 0x29)
MULTIPLY, F1, F2, F3, F4, F5, F10 = 0x6A, 0x70, 0x71, 0x72, 0x73, 0x74, 0x79

START_PRINT = 0x08
PROGRAM_TAB, ERASE_UNPROTECTED_TO, MODIFY_FIELD, TRANSPARENCY = 0x05, 0x12, 0x2C, 0x46
SYMBOL_SET, PICTURE_SET = 0x42, 0x43
STAMP = ["#.#.#.#.", ".#.#.#.#"] * 4


def setup(model="3179-G", options=0, variant=0):
    return bytes([MODELS.index(model), options, variant])


def host_side(conversation):
    """The model that an input is for, and its bytes without the operator's actions."""
    wire = ACTION_OR_COMMAND.sub(lambda match: match[1] or b"", conversation[SETUP_SIZE:])
    return MODELS[int.from_bytes(conversation[:1], "big") % len(MODELS)], wire


def records(*contents):
    return b"".join(map(framed, contents))


def act(code, argument=0):
    return IAC + bytes([code, argument])


def press(*keys, held=0):
    return b"".join(act(held, key) for key in keys)


def typed(text):
    return b"".join(act(TYPE, ord(character)) for character in text)


def open_ended(content):
    """A structured field of length 0, which stays sound when the fuzzer changes its size."""
    return ds.WRITE_STRUCTURED_FIELD + bytes(2) + content


def drawing(orders):
    """The body is announced far too long, for the same reason."""
    return open_ended(gr.segment(orders + bytes(0x4000))[:-0x4000])


ENTER = press(RETURN, held=OTHER_BLOCK)
UNLOCK = records(ds.write())
# The reset bit leads the seeds through the reset of the reply mode, also inside a structured field.
FORM = (
    ds.erase_write_alternate(ds.RESET | ds.RESTORE_KEYBOARD)
    + ds.field(0, ds.PROTECTED) + ds.ebcdic("Name") + ds.field(10)
    + ds.field(16, ds.AUTOSKIP) + ds.field(30, ds.NUMERIC) + ds.field(36, ds.NONDISPLAY)
    + ds.field(50, ds.DETECTABLE | ds.PROTECTED) + ds.ebcdic("?pen") + ds.field(79) + ds.ebcdic("two words")
    + ds.field(400, ds.INTENSIFIED) + ds.cursor_at(11)
)
SYMBOLS = ds.wsf(gr.load_symbols(SYMBOL_SET, 2, [["#.", ".#"]] * 2), gr.load_symbols(PICTURE_SET, 8, [["##."]], gr.RED))
EXTENDED_FORM = (
    ds.erase_write() + ds.field(0, color=ds.RED, highlighting=ds.BLINK) + ds.ebcdic("red")
    + ds.set_attribute(ds.HIGHLIGHTING, ds.REVERSE) + ds.set_attribute(TRANSPARENCY, 0xFF) + ds.repeat_to(90, "*")
    + ds.set_attribute(0, 0) + ds.field(100, ds.MODIFIED, character_set=SYMBOL_SET) + bytes([gr.FIRST_SYMBOL])
    + ds.at(0) + bytes([MODIFY_FIELD, 1, ds.COLOR, ds.BLUE, PROGRAM_TAB, ERASE_UNPROTECTED_TO]) + ds.address(5)
    + ds.cursor_at(1)
)
READS = records(ds.READ_BUFFER, ds.READ_MODIFIED, ds.READ_MODIFIED_ALL)


def telnet_seeds():
    negotiation = IAC + DO + TERMINAL_TYPE + IAC + SB + TERMINAL_TYPE + SEND + IAC + SE
    negotiation += b"".join(IAC + verb + option for option in (END_OF_RECORD, BINARY, ECHO) for verb in (DO, WILL))
    yield "negotiation", setup("3278-2", UNNEGOTIATED | TRACED) + negotiation + records(FORM) + IAC + WONT + BINARY
    yield "broken-link", setup("3178", BASIC) + records(FORM) + act(BREAK_LINK) + ENTER


def stream_seeds():
    yield "queries", setup("3192-G") + records(ds.QUERY, SYMBOLS, ds.QUERY_ALL, open_ended(b"\x01\xff\x03\x00\x81\x85"))
    yield "basic-form", setup("3278-4", BASIC | MONOCHROME, 1) + records(FORM, ds.ERASE_ALL_UNPROTECTED) + READS
    all_types = (ds.COLOR, ds.HIGHLIGHTING, ds.CHARACTER_SET, TRANSPARENCY)
    for mode, types in ((ds.EXTENDED_FIELD_MODE, ()), (ds.CHARACTER_MODE, all_types)):
        screen = records(SYMBOLS, EXTENDED_FORM, ds.set_reply_mode(mode, *types))
        choices = press(ord("R"), held=CTRL) + press(F2, F5, held=CTRL | SHIFT) + typed("ab")
        yield f"reply-mode-{mode}", setup("3279-3", 0, mode) + screen + UNLOCK + choices + READS + UNLOCK + choices
    yield "embedded", setup("3278-5", TRACED) + records(ds.wsf(b"\x03\x80", b"\x40\x00" + FORM, b"\x40\x00\x6f"))
    for options in (PRINTS_TO_FILE, PRINTS_TO_COMMAND):
        yield f"print-{options}", setup("3279-2", options) + records(FORM, ds.write(START_PRINT)) + press(PRINT_SCREEN)
    reloads = [gr.load_symbols(lcid, slot, [["#"]]) for lcid, slot in ((0x42, 3), (0x42, 2), (0x44, 2), (0xFF, 3))]
    yield "reloaded-symbols", setup() + records(SYMBOLS, EXTENDED_FORM, ds.wsf(*reloads, b"\x03\x00"))
    full_screen = ds.erase_write_alternate() + ds.repeat_to(0, "x") + bytes([ds.START_FIELD, 0xC1]) * 600
    yield "long-replies", setup("3278-5") + records(full_screen, ds.set_reply_mode(ds.EXTENDED_FIELD_MODE)) + READS
    yield "too-many-symbols", setup() + records(SYMBOLS, open_ended(b"\x06\x41\x42\xfe\x02" + bytes(36)))
    yield "sliced-symbols", setup("3179", 0, 1) + records(open_ended(b"\x06\x21\x50\x41\x04" + bytes(range(36))))


def keyboard_seeds():
    form = setup("3278-5", 0, 3) + records(FORM)
    editing = typed("abcde1x") + press(ESCAPE, HOME, INSERT, DELETE, PAUSE, TAB, BACKSPACE, UP, DOWN, RETURN)
    yield "editing", form + editing + press(*b"14567", held=CTRL) + press(TAB, F10, held=SHIFT) + ENTER
    yield "typeahead", form + press(F4) + typed("ab") + ENTER + UNLOCK + UNLOCK + press(INSERT, held=CTRL)
    # The operator gives up on a record that has stalled.
    reset_and_clear = press(ESCAPE) + press(INSERT, held=CTRL)
    stalled = framed(ds.write() + ds.at(3000) + ds.repeat_to(3500, "*") + ds.ebcdic("rest"))
    yield "interrupted", form + stalled[:9] + reset_and_clear + stalled[9:]
    clicks = b"".join(act(CLICK, button) for button in range(3))
    yield "pen", form + press(*[RIGHT] * 40) + clicks
    enter_by_pen = ds.erase_write() + ds.field(0, ds.DETECTABLE) + ds.ebcdic("&") + ds.cursor_at(1)
    yield "pen-enters", setup() + records(enter_by_pen) + clicks + UNLOCK + press(MULTIPLY, held=CTRL)
    ruler = press(F1, F2, F3, held=SHIFT) + typed("<") + press(RIGHT, TAB, RIGHT) + typed("*") + press(*[RIGHT] * 9)
    ruler += typed(">") + press(END, DELETE, KEYPAD_5) + press(F3, held=SHIFT)
    yield "document", form + press(DOWN) + ruler + typed("words that wrap around") + press(TAB, RETURN, HOME, LEFT)
    tabs = press(TAB, TAB, RETURN, TAB) + press(TAB, TAB, TAB, held=SHIFT)
    for position in (11, 70, 135, 399, 3560):
        yield f"tabs-{position}", form + records(ds.write() + ds.cursor_at(position)) + press(F1, held=SHIFT) + tabs
    yield "unformatted-document", setup("3278-2") + UNLOCK + ruler + press(INSERT) + typed("more words to wrap")


def graphics_seeds():
    points = ((-90, -40), (0, 3000), (70, 25), (80, -60))
    look = gr.attributes(color=2, mix=4, background_mix=5, line_type=3, line_width=2, pattern=9, marker=5)
    cells = gr.order(0x33, gr.words(20, 30, 0, 0)) + gr.order(0x34, gr.words(3, 4)) + gr.order(0x35, gr.words(1, 5))
    figures = {
        "lines": look + gr.line(*points) + gr.order(0x21, gr.words(5, 5)) + gr.order(0xA1, b"\x10\xf0\x7f\x7f"),
        "curves": gr.fillet(*points) + gr.ellipse((0, 0), 50, 20) + gr.order(0x26, gr.words(3)),
        "markers": look + gr.order(0x37, gr.words(30, 30)) + gr.markers(*points),
        "marker-symbols": b"".join(gr.attributes(marker=symbol) + gr.markers((0, 0)) for symbol in range(12)),
        "strings": gr.string((0, 0), "A") + cells + gr.string((9, 9), "B") + gr.attributes(character_set=PICTURE_SET)
        + gr.string((0, 40), bytes([gr.FIRST_SYMBOL])),
        "areas": look + gr.area(gr.rectangle(0, 0, 50, 50) + gr.fillet(*points), outlined=True),
        "images": gr.image((-3, 3), ["#.#.#.#.#", "........#"]),
    }
    for name, orders in figures.items():
        yield name, setup(variant=4) + records(SYMBOLS, drawing(orders))

    # Figures that are far larger than the screen, or hold nothing, and would cost each redraw dearly.
    far = 32767
    vast_arcs = gr.order(0x22, gr.words(far, far, far, far)) + b"\x87\x02\xff\xff" * 20 + gr.ellipse((far, 0), far, 1)
    far_fillets = gr.fillet((-far, 100), (far, 300), (-far, 500), (far, -far)) + gr.fillet((-far, 0), (0, far), (9, 0))
    empty_images = gr.order(0x21, gr.words(-360, 300)) + (gr.order(0x91, gr.words(0, 800, 640)) + b"\x93\x00") * 20
    across = drawing(gr.line((-far, 0), (far, 9)))
    yield "vast-figures", setup() + records(drawing(vast_arcs + far_fillets), UNLOCK, across)
    yield "empty-images", setup(variant=1) + records(drawing(empty_images + gr.image((0, 0), ["#" * 800])), UNLOCK)

    # Figures whose attributes, rather than their size, make them dear, and many records that each draw a little.
    edge_to_edge = gr.line((-360, 256), (359, -255))
    big_symbol = ds.wsf(gr.load_symbols(PICTURE_SET, 8, [["#" * 64] * 64], gr.RED))
    strokes = (
        gr.attributes(line_width=16) + edge_to_edge + gr.fillet((-360, 0), (0, 250), (359, 0), (0, -250))
        + gr.attributes(line_width=1, line_type=3) + edge_to_edge + gr.ellipse((0, 0), 300, 300)
        + gr.attributes(line_width=255, marker=6) + gr.markers((0, 0), (far, far))
        + gr.order(0x37, gr.words(1024, 1024)) + gr.attributes(marker=8) + gr.markers((0, 0))
    )
    fills = (
        gr.area(gr.rectangle(-360, -256, 359, 255)) + gr.image((-360, 256), ["#.#" * 267] * 3)
        + gr.image((0, 0), STAMP) + gr.attributes(character_set=PICTURE_SET)
        + gr.string((far, far), bytes([gr.FIRST_SYMBOL]) * 40) + gr.string((0, 0), bytes([gr.FIRST_SYMBOL]) * 4)
    )
    yield "dear-figures", setup() + records(big_symbol, drawing(strokes), drawing(fills), UNLOCK)
    yield "burst", setup() + records(*(drawing(gr.line((n, 0), (n + 3, 3))) for n in range(200)), ds.write())

    whole = gr.segment(gr.line(*points))
    pieces = whole[:3] + b"\x80" + whole[4:-6], whole[:3] + b"\x40\x00" + whole[-6:]
    yield "pieces", setup(options=TRACED) + records(*map(ds.wsf, pieces), ds.wsf(gr.procedure(gr.ERASE)))
    defaults = b"".join(gr.order(0x21, bytes([group, 0xFF, 0, 0])) for group in (0, 1, 2, 3, 4, 11))
    yield "defaults", setup() + records(ds.wsf(gr.procedure(defaults + gr.order(0x21, b"\x01\xc0\x00\x80\x02\x03"))))
    arming = ds.wsf(gr.procedure(gr.ATTACH_CURSOR + gr.cursor_position(10, 10)), gr.request_input())
    yield "graphic-input", setup() + records(arming) + UNLOCK + press(*b"83", held=CTRL) + press(LEFT, UP) + ENTER


def transfer_seeds():
    def requests(*bodies):
        return records(*(open_ended(ind_file.FILE_TRANSFER + body) for body in bodies))

    def start(how):
        return setup("3279-2", 0, 2) + records(FORM) + act(START_TRANSFER, how)

    block = requests(*ind_file.insert(b"line\r\n"))
    get = requests(ind_file.open_request(b"FT:DATA")) + block
    put = requests(ind_file.open_request(b"FT:DATA", host_reads=True), *[ind_file.SET_CURSOR, ind_file.GET] * 3)
    end = requests(ind_file.CLOSE, ind_file.open_request(b"FT:MSG "), *ind_file.insert(b"TRANS03 done$"))
    yield "get", start(AS_TEXT | APPENDS) + get + end
    yield "get-on-full-disk", start(ON_FULL_DISK) + get + requests(*ind_file.insert(bytes(4100))) + end
    yield "put", start(PUTS) + put + end
    yield "more-replies-than-buffers", start(0) + records(ds.wsf(*[ind_file.FILE_TRANSFER + ind_file.CLOSE] * 90))
    yield "abort", start(0) + get + act(ABORT) + block + act(CANCEL) + end

    # Each way in which a transfer ends, and then what a host may still send: the transfer must take none of it.
    failed = requests(ind_file.CLOSE, ind_file.open_request(b"FT:MSG "), *ind_file.insert(b"TRANS13 failed$"))
    late = requests(
        ind_file.open_request(b"FT:DATA"), ind_file.open_request(b"FT:DATA", host_reads=True), *ind_file.insert(b"x"),
        ind_file.SET_CURSOR, ind_file.GET, ind_file.CLOSE, ind_file.open_request(b"FT:MSG "),
        *ind_file.insert(b"TRANS03 done$"),
    )
    screen = records(ds.erase_write(ds.RESTORE_KEYBOARD))
    endings = {
        "complete": end,
        "failed": failed,
        "aborted": act(ABORT) + block + end,
        "cut-short": act(ABORT) + act(REPLY_TIME_PASSES) + block + end,
        "screen-written": screen,
    }
    transfers = {"get": (0, get), "append": (APPENDS, get), "put": (PUTS, put)}
    for (kind, (how, transfer)), (ending, finish) in itertools.product(transfers.items(), endings.items()):
        yield f"{kind}-{ending}-then-more", start(how) + transfer + finish + late + act(ABORT) + late
    # The host asks for more once it has closed the data, before its message.
    message = requests(ind_file.open_request(b"FT:MSG "), *ind_file.insert(b"TRANS03 done$"))
    for kind, (how, transfer) in transfers.items():
        yield f"{kind}-closed-then-more", start(how) + transfer + requests(ind_file.CLOSE) + late + message


def seeds():
    for group in (telnet_seeds, stream_seeds, keyboard_seeds, graphics_seeds, transfer_seeds):
        yield from group()
