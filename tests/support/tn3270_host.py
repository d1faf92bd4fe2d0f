"""A TN3270 host on loopback that does as a test tells it, one exchange at a time."""
import contextlib
import re
import socket
import struct

from support.waiting import DEADLINE

IAC, DONT, DO, WONT, WILL, SB, BRK, SE, EOR = (bytes([code]) for code in (255, 254, 253, 252, 251, 250, 243, 240, 239))
BINARY, ECHO, TIMING_MARK, TERMINAL_TYPE, END_OF_RECORD = (bytes([code]) for code in (0, 1, 6, 24, 25))
IS, SEND = b"\0", b"\1"

RECORD = re.compile(rb"(?:[^\xff]|\xff\xff)*\xff\xef")
TERMINAL_TYPE_ANSWER = re.compile(rb"\xff\xfa\x18\x00[^\xff]*\xff\xf0")


def framed(record):
    """A record as it travels."""
    return record.replace(IAC, IAC + IAC) + IAC + EOR


def unused_port():
    """A port on loopback at which nobody listens."""
    with socket.create_server((Host.address, 0)) as probe:
        return probe.getsockname()[1]


class Connection:
    """The host's end of one session. `transcript` holds (sent by the host?, bytes) for all that has travelled."""

    def __init__(self, connected, timeout=DEADLINE):
        self.socket = connected
        self.socket.settimeout(timeout)
        self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.terminal_type = None
        self.transcript = []
        self._unread = b""

    def send_bytes(self, wire):
        self.transcript.append((True, wire))
        self.socket.sendall(wire)

    def _read_more(self):
        arrived = self.socket.recv(65536)
        if not arrived:
            raise EOFError(f"the terminal hung up; unread: {self._unread.hex(' ')}")
        self.transcript.append((False, arrived))
        self._unread += arrived

    def receive_bytes(self, count):
        while len(self._unread) < count:
            self._read_more()
        taken, self._unread = self._unread[:count], self._unread[count:]
        return taken

    def _receive_matching(self, pattern):
        while not (match := pattern.match(self._unread)):
            self._read_more()
        return self.receive_bytes(match.end())

    def expect_bytes(self, expected):
        received = self.receive_bytes(len(expected))
        assert received == expected, f"received {received.hex(' ')}, expected {expected.hex(' ')}"

    def skip_past(self, awaited):
        """Drops all that arrives up to the end of these bytes."""
        while awaited not in self._unread:
            self._read_more()
        self._unread = self._unread.partition(awaited)[2]

    def negotiate(self):
        self.send_bytes(IAC + DO + TERMINAL_TYPE)
        self.expect_bytes(IAC + WILL + TERMINAL_TYPE)
        self.send_bytes(IAC + SB + TERMINAL_TYPE + SEND + IAC + SE)
        self.terminal_type = self._receive_matching(TERMINAL_TYPE_ANSWER)[4:-2].decode("ascii")
        for option in (END_OF_RECORD, BINARY):
            self.send_bytes(IAC + DO + option + IAC + WILL + option)
            self.expect_bytes(IAC + WILL + option + IAC + DO + option)

    def send(self, record):
        self.send_bytes(framed(record))

    def receive(self):
        """The terminal's next record."""
        return self._receive_matching(RECORD)[:-2].replace(IAC + IAC, IAC)

    def expect(self, expected):
        received = self.receive()
        assert received == expected, f"received {received.hex(' ')}, expected {expected.hex(' ')}"

    def ask(self, record):
        self.send(record)
        return self.receive()

    def show(self, record):
        """Sends a record that has no answer, and waits until the terminal has worked through it."""
        self.send(record)
        # A telnet question, which the terminal always declines. A read command would lock its keyboard.
        self.send_bytes(IAC + DO + TIMING_MARK)
        self.expect_bytes(IAC + WONT + TIMING_MARK)

    def wait_until_closed(self):
        """Reads, and drops, all up to the end of the connection."""
        with contextlib.suppress(ConnectionResetError):
            while self.is_open and self.socket.recv(65536):
                pass

    @property
    def is_open(self):
        """As far as this end is concerned."""
        return self.socket.fileno() >= 0

    def close(self):
        self.socket.close()

    def reset(self):
        """Breaks the connection off instead of closing it."""
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.socket.close()


class Host:
    """Listens on a free port. Use it in a `with` statement."""

    address = "127.0.0.1"

    def __init__(self):
        self.listener = socket.create_server((self.address, 0))
        self.listener.settimeout(DEADLINE)
        self.port = self.listener.getsockname()[1]
        self._connections = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for connection in self._connections:
            connection.close()
        self.listener.close()

    def accept(self, negotiate=True):
        """Waits for the next terminal."""
        connection = Connection(self.listener.accept()[0])
        self._connections.append(connection)
        if negotiate:
            connection.negotiate()
        return connection
