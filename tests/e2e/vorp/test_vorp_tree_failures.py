"""What a tree or a series does with what it cannot take, and how its summary tells the user."""
import re
import socket
import subprocess
import threading
import time

import pytest

from support.scripted_ftp import Session, listing_line, reset
from support.vorp import Host, Local, Main, Options, Remote, read_tree, summary, write_tree
from support.waiting import DEADLINE, wait_for


def directories(*names):
    return "".join(listing_line(name, "d") for name in names)


def cut_by_reset(session, _mask):
    data = session.open_data()
    data.sendall(listing_line("never", size=5).encode())
    reset(data)
    session.reply("226 Done")


def cut_then_451(session, _mask):
    with session.open_data() as data:
        data.sendall(listing_line("never", size=5).encode())
    session.reply("451 Local error in processing")


@pytest.mark.parametrize("cut", [cut_by_reset, cut_then_451])
def test_a_folder_whose_listing_is_cut_fails_and_its_level_goes_on(start_vorp, server, local, cut):
    server.listings = {"/": directories("top"), "/top": directories("a", "b", "c")}
    server.files = {"/top/a/1": b"1", "/top/b/never": b"never", "/top/c/3": b"3"}
    vorp = start_vorp().connect(server.port)
    server.script("LIST", *[lambda session, mask: (cut if session.directory == "/top/b" else Session.list)(session, mask)] * 20)

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {"top/a/1": b"1", "top/c/3": b"3"} and not (local / "top" / "b").exists()
    assert "RETR never" not in server.commands
    assert "Failed: directory b cannot be listed whole, and nothing in it is received" in vorp.log
    assert summary(2, 0, 3, folders_failed=1) + "\n2 bytes received in" in vorp.log


@pytest.mark.parametrize("direction", ["receive", "send"])
def test_a_folder_that_cannot_be_entered_fails_and_the_rest_of_its_level_is_moved(start_vorp, server, local,
                                                                                  direction):
    tree = {"top/a/1": b"1", "top/b/2": b"2", "top/c/3": b"3"}
    if direction == "receive":
        server.files = {"/" + name: content for name, content in tree.items()}
        server.listings = {"/": directories("top"), "/top": directories("a", "b", "c")}
    else:
        write_tree(local, tree)
    vorp = start_vorp().connect(server.port)
    server.refused = {"/top/b"}

    vorp.transfer(Remote.DIRS if direction == "receive" else Local.DIRS, "top")

    sent = {name.removeprefix("/"): content for name, content in server.files.items()}
    moved = read_tree(local) if direction == "receive" else sent
    assert moved == {name: content for name, content in tree.items() if not name.startswith("top/b/")}
    assert "Failed: directory b cannot be entered, and nothing in it is moved" in vorp.log
    assert summary(2, 0, 4 if direction == "send" else 3, folders_failed=1) in vorp.log
    assert server.session.directory == "/"


def test_a_remote_file_in_the_place_of_a_folder_fails_that_folder_alone(start_vorp, server, local):
    write_tree(local, {"top/a/1": b"1", "top/sub/2": b"2", "top/z/3": b"3"})
    server.files = {"/top/sub": b"a file"}
    vorp = start_vorp().connect(server.port)
    server.script("MKD", "257 Created", "257 Created", "550 File exists")
    server.refused = {"/top/sub"}

    vorp.transfer(Local.DIRS, "top")

    assert server.files == {"/top/sub": b"a file", "/top/a/1": b"1", "/top/z/3": b"3"}
    assert summary(2, 0, 3, folders_failed=1) in vorp.log


def test_a_folder_that_cannot_be_made_fails_alone(start_vorp, server, local):
    write_tree(local, {"top/a/1": b"1", "top/b/2": b"2"})
    vorp = start_vorp().connect(server.port)
    server.script("MKD", "257 Created", "553 Not allowed")

    vorp.transfer(Local.DIRS, "top")

    assert server.files == {"/top/b/2": b"2"}
    assert "Failed: directory a cannot be created (553), and nothing in it is sent" in vorp.log
    assert summary(1, 0, 2, folders_failed=1) in vorp.log


def test_a_folder_that_a_listing_names_twice_is_entered_once(start_vorp, server, local):
    server.listings = {"/": directories("top"), "/top": directories("d", "d") + listing_line("f") * 2}
    server.files = {"/top/d/x": b"x", "/top/f": b"f"}
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {"top/d/x": b"x", "top/f": b"f"}
    server.expect(["RETR f", "RETR x"], "RETR")
    assert server.received("CWD").count("CWD d") == 1


