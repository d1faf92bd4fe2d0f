"""Servers that take their time: the end of a send waits for the server without holding up any window, and a reply
that comes before the data connection does not end the wait for it."""
import contextlib
import socket
import threading
import time

import pytest

from support.vorp import Host, Local, Main, Options, Remote, read_tree, write_tree
from support.waiting import DEADLINE, wait_for

SMALL_BUFFER = 2048
QUICK = 1.0  # What a user takes for an answer at once.


def held_unread(session, taken, release, pace=None):
    """Opens the data connection with a small receive buffer, so that a send soon waits for it. Without a pace it reads
    nothing until released; with one it reads a kilobyte at that pace. Records what it took."""
    session.reply("150 Opening the data connection")
    with socket.socket() as data, contextlib.suppress(OSError):
        data.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, SMALL_BUFFER)
        data.connect(session.data_address)
        if pace is None:
            release.wait(DEADLINE)
        while block := data.recv(1024):
            taken.append(block)
            if pace is not None:
                time.sleep(pace)
    if pace is not None:
        session.reply("226 Stored")


class Responsiveness:
    """Asks Vorp's window, through the test driver, for its status again and again, and keeps the longest answer."""

    def __init__(self, vorp):
        self.vorp = vorp
        self.longest = 0.0

    def watch_until(self, condition):
        while not condition():
            start = time.monotonic()
            self.vorp.lower_line.text
            self.longest = max(self.longest, time.monotonic() - start)
            time.sleep(0.05)


def test_a_slow_server_takes_the_end_of_a_send_while_every_window_answers(start_vorp, server, local):
    content = bytes(range(256)) * 320  # 80 KB, which the server takes at about 10 KB/s.
    write_tree(local, {"a": content})
    taken = []
    server.script("STOR", lambda session, _: held_unread(session, taken, None, pace=0.1))
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 20})
    vorp[Local.FILES].select("a")

    vorp.begin(Main.SEND)
    responsiveness = Responsiveness(vorp)
    responsiveness.watch_until(lambda: not vorp[Main.ABORT].enabled)

    assert b"".join(taken) == content
    assert responsiveness.longest < QUICK
    assert "81920 bytes transmitted in" in vorp.log and "transfer succeeded" in vorp.log
    # The server had all of the file well within the time-out.
    assert "closesocket" not in vorp.log and "Retried" not in vorp.log


@pytest.mark.parametrize("ending", ["abort", "closed control connection"])
def test_a_send_to_a_server_that_reads_nothing_ends_at_once(start_vorp, server, local, ending):
    write_tree(local, {"a": bytes(60_000)})
    release = threading.Event()
    server.script("STOR", lambda session, _: held_unread(session, [], release))
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 30})
    vorp[Local.FILES].select("a")
    vorp.begin(Main.SEND)
    wait_for(lambda: server.received("STOR"), "the send to begin")
    responsiveness = Responsiveness(vorp)
    settle_end = time.monotonic() + 3
    responsiveness.watch_until(lambda: time.monotonic() > settle_end)
    assert responsiveness.longest < QUICK

    start = time.monotonic()
    if ending == "abort":
        vorp.window.command(Main.ABORT)
        vorp.wait_for_status("Waiting for Abort Response")
        reacted = time.monotonic() - start
        server.session.reply("426 Aborted")
    else:
        server.session.hang_up()
        wait_for(lambda: "Connection closed by the server" in vorp.log, "the lost connection to show")
        reacted = time.monotonic() - start
    vorp.wait_until_idle()
    release.set()

    assert reacted < QUICK
    assert [line[-15:] for line in vorp.log.splitlines() if "bytes transmitted" in line] == ["transfer failed"]
    if ending == "abort":
        assert "Got abort response = 426" in vorp.log
    else:
        assert vorp[Main.CONNECT].enabled


def relayed_late(connects):
    """As through a gateway that passes on the server's replies at once: the reply that ends the transfer may come
    before the gateway connects, or without it ever connecting."""

    def answer(session, _name):
        session.reply("150 Opening the data connection\n226 Done")
        if connects:
            time.sleep(0.5)
            with session.connect_data() as data:
                data.sendall(b"relayed")

    return answer


@pytest.mark.parametrize("connects", [True, False], ids=["connects late", "never connects"])
def test_a_reply_that_comes_before_the_data_connection_leaves_it_awaited(start_vorp, server, local, connects):
    server.files = {"/a": b"relayed"}
    server.script("RETR", relayed_late(connects))
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 2})

    vorp.transfer(Remote.FILES, "a")

    if connects:
        assert read_tree(local) == {"a": b"relayed"}
        assert vorp.lower_line.text == "Received 7 bytes in 1 sec, 56 bps, transfer succeeded"
    else:
        assert read_tree(local) == {} and "Timer has expired" in vorp.log


def end_with_data_open(held, ending):
    """Connects and moves nothing, and ends the transfer on the control connection while the data connection stays
    open: with a refusal, or with a completion reply and the end of the control connection."""

    def answer(session, _name):
        held.append(session.open_data())
        if ending == "426":
            session.reply("426 Connection trouble")
        else:
            session.reply("226 Done")
            session.hang_up()

    return answer


@pytest.mark.parametrize(("verb", "ending"), [("RETR", "426"), ("STOR", "426"), ("RETR", "226 and closed")])
def test_a_transfer_ended_on_the_control_connection_while_the_data_one_stays_open_fails_at_once(
        start_vorp, server, local, verb, ending):
    write_tree(local, {"a": b"older\r\n" * 20_000})
    server.files = {"/a": bytes(1000)}
    held = []
    server.script(verb, end_with_data_open(held, ending))
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 60})
    vorp.set_options({Options.RECEIVE_UNIQUE: False})
    vorp[Remote.FILES if verb == "RETR" else Local.FILES].select("a")

    with contextlib.ExitStack() as closing:
        vorp.begin(Main.RECEIVE if verb == "RETR" else Main.SEND)
        wait_for(lambda: held, "the data connection")
        closing.enter_context(held[0])
        wait_for(lambda: not vorp[Main.ABORT].enabled, "the transfer to end", timeout=DEADLINE / 3)

    assert read_tree(local) == {"a": b"older\r\n" * 20_000} and server.files == {"/a": bytes(1000)}
    if ending == "426":
        assert "426 Connection trouble" in vorp.log and "transfer succeeded\n426" not in vorp.log
    else:
        # The next command must not go out as if the server could still answer it.
        assert "transfer failed" in vorp.log and "Connection closed by the server" in vorp.log
        assert vorp[Main.CONNECT].enabled
