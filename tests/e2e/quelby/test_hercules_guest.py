"""Quelby.exe before Hercules running a guest program that asks the terminal what it is and echoes what is typed."""
import pytest

from support import datastream as ds
from support import query_guest as guest
from support.hercules import hercules
from support.quelby import EXIT_NORMAL, MENU_EXIT, TERMINAL_CLASS
from support.waiting import wait_for

USABLE_AREA = 0x81
TEXT = "Hello, Hercules 370"


def scripted_replies(quelby, model):
    """What the scripted host gets for the guest's two questions."""
    session = quelby.connect(model=model)
    replies = [session.host.ask(ds.QUERY), session.host.ask(ds.QUERY_ALL)]
    session.window.command(MENU_EXIT)
    assert session.program.wait() == EXIT_NORMAL
    return replies


def punched(folder, count, what):
    """Waits until the guest has punched that many records, and gives them."""
    return wait_for(lambda: (records := guest.punched_records(folder))[count - 1:] and records, what)


def cells(picture, replies, position, count):
    """The picture of `count` cells from a position, with the cell size that the terminal reported."""
    width, height = dict(ds.query_replies(replies))[USABLE_AREA][15:17]
    row, column = divmod(position, ds.COLUMNS)
    return picture.crop((column * width, row * height, (column + count) * width, (row + 1) * height))


# Hercules passes structured fields only to a terminal that says it has extended attributes, as all these do.
@pytest.mark.parametrize("model", ["3278-2", "3279-2", "3179-G"])
def test_a_guest_program_gets_the_scripted_hosts_replies_and_echoes_the_text(quelby, tmp_path, model):
    expected = scripted_replies(quelby, model)

    with hercules(tmp_path, guest.devices(tmp_path), ipl=guest.READER) as port:
        program = quelby.start(model=model, telnet_port=port)
        window = quelby.desktop.window(class_name=TERMINAL_CLASS)
        assert punched(tmp_path, 2, "the replies to the queries") == expected

        window.focus()
        quelby.desktop.type(TEXT)
        # An operator presses Enter once the text shows. Until the guest's first write of the echo field gives the
        # keyboard back, the keys are only held, and the guest may still be in that write when Enter's attention comes.
        last_cell = guest.INPUT + len(TEXT) - 1
        wait_for(lambda: cells(window.screenshot(client_only=True), expected[0], last_cell, 1).getbbox(),
                 "the typed text to be shown")
        quelby.desktop.press("KP_Enter")

        reads = [ds.parse_modified_read(read) for read in punched(tmp_path, 3, "the typed text to reach the guest")[2:]]
        assert [(read.aid, read.fields) for read in reads] == [(ds.ENTER, {guest.INPUT: TEXT})]

        def echo_is_input():
            picture = window.screenshot(client_only=True)
            shown = [cells(picture, expected[0], at, len(TEXT)) for at in (guest.INPUT, guest.ECHO)]
            return shown[0].getbbox() and shown[0] == shown[1]

        wait_for(echo_is_input, "the text to come back in the echo field")
        window.command(MENU_EXIT)
        assert program.wait() == EXIT_NORMAL
