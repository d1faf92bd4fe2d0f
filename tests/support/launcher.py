"""Starts a program for a person to try, with a sample server where it needs one, or a sample server alone.

scripts/run calls this.
"""
import contextlib
import os
import signal
import sys
import time

from support.desktop import BUILD, Desktop
from support.ftp_servers import LOOPBACK, USER
from support.sample_host import sample_host, with_sample_host
from support.vorp import sample_server, with_sample_server
from support.waiting import wait_for


@contextlib.contextmanager
def on_its_own(_desktop, arguments):
    yield arguments


# By name: the program's file, and a context that prepares its surroundings and yields its arguments.
PROGRAMS = {
    "quelby": ("Quelby.exe", with_sample_host),
    "about": ("about.exe", on_its_own),
    "orvanta": ("Orvanta.exe", on_its_own),
    "vorp": ("Vorp.exe", with_sample_server),
}
DEFAULT_PROGRAM = "quelby"
STILL_SECONDS = 0.4
MOST_LOOKS = 15
INTERRUPTED = 128 + signal.SIGINT  # As a shell reports it.


@contextlib.contextmanager
def host_alone():
    with sample_host() as host:
        yield f"The sample host listens at {host.address} port {host.port}."


@contextlib.contextmanager
def server_alone():
    with sample_server() as port:
        yield f"The sample FTP server listens at {LOOPBACK} port {port}. Log in as {USER}, with any password."


# By name: a sample server for a program that is started by hand, and a context that yields what to tell it.
SERVERS = {"sample-host": host_alone, "sample-server": server_alone}


def save_screenshot(desktop, name):
    """Saves the part of the screen that the windows cover, once it has stopped changing."""
    picture = None
    for _ in range(MOST_LOOKS):
        time.sleep(STILL_SECONDS)
        earlier, picture = picture, desktop.screenshot()
        if picture == earlier:
            break
    path = BUILD / "screenshots" / f"{name}.png"
    path.parent.mkdir(exist_ok=True)
    picture.crop(picture.getbbox()).save(path)
    print(path)


def serve(server):
    with server() as notice:
        print(notice, "Ctrl+C ends it.", flush=True)
        signal.pause()


def main(arguments):
    if arguments and arguments[0] in SERVERS:
        return serve(SERVERS[arguments[0]])
    name = arguments.pop(0) if arguments and arguments[0] in PROGRAMS else DEFAULT_PROGRAM
    file_name, surroundings = PROGRAMS[name]
    display = os.environ.get("DISPLAY") or None
    with Desktop("run", display) as desktop:
        desktop.install()
        with surroundings(desktop, arguments) as program_arguments:
            program = desktop.start(file_name, *program_arguments)
            if display:
                program.wait(timeout=None)
            else:
                wait_for(lambda: desktop.windows() or not program.running, "the program's window")
                if program.running:
                    save_screenshot(desktop, name)
            print(program.output, end="", file=sys.stderr)
            return 0 if program.running else program.wait()


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except KeyboardInterrupt:
        sys.exit(INTERRUPTED)
