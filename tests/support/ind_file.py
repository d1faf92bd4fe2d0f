"""The IND$FILE program of the scripted host. It checks every reply of the terminal as it goes."""
from support.datastream import CODE_PAGE, ENTER, SBA, STRUCTURED_FIELD_AID, structured_field, write, wsf

FILE_TRANSFER = b"\xd0"
CLOSE = bytes.fromhex("41 12")
INSERT_HEADER = bytes.fromhex("47 11 01 05 00 80 00")
SET_CURSOR = bytes.fromhex("45 11 01 05 00 06 00 09 05 01 03 00")
GET = bytes.fromhex("46 11 01 04 00 80")

OPEN_ACK, CLOSE_ACK = bytes.fromhex("00 09"), bytes.fromhex("41 09")
END_OF_FILE, ABORTED = bytes.fromhex("46 08 69 04 22 00"), bytes.fromhex("41 08 69 04 5D 00")
WRITE_FAILED = bytes.fromhex("47 08 69 04 47 00")

BLOCK_SIZE = 1981
COMPLETE = "TRANS03 File transfer complete"


def open_request(name, host_reads=False):
    before, after = bytes.fromhex("00 12 01 06 01 01 04 03 0A 0A 00"), bytes.fromhex("00 00 11 01 01 00 50 05 52 03 F0")
    return before + bytes([host_reads]) + after + b"\x03\x09" + name


def data_parameter(data):
    return bytes.fromhex("C0 80 61") + (len(data) + 5).to_bytes(2, "big") + data


def insert(data):
    """The two requests that carry a block to the terminal."""
    return INSERT_HEADER, bytes.fromhex("47 04") + data_parameter(data)


class IndFile:
    """Works on one connection of the scripted host."""

    def __init__(self, connection):
        self.connection = connection
        self._block = 0

    def command(self):
        """Waits for Enter with one field, and gives the field's text."""
        record = self.connection.receive()
        assert (record[0], record[3]) == (ENTER, SBA), record.hex(" ")
        return record[6:].decode(CODE_PAGE)

    def ask(self, *requests):
        """Sends the requests in one record, and gives the body of the reply."""
        reply = self.connection.ask(wsf(*(FILE_TRANSFER + request for request in requests)))
        body = reply[4:]
        assert reply == bytes([STRUCTURED_FIELD_AID]) + structured_field(FILE_TRANSFER + body), reply.hex(" ")
        return body

    def _next_block_number(self):
        self._block += 1
        return bytes.fromhex("05 63 06") + self._block.to_bytes(4, "big")

    def open(self, name=b"FT:DATA", host_reads=False):
        assert self.ask(open_request(name, host_reads)) == OPEN_ACK
        self._block = 0

    def write_block(self, data):
        assert self.ask(*insert(data)) == b"\x47" + self._next_block_number()

    def read_block(self):
        """Empty at the end of the file."""
        reply = self.ask(SET_CURSOR, GET)
        if reply == END_OF_FILE:
            return b""
        data = reply[13:]
        assert data and reply == b"\x46" + self._next_block_number() + data_parameter(data), reply.hex(" ")
        return data

    def close(self):
        assert self.ask(CLOSE) == CLOSE_ACK

    def finish(self, message=COMPLETE):
        """Sends the closing message, and gives the keyboard back."""
        self.open(b"FT:MSG ")
        self.write_block(f"{message}$".ljust(80).encode("ascii"))
        self.connection.show(write())

    def serve_get(self, content):
        self.open()
        for start in range(0, len(content), BLOCK_SIZE):
            self.write_block(content[start:start + BLOCK_SIZE])
        self.close()
        self.finish()

    def serve_put(self):
        """Gives the file that the terminal has sent."""
        self.open(host_reads=True)
        content = b"".join(iter(self.read_block, b""))
        self.close()
        self.finish()
        return content
