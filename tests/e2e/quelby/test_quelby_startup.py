"""Quelby.exe's installation, command line and diagnostics, and the ways in which it fails to start."""
import re
import shutil

import pytest

from support import datastream as ds
from support.desktop import BUILD, DIST, windows_path
from support.profiles import PARAMETERS, PRODUCT_KEY, SYSTEM_PROFILES, USER_PROFILES
from support.quelby import EXIT_FAILURE, EXIT_FATAL, EXIT_NORMAL
from support.tn3270_host import unused_port

EARLY_CAPTION, CAPTION = "Quelby Application", "Error from Quelby application"
ODD_LIBRARY_FOLDER = windows_path(BUILD / "win64" / "support" / "odd_library") + "\\"
WINE_SETTINGS = r"HKCU\Software\Wine\AppDefaults\Quelby.exe"
USAGE = """Quelby.exe [-options ...]

  -new                            Start with presentation of New dialog box
  -profile <profile>              Initialize session using <profile> parameters
  -session <session>              Initialize sessions defined in <session>
"""


@pytest.mark.parametrize(
    "damage, caption, string_number",
    [
        (lambda registry: registry.delete_key(PRODUCT_KEY), EARLY_CAPTION, 2),
        (lambda registry: registry.delete_value(PRODUCT_KEY, "Resources"), EARLY_CAPTION, 2),
        (lambda registry: registry.set(PRODUCT_KEY, "PathName", "x" * 5000), EARLY_CAPTION, 2),
        (lambda registry: registry.set(PRODUCT_KEY, "Resources", "C:\\nowhere\\"), EARLY_CAPTION, 3),
        (lambda registry: registry.delete_key(PARAMETERS), CAPTION, 2),
    ],
    ids=["not installed", "value missing", "value too long", "library missing", "parameters missing"],
)
def test_a_broken_installation_is_fatal(desktop, damage, caption, string_number):
    damage(desktop.registry)
    program = desktop.start("Quelby.exe")

    title, text = desktop.dismiss_box()

    assert title == caption
    assert re.fullmatch(rf"Internal Error: {string_number}, [1-9]\d* \(\w[^\r\n]+\)", text)
    assert program.wait() == EXIT_FATAL


def test_the_library_of_the_users_language_stands_in(quelby, tmp_path):
    shutil.copy(DIST / "Quelby.dll", tmp_path / "tools0009.dll")
    quelby.desktop.registry.set(PRODUCT_KEY, "Resources", "C:\\nowhere\\")
    quelby.desktop.registry.set(PRODUCT_KEY, "PathName", windows_path(tmp_path / "tools" / "Quelby.exe"))

    quelby.start("-buffers", 0)

    assert quelby.desktop.dismiss_box() == (CAPTION, "Error initializing buffer pool")


def test_a_librarys_message_table_words_the_error(quelby):
    quelby.desktop.registry.set(PRODUCT_KEY, "Resources", ODD_LIBRARY_FOLDER)
    quelby.desktop.registry.delete_key(PARAMETERS)
    quelby.desktop.start("Quelby.exe")

    assert re.fullmatch(r"No key, as: \w[^\r\n]+\.", quelby.desktop.dismiss_box()[1])


def test_a_window_class_that_cannot_be_registered_is_a_failure(quelby):
    quelby.desktop.registry.set(PRODUCT_KEY, "Resources", ODD_LIBRARY_FOLDER)
    program = quelby.start()

    assert (program.wait(), program.output) == (EXIT_FAILURE, "")


def test_a_user_who_may_only_read_the_machines_keys_gets_a_session(quelby):
    registry = quelby.desktop.registry
    registry.set(SYSTEM_PROFILES, "default_sys", quelby.profile(model="3278-4"))

    with registry.read_only(PARAMETERS), registry.read_only(SYSTEM_PROFILES):
        quelby.desktop.start("Quelby.exe")
        assert quelby.host.accept().terminal_type == "IBM-3278-4-E"


def test_a_system_without_wide_calls_finds_the_installation(quelby):
    quelby.desktop.registry.set(WINE_SETTINGS, "Version", "win95")
    try:
        quelby.start("-buffers", 0)
        assert quelby.desktop.dismiss_box() == (CAPTION, "Error initializing buffer pool")
    finally:
        quelby.desktop.registry.delete_key(WINE_SETTINGS)


