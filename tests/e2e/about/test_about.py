"""about.exe, the version box."""
import pytest

from support.desktop import DIST
from support.waiting import settled, wait_until_equal
from support.windows import IDCANCEL, WM_COMMAND

PRODUCT_KEY = r"HKLM\SOFTWARE\Corvalenta\Marrowgate\CurrentVersion"
BOX_CLASS = "MARROWGATE_CLASS"
PRODUCT, VERSION, LEGAL_NOTICE = 103, 104, 107


def open_box(desktop):
    """The program and its box."""
    return desktop.start("about.exe"), desktop.window("About Marrowgate", BOX_CLASS)


def lines_of(box):
    return [box[line].text for line in (PRODUCT, VERSION, LEGAL_NOTICE)]


def is_centred(box):
    left, top, right, bottom = box.rect
    width, height = box.desktop.screenshot().size
    return abs(left + right - width) <= 1 and abs(top + bottom - height) <= 1


def test_shows_the_installed_version(desktop):
    program, box = open_box(desktop)

    assert lines_of(box) == ["Corvalenta Marrowgate NFS Client", "Version 01.00.01.01", "Copyright (C) Corvalenta"]
    assert is_centred(box)
    box.answer()
    assert program.wait() == 0


def test_is_empty_where_nothing_is_installed(bare_desktop):
    _, box = open_box(bare_desktop)

    assert lines_of(box) == ["", "", ""]
    assert is_centred(box)


@pytest.mark.parametrize(
    "stored, shown",
    [(None, ""), ("9" * 63, "9" * 55), ("9" * 64, ""), (0x41424344, "")],
    ids=["missing", "longest", "too long", "no string"],
)
def test_copes_with_any_version_value(bare_desktop, stored, shown):
    bare_desktop.registry.create_key(PRODUCT_KEY)
    if stored is not None:
        bare_desktop.registry.set(PRODUCT_KEY, "Version", stored)

    _, box = open_box(bare_desktop)

    assert lines_of(box)[:2] == ["Corvalenta Marrowgate NFS Client", "Version " + shown]


@pytest.mark.parametrize("key", ["Return", "alt+F4"])
def test_closes_from_the_keyboard(bare_desktop, key):
    program, box = open_box(bare_desktop)
    box.focus()

    bare_desktop.press(key)

    assert program.wait() == 0


def test_cancel_does_nothing_and_each_box_ends_only_its_own_program(bare_desktop):
    first, first_box = open_box(bare_desktop)
    second = bare_desktop.start("about.exe")
    wait_until_equal(lambda: len(bare_desktop.windows(class_name=BOX_CLASS)), 2)

    first_box.send(WM_COMMAND, IDCANCEL)
    assert settled(lambda: first_box.exists)
    first_box.close()

    assert first.wait() == 0
    assert settled(lambda: (second.running, len(bare_desktop.windows(class_name=BOX_CLASS)))) == (True, 1)


def test_reports_a_box_that_cannot_be_created(bare_desktop, tmp_path):
    """The copy's dialog template names a window class that nobody has registered."""
    damaged = tmp_path / "damaged.exe"
    known, unknown = (name.encode("utf-16-le") for name in (BOX_CLASS, BOX_CLASS[::-1]))
    damaged.write_bytes((DIST / "about.exe").read_bytes().replace(known, unknown))

    program = bare_desktop.start(damaged)

    box = bare_desktop.message_box()
    assert box.message == "Returning ERROR_NO_DISPLAY"
    box.answer()
    assert program.wait() == 1
