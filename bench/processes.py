"""What Linux knows of a program under Wine: its memory, its descriptors and its time on a processor."""
import contextlib
import os
from pathlib import Path

from support.desktop import BUILD

BENCH_PROGRAMS = BUILD / "win64" / "bench"
KILOBYTE, MEGABYTE = 1 << 10, 1 << 20


def _folder(program):
    return Path("/proc", str(program.process.pid))


def _status_bytes(program, name):
    lines = (_folder(program) / "status").read_text().splitlines()
    return next(int(line.split()[1]) * KILOBYTE for line in lines if line.startswith(name + ":"))


def peak_memory(program):
    """The most bytes that it ever had in memory, Wine's libraries and the fonts included."""
    return _status_bytes(program, "VmHWM")


def private_memory(program):
    """The bytes of its heaps, stacks and bitmaps."""
    return _status_bytes(program, "RssAnon") + _status_bytes(program, "VmSwap")


def descriptor_count(program):
    return len(os.listdir(_folder(program) / "fd"))


def processor_seconds(process_id):
    """Of the process's first thread."""
    nanoseconds = Path(f"/proc/{process_id}/schedstat").read_text().split()[0]
    return int(nanoseconds) / 1e9


def wine_server_id(desktop):
    """The process that does a kernel's work for the desktop's programs. It keeps their prefix open."""
    for folder in Path("/proc").glob("[0-9]*"):
        with contextlib.suppress(OSError):
            is_server = (folder / "comm").read_text().startswith("wineserver")
            if is_server and any(link.readlink() == desktop.prefix for link in (folder / "fd").iterdir()):
                return int(folder.name)
    raise LookupError("the desktop has no Wine server")
