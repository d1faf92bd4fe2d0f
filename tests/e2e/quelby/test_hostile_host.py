"""The host fuzzer's corpus at the real program, where it meets the drawing code that the fuzzer has to do without.

FUZZ_CORPUS may name a folder of inputs to use instead, such as the one that scripts/fuzz has grown.
"""
import os
from pathlib import Path

import pytest

from fuzz import corpus
from fuzz.host_seeds import host_side
from support.datastream import ERASE_WRITE
from support.quelby import EXIT_FAILURE, EXIT_FATAL
from support.tn3270_host import DO, EOR, IAC, SE, WONT, framed

# With the reset bit, which takes the picture of the input before away.
FRESH_SCREEN = framed(ERASE_WRITE + b"\xc2")

# Ends whatever telnet command, subnegotiation and record an input has left open.
CLOSING = b"\1\1" + IAC + SE + IAC + EOR
UNKNOWN_OPTION = b"\x99"

# For a hostile host the terminal may hang up, but only with one of these on its error stream.
REASONS_TO_HANG_UP = {EXIT_FAILURE: "Are you sure it's an IBM?", EXIT_FATAL: "no free buffers"}


def conversations(graphics):
    """The names and bytes of the inputs that are for a graphics model, or of the others."""
    folder = os.environ.get("FUZZ_CORPUS")
    inputs = {path.name: path.read_bytes() for path in Path(folder).iterdir()} if folder else corpus.inputs("host")
    for name, conversation in sorted(inputs.items()):
        model, wire = host_side(conversation)
        if model.endswith("-G") == graphics:
            yield name, wire


def answers_after(connection, wire):
    """Whether the terminal is still there when it has worked through the bytes."""
    refusal = IAC + WONT + UNKNOWN_OPTION
    try:
        connection.send_bytes(FRESH_SCREEN + wire + CLOSING + IAC + DO + UNKNOWN_OPTION)
        connection.skip_past(refusal)
    except (EOFError, ConnectionError):
        return False
    return True


@pytest.mark.parametrize("model", ["3179-G", "3278-5"])
def test_the_corpus_neither_crashes_nor_hangs_the_program(quelby, model):
    session = None
    for name, wire in conversations(graphics=model.endswith("-G")):
        print(name)  # Shown after a failure.
        session = session or quelby.connect(model=model)
        if not answers_after(session.host, wire):
            status = session.program.wait()
            assert status in REASONS_TO_HANG_UP and REASONS_TO_HANG_UP[status] in session.program.output[-1000:]
            session = None