def test_a_file_cut_short_of_its_listed_size_fails_and_the_older_one_is_kept(start_vorp, server, local):
    server.listings = {"/": listing_line("big", size=100_000) + listing_line("small", size=3)}
    server.files = {"/big": bytes(100_000), "/small": b"larger than listed"}
    write_tree(local, {"big": b"older, and whole"})
    vorp = start_vorp().connect(server.port)
    vorp.set_options({Options.RECEIVE_UNIQUE: False})
    server.script("RETR", lambda session, _: session.send_data(bytes(40_000)))

    vorp.transfer(Remote.FILES, "big", "small")
    assert (local / "big").read_bytes() == b"older, and whole" and not list(local.glob("RCV*"))
    assert "big came with 40000 bytes, but is listed with 100000: transfer failed" in vorp.log
    assert "RETR small" not in server.commands

    vorp.transfer(Remote.FILES, "small")
    vorp.do(Main.ASCII)
    server.script("RETR", lambda session, _: session.send_data(bytes(40_000)))
    vorp.transfer(Remote.FILES, "big")
    assert read_tree(local) == {"big": bytes(40_000), "small": b"larger than listed"}


def test_a_file_that_fails_after_all_its_data_counts_as_failed(start_vorp, server, local):
    server.listings = {"/": directories("top")}
    server.files = {"/top/a": b"a", "/top/b": b"b", "/top/c": b"c"}
    vorp = start_vorp().connect(server.port)
    server.script("RETR", Session.retr, lambda session, _: session.send_data(b"b", reply="426 Failure writing"))

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {"top/a": b"a", "top/c": b"c"}
    assert re.search(re.escape(summary(2, 1, 1)) + r"\n2 bytes received in \d+\.00 seconds", vorp.log)


def test_a_reply_after_the_time_out_stops_the_tree_with_a_summary(start_vorp, server, local):
    server.listings = {"/": directories("top")}
    server.files = {"/top/a": b"a", "/top/b": b"b", "/top/c": b"c"}
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 3})
    late = threading.Event()

    def answer_late(session, _name):
        with session.open_data() as data:
            data.sendall(b"b")
        late.wait(DEADLINE)
        session.reply("226 Done")

    server.script("RETR", Session.retr, answer_late)
    vorp.transfer(Remote.DIRS, "top")
    late.set()

    assert read_tree(local) == {"top/a": b"a"}
    assert "Stopped at b: the server did not answer in time\n" + summary(1, 1, 1, files_left=1) in vorp.log


def test_folders_below_the_depth_limit_count_as_not_tried(start_vorp, server, local):
    def one_more_below(session, mask):
        """Each folder below top holds another, as a link to its own folder does where PWD gives the path followed."""
        if session.directory.startswith("/top/"):
            return session.send_data(directories("d").encode())
        Session.list(session, mask)

    server.listings = {"/": directories("top"), "/top": listing_line("a") + directories("d")}
    server.files = {"/top/a": b"a"}
    vorp = start_vorp().connect(server.port)
    server.script("LIST", *[one_more_below] * 100)

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {"top/a": b"a"}
    assert summary(1, 0, 32, folders_left=1) in vorp.log


@pytest.fixture
def small_disk(local):
    """The local folder on a disk of its own that holds 256 KB."""
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", local], check=True)
    yield local
    subprocess.run(["umount", "--lazy", local], check=True)


def test_a_full_disk_stops_the_tree_and_says_so(start_vorp, server, small_disk):
    server.listings = {"/": directories("top", "y", "z")}
    server.files = {"/top/a": bytes(100_000), "/top/b": bytes(300_000), "/top/c": b"c", "/top/d": b"d"}
    write_tree(small_disk, {"top/b": b"older"})
    vorp = start_vorp().connect(server.port)
    vorp.set_options({Options.RECEIVE_UNIQUE: False})

    vorp.transfer(Remote.DIRS, "top", "y", "z")

    assert read_tree(small_disk) == {"top/a": bytes(100_000), "top/b": b"older"}
    assert "RETR c" not in server.commands and "CWD y" not in server.commands
    assert "Stopped at b: the local disk takes no more data\n" + \
           summary(1, 1, 0, files_left=2, folders_left=2) in vorp.log


@pytest.fixture
def sealed():
    """Seals folders so that the files in them can be changed, but none made or removed, even by root."""
    folders = []
    yield lambda folder: (subprocess.run(["chattr", "+i", folder], check=True), folders.append(folder))
    for folder in folders:
        subprocess.run(["chattr", "-i", folder], check=True)


