"""IND$FILE transfers from the Transfer dialog of the real program."""
import os
import random
import subprocess

import pytest

from support import datastream as ds
from support.desktop import windows_path
from support.ind_file import ABORTED, BLOCK_SIZE, WRITE_FAILED, insert
from support.quelby import MENU_EXIT, MENU_TRANSFER
from support.transfer_dialog import ABORT, FIELDS, LISTS, Operator
from support.waiting import DEADLINE, wait_until_equal
from support.windows import IDCANCEL

# The terminal's own limit for a host that leaves an Abort unanswered.
REPLY_TIME = 10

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
    operator.expect_status(f"TRANS17 Missing or incorrect data set name. {kept(operator)}")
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
    operator.expect_status(f"Transfer interrupted<. No file {windows_path(operator.local)} is made")
    assert not operator.local.exists()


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


# ---- What a transfer that fails leaves on disk, and what the operator is told

OLDER = b"the older copy\r\n" * 300
FIRST_BLOCK = bytes(range(256)) * 7


def kept(operator):
    return f"The older {windows_path(operator.local)} is kept"


def begin_get(operator, **choices):
    """A GET over an older file, which has received its first block."""
    operator.local.write_bytes(OLDER)
    operator.start(**choices)
    operator.host.open()
    operator.host.write_block(FIRST_BLOCK)


def assert_older_file_kept(operator):
    assert operator.local.read_bytes() == OLDER
    assert [path.name for path in operator.local.parent.iterdir()] == [operator.local.name], "no partial file is left"


def test_a_whole_get_replaces_the_older_file_only_at_its_end(operator):
    for position, result in (("OVERWRITE", FIRST_BLOCK), ("APPEND", OLDER + FIRST_BLOCK)):
        begin_get(operator, position=position)
        operator.host.close()
        assert operator.local.read_bytes() == OLDER
        operator.host.finish()
        operator.expect_status("Transfer complete")
        assert operator.local.read_bytes() == result
        assert [path.name for path in operator.local.parent.iterdir()] == [operator.local.name]


def abort_answered(operator):
    operator.dialog.command(ABORT)
    operator.expect_status("Transfer interrupted<")
    assert operator.host.ask(*insert(b"more")) == ABORTED
    operator.host.close()
    operator.host.finish("TRANS13 Error writing file to host")


def fail_in_the_host_words(message):
    def fail(operator):
        operator.host.close()
        operator.host.finish(message)

    return fail


# What ends the transfer while the session goes on, and the reason that the status gives.
OPEN_ENDINGS = {
    "the host fails it": (fail_in_the_host_words("TRANS13 Error writing file to host"),
                          "TRANS13 Error writing file to host"),
    "a message without a code": (fail_in_the_host_words("IND$FILE ABENDED S0C4 - TRANSFER FAILED"),
                                 "IND$FILE ABENDED S0C4 - TRANSFER FAILED"),
    "Abort": (abort_answered, "Transfer interrupted<"),
    "Abort, and the host says nothing": (lambda operator: operator.dialog.command(ABORT),
                                         "Transfer cut short: the host did not answer"),
    "a screen write": (lambda operator: operator.host.connection.show(ds.erase_write() + ds.ebcdic("READY")),
                       "Transfer cut short: the host wrote the screen"),
}


@pytest.mark.parametrize("position", ["OVERWRITE", "APPEND"])
@pytest.mark.parametrize("ending", OPEN_ENDINGS.values(), ids=OPEN_ENDINGS)
def test_a_get_that_fails_keeps_the_older_file_and_says_so(operator, ending, position):
    end, reason = ending
    begin_get(operator, position=position)
    end(operator)
    wait_until_equal(lambda: operator.status, f"{reason}. {kept(operator)}", timeout=DEADLINE + REPLY_TIME)
    assert_older_file_kept(operator)


# What ends the session in the middle of a transfer.
SESSION_ENDINGS = {
    "the host hangs up": lambda session: session.host.close(),
    "the connection breaks": lambda session: session.host.reset(),
    "Exit": lambda session: session.window.command(MENU_EXIT),
    "the window closed": lambda session: session.window.close(),
}


@pytest.mark.parametrize("direction", ["GET", "PUT"])
@pytest.mark.parametrize("end", SESSION_ENDINGS.values(), ids=SESSION_ENDINGS)
def test_a_transfer_that_its_session_cuts_short_is_reported_and_keeps_the_older_file(operator, end, direction):
    if direction == "GET":
        begin_get(operator)
    else:
        operator.local.write_bytes(OLDER)
        operator.start(direction="PUT")
        operator.host.open(host_reads=True)
        assert operator.host.read_block() == OLDER[:BLOCK_SIZE]
    end(operator.session)
    told = f"Transfer cut short: the session ended{f'. {kept(operator)}' if direction == 'GET' else ''}"
    assert operator.desktop.dismiss_box() == ("Error", f"IND$FILE {direction}: {told}")
    operator.session.program.wait()
    assert f"IND$FILE {direction}: {told}\n" in operator.session.program.output
    assert_older_file_kept(operator)


def partial_name(local):
    return f"{local.name}.Quelby-partial"


