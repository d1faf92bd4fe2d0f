"""What a host sees of Quelby.exe: the negotiation, query replies and reads, and how it bears a bad or slow host."""
import socket

import pytest

from support import datastream as ds
from support.datastream import ebcdic, field
from support.hercules import hercules
from support.quelby import EXIT_FAILURE, EXIT_FATAL, EXIT_NORMAL, MENU_EXIT, TERMINAL_CLASS
from support.tn3270_host import DO, DONT, ECHO, IAC, WILL, WONT, framed
from support.tshark import decode_last
from support.waiting import settled, wait_for

QUERY_REPLY = 0x81
USABLE_AREA, REPLY_MODES, IMPLICIT_PARTITION, PORT = 0x81, 0x88, 0xA6, 0xB3
BASE_REPLIES = list(bytes.fromhex("80 81 85 86 87 88 A6 95"))
GRAPHICS_REPLIES = list(bytes.fromhex("80 81 85 86 87 88 96 A6 A8 B0 B1 B2 B3 B3 B3 B4 B6 95"))

# A modified red field that holds a plain A and a blue B, and then a protected field.
FORM_FIELDS = (
    field(0, ds.MODIFIED, ds.RED) + ebcdic("A") + ds.set_attribute(ds.COLOR, ds.BLUE) + ebcdic("B")
    + ds.set_attribute(ds.COLOR, 0) + field(3, ds.PROTECTED)
    + ds.cursor_at(2)
)
FORM = ds.erase_write() + FORM_FIELDS
NULLS_AFTER_FORM = bytes(24 * 80 - 4)

# The reply mode, and what Read Modified and Read Buffer give after the AID and the cursor.
READS = [
    ([ds.FIELD_MODE], "11 40C1 C1 C2", "1D C1 C1 C2 1D 60"),
    ([ds.EXTENDED_FIELD_MODE], "11 40C1 C1 C2", "29 02 C0C1 42F2 C1 C2 29 01 C060"),
    ([ds.CHARACTER_MODE, ds.COLOR], "11 40C1 C1 2842F1 C2", "29 02 C0C1 42F2 C1 2842F1 C2 29 01 C060 284200"),
]


def words(data):
    return [int.from_bytes(data[start:start + 2], "big") for start in range(0, len(data), 2)]


@pytest.mark.parametrize(
    "options, terminal_type, alternate_size",
    [
        ([], "IBM-3279-3-E", [80, 32]),
        (["-model", "3278-5", "-extended"], "IBM-3278-5", [132, 27]),
        (["-model", "3278-4", "+monochrome"], "IBM-3278-4", [80, 43]),
    ],
)
def test_the_host_learns_the_model(quelby, options, terminal_type, alternate_size):
    session = quelby.connect(*options)

    replies = dict(ds.query_replies(session.host.ask(ds.QUERY)))

    assert session.host.terminal_type == terminal_type
    assert list(replies) == BASE_REPLIES
    assert words(replies[IMPLICIT_PARTITION][5:13]) == [80, 24, *alternate_size]
    left, _, right, _ = session.window.client
    _, width_in_pixels = words(replies[USABLE_AREA][7:11])
    assert width_in_pixels == right - left


def test_other_telnet_options_are_refused(session):
    session.host.send_bytes(IAC + WILL + ECHO + IAC + DO + ECHO)
    session.host.expect_bytes(IAC + DONT + ECHO + IAC + WONT + ECHO)


def test_a_host_that_does_not_negotiate_is_left(quelby):
    program = quelby.start()
    quelby.host.accept(negotiate=False).send_bytes(b"login: ")

    assert program.wait() == EXIT_FAILURE
    assert "Are you sure it's an IBM?" in program.output


def test_reads_follow_the_reply_mode(quelby):
    host = quelby.connect(model="3279-2").host
    header = bytes([ds.NO_AID]) + ds.address(2)

    for mode, modified, whole in READS:
        host.send(ds.set_reply_mode(*mode))
        # Without the reset bit, an Erase/Write keeps the reply mode.
        host.send(ds.erase_write(ds.RESTORE_KEYBOARD) + FORM_FIELDS)
        assert host.ask(ds.READ_MODIFIED) == header + bytes.fromhex(modified)
        assert host.ask(ds.READ_BUFFER) == header + bytes.fromhex(whole) + NULLS_AFTER_FORM

    _, in_field_mode, _ = READS[0]
    host.send(ds.erase_write(ds.RESET | ds.RESTORE_KEYBOARD) + FORM_FIELDS)
    assert host.ask(ds.READ_MODIFIED) == header + bytes.fromhex(in_field_mode)


def test_tshark_decodes_the_reads(quelby):
    host = quelby.connect(model="3279-2").host
    negotiation = list(host.transcript)
    host.send(FORM)
    seen = []

    for mode, _, _ in READS:
        host.send(ds.set_reply_mode(*mode))
        for read in (ds.READ_MODIFIED, ds.READ_BUFFER):
            decoded = decode_last(negotiation + [(False, framed(host.ask(read)))])
            assert decoded.objections == []
            seen.append((decoded.numbers("tn3270.order_code"), decoded.numbers("tn3270.color")))

    sba, plain, extended, set_attribute = ds.SBA, ds.START_FIELD, ds.START_FIELD_EXTENDED, ds.SET_ATTRIBUTE
    assert seen == [
        ([sba], []),
        ([plain, plain], []),
        ([sba], []),
        ([extended, extended], [ds.RED]),
        ([sba, set_attribute], [ds.BLUE]),
        ([extended, set_attribute, extended, set_attribute], [ds.RED, ds.BLUE, 0]),
    ]


