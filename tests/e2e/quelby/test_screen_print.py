"""Screen prints of the real program: by key and at the host's request, into a file and through a command."""
import pytest

from support import datastream as ds
from support.desktop import windows_path
from support.quelby import MENU_PRINT
from support.quelby_dialogs import PRINT_COMMAND, PRINT_FILE, TO_COMMAND, press

ENVIRONMENT = r"HKCU\Environment"


def page(first_row):
    rows = ["", first_row.ljust(80)] + [" " * 80] * 23
    return "".join(row + "\r\n" for row in rows).encode("cp437")


def choose_destination(window, control, text):
    """The dialog also prints once."""
    dialog = press(window, MENU_PRINT)
    if control == PRINT_COMMAND:
        dialog[TO_COMMAND].click()
    dialog[control].text = text
    dialog.answer()


def print_by_key(session, text):
    """The Enter that follows shows that the print is over, and that it has left the keyboard free."""
    session.host.show(ds.erase_write() + ds.ebcdic(text))
    session.window.focus()
    session.window.desktop.press("Print", "KP_Enter")
    session.host.receive()


def test_into_a_file(session, tmp_path):
    file = tmp_path / "screen.txt"
    choose_destination(session.window, PRINT_FILE, windows_path(file))
    print_by_key(session, "BY KEY, 5¢")
    assert file.read_bytes() == page("BY KEY, 5¢")

    session.host.show(ds.erase_write(ds.RESTORE_KEYBOARD | ds.START_PRINT) + ds.ebcdic("BY THE HOST"))
    assert file.read_bytes() == page("BY THE HOST")


@pytest.fixture
def temporary(desktop, tmp_path):
    """Gives the programs that start from now on a temporary directory with a blank in its name."""
    folder = tmp_path / "my temp"
    folder.mkdir()
    usual = desktop.registry.values(ENVIRONMENT)["TMP"]
    desktop.registry.set(ENVIRONMENT, "TMP", windows_path(folder))
    yield folder
    desktop.registry.set(ENVIRONMENT, "TMP", usual)


def test_through_a_command_once_for_each_press(desktop, quelby, temporary, tmp_path):
    r"""Both names need quotes, and the drive has no \TEMP."""
    script = tmp_path / "my print.cmd"
    script.write_text('@echo %1>>"%~dp0names.txt"\r\n@copy /y %1 "%~dp0copy.txt"\r\n')
    session = quelby.connect(cwd=desktop.prefix / "drive_c")
    choose_destination(session.window, PRINT_COMMAND, f'"{windows_path(script)}"')
    print_by_key(session, "BY KEY")

    assert (tmp_path / "copy.txt").read_bytes() == page("BY KEY")
    names = (tmp_path / "names.txt").read_text().splitlines()
    assert len(names) == 2, "one print by the dialog and one by the key"
    assert all(name.startswith(f'"{windows_path(temporary)}\\qrv') for name in names), names
    assert not list(temporary.iterdir())

    session.host.show(ds.erase_write())
    desktop.press("KP_Enter")
    assert session.host.receive()[0] == ds.ENTER, "the command has left the window its keyboard"
