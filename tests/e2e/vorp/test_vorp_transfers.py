"""Transfers that go wrong, and servers that must not be trusted."""
import re
import threading

import pytest

from support.ftp_servers import LOOPBACK, PASSWORD
from support.scripted_ftp import SILENCE, Session, listing_line, reset
from support.vorp import (CONFIG_KEY, PROMPT_FLAG, Host, Local, Main, Options, Remote, read_tree, store_values, summary,
                          write_tree)
from support.waiting import DEADLINE, wait_for, wait_until_equal
from support.windows import IDCANCEL, IDOK, IDYES


def test_sends_the_type_only_when_it_changes_and_never_transfers_in_the_wrong_one(start_vorp, server, local):
    server.files = {"/a": b"1", "/b": b"2"}
    vorp = start_vorp().connect(server.port)

    server.script("TYPE", "504 Not now")
    vorp.transfer(Remote.FILES, "a")
    assert "the server refused the transfer mode" in vorp.log and not server.received("RETR")

    vorp.transfer(Remote.FILES, "a", "b")
    vorp.do(Main.L8)
    vorp.transfer(Remote.FILES, "a")
    server.script("TYPE", "504 Not now")
    vorp.do(Remote.GOTO, "/")
    assert vorp[Remote.FILES].items == ["a", "b"]
    server.expect(["TYPE I", "TYPE I", "RETR a", "RETR b", "TYPE L 8", "RETR a", "TYPE A"], "TYPE", "RETR")

    vorp.do(Main.DISCONNECT)
    vorp.connect(server.port).transfer(Remote.FILES, "b")
    wait_until_equal(lambda: server.received("TYPE", "RETR")[-2:], ["TYPE L 8", "RETR b"])
    assert sorted(read_tree(local)) == ["a", "a.000", "b", "b.000"]


def test_a_failed_receive_ends_the_series_whatever_the_server_says(start_vorp, server, local):
    def cut_short(session, _name):
        data = session.open_data()
        data.sendall(bytes(5000))
        cut.wait(DEADLINE)
        reset(data)
        session.reply("226 Done")

    server.files = {"/cut": b"", "/large": bytes(100_000), "/small": b"fails only on closing", "/z": b"last"}
    for name in ("large", "small"):
        (local / name).symlink_to("/dev/full")
    vorp = start_vorp().connect(server.port)
    vorp.set_options({Options.RECEIVE_UNIQUE: False})

    cut = threading.Event()
    server.script("RETR", cut_short)
    vorp[Remote.FILES].select("cut", "z")
    vorp.begin(Main.RECEIVE)
    wait_until_equal(lambda: vorp.receive_counter.text, "5000")
    cut.set()
    vorp.wait_until_idle()
    one_left = summary(0, 1, 0, files_left=1)
    assert "recv: " in vorp.log and vorp.log.endswith("Stopped after cut failed\n" + one_left)
    assert vorp.receive_counter.text == ""

    for name in ("large", "small"):
        vorp.transfer(Remote.FILES, name, "z")
        assert re.search(f"bps, transfer failed\n(.*\n)*Stopped (after|at) {name}\\b.*\n{re.escape(one_left)}$",
                         vorp.log)
    assert "RETR z" not in server.commands

    vorp.transfer(Remote.FILES, "z")
    assert (local / "z").read_bytes() == b"last"


def test_a_failed_send_harms_nothing_and_ends_the_series(start_vorp, server, local):
    def cut_short(session, _name):
        data = session.open_data()
        data.recv(1)
        reset(data)
        session.reply("226 Stored")

    server.files = {"/gone": b"precious"}
    write_tree(local, {"gone": b"", "large": bytes(30_000_000), "z": b"last"})
    (local / "unreadable").symlink_to("/proc/self/mem")  # It opens, but reading fails.
    vorp = start_vorp().connect(server.port)
    (local / "gone").unlink()

    vorp.transfer(Local.FILES, "gone", "z")
    assert "failed to open file gone (2)" in vorp.log and not server.received("STOR")

    server.script("STOR", cut_short)
    vorp.transfer(Local.FILES, "large", "z")
    vorp.transfer(Local.FILES, "unreadable", "z")
    assert vorp.log.count("transfer failed") == 2
    assert server.files == {"/gone": b"precious"}

    vorp.transfer(Local.FILES, "z")
    assert server.files["/z"] == b"last"


ENDINGS = {"426": lambda session: session.reply("426 Transfer aborted"), "no reply": lambda session: None,
           "closed control connection": Session.hang_up}


def cut_after_half(ending):
    """Sends half the file, or takes all that comes, and ends the data connection in order; then ends as told."""

    def answer(session, _name):
        with session.open_data() as data, data.makefile("rb") as sent:
            if session.server.commands[-1].startswith("RETR"):
                data.sendall(bytes(50_000))
            else:
                sent.read()
        ENDINGS[ending](session)

    return answer


