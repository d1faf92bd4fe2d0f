"""Abort, Disconnect, Exit, closing and time-outs: nothing more of the operation runs, and the next one works."""
import contextlib
import re
import threading
import time

import pytest

from support.scripted_ftp import GREETING, SILENCE, listing_line
from support.vorp import SB_LINEDOWN, WM_VSCROLL, Host, Local, Main, Remote, read_tree, summary, write_tree
from support.waiting import DEADLINE, wait_for, wait_until_equal

TIMED_OUT = "Timer has expired\nTimer cancelled a blocking call"


def stall(session, _name):
    """Sends a little, and ends the transfer only when the client does."""
    with session.open_data() as data, contextlib.suppress(OSError):
        data.sendall(bytes(1234))
        data.recv(1)
    session.reply("426 Aborted")


def begin_stalled_receive(vorp, server):
    server.files = {"/a": b"first", "/b": b"second"}
    server.script("RETR", stall)
    vorp.connect(server.port)[Remote.FILES].select("a", "b")
    vorp.begin(Main.RECEIVE)
    wait_until_equal(lambda: vorp.receive_counter.text, "1234")


def test_abort_ends_a_receive(start_vorp, server, local):
    vorp = start_vorp()
    begin_stalled_receive(vorp, server)
    vorp.begin(Remote.CREATE)
    assert vorp.lower_line.text == "Currently busy with another remote operation..."

    vorp.do(Main.ABORT)

    assert re.search(
        "Aborting Remote thread\nWARNING: If the abort fails you may have to close and exit\n"
        r"1234 bytes received in 1\.00 seconds, \(1\.21Kbytes/sec\), transfer failed\n"
        "No file a is made, as the transfer failed\n"
        r"Waiting for Abort Response message\. \(550\)\n426 Aborted\nGot abort response = 426 \nRemote Operation Aborted\n"
        r"Stopped at a: the transfer was aborted\n" + re.escape(summary(0, 1, 0, files_left=1)) + "$",
        vorp.log,
    )
    server.expect_last("RETR a")
    assert "a" not in vorp[Local.FILES].items and vorp.receive_counter.text == ""
    vorp.transfer(Remote.FILES, "b")
    assert read_tree(local) == {"b": b"second"} and not list(local.glob("RCV*"))


def abort_held_send(vorp, server, data):
    """Aborts a send whose data connection the server holds, which Vorp resets, and answers as a server would."""
    vorp.window.command(Main.ABORT)
    vorp.wait_for_status("Waiting for Abort Response")
    with pytest.raises(ConnectionResetError), data:
        while data.recv(1 << 20):
            pass
    server.session.reply("426 Aborted")
    vorp.wait_until_idle()


def test_abort_ends_the_sending_of_a_tree(start_vorp, server, local):
    write_tree(local, {"tree/a": bytes(30_000_000), "tree/b": b"", "tree/sub/c": b""})
    held = []
    server.script("STOR", lambda session, _: held.append(session.open_data()))
    vorp = start_vorp().connect(server.port)
    vorp[Local.DIRS].select("tree")
    vorp.begin(Main.SEND)
    wait_for(lambda: vorp.send_counter.text, "the send to begin")
    assert not vorp[Local.FILES].visible and not vorp[Remote.FILES].visible and not vorp[Local.GOTO].enabled
    server.commands.clear()

    abort_held_send(vorp, server, held[0])

    wait_until_equal(lambda: [command.split()[0] for command in server.commands], ["PWD", "TYPE", "PORT", "LIST"])
    assert vorp[Local.FILES].visible and vorp[Local.GOTO].enabled
    assert ("Remote Operation Aborted\nStopped at a: the transfer was aborted\n"
            + summary(0, 1, 1, files_left=1)) in vorp.log


def test_the_status_lines_show_how_an_operation_ended_and_not_the_listing_after_it(start_vorp, server, local):
    def status():
        return vorp.upper_line.text, vorp.lower_line.text

    write_tree(local, {"small": b"12345", "large": bytes(30_000_000)})
    held = []
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Local.FILES, "small")
    server.expect_last("LIST")
    assert status() == ("226 Stored", "Transmitted 5 bytes in 1 secs, 40 bps, transfer succeeded")

    # What the user is told meanwhile shows all the same.
    server.commands.clear()
    server.script("LIST", SILENCE)
    vorp.begin(Main.SEND)
    wait_for(lambda: server.received("LIST"), "the listing")
    vorp.begin(Remote.CREATE)
    assert vorp.lower_line.text == "Currently busy with another remote operation..."
    server.session.list("")
    vorp.wait_until_idle()

    server.script("STOR", lambda session, _: held.append(session.open_data()))
    vorp[Local.FILES].select("large")
    vorp.begin(Main.SEND)
    wait_for(lambda: vorp.send_counter.text, "the send to begin")
    abort_held_send(vorp, server, held[0])

    server.expect_last("LIST")
    assert status() == ("Got abort response = 426 ", "Remote Operation Aborted")
    vorp.window.send(WM_VSCROLL, SB_LINEDOWN)
    assert status() == ("Remote Operation Aborted", "PWD")


@pytest.mark.parametrize("ending", ["disconnect", "exit", "close"])
def test_leaving_during_a_receive(start_vorp, server, local, ending):
    vorp = start_vorp()
    begin_stalled_receive(vorp, server)
    server.commands.clear()

    if ending == "disconnect":
        vorp.do(Main.DISCONNECT)
        assert "Aborting thread before closing or exiting\n1234 bytes received" in vorp.log
        assert "No file a is made, as the transfer failed\nWaiting for Abort" in vorp.log
        assert vorp[Main.CONNECT].enabled and vorp[Remote.FILES].items == []
    if ending == "exit":
        vorp.exit()
    else:
        vorp.window.close()
        assert vorp.program.wait() == 0

    assert server.after_hang_up() == ([] if ending == "close" else ["QUIT"])
    assert list(local.iterdir()) == []


