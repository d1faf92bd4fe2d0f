"""Vorp's trial. Every wait for it has a deadline, so a hang fails the trial too."""
import collections
import re
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

from bench.endurance.leaks import expect_no_leak
from bench.processes import MEGABYTE
from support.ftp_servers import pyftpdlib, vsftpd
from support.vorp import Main, Prompt, Vorp
from support.windows import IDOK

TRANSFERS = 200
LARGEST_FILE = 6 * MEGABYTE

# The reports of success, whose last word the status line may cut short. A listing is also reported as received, but it
# only follows a file that was sent.
SENT, RECEIVED = "transmitted .* transfer succ", "received .* transfer succ"


@dataclass
class Direction:
    button: int
    source: Path
    target: Path
    success: str


def transfer(vorp, direction, name, content, abort_after=None):
    """Gives the seconds that it took, and what became of the file."""
    source, target = direction.source / name, direction.target / name
    source.write_bytes(content)
    vorp.begin(direction.button)
    question = vorp.dialog()
    question[Prompt.ANSWER].text = name
    start = time.monotonic()
    question.command(IDOK)
    if abort_after is not None:
        time.sleep(abort_after)
        vorp.window.command(Main.ABORT)
    vorp.wait_until_idle()
    seconds = time.monotonic() - start

    log = vorp.log
    reported = re.search(direction.success, log.partition(name)[2], re.IGNORECASE)
    assert reported or abort_after is not None, f"{name} was not transferred:\n{log}"
    assert not reported or target.read_bytes() == content, f"{name} is reported as transferred, but differs:\n{log}"
    assert source.read_bytes() == content, f"the source of {name} was changed"
    outcome = "identical" if reported else "cut short" if target.exists() else "not begun"
    source.unlink()
    target.unlink(missing_ok=True)
    return seconds, outcome


def transfers_with(server, desktop, chance):
    with tempfile.TemporaryDirectory() as local, tempfile.TemporaryDirectory() as remote, server(remote) as port:
        vorp = Vorp(desktop, local).connect(port)
        directions = (
            Direction(Main.SEND, Path(local), Path(remote), SENT),
            Direction(Main.RECEIVE, Path(remote), Path(local), RECEIVED),
        )
        outcomes = collections.Counter()

        def transfer_twice(number):
            """The first time shows how long it takes, and so at which moments the second can be aborted."""
            direction, content = chance.choice(directions), chance.randbytes(int(LARGEST_FILE * chance.random() ** 2))
            seconds, outcome = transfer(vorp, direction, f"whole{number:03}.bin", content)
            outcomes[f"undisturbed, {outcome}"] += 1
            _, outcome = transfer(vorp, direction, f"abort{number:03}.bin", content, chance.uniform(0, seconds))
            outcomes[f"aborted, {outcome}"] += 1

        expect_no_leak(vorp.program, vorp.window, TRANSFERS // 2, transfer_twice)
        print("  " + "; ".join(f"{count} {outcome}" for outcome, count in outcomes.most_common()))
        assert outcomes["aborted, cut short"], "no Abort came in time to interrupt anything"
        vorp.exit()


def transfers(desktop, chance):
    """200 transfers over one connection to each of two servers, every other one aborted at a random moment."""
    for server in (vsftpd, pyftpdlib):
        print(f"  with {server.__name__}")
        transfers_with(server, desktop, chance)