@pytest.mark.parametrize(
    "arguments, complaint, status",
    [
        (["-new", "-help"], "", EXIT_NORMAL),
        (["-Bogus"], "-bogus: invalid argument\n ", EXIT_FAILURE),
        (["-title"], "-title: value missing\n ", EXIT_FAILURE),
        (["-!", "-ds_debug"], "-ds_debug: value missing\n ", EXIT_FAILURE),
        (["-iconic"] * 1000 + ["-?"], "", EXIT_NORMAL),
    ],
)
def test_usage(quelby, arguments, complaint, status):
    program = quelby.start(*arguments)

    assert program.wait() == status
    assert complaint + "usage:\n" in program.output
    assert program.output.endswith(USAGE)


def test_tables_are_printed_with_the_files_that_change_them(quelby, tmp_path):
    (tmp_path / "my own.map").write_bytes(b"# Written on Windows\r\n\r\n0x11 'A'\r\n")
    changed_row = "01 | 10 41 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f \n"

    for option, title in ((["-showFTMap"], "IBM -> workstation:"), (["-showMap", "FTGetMap"], "table, ftgetmap:")):
        program = quelby.start(*option, "-ftgetmap", "my own.map", cwd=tmp_path)
        assert program.wait() == EXIT_NORMAL
        assert changed_row in program.output.partition(title)[2]
    assert quelby.start("-showMap", "atlas").wait() == EXIT_FAILURE


@pytest.mark.parametrize(
    "arguments, text, line, status",
    [
        (["-telnetport", "unused"], "Error connecting to telnet host", "on call to connect()", EXIT_FAILURE),
        (["-telnethost", "no such host"], "Unknown telnet host", "unknown host (no such host).", EXIT_FAILURE),
        (["printermap", "lost"], "Error reading printer map file", "map file: lost, session closed", EXIT_FATAL),
        (["printermap", "lost", "-showMap", "printermap"], "Error reading printer map file", "lost: No", EXIT_FATAL),
        (["-session", "lost"], "Internal Error: 8, 2", "Unable to open lost key in registry", EXIT_FATAL),
    ],
)
def test_a_first_session_that_fails_ends_the_program(quelby, arguments, text, line, status):
    program = quelby.start(*(unused_port() if argument == "unused" else argument for argument in arguments))

    assert quelby.desktop.dismiss_box()[1].startswith(text)
    assert program.wait() == status
    assert line in program.output


def test_quoted_arguments_keep_their_blanks(quelby):
    window = quelby.connect("-title", "Café du Port", "-geometry", "100 200", "-model", "3279").window

    assert window.title == "Café du Port    3279-2"
    assert list(window.rect[:2]) == [100, 200]


def test_the_users_default_comes_between_the_options_and_the_machines(quelby):
    user_default = quelby.profile(title="Mine", model="3278-3", telnet_host="", telnet_port=255)
    quelby.desktop.registry.set(USER_PROFILES, "default_usr", user_default)

    assert quelby.connect("-model", "3278-4", title="Ours").window.title == "Mine    3278-4"


def test_a_stored_record_whose_texts_have_no_ends_is_cut(quelby):
    filled = {name: "x" * 100 for name in ("name", "model", "title", "charset", "charmap", "ftgetmap", "ftputmap")}
    quelby.desktop.registry.set(USER_PROFILES, "full", quelby.profile(origin_x=0x11, origin_y=0x11, **filled))

    session = quelby.connect("-profile", "full")

    assert session.window.title == "x" * 99 + "    3278-2"
    session.program.expect_output(f"unable to open map file: {'x' * 99}\n")


def test_each_trace_bit_shows_its_own_lines(quelby):
    lines = {0x01: "outbound frame", 0x02: "process_write:", 0x04: "command:  f5", 0x08: "read from net"}

    for mask in (0, 0x05, 0x0A):
        session = quelby.connect("-!", "-ds_debug", hex(mask))
        session.host.show(ds.erase_write())
        session.host.close()
        assert session.program.wait() == EXIT_NORMAL
        assert sum(bit for bit, line in lines.items() if line in session.program.output) == mask
