"""A small encoder of System/370 machine code, and the card deck that loads it.

Only what a guest program of the tests needs: the instructions are encoded by hand from their formats, and every
storage operand is an absolute address below 4096 (base register 0), so the program needs no base register.
An operand is a number, a label, or a label with an offset ("BUFFER+2").
"""
import math

CARD = 80

# Channel command words: commands and flags
READ, WRITE, TRANSFER_IN_CHANNEL = 0x02, 0x01, 0x08
COMMAND_CHAIN, SUPPRESS_LENGTH = 0x40, 0x20

# Low storage
CSW, CAW, IO_OLD_PSW, PROGRAM_NEW_PSW, IO_NEW_PSW = 0x40, 0x48, 0x38, 0x68, 0x78
INTERRUPTING_DEVICE, UNIT_STATUS, RESIDUAL_COUNT = IO_OLD_PSW + 2, CSW + 4, CSW + 6

# Unit status bits
ATTENTION, DEVICE_END, UNIT_CHECK = 0x80, 0x04, 0x02

# Branch masks, by condition code
ZERO_CC, ONE_CC, TWO_CC, ALWAYS = 8, 4, 2, 15
NOT_EQUAL, HIGH, NOT_HIGH = 7, 2, 13
ONES, ZEROS = 1, 8  # after Test under Mask


def psw(address, system_mask=0, wait=False):
    """A basic-control-mode PSW, key 0, no machine-check interruptions."""
    return bytes([system_mask, 0x02 if wait else 0, 0, 0]) + address.to_bytes(4, "big")


def ccw(command, address, flags, count):
    return bytes([command]) + address.to_bytes(3, "big") + bytes([flags, 0]) + count.to_bytes(2, "big")


class Program:
    """Assembled in two passes: items take their room at once and their bytes once every label is known."""

    def __init__(self, origin):
        self.origin = origin
        self.labels = {}
        self._items = []
        self._size = 0

    @property
    def here(self):
        return self.origin + self._size

    def label(self, name):
        assert name not in self.labels, name
        self.labels[name] = self.here

    def address(self, operand):
        if isinstance(operand, int):
            return operand
        name, _, offset = operand.partition("+")
        return self.labels[name] + int(offset or 0)

    def _emit(self, length, encode):
        self._items.append(encode)
        self._size += length

    def data(self, content):
        self._emit(len(content), lambda: content)

    def space(self, length):
        self.data(bytes(length))

    def align(self, boundary=8):
        self.space(-self._size % boundary)

    def ccw(self, command, address, flags, count):
        self._emit(8, lambda: ccw(command, self.address(address), flags, count))

    def psw(self, address, **options):
        self._emit(8, lambda: psw(self.address(address), **options))

    def assemble(self):
        return b"".join(encode() for encode in self._items)

    # Operand encodings
    def _storage(self, operand, base=0):
        address = self.address(operand)
        assert 0 <= address < 4096, f"{operand} lies beyond the first 4K"
        return (base << 12 | address).to_bytes(2, "big")

    def rr(self, opcode, r1, r2):
        self.data(bytes([opcode, r1 << 4 | r2]))

    def rx(self, opcode, r1, operand, index=0, base=0):
        self._emit(4, lambda: bytes([opcode, r1 << 4 | index]) + self._storage(operand, base))

    def si(self, opcode, operand, immediate):
        self._emit(4, lambda: bytes([opcode, immediate]) + self._storage(operand))

    def ss(self, opcode, length, target, source):
        self._emit(6, lambda: bytes([opcode, length - 1]) + self._storage(target) + self._storage(source))

    def s(self, opcode, operand, base=0):
        self._emit(4, lambda: opcode.to_bytes(2, "big") + self._storage(operand, base))

    # The instructions used, by their mnemonics
    def LR(self, r1, r2): self.rr(0x18, r1, r2)
    def SR(self, r1, r2): self.rr(0x1B, r1, r2)
    def BCTR(self, r1, r2): self.rr(0x06, r1, r2)
    def BR(self, r2): self.rr(0x07, ALWAYS, r2)
    def L(self, r1, operand): self.rx(0x58, r1, operand)
    def ST(self, r1, operand): self.rx(0x50, r1, operand)
    def LH(self, r1, operand): self.rx(0x48, r1, operand)
    def STH(self, r1, operand): self.rx(0x40, r1, operand)
    def SH(self, r1, operand): self.rx(0x4B, r1, operand)
    def CH(self, r1, operand): self.rx(0x49, r1, operand)
    def LA(self, r1, operand, index=0): self.rx(0x41, r1, operand, index)
    def BAL(self, r1, operand): self.rx(0x45, r1, operand)
    def BC(self, mask, operand): self.rx(0x47, mask, operand)
    def B(self, operand): self.BC(ALWAYS, operand)
    def BCT(self, r1, operand): self.rx(0x46, r1, operand)
    def EX(self, r1, operand): self.rx(0x44, r1, operand)
    def MVI(self, operand, immediate): self.si(0x92, operand, immediate)
    def CLI(self, operand, immediate): self.si(0x95, operand, immediate)
    def TM(self, operand, immediate): self.si(0x91, operand, immediate)
    def MVC(self, length, target, source): self.ss(0xD2, length, target, source)
    def CLC(self, length, target, source): self.ss(0xD5, length, target, source)
    def LPSW(self, operand): self.s(0x8200, operand)
    def SIO(self, device_register): self.s(0x9C00, 0, base=device_register)


def card_deck(program, loader=0x200):
    """Cards that an IPL from a card reader loads, and then starts the program at its origin.

    The IPL reads the first card's PSW and two channel commands: one reads the second card as the start of a list
    of read commands at `loader`, the other continues there. The list's first commands read the cards that hold the
    rest of the list, just behind it, then come those that read the program's cards.
    """
    code = program.assemble()
    program_cards = math.ceil(len(code) / CARD)
    list_cards = 1
    while list_cards * CARD // 8 < list_cards - 1 + program_cards:
        list_cards += 1
    assert loader + list_cards * CARD <= program.origin, "the loader's list would overwrite the program"

    reads = [(loader + CARD * card, CARD) for card in range(1, list_cards)]
    reads += [(program.origin + CARD * card, CARD) for card in range(program_cards)]
    commands = b"".join(
        ccw(READ, address, SUPPRESS_LENGTH | (COMMAND_CHAIN if number < len(reads) - 1 else 0), count)
        for number, (address, count) in enumerate(reads)
    )
    first = psw(program.origin) + ccw(READ, loader, COMMAND_CHAIN | SUPPRESS_LENGTH, CARD)
    first += ccw(TRANSFER_IN_CHANNEL, loader, 0, 1)
    content = commands.ljust(list_cards * CARD, b"\0") + code
    return first.ljust(CARD, b"\0") + content.ljust(math.ceil(len(content) / CARD) * CARD, b"\0")
