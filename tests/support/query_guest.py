"""A guest program for Hercules that asks its 3270 what it is and then echoes what the operator types.

It writes a form, sends a Query and a Query List of all codes, and punches each reply on the card punch; then, at
every attention, it reads the modified fields, punches that read too, and writes the typed text back below the
input field. A punched record is its two-byte length and its bytes, on as many cards as it takes.
"""
from support import datastream as ds
from support.s370 import (
    ATTENTION, CARD, CAW, DEVICE_END, HIGH, INTERRUPTING_DEVICE, IO_NEW_PSW, NOT_EQUAL, NOT_HIGH, ONE_CC, ONES,
    PROGRAM_NEW_PSW, RESIDUAL_COUNT, SUPPRESS_LENGTH, TWO_CC, UNIT_CHECK, UNIT_STATUS, WRITE, ZERO_CC, ZEROS, Program,
    card_deck,
)

READER, PUNCH, TERMINAL = 0x00C, 0x00D, 0x010
PUNCHED = "punch.bin"

# Commands of a 3270 on a local channel
ERASE_WRITE, WRITE_TEXT, READ_MODIFIED, WRITE_STRUCTURED_FIELD = 0x05, 0x01, 0x06, 0x11

QUERY = ds.structured_field(bytes.fromhex("01 FF 02"))
QUERY_ALL = ds.structured_field(bytes.fromhex("01 FF 03 80"))

INPUT, ECHO = ds.cell(2, 8), ds.cell(4, 8)
TEXT_LENGTH = 60
FORM = bytes([ds.RESET_MODIFIED | ds.RESTORE_KEYBOARD]) + b"".join([
    ds.field(ds.cell(0, 0), ds.PROTECTED | ds.INTENSIFIED) + ds.ebcdic("QUERY AND ECHO"),
    ds.field(ds.cell(2, 0), ds.PROTECTED) + ds.ebcdic("Type:"),
    ds.field(INPUT - 1) + ds.field(INPUT + TEXT_LENGTH, ds.PROTECTED),
    ds.field(ds.cell(4, 0), ds.PROTECTED) + ds.ebcdic("Echo:"),
    ds.field(ECHO - 1) + ds.field(ECHO + TEXT_LENGTH, ds.PROTECTED),
    ds.cursor_at(INPUT),
])
# Clears the echo field and comes back to its start; the text follows. The cursor stays where the operator left it.
ECHO_HEAD = bytes([ds.RESET_MODIFIED | ds.RESTORE_KEYBOARD]) + ds.at(ECHO) + ds.repeat_to(ECHO + TEXT_LENGTH, "\0")
ECHO_HEAD += ds.at(ECHO)
# What a read of one modified field brings before its text: the AID, the cursor, and an address.
READ_HEAD = 6
READ_ROOM = 2000

ORIGIN = 0x400
R1, R2, R3, R4, R6, R8, R9, R11, R12, R13, R14 = 1, 2, 3, 4, 6, 8, 9, 11, 12, 13, 14


