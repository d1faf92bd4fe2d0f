"""A proxy between a client and a real FTP server in active mode. It passes everything on, but can cut the data of a
chosen command short while the server goes on as if all had gone well."""
import contextlib
import socket
import threading

from support.ftp_servers import LOOPBACK, serving
from support.scripted_ftp import reset
from support.waiting import DEADLINE

BLOCK = 65536


def relay(source, target):
    with contextlib.suppress(OSError):
        while block := source.recv(BLOCK):
            target.sendall(block)
    with contextlib.suppress(OSError):
        target.shutdown(socket.SHUT_WR)


class CuttingProxy(contextlib.ExitStack):
    """Use it in a `with` statement; clients connect to its `port`.

    `cuts` maps a command, such as "RETR big", to how its data end: ("reset", bytes) resets the client's data
    connection after so many bytes, ("close", bytes) ends it in order there. A "LIST" is known by the directory that
    the last CWD went to: "LIST b".
    """

    def __init__(self, server_port):
        super().__init__()
        self.server_port = server_port
        self.cuts = {}
        self.port = self.enter_context(serving(self._serve))

    def _serve(self, client):
        with client, socket.create_connection((LOOPBACK, self.server_port), DEADLINE) as server:
            threading.Thread(target=relay, args=(server, client), daemon=True).start()
            session = {"directory": "", "client data": None, "listener": None}
            with contextlib.suppress(OSError), client.makefile("rb") as lines:
                for line in lines:
                    server.sendall(self._pass_on(session, line.decode("latin-1").rstrip("\r\n")).encode("latin-1"))

    def _pass_on(self, session, command):
        verb, _, argument = command.partition(" ")
        if verb.upper() == "CWD":
            session["directory"] = argument
        if verb.upper() != "PORT":
            if session["listener"]:
                key = f"LIST {session['directory']}" if verb.upper() == "LIST" else command
                self._carry_data(session, self.cuts.get(key))
            return command + "\r\n"
        *host, high, low = argument.split(",")
        session["client data"] = (".".join(host), int(high) << 8 | int(low))
        session["listener"] = listener = socket.create_server((LOOPBACK, 0))
        port = listener.getsockname()[1]
        return f"PORT 127,0,0,1,{port >> 8},{port & 0xFF}\r\n"

    def _carry_data(self, session, cut):
        """Connects to the client before the command goes on. A server connects before it answers, and a client may
        rely on that order, which passing on the server's connection only once it came would upset."""
        listener, session["listener"] = session["listener"], None
        to_client = socket.create_connection(session["client data"], DEADLINE, (LOOPBACK, 0))
        threading.Thread(target=self._data, args=(listener, to_client, cut), daemon=True).start()

    @staticmethod
    def _data(listener, to_client, cut):
        listener.settimeout(DEADLINE)
        with listener, to_client:
            try:
                from_server, _ = listener.accept()
            except TimeoutError:
                return  # The server refused the command, and so connects for none.
            with from_server:
                if cut is None:
                    threading.Thread(target=relay, args=(to_client, from_server), daemon=True).start()
                    return relay(from_server, to_client)
                CuttingProxy._cut(from_server, to_client, cut)

    @staticmethod
    def _cut(from_server, to_client, cut):
        ending, limit = cut
        passed = 0
        with contextlib.suppress(OSError):
            while passed < limit and (block := from_server.recv(min(BLOCK, limit - passed))):
                to_client.sendall(block)
                passed += len(block)
        if ending == "reset":
            reset(to_client)
        else:
            to_client.shutdown(socket.SHUT_WR)
        with contextlib.suppress(OSError):
            while from_server.recv(BLOCK):  # The server hears nothing of the cut.
                pass