@pytest.mark.parametrize("ending", ENDINGS)
@pytest.mark.parametrize("verb", ["RETR", "STOR"])
def test_a_transfer_cut_short_fails_and_leaves_the_older_file_whole(start_vorp, server, local, verb, ending):
    older = b"older, and whole\r\n" * 100
    write_tree(local, {"a": older})
    server.files = {"/a": bytes(100_000)}
    vorp = start_vorp().connect(server.port, {Host.TIMEOUT: 2})
    vorp.set_options({Options.RECEIVE_UNIQUE: False})

    server.script(verb, cut_after_half(ending))
    vorp.transfer(Remote.FILES if verb == "RETR" else Local.FILES, "a")

    report = "50000 bytes received in" if verb == "RETR" else "1800 bytes transmitted in"
    assert [line[-15:] for line in vorp.log.splitlines() if line.startswith(report)] == ["transfer failed"]
    assert read_tree(local) == {"a": older} and not list(local.glob("RCV*"))
    if verb == "RETR":
        assert vorp.lower_line.text == "The older a is kept as it was, as the transfer failed"
    if ending == "closed control connection":
        assert "Connection closed by the server" in vorp.log
        vorp.connect(server.port)

    vorp.transfer(Remote.FILES, "a")
    assert read_tree(local) == {"a": bytes(100_000)} and not list(local.glob("RCV*"))


@pytest.mark.parametrize("ending", ["close", "reset", "421"])
def test_a_connection_that_the_server_ended_while_idle_is_reported_so(start_vorp, server, local, ending):
    server.files = {"/a": b"content"}
    vorp = start_vorp().connect(server.port)
    if ending == "close":
        server.session.hang_up()
    elif ending == "reset":
        server.session.break_off()
    else:
        server.session.reply("421 Idle too long")
        server.session.hang_up()

    vorp.transfer(Remote.FILES, "a")

    assert vorp.lower_line.text == "Connection closed by the server" and "transfer mode" not in vorp.log
    assert vorp[Main.CONNECT].enabled and vorp.window.title == "Vorp" and vorp[Remote.FILES].items == []
    vorp.connect(server.port).transfer(Remote.FILES, "a")
    assert read_tree(local) == {"a": b"content"}


def test_takes_data_only_from_the_server(start_vorp, server, local):
    def stranger_comes_first(session, _name):
        with session.connect_data(source="127.0.0.2") as stranger:
            stranger.sendall(b"forged")
            session.send_data(b"genuine")

    server.script("RETR", stranger_comes_first)
    vorp = start_vorp().connect(server.port)

    vorp.do(Main.RECEIVE, "a")

    assert read_tree(local) == {"a": b"genuine"}
    assert "Data connection from 127.0.0.2 refused" in vorp.log


def test_sends_long_names_whole_and_refuses_line_breaks(start_vorp, server):
    long_name = "long " * 400 + "name"
    server.listings["/"] = listing_line(long_name) + listing_line("x\rDELE precious")
    vorp = start_vorp().connect(server.port)

    vorp[Remote.FILES].select(long_name, "x\rDELE precious")
    vorp.do(Remote.DELETE, IDYES, IDYES)

    server.expect(["DELE " + long_name], "DELE")
    assert "Command refused, it contains a line break" in vorp.log


def test_names_from_the_server_stay_inside_the_local_directory(start_vorp, server, local, tmp_path):
    too_long = "d" * 300
    server.listings["/"] = "".join(listing_line(name, "d") for name in ("..\\out", too_long))
    server.listings["/"] += listing_line("..\\evil") + listing_line("nul")
    server.files = {"/..\\evil": b"1", "/nul": b"2", "/..\\out/Z:\\x": b"3", f"/{too_long}/y": b"4"}
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Remote.DIRS, "..\\out", too_long)
    vorp.transfer(Remote.FILES, "..\\evil", "nul")

    assert read_tree(tmp_path) == {
        "my pc/_evil": b"1", "my pc/_nul": b"2", "my pc/.._out/Z__x": b"3", f"my pc/{too_long[:251]}.000/y": b"4"
    }


def test_the_prompt_option_takes_names_as_typed(start_vorp, bare_desktop, server, local, tmp_path):
    long_name = "n" * 100
    store_values(bare_desktop, CONFIG_KEY, FLAGS=PROMPT_FLAG)
    write_tree(local, {"a": b"1", "b": b"2", "c": b"3", long_name: b"4"})
    vorp = start_vorp().connect(server.port)

    vorp[Local.FILES].select("a", "b", "c", long_name)
    vorp.do(Main.SEND, "", IDCANCEL, "renamed", IDOK)
    assert server.files == {"/b": b"2", "/renamed": b"3", "/" + long_name: b"4"}

    vorp[Remote.FILES].select("b", "renamed")
    vorp.do(Main.RECEIVE, "..\\up.tar.gz", "missing\\x")
    assert (tmp_path / "up.tar.gz").read_bytes() == b"2" and (local / "renamed").read_bytes() == b"3"
    assert "Trying shorter name renamed" in vorp.log