def test_a_folder_that_takes_no_new_file_fails_its_files_alone_and_the_tree_goes_on(start_vorp, server, local,
                                                                                     sealed):
    server.listings = {"/": directories("top", "zlater")}
    server.files = {"/top/a": b"newer", "/top/b": b"b", "/zlater/c": b"c"}
    write_tree(local, {"top/a": b"older"})
    sealed(local / "top")
    vorp = start_vorp().connect(server.port)
    vorp.set_options({Options.RECEIVE_UNIQUE: False})

    vorp.transfer(Remote.DIRS, "top", "zlater")

    assert read_tree(local) == {"top/a": b"older", "zlater/c": b"c"}
    # The log keeps only its last lines: those of the older file have gone.
    assert "failed to open file b (13)" in vorp.log and "Stopped" not in vorp.log and summary(1, 2, 1) in vorp.log


def test_a_lost_connection_stops_the_tree_and_tells_what_was_not_tried(start_vorp, server, local):
    server.listings = {"/": directories("top", "zlater"), "/top": listing_line("a") + listing_line("b") +
                       listing_line("c") + listing_line("d") + directories("sub")}
    server.files = {"/top/a": b"a", "/top/b": b"b", "/top/c": b"c", "/top/d": b"d"}
    vorp = start_vorp().connect(server.port)
    server.script("RETR", Session.retr, lambda session, _: session.break_off())

    vorp.transfer(Remote.DIRS, "top", "zlater")

    assert read_tree(local) == {"top/a": b"a"}
    assert "Stopped at b: the connection to the server is lost\n" + \
           summary(1, 1, 1, files_left=2, folders_left=2) in vorp.log


def test_a_refusal_in_place_of_the_data_connection_fails_the_file_at_once(start_vorp, server, local):
    server.listings = {"/": directories("top")}
    server.files = {"/top/a": b"a", "/top/b": b"b", "/top/c": b"c"}
    vorp = start_vorp().connect(server.port)  # With the usual time-out of 65 seconds, far past the test's deadline.

    server.script("RETR", Session.retr, lambda session, _name: session.reply("150 Opening the data connection"))
    vorp[Remote.DIRS].select("top")
    vorp.begin(Main.RECEIVE)
    # The refusal comes while Vorp waits for the data connection, and not with the preliminary reply.
    wait_for(lambda: vorp.log.endswith("RETR b\n150 Opening the data connection"), "the preliminary reply to RETR b")
    server.session.reply("425 Cannot open the data connection")
    vorp.wait_until_idle()

    assert read_tree(local) == {"top/a": b"a", "top/c": b"c"}
    assert "425 Cannot open the data connection" in vorp.log and summary(2, 1, 1) in vorp.log
    assert "Timer has expired" not in vorp.log


def test_a_control_connection_closed_during_a_silent_transfer_fails_it_at_once(start_vorp, server, local):
    server.files = {"/a": b"a", "/b": b"b"}
    held = []

    def hold_and_hang_up(session, _name):
        held.append(session.open_data())
        session.hang_up()

    vorp = start_vorp().connect(server.port)
    server.script("RETR", hold_and_hang_up)
    vorp.transfer(Remote.FILES, "a", "b")

    assert read_tree(local) == {} and "RETR b" not in server.commands
    assert "Stopped at a: the connection to the server is lost\n" + summary(0, 1, 0, files_left=1) in vorp.log
    held[0].close()


def test_a_slow_send_waits_for_its_reply_only_once_its_data_have_gone(start_vorp, server, local):
    rate, size = 60_000, 600_000  # Ten seconds over the link, where the reply is due within three.

    def store_slowly(session, name):
        session.reply("150 Opening the data connection")
        with socket.socket() as data:
            data.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            data.connect(session.data_address)
            content = bytearray()
            while block := data.recv(4096):
                content += block
                time.sleep(len(block) / rate)
        session.server.files[session.path(name)] = bytes(content)
        session.reply("226 Stored")

    write_tree(local, {"slow.bin": bytes(size)})
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 3})
    server.script("STOR", store_slowly)

    vorp.transfer(Local.FILES, "slow.bin")

    assert server.files == {"/slow.bin": bytes(size)}
    seconds = float(re.search(r"600000 bytes transmitted in (\d+)\.00 seconds, .* transfer succeeded", vorp.log)[1])
    assert seconds >= 5


