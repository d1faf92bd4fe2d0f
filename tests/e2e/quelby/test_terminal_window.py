"""A session's window as the operator sees it: its size, title and place, scrolling, blinking, and its Help menu."""
import pytest
from PIL import Image

from support.datastream import (
    BLINK, PROTECTED, RED, REVERSE, YELLOW, at, cell, cursor_at, ebcdic, erase_write, erase_write_alternate, field
)
from support.desktop import DIST, windows_path
from support.help_viewer import HELP_CONTENTS, HELP_HELPONHELP, HELP_PARTIALKEY, HELP_QUIT, HelpViewer
from support.profiles import SESSION_SETS
from support.quelby import MENU_EXIT, MENU_HELP_CONTENTS, MENU_HELP_ON_HELP, MENU_HELP_SEARCH, TERMINAL_CLASS
from support.waiting import wait_for, wait_until_equal

WM_SYSCOMMAND, WM_HSCROLL, WM_VSCROLL = 0x0112, 0x0114, 0x0115
SC_MAXIMIZE, SC_RESTORE = 0xF030, 0xF120
LINE_BACK, LINE_ON, PAGE_BACK, PAGE_ON, THUMB_RELEASED, THUMB_DRAGGED = range(6)
WS_HSCROLL, WS_VSCROLL, WS_MINIMIZE = 0x00100000, 0x00200000, 0x20000000
BOTH_BARS = WS_HSCROLL | WS_VSCROLL

# In pixels, with the fonts of the tests' profile.
CELL_WIDTH, CELL_HEIGHT, STATUS_HEIGHT = 10, 20, 28
WIDTH, HEIGHT = 802, 508

PURE_RED, PURE_YELLOW = (255, 0, 0), (255, 255, 0)
PATTERN = erase_write() + b"".join(at(cell(row, 3 * row)) + ebcdic(f"row {row}") for row in range(24))


def picture(window):
    return window.screenshot(client_only=True)


def colors_in(image):
    return {color for _, color in image.getcolors(image.width * image.height)}


def view_of(whole, x, y, width, height):
    """What a smaller window should show of the whole picture when it is scrolled to (x, y)."""
    view = whole.crop((x, y, x + width, y + height))
    view.paste(whole.crop((x, HEIGHT - STATUS_HEIGHT, x + width, HEIGHT)), (0, height - STATUS_HEIGHT))
    return view


def show_pattern(session):
    """Gives the picture of it, once the text and the status line's cursor position have both been painted."""
    session.host.show(PATTERN)
    ends = [(690, 460, 760, 480), (750, HEIGHT - STATUS_HEIGHT + 2, WIDTH, HEIGHT)]
    wait_for(lambda: all(picture(session.window).crop(end).getbbox() for end in ends), "the pattern")
    return picture(session.window)


@pytest.mark.parametrize(
    "model, rows, columns, cell_size, window_size",
    [
        ("3278-2", 24, 80, (10, 20), (802, 508)),
        ("3278-4", 43, 80, (10, 20), (802, 888)),
        ("3278-5", 27, 132, (7, 17), (924, 508)),
    ],
)
def test_the_window_just_holds_the_alternate_screen(quelby, model, rows, columns, cell_size, window_size):
    session = quelby.connect(model=model, alternate_font_height=-12, origin_x=0, origin_y=30)
    window = session.window
    assert (window.title, window.rect[:2]) == (f"Quelby      {model}", [0, 30])
    assert (window.client_size, window.style & BOTH_BARS) == (window_size, 0)

    last_cell_reversed = field(rows * columns - 2, PROTECTED, RED, REVERSE) + field(0, PROTECTED)
    session.host.show(erase_write_alternate() + last_cell_reversed)
    width, height = cell_size
    corner = ((columns - 1) * width, (rows - 1) * height, columns * width, rows * height)
    wait_until_equal(lambda: colors_in(picture(window).crop(corner)), {PURE_RED})


def test_a_small_window_scrolls_and_the_status_line_follows_sideways(quelby):
    session = quelby.connect(model="3279-2", origin_x=0, origin_y=0)
    window = session.window
    whole = show_pattern(session)

    window.resize_client(400, 300)
    assert (window.client_size, window.style & BOTH_BARS) == ((400, 300), BOTH_BARS)
    for bar, request, x, y in [
        (WM_VSCROLL, LINE_BACK, 0, 0),
        (WM_VSCROLL, LINE_ON, 0, 5),
        (WM_HSCROLL, PAGE_ON, 50, 5),
        (WM_HSCROLL, 200 << 16 | THUMB_DRAGGED, 50, 5),
        (WM_HSCROLL, 200 << 16 | THUMB_RELEASED, 200, 5),
        (WM_HSCROLL, LINE_BACK, 195, 5),
        (WM_VSCROLL, 9999 << 16 | THUMB_RELEASED, 195, HEIGHT - 300),
        (WM_HSCROLL, 9999 << 16 | THUMB_RELEASED, WIDTH - 400, HEIGHT - 300),
        (WM_VSCROLL, PAGE_BACK, WIDTH - 400, HEIGHT - 350),
    ]:
        window.send(bar, request)
        wait_for(lambda: picture(window) == view_of(whole, x, y, 400, 300), f"the view from {x}, {y}")

    window.resize_client(WIDTH, HEIGHT)
    assert (window.client_size, window.style & BOTH_BARS) == ((WIDTH, HEIGHT), 0)
    wait_for(lambda: picture(window) == whole, "the whole picture")


