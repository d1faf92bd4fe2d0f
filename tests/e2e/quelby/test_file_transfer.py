"""IND$FILE transfers from the Transfer dialog of the real program."""
import random

import pytest

from support.desktop import windows_path
from support.ind_file import ABORTED, BLOCK_SIZE, insert
from support.quelby import EXIT_NORMAL, MENU_EXIT, MENU_TRANSFER
from support.transfer_dialog import ABORT, FIELDS, LISTS, Operator
from support.waiting import wait_until_equal
from support.windows import IDCANCEL

EVERY_OPTION = {
    "file_type": "ASCII", "direction": "PUT", "position": "APPEND", "line_control": "CR/LF",
    "record_format": "VARIABLE", "units": "TRACKS", "host_app": "CICS",
    "record_length": "80", "block_size": "6160", "size": "10", "increment": "5", "host_parameters": "more",
}


@pytest.fixture
def operator(session, tmp_path):
    return Operator(session, tmp_path / "local file")


def test_binary_files_move_byte_for_byte(operator):
    contents = {
        "all values": bytes(range(256)) * 3,
        "runs of the telnet escape": b"\xff" * 5000 + b"\xef",
        "empty": b"",
        "one block": b"\r\n\x1a\n".ljust(BLOCK_SIZE, b"x"),
        "megabytes": random.Random(1).randbytes(3_000_000),
    }
    for name, content in contents.items():
        assert operator.start(direction="GET") == "IND$FILE GET USER.DATA"
        operator.host.serve_get(content)
        assert operator.local.read_bytes() == content, name
        operator.expect_status("Transfer complete")

        assert operator.start(direction="PUT") == "IND$FILE PUT USER.DATA"
        assert operator.host.serve_put() == content, name
        operator.expect_status("Transfer complete")


def test_text_goes_through_the_map_of_its_direction_and_can_be_appended(quelby, tmp_path):
    get_map, put_map = tmp_path / "get.map", tmp_path / "put.map"
    get_map.write_text("'a' 'G'\n")
    put_map.write_text("'o' 'P'\n")
    session = quelby.connect("-ftgetmap", "get.map", cwd=tmp_path, ftputmap="put.map")
    operator = Operator(session, tmp_path / "text")
    operator.local.write_bytes(b"old a\r\n")

    assert operator.shown("map_file") == "get.map"
    command = operator.start(file_type="ASCII", line_control="CR/LF", position="APPEND")
    assert command == "IND$FILE GET USER.DATA ascii crlf"
    operator.host.open()
    operator.host.write_block(b"new a\r\n")
    operator.choose(direction="PUT")  # Preparing the next transfer leaves this one as it is.
    wait_until_equal(lambda: operator.shown("map_file"), "put.map")
    operator.host.write_block(b"also\r\n")
    operator.host.close()
    operator.host.finish()
    assert operator.local.read_bytes() == b"old a\r\nnew G\r\nGlso\r\n"

    assert operator.start() == "IND$FILE PUT USER.DATA ascii crlf append"
    assert operator.host.serve_put() == b"Pld a\r\nnew G\r\nGlsP\r\n"


def test_every_control_reaches_the_command_and_the_options_are_remembered(operator):
    operator.local.touch()
    assert operator.start(password="SECRET", **EVERY_OPTION) == (
        "IND$FILE PUT USER.DATA/SECRET ( ascii crlf append recfm(V) lrecl(80) blksize(6160) space(10,5) tracks) more"
    )

    operator.dialog.answer(IDCANCEL)
    operator.open_dialog()
    expected = {**EVERY_OPTION, "local_file": "", "data_set": "", "password": "", "map_file": ""}
    assert {name: operator.shown(name) for name in LISTS | FIELDS} == expected


def test_an_error_shows_its_box_and_sends_nothing(operator):
    operator.local.write_bytes(b"precious")
    cases = [
        ("data_set", "", "data set name not specified"),
        ("local_file", "", "file name not specified"),
        ("local_file", r"C:\missing\file", r"C:\missing\file: Error opening"),
        ("block_size", "x12", "invalid block size"),
        ("record_length", "x", "invalid logical record length"),
        ("map_file", "missing.map", "error in map file"),
        ("size", "x", "invalid data set size"),
        ("increment", "x", "invalid data set increment"),
    ]
    for name, value, error in cases:
        operator.press_ok(**{name: value})
        operator.expect_error(error)
        operator.choose(**{name: ""})

    assert operator.start(data_set="MISTYPED") == "IND$FILE GET MISTYPED"
    operator.host.finish("TRANS17 Missing or incorrect data set name")
    operator.expect_status("TRANS17 Missing or incorrect data set name")
    assert operator.local.read_bytes() == b"precious"


def test_progress_shows_until_the_operator_aborts(operator):
    operator.start()
    operator.host.open()
    operator.host.write_block(b"first")
    operator.expect_status("Received block: 1, bytes: 5")

    operator.press_ok()
    operator.expect_error("communications are locked")
    operator.host.write_block(b" second")
    operator.expect_status("Received block: 2, bytes: 12")

    operator.dialog.command(ABORT)
    operator.expect_status("Transfer interrupted<")
    assert operator.host.ask(*insert(b" third")) == ABORTED
    operator.host.finish()
    operator.expect_status("Transfer interrupted<")
    assert operator.local.read_bytes() == b"first second"


def test_a_full_disk_is_reported_even_when_only_the_close_meets_it(operator):
    operator.start(local_file=windows_path("/dev/full"))
    operator.host.serve_get(b"small enough to wait in a buffer")
    operator.expect_status("error closing file")


def test_a_transfer_outlives_its_dialog(operator):
    operator.local.write_bytes(bytes(BLOCK_SIZE + 1))
    operator.start(direction="PUT")
    operator.host.open(host_reads=True)
    operator.session.window.command(MENU_TRANSFER)  # Opens no second dialog, which would be left over below.
    operator.dialog.command(ABORT)
    operator.dialog.answer(IDCANCEL)
    assert not operator.desktop.windows("Transfer")
    assert operator.host.read_block() == bytes(BLOCK_SIZE)

    operator.open_dialog()
    assert operator.host.read_block() == bytes(1)
    operator.expect_status("Sending block: 2, bytes: 1982")


def test_leaving_in_the_middle_keeps_what_has_arrived(operator):
    operator.start()
    operator.host.open()
    operator.host.write_block(b"so far")
    operator.session.window.command(MENU_EXIT)
    assert operator.session.program.wait() == EXIT_NORMAL
    assert operator.local.read_bytes() == b"so far"


def test_the_dialog_works_from_the_keyboard(operator):
    desktop = operator.desktop
    map_file = operator.local.with_name("map")
    map_file.write_text("1 2\n")
    operator.choose(local_file=windows_path(operator.local), map_file=windows_path(map_file))

    operator.dialog.focus()
    desktop.press("Down", *["Tab"] * 8)  # ASCII, and on through the other lists and Local File.
    desktop.type("TYPED")
    desktop.press("Return")
    assert operator.host.command() == "IND$FILE GET TYPED ascii"
    assert operator.shown("map_file") == windows_path(map_file)

    desktop.press("Escape")
    operator.dialog.wait_until_gone()