def test_receive_unique_fails_rather_than_overwrite(start_vorp, server, local):
    taken = {"A.TXT": b"kept"} | {f"A{number:03}.TXT": b"kept" for number in range(99)}
    write_tree(local, taken)
    server.files = {"/A.TXT;2": b"new"}
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Remote.FILES, "A.TXT;2")

    assert read_tree(local) == taken
    assert vorp.lower_line.text == "No unused local name is left for <A.TXT;2>."


def test_a_failed_fetch_leaves_the_program_open(start_vorp, bare_desktop, ftp_service_at, server):
    def fail_at_the_end(session, _name):
        with session.open_data() as data:
            data.sendall(b"half")
        session.reply("451 Read error")

    server.files = {"/other": b""}
    server.script("RETR", fail_at_the_end)
    store_values(bare_desktop, CONFIG_KEY, MAILADDR=PASSWORD)
    ftp_service_at(server.port)

    vorp = start_vorp(f"{LOOPBACK}:/pub/file")

    vorp.wait_for_entries(Remote.FILES, ["other"])
    server.expect(["USER anonymous", f"PASS {PASSWORD}", "RETR /pub/file"], "USER", "PASS", "RETR")
    assert vorp[Remote.HOST].text == LOOPBACK and vorp[Main.DISCONNECT].enabled


def test_a_series_stays_in_its_directory_while_the_user_looks_elsewhere(start_vorp, server, local):
    def transfer_and_leave(pane_list, button, verb, *names):
        server.script(verb, SILENCE)
        vorp[pane_list].select(*names)
        vorp.begin(button)
        wait_for(lambda: server.received(verb), verb)
        vorp.do_locally(Local.GOTO, "other")
        wait_for(lambda: vorp[Local.PATH].text.endswith("other"), "the other directory")
        getattr(server.session, verb.lower())(names[0])
        vorp.wait_until_idle()
        vorp.do_locally(Local.GOTO, "..")
        wait_for(lambda: "other" in vorp[Local.DIRS].items, "the way back")

    ours, theirs = {"a": b"1", "b": b"2"}, {"c": b"3", "d": b"4"}
    others = {f"other/{name}": b"not meant" for name in "abcd"}
    write_tree(local, ours | others)
    server.files = {"/" + name: content for name, content in theirs.items()}
    vorp = start_vorp().connect(server.port)

    transfer_and_leave(Local.FILES, Main.SEND, "STOR", *ours)
    transfer_and_leave(Remote.FILES, Main.RECEIVE, "RETR", *theirs)

    assert server.files["/b"] == b"2" and read_tree(local) == ours | theirs | others


def test_a_name_that_the_code_page_lacks_is_not_sent_as_another(start_vorp, server, local):
    server.files = {"/?.txt": b"precious"}
    write_tree(local, {"\N{SNOWMAN}.txt": b"snow"})
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Local.FILES, "\N{SNOWMAN}.txt")

    assert server.files == {"/?.txt": b"precious"} and "Command refused" in vorp.log


def test_the_rest_of_an_overlong_reply_answers_no_other_command(start_vorp, server):
    server.script("DELE", "550 ".ljust(4000, "x") + "250 is only the end of a name")
    server.script("MKD", "257-Made\n" + "\0" * 4000 + "257 is not the end\n257 End")
    vorp = start_vorp().connect(server.port)

    vorp.do(Remote.DELETE, "a", IDYES)
    vorp.do(Remote.CREATE, "b")

    assert "250 is only the end of a name\nMKD b" in vorp.log and "257 End\nPWD" in vorp.log
    assert vorp[Remote.PATH].text == "/" and vorp.lower_line.text == "226 Done"


def test_a_listing_cannot_use_up_the_memory(start_vorp, server):
    server.listings["/"] = listing_line("a") + "x" * (16 << 20)
    vorp = start_vorp().connect(server.port)
    assert "The listing is too long" in vorp.lower_line.text and vorp[Remote.FILES].items == []


def test_a_received_program_is_not_taken_for_the_viewer(start_vorp, server):
    server.files = {"/notepad.exe": b"could be anything", "/a.txt": b"shown"}
    vorp = start_vorp().connect(server.port)

    vorp.transfer(Remote.FILES, "a.txt", "notepad.exe")
    vorp.do_locally(Local.VIEW, "a.txt")

    vorp.expect_in_viewer("shown")