def test_the_last_row_can_be_scrolled_out_from_under_the_status_line(quelby):
    session = quelby.connect(model="3279-2", origin_x=0, origin_y=0)
    window = session.window
    whole = show_pattern(session)

    window.resize_client(WIDTH, HEIGHT - CELL_HEIGHT)
    assert window.style & BOTH_BARS == WS_VSCROLL
    window.send(WM_VSCROLL, PAGE_ON)
    wait_for(lambda: picture(window) == whole.crop((0, CELL_HEIGHT, WIDTH, HEIGHT)), "the last row")


def test_maximising_and_restoring_keep_the_picture_and_the_size(quelby):
    session = quelby.connect(model="3279-2", origin_x=0, origin_y=0)
    window = session.window
    whole = show_pattern(session)
    window.resize_client(400, 300)

    window.send(WM_SYSCOMMAND, SC_MAXIMIZE)
    assert window.style & BOTH_BARS == 0
    wait_for(lambda: picture(window).crop((0, 0, WIDTH, HEIGHT)) == whole, "the whole picture")
    window.send(WM_SYSCOMMAND, SC_RESTORE)
    wait_for(lambda: picture(window) == view_of(whole, 0, 0, 400, 300), "the small view")


def test_a_window_that_starts_minimised_has_kept_its_screen(quelby):
    session = quelby.connect(model="3279-2", minimized=1, origin_x=0, origin_y=0)
    assert session.window.style & WS_MINIMIZE
    session.host.show(erase_write() + field(0, PROTECTED, RED, REVERSE))
    session.window.send(WM_SYSCOMMAND, SC_RESTORE)
    wait_until_equal(lambda: picture(session.window).getpixel((WIDTH // 2, HEIGHT // 2)), PURE_RED)
    assert (session.window.client_size, session.window.style & BOTH_BARS) == ((WIDTH, HEIGHT), 0)


def watch_blinking(window, area, color):
    """Waits until the colour has come, gone and come back."""
    for shown in (True, False, True):
        wait_until_equal(lambda: color in colors_in(picture(window).crop(area)), shown)


def test_two_sessions_blink_each_by_itself(quelby):
    for slot in range(2):
        settings = quelby.profile(title=str(slot), model="3279-2", caret_blink=1, origin_x=0, origin_y=580 * slot)
        quelby.desktop.registry.set(SESSION_SETS + r"\pair", f"sess{slot}", settings)
    quelby.start("-session", "pair")
    hosts = [quelby.host.accept() for _ in range(2)]
    windows = [quelby.desktop.window(f"{slot}    3279-2", TERMINAL_CLASS) for slot in range(2)]

    blinking_text = field(cell(5, 20), PROTECTED, RED, BLINK) + ebcdic("||||")
    for host in hosts:
        host.show(erase_write() + blinking_text + field(cell(6, 0), color=YELLOW) + cursor_at(cell(6, 21)))
    # What blinks must be found again where the scrolling has put it.
    windows[1].resize_client(400, 300)
    for bar in (WM_HSCROLL, WM_VSCROLL):
        windows[1].send(bar, PAGE_ON)
    for window in windows:
        for color in (PURE_RED, PURE_YELLOW):
            watch_blinking(window, (0, 0, 400, 200), color)


def test_a_status_item_blinks_with_the_field_under_the_cursor(quelby):
    session = quelby.connect(model="3279-2", blue=0x0000FF)
    session.host.show(erase_write() + field(0, highlighting=BLINK) + cursor_at(1))
    left = 45 * CELL_WIDTH
    watch_blinking(session.window, (left, HEIGHT - STATUS_HEIGHT, left + CELL_WIDTH, HEIGHT), PURE_RED)


def test_a_symbol_in_colours_is_refused_and_the_session_goes_on(quelby, tmp_path):
    Image.new("RGB", (8, 8)).save(tmp_path / "insert.bmp")
    (tmp_path / "symbols").write_text("insert insert.bmp\n")
    quelby.start(cwd=tmp_path, sl_symbols="symbols")
    box = quelby.desktop.message_box()
    assert (box.title, box.message) == ("Error", "Mask must be monochrome bitmap.")
    box.answer()
    quelby.host.accept()
    quelby.desktop.window(class_name=TERMINAL_CLASS)


def test_the_help_menu_asks_the_viewer_and_the_end_of_the_session_dismisses_it(session, desktop):
    viewer = HelpViewer(desktop)
    help_file = windows_path(DIST / "Quelby.HLP")
    for item, request, file in [
        (MENU_HELP_CONTENTS, HELP_CONTENTS, help_file),
        (MENU_HELP_SEARCH, HELP_PARTIALKEY, help_file),
        (MENU_HELP_ON_HELP, HELP_HELPONHELP, ""),
        (MENU_EXIT, HELP_QUIT, help_file),
    ]:
        session.window.command(item)
        asked, _, named = viewer.next_request()
        assert (asked, named) == (request, file)


def test_help_that_the_viewer_refuses_is_reported(session, desktop):
    HelpViewer(desktop, refusing=True)
    session.window.command(MENU_HELP_CONTENTS)
    assert desktop.dismiss_box() == ("Quelby  ", "Unable to activate help")
