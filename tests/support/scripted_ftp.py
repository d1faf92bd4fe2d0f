"""An FTP server that behaves well unless a test scripts something else, and records the commands that it gets."""
import collections
import contextlib
import posixpath
import queue
import socket
import struct
import threading

from support.ftp_servers import LOOPBACK, serving
from support.waiting import DEADLINE, wait_for, wait_until_equal

GREETING = "(greeting)"
SILENCE = None
ENCODING = "latin-1"

USUAL_REPLIES = {
    GREETING: "220 Ready",
    "USER": "331 Password, please",
    "PASS": "230 Logged in",
    "HELP": "214-Commands:\n MKD RMD RNFR DELE\n214 That is all",
    "SYST": "215 UNIX Type: L8",
    "TYPE": "200 Type set",
    "MKD": "257 Created",
    "RMD": "250 Removed",
    "DELE": "250 Deleted",
    "RNFR": "350 To what?",
    "RNTO": "250 Renamed",
    "QUIT": "221 Bye",
}


def listing_line(name, kind="-", size=1):
    return f"{kind}rwxr-xr-x 1 ann staff {size} Jan  2 10:00 {name}\r\n"


def reset(connection):
    """Ends a connection with an error instead of an orderly close."""
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    connection.close()


class ScriptedServer(contextlib.ExitStack):
    """Use it in a `with` statement.

    `files` holds the contents by full path. `listings` holds the answer to LIST by directory; a directory without one
    lists its files. CWD succeeds for any path that is not among the `refused`.
    """

    def __init__(self):
        super().__init__()
        self.files = {}
        self.listings = {}
        self.refused = set()
        self.commands = []
        self.session = None
        self._hung_up = threading.Event()
        self._script = collections.defaultdict(collections.deque)
        self.port = self.enter_context(serving(self._serve))

    def script(self, verb, *answers):
        """Answers the next commands of a verb, one each: with a reply, SILENCE, or answer(session, argument)."""
        self._script[verb].extend(answers)

    def received(self, *verbs):
        """The commands of these verbs that have arrived so far. A test that expects some waits for them instead."""
        return [command for command in self.commands if command.split(" ")[0] in verbs]

    # The server's thread records a command only once it has read it, which may be after the client has gone on to
    # show the user that it sent it. So what a test expects to have arrived is waited for.

    def expect(self, expected, *verbs):
        """Waits until the commands of these verbs, or all the commands, are the expected ones."""
        wait_until_equal(lambda: self.received(*verbs) if verbs else list(self.commands), expected)

    def expect_last(self, command):
        """Waits until the last command that arrived is this one."""
        wait_until_equal(lambda: self.commands[-1] if self.commands else None, command)

    def after_hang_up(self):
        """All the commands, once the client has closed the control connection and the server has read them all."""
        wait_for(self._hung_up.is_set, "the client to close the control connection")
        return self.commands

    def _serve(self, client):
        """Records each command as soon as it arrives, and answers them in turn on a thread of its own, so that an
        answer that takes its time, or that can't be sent, does not keep the commands after it from being seen."""
        self._hung_up.clear()
        self.session = session = Session(self, client)
        arrived = queue.Queue()
        answering = threading.Thread(target=self._answer_in_turn, args=(session, arrived), daemon=True)
        answering.start()
        try:
            with contextlib.suppress(OSError), client.makefile("rb") as lines:
                for line in lines:
                    self.commands.append(line.decode(ENCODING).removesuffix("\r\n"))
                    arrived.put(self.commands[-1])
        finally:
            self._hung_up.set()
            arrived.put(None)
            answering.join()
            client.close()  # Only now that the lines are read does this close the socket, and reset it after break_off.

    def _answer_in_turn(self, session, arrived):
        with contextlib.suppress(OSError):
            self._answer(session, GREETING, "")
            while (command := arrived.get()) is not None:
                verb, _, argument = command.partition(" ")
                self._answer(session, verb, argument)

    def _answer(self, session, verb, argument):
        usual = getattr(Session, verb.lower(), USUAL_REPLIES.get(verb, "500 Unknown command"))
        answer = self._script[verb].popleft() if self._script[verb] else usual
        if callable(answer):
            answer(session, argument)
        elif answer is not SILENCE:
            session.reply(answer)


class Session:
    """One control connection. A method that is named after a verb is its usual answer."""

    def __init__(self, server, client):
        client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.server = server
        self.client = client
        self.directory = "/"
        self.data_address = None

    def reply(self, text):
        self.client.sendall((text + "\n").replace("\n", "\r\n").encode(ENCODING))

    def hang_up(self, _argument=None):
        self.client.shutdown(socket.SHUT_RDWR)

    def break_off(self):
        """Resets the control connection, as a server that fails would. It is closed when the reading stops."""
        self.client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.client.shutdown(socket.SHUT_RD)

    def connect_data(self, source=LOOPBACK):
        return socket.create_connection(self.data_address, DEADLINE, (source, 0))

    def open_data(self, source=LOOPBACK):
        self.reply("150 Opening the data connection")
        return self.connect_data(source)

    def send_data(self, content, source=LOOPBACK, reply="226 Done"):
        """Reports success whatever became of the data, which is the hardest case for a client."""
        with self.open_data(source) as data, contextlib.suppress(OSError):
            data.sendall(content)
        self.reply(reply)

    def path(self, name):
        return posixpath.normpath(posixpath.join(self.directory, name))

    def port(self, argument):
        *host, high, low = argument.split(",")
        self.data_address = (".".join(host), int(high) << 8 | int(low))
        self.reply("200 Port noted")

    def pwd(self, _argument):
        self.reply(f'257 "{self.directory}"')

    def cwd(self, name):
        if self.path(name) in self.server.refused:
            self.reply("550 Permission denied")
        else:
            self.directory = self.path(name)
            self.reply("250 Changed")

    def list(self, _mask):
        files = {name: len(content) for (folder, name), content in
                 zip(map(posixpath.split, self.server.files), self.server.files.values()) if folder == self.directory}
        usual = "".join(listing_line(name, size=size) for name, size in files.items())
        self.send_data(self.server.listings.get(self.directory, usual).encode(ENCODING))

    def retr(self, name):
        if self.path(name) in self.server.files:
            self.send_data(self.server.files[self.path(name)])
        else:
            self.reply("550 No such file")

    def stor(self, name):
        with self.open_data() as data, data.makefile("rb") as content, contextlib.suppress(OSError):
            self.server.files[self.path(name)] = content.read()
        self.reply("226 Stored")