def test_tshark_decodes_the_query_replies(quelby):
    host = quelby.connect(charset="danish").host
    replies = ds.query_replies(host.ask(ds.QUERY_ALL))
    assert [code for code, _ in replies] == GRAPHICS_REPLIES

    # Its decoder knows only a few terminal types, can't step over a Port reply, looks beyond the last reply for
    # optional parameters, and takes a doubled 0xFF for two bytes.
    negotiation = [(sender, wire.replace(b"IBM-3279-3", b"IBM-3279-2")) for sender, wire in host.transcript]
    replies = [reply for reply in replies if reply[0] != PORT] + [(REPLY_MODES, bytes([ds.FIELD_MODE]))]
    fields = b"".join(ds.structured_field(bytes([QUERY_REPLY, code]) + body) for code, body in replies)
    record = bytes([ds.STRUCTURED_FIELD_AID]) + fields.replace(b"\xff", b"\xfe")
    decoded = decode_last(negotiation + [(False, framed(record))])

    assert decoded.objections == []
    assert decoded.numbers("tn3270.sf_id") == [QUERY_REPLY << 8 | code for code, _ in replies]
    assert decoded.numbers("tn3270.ua_width_cells_pels") + decoded.numbers("tn3270.ua_height_cells_pels") == [80, 24]
    assert decoded.numbers("tn3270.ccsgid")[0] == 281 << 16 | 277
    assert decoded.numbers("tn3270.c_ci") == [ds.GREEN, *range(ds.BLUE, ds.WHITE + 1)]


def test_a_bad_record_shows_its_number_until_a_good_one_comes(session):
    def status_line():
        return session.window.children()[0].screenshot().tobytes()

    blank = settled(status_line)
    session.host.show(FORM)
    wait_for(lambda: status_line() != blank, "the cursor's new place")
    ready = settled(status_line)
    seen = {ready}

    for bad in (b"\x00", ds.write() + ds.at(4000), ds.READ_MODIFIED + b"\x40", ds.wsf(b"\x01\x00\x02")):
        session.host.show(bad)
        wait_for(lambda: status_line() not in seen, "a number that has not been shown yet")
        seen.add(settled(status_line))
        session.host.show(FORM)
        wait_for(lambda: status_line() == ready, "the number to go")

    assert ds.parse_modified_read(session.host.ask(ds.READ_MODIFIED)).fields == {1: "AB"}


def test_a_record_may_arrive_byte_by_byte(quelby):
    session = quelby.connect("-!", "-ds_debug", 8)
    whole = session.host.ask(ds.QUERY)
    for byte in framed(ds.QUERY):
        traced = session.program.output.count("read from net")
        session.host.send_bytes(bytes([byte]))
        wait_for(lambda: session.program.output.count("read from net") > traced, "the byte to be read")
    session.host.expect(whole)


class TestAHostThatDoesNotRead:
    # Of 7 KB each: more than the sockets of both ends can hold.
    REQUESTS = 1500
    CELLS = 27 * 132

    @pytest.fixture
    def blocked(self, quelby, tmp_path):
        """A terminal that waits to send. Its nulls go out as 0xFF, so that every byte of a reply is doubled."""
        (tmp_path / "nulls.map").write_text("0 0xFF")
        quelby.host.listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 65536)
        session = quelby.connect("-!", "-ds_debug", 2, "-iemap", "nulls.map", cwd=tmp_path, model="3278-5")
        session.host.send(ds.erase_write_alternate())
        session.host.send_bytes(framed(ds.READ_BUFFER) * self.REQUESTS)

        def answered():
            return session.program.output.count("process_rb")

        wait_for(answered, "the first reply")
        assert settled(answered) < self.REQUESTS
        return session

    def test_gets_every_reply_when_it_goes_on(self, blocked):
        expected = framed(bytes([ds.NO_AID]) + ds.address(0) + b"\xff" * self.CELLS)
        for _ in range(self.REQUESTS):
            assert blocked.host.receive_bytes(len(expected)) == expected
        assert blocked.program.running

    def test_is_given_up_in_the_end(self, blocked):
        assert blocked.program.wait(timeout=90) == EXIT_FATAL
        assert "Error writing to network" in blocked.program.output


def test_hercules_shows_its_logo(quelby, tmp_path):
    white, blue = (255, 255, 255), (0, 0, 255)

    def colors_of_text():
        picture = window.screenshot(client_only=True)
        text_area = picture.crop((0, 0, picture.width, picture.height * 9 // 10))
        return {color for _, color in text_area.getcolors(picture.width * picture.height)}

    with hercules(tmp_path) as port:
        program = quelby.start("-telnetport", port)
        window = quelby.desktop.window(class_name=TERMINAL_CLASS)
        wait_for(lambda: {white, blue} <= colors_of_text(), "the logo's plain and intensified fields")
        window.command(MENU_EXIT)
        assert program.wait() == EXIT_NORMAL