@pytest.mark.parametrize("direction", ["receive", "send"])
def test_a_tree_that_moves_nothing_still_ends_with_its_summary(start_vorp, server, local, direction):
    if direction == "receive":
        server.listings = {"/": directories("top"), "/top": directories("empty"), "/top/empty": ""}
    else:
        (local / "top" / "empty").mkdir(parents=True)
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Remote.DIRS if direction == "receive" else Local.DIRS, "top")

    assert vorp.log.endswith(summary(0, created=2))


def link_line(name):
    return f"lrwxrwxrwx 1 ann staff 7 Jan  2 10:00 {name} -> elsewhere\r\n"


def test_a_link_that_fails_both_as_a_file_and_as_a_folder_counts_as_one_failed_file(start_vorp, server, local):
    server.listings = {"/": directories("top"), "/top": listing_line("gone") + link_line("ln") + listing_line("z")}
    server.files = {"/top/z": b"z"}
    server.refused = {"/top/ln"}
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {"top/z": b"z"}
    assert "Failed: directory ln cannot be entered" in vorp.log
    assert summary(1, 2, 1) in vorp.log


def nt_line(name, size=None):
    return f"01-02-95  10:00AM      {'<DIR>         ' if size is None else size} {name}\r\n"


NAMED_TWICE = {
    "UNIX (Default)": {"/": directories("top"), "/top": listing_line("both", size=4) + directories("both"),
                       "/top/both": listing_line("x")},
    "Microsoft Windows NT": {"/": nt_line("top"), "/top": nt_line("both", 4) + nt_line("both"),
                             "/top/both": nt_line("x", 1)},
}


@pytest.mark.parametrize("host_type", NAMED_TWICE)
def test_a_name_listed_as_a_file_and_as_a_folder_is_received_as_both(start_vorp, server, local, host_type):
    server.listings = NAMED_TWICE[host_type]
    server.files = {"/top/both": b"file", "/top/both/x": b"x"}
    vorp = start_vorp().connect(server.port, {Host.TYPE: host_type})

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {"top/both": b"file", "top/both.000/x": b"x"}
    assert summary(2, created=2) in vorp.log


def test_a_link_left_by_a_stop_is_counted_once_and_so_is_each_folder_after_it(start_vorp, server, local):
    server.listings = {"/": directories("top", "y", "z"),
                       "/top": listing_line("a") + listing_line("b") + link_line("ln") + directories("sub")}
    server.files = {"/top/a": b"a", "/top/b": b"b"}
    vorp = start_vorp().connect(server.port)
    server.script("RETR", Session.retr, lambda session, _: session.break_off())

    vorp.transfer(Remote.DIRS, "top", "y", "z")

    assert read_tree(local) == {"top/a": b"a"}
    assert "Stopped at b: the connection to the server is lost\n" + \
           summary(1, 1, 1, files_left=1, folders_left=3) in vorp.log


@pytest.mark.parametrize("ending", ["abort", "time-out"])
def test_a_folder_that_a_stop_cuts_off_as_it_is_entered_is_not_tried(start_vorp, server, local, ending):
    server.listings = {"/": directories("top"), "/top": directories("a", "b", "c")}
    server.files = {"/top/a/1": b"1"}
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 2 if ending == "time-out" else 30})
    server.script("CWD", Session.cwd, Session.cwd, Session.cwd, lambda session, _: None)

    vorp[Remote.DIRS].select("top")
    vorp.begin(Main.RECEIVE)
    wait_for(lambda: "CWD b" in server.commands, "the folder to be entered")
    if ending == "abort":
        vorp.do(Main.ABORT)
    else:
        vorp.wait_until_idle()

    reason = "the transfer was aborted" if ending == "abort" else "the server did not answer in time"
    assert f"Stopped at b: {reason}\n" + summary(1, 0, 2, folders_left=2) in vorp.log
    assert "Failed: directory b" not in vorp.log


def test_a_sent_tree_with_a_refused_file_says_that_it_failed(start_vorp, server, local):
    write_tree(local, {"top/a": bytes(2000), "top/b": bytes(2000)})
    vorp = start_vorp().connect(server.port)
    server.script("STOR", Session.stor, lambda session, _: session.reply("553 Not allowed"))

    vorp.transfer(Local.DIRS, "top")

    assert server.files == {"/top/a": bytes(2000)}
    assert re.search(re.escape(summary(1, 1, 1)) + r"\n2000 bytes transmitted in .*, transfer failed$", vorp.log)