def program():
    p = Program(ORIGIN)
    p.MVC(8, IO_NEW_PSW, "INTERRUPTED_PSW")
    p.MVC(8, PROGRAM_NEW_PSW, "STOPPED_PSW")
    p.LA(R8, PUNCH)
    p.LA(R9, TERMINAL)
    p.LR(R2, R9)
    # Until a terminal has connected, the form can't be written: the terminal reports a unit check.
    p.label("FORM")
    p.LA(R1, "WRITE_FORM")
    p.BAL(R14, "RUN")
    p.TM(UNIT_STATUS, UNIT_CHECK)
    p.BC(ZEROS, "ASK")
    p.BAL(R13, "PAUSE")
    p.B("FORM")

    # Hercules keeps what the terminal sends unasked, such as the reply to a query, and signals an attention; a read
    # then takes it. A read before that would have Hercules send the terminal a Read Modified of its own.
    p.label("ASK")
    for query in ("ASK_QUERY", "ASK_QUERY_ALL"):
        p.MVI("ATTENTION_SEEN", 0)
        p.LA(R1, query)
        p.LR(R2, R9)
        p.BAL(R14, "RUN")
        p.BAL(R11, "AWAIT_ATTENTION")
        p.BAL(R12, "READ_AND_PUNCH")

    # Each write of the echo field gives the keyboard back, which a read has locked; the first one has no text.
    # Then each attention brings the modified fields, and the text of the first goes back into the echo field.
    p.SR(R3, R3)
    p.label("ECHO")
    p.LA(R3, len(ECHO_HEAD), index=R3)
    p.STH(R3, "WRITE_ECHO+6")
    p.LA(R1, "WRITE_ECHO")
    p.LR(R2, R9)
    p.BAL(R14, "RUN")
    p.BAL(R11, "AWAIT_ATTENTION")
    p.BAL(R12, "READ_AND_PUNCH")
    p.LH(R3, "RECORD")
    p.SH(R3, "READ_HEAD")
    p.BC(HIGH, "SOME_TEXT")
    p.SR(R3, R3)
    p.B("ECHO")
    p.label("SOME_TEXT")
    p.CH(R3, "TEXT_LENGTH")
    p.BC(NOT_HIGH, "COPY")
    p.LH(R3, "TEXT_LENGTH")
    p.label("COPY")
    p.BCTR(R3, 0)
    p.EX(R3, "MOVE_TEXT")
    p.LA(R3, 1, index=R3)
    p.B("ECHO")

    # Waits for an attention of the terminal, and forgets it. Returns through R11.
    p.label("AWAIT_ATTENTION")
    p.CLI("ATTENTION_SEEN", 0)
    p.BC(NOT_EQUAL, "ATTENTION_CAME")
    p.BAL(R13, "WAIT")
    p.B("AWAIT_ATTENTION")
    p.label("ATTENTION_CAME")
    p.MVI("ATTENTION_SEEN", 0)
    p.BR(R11)

    # Reads the terminal into RECORD, its length first, and punches it. Returns through R12.
    p.label("READ_AND_PUNCH")
    p.LA(R1, "READ")
    p.LR(R2, R9)
    p.BAL(R14, "RUN")
    p.LA(R3, READ_ROOM)
    p.SH(R3, RESIDUAL_COUNT)
    p.STH(R3, "RECORD")
    p.LA(R3, 2, index=R3)
    p.LA(R4, "RECORD")
    p.label("PUNCH_CARD")
    p.ST(R4, "PUNCH_ONE")
    p.MVI("PUNCH_ONE", WRITE)
    p.LA(R1, "PUNCH_ONE")
    p.LR(R2, R8)
    p.BAL(R14, "RUN")
    p.LA(R4, CARD, index=R4)
    p.LA(R6, CARD)
    p.SR(R3, R6)
    p.BC(HIGH, "PUNCH_CARD")
    p.BR(R12)

    # Runs the channel program at R1 on the device in R2 and waits for its device end; returns through R14 with
    # its status in the CSW. An attention of the terminal on the way is noted in ATTENTION_SEEN.
    p.label("RUN")
    p.ST(R1, CAW)
    p.label("START")
    p.SIO(R2)
    p.BC(ZERO_CC, "RUNNING")
    p.BC(TWO_CC, "BUSY")
    p.BC(ONE_CC, "REFUSED")
    # No such device: as good as a unit check.
    p.MVI(UNIT_STATUS, UNIT_CHECK)
    p.BR(R14)
    # Status stored at once: a unit check ends the attempt; an attention that was waiting is noted, and the
    # program is started again.
    p.label("REFUSED")
    p.TM(UNIT_STATUS, UNIT_CHECK)
    p.BC(ONES, "RUN_DONE")
    p.TM(UNIT_STATUS, ATTENTION)
    p.BC(ZEROS, "RUN_DONE")
    p.MVI("ATTENTION_SEEN", 1)
    p.B("START")
    p.label("BUSY")
    p.BAL(R13, "WAIT")
    p.B("START")
    p.label("RUNNING")
    p.BAL(R13, "WAIT")
    p.CH(R2, INTERRUPTING_DEVICE)
    p.BC(NOT_EQUAL, "RUNNING")
    p.TM(UNIT_STATUS, DEVICE_END | UNIT_CHECK)
    p.BC(ZEROS, "RUNNING")
    p.label("RUN_DONE")
    p.BR(R14)

    # Waits for an I/O interruption, which comes back here; returns through R13.
    p.label("WAIT")
    p.LPSW("WAITING_PSW")
    p.label("INTERRUPTED")
    p.CLC(2, INTERRUPTING_DEVICE, "TERMINAL_ADDRESS")
    p.BC(NOT_EQUAL, "INTERRUPTED_DONE")
    p.TM(UNIT_STATUS, ATTENTION)
    p.BC(ZEROS, "INTERRUPTED_DONE")
    p.MVI("ATTENTION_SEEN", 1)
    p.label("INTERRUPTED_DONE")
    p.BR(R13)

    # A little while, for a terminal that has not come yet; returns through R13.
    p.label("PAUSE")
    p.L(R6, "PAUSE_COUNT")
    p.label("PAUSING")
    p.BCT(R6, "PAUSING")
    p.BR(R13)

    p.align(8)
    p.label("WAITING_PSW")
    p.psw(0, system_mask=0xFE, wait=True)
    p.label("INTERRUPTED_PSW")
    p.psw("INTERRUPTED")
    # A program check stops the machine, with an address that the log shows.
    p.label("STOPPED_PSW")
    p.psw(0xBAD, wait=True)
    p.label("WRITE_FORM")
    p.ccw(ERASE_WRITE, "FORM_TEXT", 0, len(FORM))
    for name, query in (("ASK_QUERY", QUERY), ("ASK_QUERY_ALL", QUERY_ALL)):
        p.label(name)
        p.ccw(WRITE_STRUCTURED_FIELD, f"{name}_FIELD", 0, len(query))
    p.label("READ")
    p.ccw(READ_MODIFIED, "RECORD+2", SUPPRESS_LENGTH, READ_ROOM)
    p.label("WRITE_ECHO")
    p.ccw(WRITE_TEXT, "ECHO_TEXT", 0, 0)
    p.label("PUNCH_ONE")
    p.ccw(WRITE, 0, 0, CARD)
    p.label("PAUSE_COUNT")
    p.data((1 << 22).to_bytes(4, "big"))
    p.label("TERMINAL_ADDRESS")
    p.data(TERMINAL.to_bytes(2, "big"))
    p.label("READ_HEAD")
    p.data(READ_HEAD.to_bytes(2, "big"))
    p.label("TEXT_LENGTH")
    p.data(TEXT_LENGTH.to_bytes(2, "big"))
    p.align(2)
    p.label("MOVE_TEXT")
    p.MVC(1, f"ECHO_TEXT+{len(ECHO_HEAD)}", f"RECORD+{2 + READ_HEAD}")
    p.label("ATTENTION_SEEN")
    p.data(b"\0")
    p.label("FORM_TEXT")
    p.data(FORM)
    for name, query in (("ASK_QUERY_FIELD", QUERY), ("ASK_QUERY_ALL_FIELD", QUERY_ALL)):
        p.label(name)
        p.data(query)
    p.label("ECHO_TEXT")
    p.data(ECHO_HEAD)
    p.space(TEXT_LENGTH)
    # Not on the cards: storage that the program only writes.
    p.align(2)
    p.label("RECORD")
    assert p.here + 2 + READ_ROOM + CARD <= 4096
    return p


def devices(folder):
    """The configuration lines of the card reader, which holds the program's deck, and of the punch."""
    (folder / "deck.bin").write_bytes(card_deck(program()))
    return [f"{READER:04X} 3505 deck.bin ebcdic", f"{PUNCH:04X} 3525 {PUNCHED} ebcdic"]


def punched_records(folder):
    """The records that the program has punched so far."""
    path = folder / PUNCHED
    punched = path.read_bytes() if path.exists() else b""
    records = []
    while len(punched) >= 2:
        length = int.from_bytes(punched[:2], "big")
        cards = -(-(length + 2) // CARD)
        if len(punched) < cards * CARD:
            break
        records.append(punched[2:2 + length])
        punched = punched[cards * CARD:]
    return records
