"""The real FTP servers that the tests run serve their own folder, and no path of theirs leads out of it."""
import re
import socket

import pytest

from support.ftp_servers import LOOPBACK, PASSWORD, USER, pyftpdlib, vsftpd
from support.waiting import DEADLINE

LAST_LINE = re.compile(rb"^\d{3} ")


class Control:
    """A bare control connection, which says one command at a time and gives the reply's code and last line."""

    def __init__(self, port):
        self.socket = socket.create_connection((LOOPBACK, port), DEADLINE)
        self.lines = self.socket.makefile("rb")
        self.reply()

    def reply(self):
        while not LAST_LINE.match(line := self.lines.readline()):
            assert line, "the server closed the connection"
        return line.decode("latin-1").rstrip()

    def say(self, command):
        self.socket.sendall(command.encode("latin-1") + b"\r\n")
        return self.reply()

    def close(self):
        self.lines.close()
        self.socket.close()


@pytest.mark.parametrize("server", [vsftpd, pyftpdlib])
def test_a_server_reaches_nothing_outside_its_folder(server, tmp_path):
    served = tmp_path / "served"
    (served / "inside").mkdir(parents=True)
    (served / "out").symlink_to("/etc")

    with server(served) as port:
        control = Control(port)
        try:
            assert control.say(f"USER {USER}")[:3] == "331" and control.say(f"PASS {PASSWORD}")[:3] == "230"
            for path in ("/", "..", "/inside/../.."):
                assert control.say(f"CWD {path}")[:3] == "250", path
                assert control.say("PWD").startswith('257 "/"'), path
            assert control.say("CWD /inside")[:3] == "250"
            # The machine's own folders, by their names, by the folder's own path, and through a link.
            for path in ("/etc", "../../etc", str(tmp_path), "/out", "/proc/self"):
                assert control.say(f"CWD {path}")[:3] == "550", path
            assert control.say("SIZE /etc/hostname")[:3] == "550"
        finally:
            control.close()
