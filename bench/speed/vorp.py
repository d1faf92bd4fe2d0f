"""Vorp's figures, against vsftpd. Each measurement takes a desktop, and yields Figures."""
import contextlib
import filecmp
import ftplib
import functools
import random
import tempfile
import time
from pathlib import Path

from bench.processes import BENCH_PROGRAMS, MEGABYTE, peak_memory
from bench.speed.figures import Figure, medians, seconds_of
from support.ftp_servers import LOOPBACK, PASSWORD, USER, vsftpd
from support.vorp import Local, Main, Remote, Vorp
from support.waiting import wait_for
from support.windows import LIST_MESSAGES

FLOOR = BENCH_PROGRAMS / "ftp_floor.exe"
MEGABYTES = {"RETR": 512, "STOR": 512}
# As Vorp's and the floor's, and what Python's client is told to use.
BLOCK_SIZE = 64 * 1024
SMALL_MEGABYTES = 1
LONGEST_SECONDS = 600
# Every look at Vorp's window takes time from Wine's server, which a transfer needs for each block.
TRANSFER_LOOK_SECONDS, LISTING_LOOK_SECONDS = 0.02, 0.005


@contextlib.contextmanager
def connected(desktop, fill):
    """Yields a Vorp, its server's port and that server's folder. Before that, fill(local, remote) makes the files."""
    with tempfile.TemporaryDirectory() as local, tempfile.TemporaryDirectory() as remote, vsftpd(remote) as port:
        fill(Path(local), Path(remote))
        yield Vorp(desktop, Path(local)).connect(port), port, Path(remote)


def seconds_for(vorp, button, interval):
    """From the press of a button until Vorp is idle, with its panes up to date."""
    abort = vorp[Main.ABORT]

    def operate():
        vorp.begin(button)
        wait_for(lambda: not abort.enabled, "the end of the operation", LONGEST_SECONDS, interval)

    return seconds_of(operate)


def file_name(verb, megabytes):
    return f"{verb.lower()}{megabytes}.bin"


def make_files(local, remote):
    block = random.randbytes(MEGABYTE)
    for folder, verb in ((remote, "RETR"), (local, "STOR")):
        for megabytes in (SMALL_MEGABYTES, MEGABYTES[verb]):
            (folder / file_name(verb, megabytes)).write_bytes(block * megabytes)


def transfers(desktop):
    with connected(desktop, make_files) as (vorp, port, remote):

        def by_vorp(verb, name):
            pane_list, button = (Remote.FILES, Main.RECEIVE) if verb == "RETR" else (Local.FILES, Main.SEND)
            vorp[pane_list].select(name)
            return seconds_for(vorp, button, TRANSFER_LOOK_SECONDS)

        def by_floor(verb, name):
            return float(desktop.run(FLOOR, port, verb, name, cwd=vorp.folder, timeout=LONGEST_SECONDS).output)

        def by_ftplib(verb, name):
            """Python's own client, natively, in active mode as Vorp: from the command to the last reply."""
            with ftplib.FTP() as client:
                client.connect(LOOPBACK, port)
                client.login(USER, PASSWORD)
                client.set_pasv(False)
                client.voidcmd("TYPE I")
                start = time.perf_counter()
                if verb == "RETR":
                    with open(vorp.folder / name, "wb") as file:
                        client.retrbinary(f"RETR {name}", file.write, BLOCK_SIZE)
                else:
                    with open(vorp.folder / name, "rb") as file:
                        client.storbinary(f"STOR {name}", file, BLOCK_SIZE)
                return time.perf_counter() - start

        def rate(move, verb, megabytes):
            name = file_name(verb, megabytes)
            seconds = move(verb, name)
            assert filecmp.cmp(vorp.folder / name, remote / name, shallow=False)
            ((vorp.folder if verb == "RETR" else remote) / name).unlink()
            return megabytes / seconds

        for verb in MEGABYTES:
            rate(by_vorp, verb, SMALL_MEGABYTES)
        memory_after_small_files = peak_memory(vorp.program) / MEGABYTE

        for verb, action in (("RETR", "receive"), ("STOR", "send")):
            rates = (functools.partial(rate, move, verb, MEGABYTES[verb]) for move in (by_vorp, by_floor, by_ftplib))
            by_vorp_rate, floor_rate, ftplib_rate = medians(*rates, runs=3)
            yield Figure(f"FTP {action} of {MEGABYTES[verb]} MB", "MB/s", by_vorp_rate, floor_rate, at_least=0.9)
            yield Figure(f"FTP {action} of {MEGABYTES[verb]} MB", "MB/s", by_vorp_rate, ftplib_rate, "ftplib")
        memory = peak_memory(vorp.program) / MEGABYTE
        yield Figure("Vorp's peak memory after these", "MB", memory, memory_after_small_files, "1 MB", at_most=1.05)


def make_folders(_local, remote):
    for count in (1_000, 10_000):
        (remote / str(count)).mkdir()
        for number in range(count):
            (remote / str(count) / f"file{number:05}.txt").touch()


def listings(desktop):
    with connected(desktop, make_folders) as (vorp, _, _):

        def milliseconds_to_enter(count):
            vorp[Remote.DIRS].select(str(count))
            seconds = seconds_for(vorp, Remote.GOTO, LISTING_LOOK_SECONDS)
            assert vorp[Remote.FILES].send(LIST_MESSAGES["ListBox"]["count"]) == count
            vorp[Remote.DIRS].select("..")
            vorp.do(Remote.GOTO)
            return 1000 * seconds

        figures = medians(lambda: milliseconds_to_enter(10_000), lambda: milliseconds_to_enter(1_000))
        yield Figure("Listing of 10,000 names", "ms", *figures, "1,000", at_most=15)
