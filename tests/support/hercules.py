"""Hercules as a real TN3270 host. Without an operating system it still greets a terminal with its logo; with a
guest program, IPL'd from a device of its own, it is a host that does what that program does."""
import contextlib
import subprocess

from support.tn3270_host import unused_port
from support.waiting import wait_for

CONFIGURATION = """\
CPUSERIAL 000001
CPUMODEL 3090
MAINSIZE 2
NUMCPU 1
ARCHMODE S/370
CNSLPORT 127.0.0.1:{port}
0010 3270
"""


@contextlib.contextmanager
def hercules(folder, devices=(), ipl=None):
    """Yields the port. `devices` are further lines of the configuration; `ipl` the device to IPL from at once."""
    port = unused_port()
    (folder / "hercules.cnf").write_text(CONFIGURATION.format(port=port) + "".join(f"{line}\n" for line in devices))
    if ipl is not None:
        # Hercules runs the commands of this file once it has started.
        (folder / "hercules.rc").write_text(f"ipl {ipl:03X}\n")
    log = folder / "hercules.log"
    with log.open("wb") as output:
        process = subprocess.Popen(
            ["hercules", "-d", "-f", "hercules.cnf"], cwd=folder, stdin=subprocess.DEVNULL, stdout=output, stderr=output
        )
    try:
        wait_for(lambda: b"Waiting for console connection" in log.read_bytes(), "Hercules to listen")
        yield port
    finally:
        process.kill()
        process.wait()