def test_a_partial_file_that_a_killed_program_left_goes_with_the_next_get(quelby, tmp_path):
    operator = Operator(quelby.connect(), tmp_path / "local file")
    begin_get(operator)
    operator.session.program.kill()
    assert operator.local.read_bytes() == OLDER
    assert {path.name for path in tmp_path.iterdir()} <= {operator.local.name, partial_name(operator.local)}

    again = Operator(quelby.connect(), operator.local)
    again.start()
    again.host.serve_get(b"whole")
    again.expect_status("Transfer complete")
    assert operator.local.read_bytes() == b"whole"
    assert [path.name for path in tmp_path.iterdir()] == [operator.local.name]


HIDDEN = 0x2


def test_a_replaced_file_keeps_what_it_is(operator):
    """Its attributes and links: a file that shares its data with another name is written in place."""
    desktop = operator.desktop
    name = windows_path(operator.local)
    second_name = operator.local.with_name("second name")
    for shared in (False, True):
        second_name.unlink(missing_ok=True)
        begin_get(operator)
        assert desktop.ask("set_attributes", name, HIDDEN)
        if shared:
            os.link(operator.local, second_name)
        attributes, _, links = desktop.ask("file_facts", name)
        operator.host.close()
        operator.host.finish()
        operator.expect_status("Transfer complete")
        assert operator.local.read_bytes() == FIRST_BLOCK
        assert desktop.ask("file_facts", name)[::2] == [attributes, links]
        if shared:
            assert second_name.read_bytes() == FIRST_BLOCK


@pytest.mark.parametrize("position", ["OVERWRITE", "APPEND"])
def test_a_get_into_a_file_that_another_program_holds_open_writes_into_it(operator, position):
    begin_get(operator, position=position)
    held = operator.desktop.ask("hold_file", windows_path(operator.local))
    assert held
    try:
        operator.host.close()
        operator.host.finish()
        operator.expect_status("Transfer complete")
    finally:
        operator.desktop.ask("release_file", held)
    assert operator.local.read_bytes() == (OLDER if position == "APPEND" else b"") + FIRST_BLOCK
    assert [path.name for path in operator.local.parent.iterdir()] == [operator.local.name]


@pytest.fixture
def closed_folder(tmp_path):
    """A folder whose files may be changed, but in which no file may be made or removed."""
    folder = tmp_path / "closed"
    folder.mkdir()
    (folder / "local file").write_bytes(OLDER)
    subprocess.run(["chattr", "+i", folder], check=True)
    yield folder
    subprocess.run(["chattr", "-i", folder], check=True)


@pytest.mark.parametrize("position", ["OVERWRITE", "APPEND"])
def test_a_get_into_a_folder_that_takes_no_new_file_writes_into_the_file(session, closed_folder, position):
    operator = Operator(session, closed_folder / "local file")
    operator.start(position=position)
    operator.host.serve_get(FIRST_BLOCK)
    operator.expect_status("Transfer complete")
    assert operator.local.read_bytes() == (OLDER if position == "APPEND" else b"") + FIRST_BLOCK
    assert [path.name for path in closed_folder.iterdir()] == [operator.local.name]


def test_the_last_outcome_waits_in_the_dialog_until_the_next_transfer(operator):
    begin_get(operator)
    operator.dialog.answer(IDCANCEL)
    fail_in_the_host_words("TRANS13 Error writing file to host")(operator)
    operator.open_dialog()
    operator.expect_status(f"TRANS13 Error writing file to host. {kept(operator)}")

    operator.start()
    operator.expect_status("")


@pytest.fixture
def small_disk(tmp_path):
    """A folder on a disk of 3 MB of its own."""
    folder = tmp_path / "disk"
    folder.mkdir()
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=3m", "tmpfs", folder], check=True)
    yield folder
    subprocess.run(["umount", "--lazy", folder], check=True)


def fill(folder):
    """Takes all the room that is left on the folder's disk."""
    with open(folder / "filler", "wb") as filler:
        with pytest.raises(OSError):
            while True:
                filler.write(bytes(65536))
                filler.flush()


def test_a_full_disk_keeps_the_older_file(session, small_disk):
    operator = Operator(session, small_disk / "local file")
    older = random.Random(2).randbytes(1_100_000)
    operator.local.write_bytes(older)
    operator.start()
    operator.host.open()
    content = random.Random(3).randbytes(5_000_000)
    for block, start in enumerate(range(0, len(content), BLOCK_SIZE), start=1):
        reply = operator.host.ask(*insert(content[start:start + BLOCK_SIZE]))
        if reply == WRITE_FAILED:
            break
    assert reply == WRITE_FAILED
    operator.host.close()
    operator.host.finish("TRANS13 Error writing file to host")
    operator.expect_status(f"error writing block: {block}. {kept(operator)}")
    assert operator.local.read_bytes() == older
    assert [path.name for path in small_disk.iterdir()] == [operator.local.name]

    # Only closing the file finds that small data have no room.
    fill(small_disk)
    operator.start()
    operator.host.serve_get(b"small enough to wait in a buffer")
    operator.expect_status(f"error closing file. {kept(operator)}")
    assert operator.local.read_bytes() == older
    assert sorted(path.name for path in small_disk.iterdir()) == ["filler", operator.local.name]
