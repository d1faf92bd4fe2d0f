"""Quelby's Transfer dialog, as its user works it."""
from support import datastream as ds
from support.desktop import windows_path
from support.ind_file import IndFile
from support.quelby import MENU_TRANSFER
from support.waiting import wait_until_equal
from support.windows import IDOK

ABORT, STATUS = 3, 1427
LISTS = {
    "file_type": 1402, "direction": 1404, "position": 1406, "line_control": 1408,
    "record_format": 1410, "units": 1412, "host_app": 1416,
}
FIELDS = {
    "record_length": 1418, "block_size": 1420, "size": 1422, "increment": 1424,
    "local_file": 1428, "data_set": 1430, "password": 1432, "map_file": 1434, "host_parameters": 1436,
}


class Operator:
    """Works the Transfer dialog of a session, with `host` at the other end."""

    def __init__(self, session, local):
        self.session = session
        self.desktop = session.window.desktop
        self.host = IndFile(session.host)
        self.local = local
        session.host.show(ds.erase_write() + ds.ebcdic("READY") + ds.field(80) + ds.cursor_at(81))
        self.open_dialog()

    def open_dialog(self):
        self.session.window.command(MENU_TRANSFER)
        self.dialog = self.desktop.window("Transfer")

    def shown(self, name):
        return self.dialog[LISTS[name]].selected if name in LISTS else self.dialog[FIELDS[name]].text

    def choose(self, **choices):
        for name, value in choices.items():
            if name in LISTS:
                self.dialog[LISTS[name]].select(value)
            else:
                self.dialog[FIELDS[name]].text = value

    def press_ok(self, **choices):
        self.choose(**{"local_file": windows_path(self.local), "data_set": "USER.DATA", **choices})
        self.dialog.command(IDOK)

    def start(self, **choices):
        """Gives the command that reaches the host."""
        self.press_ok(**choices)
        return self.host.command()

    def expect_error(self, text):
        box = self.desktop.message_box()
        assert box.message == text
        box.answer()

    @property
    def status(self):
        return self.dialog[STATUS].text

    def expect_status(self, text):
        """Waits for the dialog to show that status."""
        wait_until_equal(lambda: self.status, text)
