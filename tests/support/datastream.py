"""Builds the records of a 3270 host, and takes apart those of a terminal. Positions count cells from 0."""
from dataclasses import dataclass

CODE_PAGE = "cp037"
COLUMNS = 80

WRITE, ERASE_WRITE, ERASE_WRITE_ALTERNATE, WRITE_STRUCTURED_FIELD = b"\xf1", b"\xf5", b"\x7e", b"\xf3"
READ_BUFFER, READ_MODIFIED, READ_MODIFIED_ALL, ERASE_ALL_UNPROTECTED = b"\xf2", b"\xf6", b"\x6e", b"\x6f"
SBA, INSERT_CURSOR, START_FIELD, SET_ATTRIBUTE, START_FIELD_EXTENDED, REPEAT = 0x11, 0x13, 0x1D, 0x28, 0x29, 0x3C

# Write control characters. Only RESET takes the reply mode back to field mode, and the graphics away.
RESET_MODIFIED, RESTORE_KEYBOARD, ALARM, START_PRINT, RESET = 0x01, 0x02, 0x04, 0x08, 0x40

# Field attributes
UNPROTECTED, MODIFIED, DETECTABLE, INTENSIFIED, NONDISPLAY, NUMERIC, PROTECTED = 0, 0x01, 0x04, 0x08, 0x0C, 0x10, 0x20
AUTOSKIP = PROTECTED | NUMERIC

# Extended attributes: their types, then their values
FIELD, HIGHLIGHTING, COLOR, CHARACTER_SET = 0xC0, 0x41, 0x42, 0x43
BLINK, REVERSE, UNDERSCORE = 0xF1, 0xF2, 0xF4
BLUE, RED, PINK, GREEN, TURQUOISE, YELLOW, WHITE = range(0xF1, 0xF8)

FIELD_MODE, EXTENDED_FIELD_MODE, CHARACTER_MODE = range(3)

# Attention identifiers
NO_AID, ENTER, CLEAR, PA1, PA2, PA3, STRUCTURED_FIELD_AID = 0x60, 0x7D, 0x6D, 0x6C, 0x6E, 0x6B, 0x88
PF = dict(enumerate(bytes.fromhex("F1F2F3F4F5F6F7F8F9 7A7B7C C1C2C3C4C5C6C7C8C9 4A4B4C"), start=1))

SIX_BIT_CODES = " ABCDEFGHI¢.<(+|&JKLMNOPQR!$*);¬-/STUVWXYZ¦,%_>?0123456789:#@'=\"".encode(CODE_PAGE)


def ebcdic(text):
    return text.encode(CODE_PAGE)


def cell(row, column, columns=COLUMNS):
    return row * columns + column


def address(position):
    """The 12-bit coded form of a position."""
    return bytes([SIX_BIT_CODES[position >> 6], SIX_BIT_CODES[position & 0x3F]])


def position_of(coded):
    return (coded[0] & 0x3F) << 6 | coded[1] & 0x3F


def write(wcc=RESTORE_KEYBOARD):
    return WRITE + bytes([wcc])


def erase_write(wcc=RESTORE_KEYBOARD):
    return ERASE_WRITE + bytes([wcc])


def erase_write_alternate(wcc=RESTORE_KEYBOARD):
    return ERASE_WRITE_ALTERNATE + bytes([wcc])


def at(position):
    return bytes([SBA]) + address(position)


def cursor_at(position):
    return at(position) + bytes([INSERT_CURSOR])


def field(position, attribute=UNPROTECTED, color=None, highlighting=None, character_set=None):
    """Starts a field, an extended one when any of the last three is given."""
    pairs = {FIELD: SIX_BIT_CODES[attribute], HIGHLIGHTING: highlighting, COLOR: color, CHARACTER_SET: character_set}
    given = [bytes(pair) for pair in pairs.items() if pair[1] is not None]
    if len(given) == 1:
        return at(position) + bytes([START_FIELD, pairs[FIELD]])
    return at(position) + bytes([START_FIELD_EXTENDED, len(given)]) + b"".join(given)


def set_attribute(kind, value):
    return bytes([SET_ATTRIBUTE, kind, value])


def repeat_to(position, character):
    return bytes([REPEAT]) + address(position) + ebcdic(character)


def structured_field(content):
    """Its length, then the identifier and body given."""
    return (len(content) + 2).to_bytes(2, "big") + content


def wsf(*contents):
    """A Write Structured Field record."""
    return WRITE_STRUCTURED_FIELD + b"".join(map(structured_field, contents))


def set_reply_mode(mode, *attribute_types):
    return wsf(bytes([0x09, 0x00, mode, *attribute_types]))


QUERY = wsf(bytes.fromhex("01 FF 02"))
QUERY_ALL = wsf(bytes.fromhex("01 FF 03 80"))


def query_replies(record):
    """The (QCode, body) pairs of the answer to a query. Their lengths must add up."""
    assert record[0] == STRUCTURED_FIELD_AID
    replies, rest = [], record[1:]
    while rest:
        length = int.from_bytes(rest[:2], "big")
        assert 4 <= length <= len(rest) and rest[2] == 0x81, f"no query reply: {rest.hex(' ')}"
        replies.append((rest[3], rest[4:length]))
        rest = rest[length:]
    return replies


@dataclass
class ModifiedRead:
    aid: int
    cursor: int | None  # A short read has none.
    fields: dict  # The texts by the position of their first cell.


def parse_modified_read(record):
    """Takes apart what an attention key sends from a formatted screen in field mode."""
    if len(record) < 3:
        return ModifiedRead(record[0], None, {})
    pieces = record[3:].split(bytes([SBA]))[1:]
    fields = {position_of(piece): piece[2:].decode(CODE_PAGE) for piece in pieces}
    return ModifiedRead(record[0], position_of(record[1:]), fields)