def test_the_reply_to_an_aborted_command_answers_no_other(start_vorp, server, local):
    def abort_unanswered_receive():
        server.commands.clear()
        server.script("RETR", SILENCE)
        vorp[Remote.FILES].select("a")
        vorp.begin(Main.RECEIVE)
        wait_for(lambda: server.received("RETR"), "the command")
        vorp.do(Main.ABORT)

    def begin_receiving_again():
        vorp.begin(Main.RECEIVE)
        vorp.wait_for_status("Waiting for Abort Response")

    server.files = {"/a": b"content"}
    vorp = start_vorp().connect(server.port)

    abort_unanswered_receive()
    begin_receiving_again()
    server.session.reply("150 At last\n425 Nobody listens")
    vorp.wait_until_idle()
    assert read_tree(local) == {"a": b"content"}

    # The user need not wait for a reply that never comes.
    abort_unanswered_receive()
    begin_receiving_again()
    vorp.do(Main.ABORT)
    vorp.do(Main.RECEIVE)
    assert read_tree(local) == {"a": b"content", "a.000": b"content"}


def test_one_abort_ends_a_reply_that_never_ends(start_vorp, server):
    stop = threading.Event()

    def endless(session, _name):
        def stream():
            session.reply("250-Changing, and changing")
            end = time.monotonic() + DEADLINE
            with contextlib.suppress(OSError):
                while not stop.is_set() and time.monotonic() < end:
                    session.client.sendall(b" still changing\r\n" * 64)

        streaming.append(threading.Thread(target=stream))
        streaming[0].start()

    def stop_streaming(session, _argument):
        stop.set()
        streaming[0].join()
        session.reply("257 Created")

    streaming = []
    server.script("CWD", endless)
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 2})
    vorp.begin(Remote.GOTO)
    vorp.answer("far")
    vorp.wait_for_status("still changing")

    vorp.do(Main.ABORT)
    assert vorp.lower_line.text == "Remote Operation Aborted"

    # The next command goes out while the server still sends, and so does the one after it.
    server.script("MKD", stop_streaming)
    vorp.do(Remote.CREATE, "d")
    server.expect(["MKD d"], "MKD")
    vorp.do(Main.DISCONNECT)
    server.expect_last("QUIT")
    assert vorp[Main.CONNECT].enabled


def test_a_silent_server_times_out(start_vorp, server, local):
    server.files = {"/a": b"content"}
    server.script(GREETING, SILENCE)
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 2, Host.RETRIES: 1})
    assert vorp.log.endswith(TIMED_OUT) and vorp[Main.CONNECT].enabled

    vorp.connect(server.port, {Host.TIMEOUT: 2})
    server.script("RETR", "150 But no connection follows")
    vorp.transfer(Remote.FILES, "a")
    assert vorp.log.endswith("150 But no connection follows\n" + TIMED_OUT)

    # The server takes TYPE A, but says so too late: the reply must not answer PORT, nor the type be taken for I.
    server.script("TYPE", SILENCE)
    vorp.do(Remote.VIEW)
    server.session.reply("200 Late")
    vorp.transfer(Remote.FILES, "a")
    server.expect(["TYPE I", "TYPE A", "TYPE I"], "TYPE")
    assert read_tree(local) == {"a": b"content"}
    assert vorp.lower_line.text == "Received 7 bytes in 1 sec, 56 bps, transfer succeeded"

    server.script("QUIT", SILENCE)
    vorp.do(Main.DISCONNECT)
    assert "QUIT\n" + TIMED_OUT in vorp.log and vorp[Main.CONNECT].enabled


def test_the_window_stays_alive_while_it_waits_for_a_silent_server(start_vorp, server):
    server.script("USER", SILENCE)
    server.script("QUIT", SILENCE, SILENCE)
    vorp = start_vorp()
    # Vorp shows a command as it goes to send it, and an Abort that comes first keeps it from being sent at all. Only
    # the server's copy shows that Vorp has come to wait for the reply.
    vorp.begin_connecting(server.port, {Host.RETRIES: 3})
    vorp.wait_for_status("USER")
    server.expect_last("USER anonymous")

    vorp.window.command(Main.ABORT)
    vorp.wait_for_status("QUIT")
    server.expect_last("QUIT")
    vorp.begin(Main.CONNECT)
    assert "Currently busy" in vorp.lower_line.text
    vorp.do(Main.ABORT)
    assert vorp.lower_line.text == "Remote Connect Aborted" and vorp[Main.CONNECT].enabled
    server.expect(["USER anonymous", "QUIT"])

    vorp.connect(server.port).window.command(Main.EXIT)
    vorp.wait_for_status("QUIT")
    server.expect_last("QUIT")
    vorp.window.close()
    assert vorp.program.wait() == 0


@pytest.mark.parametrize("question", ["host", "password", "deletion"])
def test_closing_cancels_the_question_that_a_worker_asks(start_vorp, server, question):
    server.listings["/"] = listing_line("a") + listing_line("b")
    vorp = start_vorp()
    if question == "host":
        vorp.open_host_dialog()
    elif question == "password":
        vorp.begin_connecting(server.port, {Host.PASSWORD: ""})
        vorp.dialog("Connect to Host")
    else:
        vorp.connect(server.port)[Remote.FILES].select("a", "b")
        vorp.begin(Remote.DELETE)
        vorp.dialog("Verify Deletion")
    server.commands.clear()

    vorp.window.close()

    assert vorp.program.wait() == 0
    # Without a host there is no connection to end.
    assert (server.commands if question == "host" else server.after_hang_up()) == []
