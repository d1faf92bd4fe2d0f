"""Logging in, and what Vorp learns about the server afterwards."""
import socket

import pytest

from support.ftp_servers import LOOPBACK
from support.scripted_ftp import GREETING, Session, listing_line
from support.vorp import Host, Local, Main, Prompt, Remote, fill
from support.waiting import wait_for, wait_until_equal
from support.windows import IDCANCEL, IDYES

LOGIN_VERBS = ("USER", "PASS", "ACCT", "site")
OPTIONAL_BUTTONS = (Remote.CREATE, Remote.REMOVE, Remote.RENAME, Remote.DELETE)
CLOSED_BY_SERVER = "Connection closed by the server"
NT_IN_UNIX_MODE = "NOTE: NT Server is in Unix Mode ... Resetting host type."


def test_asks_for_password_and_account_and_logs_neither(start_vorp, server):
    server.script(GREETING, "120 Soon\n220-Welcome\nno code here\n220 Ready")
    server.script("PASS", "332 Account, please")
    server.script("ACCT", "230 Logged in")
    vorp = start_vorp()

    vorp.begin_connecting(server.port, {Host.USER: "ann", Host.PASSWORD: "", Host.DIRECTORY: "/pub"}).wait_until_gone()
    assert vorp.dialog("Connect to Host")[Prompt.QUESTION].text == "Need a password:"
    vorp.answer(IDCANCEL, "secret word")
    vorp.dialog("Account required to connect")
    vorp.answer("secret account")
    vorp.finish_connecting()

    server.expect(["USER ann", "PASS secret word", "ACCT secret account"], *LOGIN_VERBS)
    assert vorp[Remote.PATH].text == "/pub"
    log = vorp.log
    assert "120 Soon\n220-Welcome\nno code here\n220 Ready\nUSER ann" in log
    assert "PASS xxxxxx" in log and "ACCT xxxxxx" in log and "secret" not in log


def test_retries_until_the_login_works_or_the_attempts_run_out(start_vorp, server):
    vorp = start_vorp()
    with socket.socket() as deaf:
        deaf.bind((LOOPBACK, 0))
        vorp.connect(deaf.getsockname()[1], {Host.RETRIES: 2})
    log = vorp.log
    assert log.count(f"Connection to {LOOPBACK} failed") == 3 and "Retrying (2 of 2)" in log
    assert f"All 2 Retries failed ... Connection to {LOOPBACK} Failed." in log
    assert vorp[Main.CONNECT].enabled and vorp[Remote.HOST].text == ""

    server.script(GREETING, "421 Too busy", Session.hang_up)
    server.script("USER", "530 Who?", "230 No password needed")
    vorp.connect(server.port, {Host.RETRIES: 3})
    log = vorp.log
    assert 'Unknown open msg "421 Too busy" 421' in log and "logon failure, so quitting" in log
    assert vorp[Main.DISCONNECT].enabled and not server.received("PASS")


def test_logs_in_through_the_gateway(start_vorp, server):
    def connect():
        vorp.begin_connecting(server.port, {Host.HOST: "far.example", Host.USER: "ann", Host.USE_GATEWAY: True})
        gateway = vorp.dialog("DAD Gateway")
        fill(gateway, {Host.HOST: LOOPBACK, Host.USER: "gate", Host.PASSWORD: "key"})
        server.commands.clear()
        gateway.answer()
        vorp.finish_connecting()

    vorp = start_vorp()
    server.script("PASS", "530 Wrong")
    connect()
    server.expect(["USER gate", "PASS key"], *LOGIN_VERBS)
    assert "Gateway logon failure, so quitting" in vorp.log

    server.script("site", "530 Not there")
    connect()
    server.expect(["USER gate", "PASS key", "site far.example"], *LOGIN_VERBS)
    assert "Connect to final destination failed, so quitting" in vorp.log

    # The gateway passes the data on, and nobody else may supply it.
    def listing_through_the_gateway(session, _mask):
        with session.connect_data(source="127.0.0.2") as stranger:
            stranger.sendall(b"-rw forged\r\n")
            session.send_data(b"-rw from-afar\r\n", source=LOOPBACK)

    server.script("site", "200 Through")
    server.script("LIST", listing_through_the_gateway)
    connect()
    server.expect(["USER gate", "PASS key", "site far.example", "USER ann", "PASS guest@example.org"], *LOGIN_VERBS)
    assert vorp.window.title == "Vorp far.example" and vorp[Remote.FILES].items == ["from-afar"]
    assert "Data connection from 127.0.0.2 refused" in vorp.log


def test_long_replies_take_no_longer_than_their_bytes(start_vorp, server):
    server.script(GREETING, "220 " + "x" * 1_000_000)
    vorp = start_vorp().connect(server.port)
    assert vorp[Main.DISCONNECT].enabled and vorp[Remote.PATH].text == "/"

    def far_away(session, name):
        session.directory = session.path(name)
        session.reply("250-Far away\n" + " a line of the reply\n" * 200_000 + "250 Changed")

    server.script("CWD", far_away)
    vorp.do(Remote.GOTO, "far")
    assert (vorp.upper_line.text, vorp.lower_line.text) == (" a line of the reply", "250 Changed")
    assert vorp[Remote.PATH].text == "/far"
    server.expect_last("LIST")


def test_detects_host_type_and_commands(start_vorp, server):
    endless_help = "214-Commands\n" + " filler\n" * 20_000 + "200 is not the end\n DELE\n214 End, MKD"
    cases = [
        # greeting, HELP, SYST, host type, enabled buttons
        ("220 Hi", "502-No\n502 help", None, "(5): KA9Q/NOS", []),
        ("220 Hi", "214-PC FTP server\n RNFR XMKD\n214 End", None, "(13): WinQVT/Net", [Remote.CREATE, Remote.RENAME]),
        ("220 (EXOS 4)", "214 None", None, "(9): Unisys 5000 (EXOS)", []),
        ("220 Hi", "214 None", "215-OS/MVS\n more\n215 End", "(18): IBM-MVS", [Remote.REMOVE]),
        ("220 Hi", endless_help, "215 Windows_NT", "(14): Microsoft Windows NT", [Remote.DELETE]),
    ]
    server.listings["/"] = listing_line("unix-like")
    vorp = start_vorp()
    for greeting, help_reply, syst_reply, host_type, buttons in cases:
        server.commands.clear()
        server.script(GREETING, greeting)
        server.script("HELP", help_reply)
        server.script("SYST", *filter(None, [syst_reply]))
        vorp.connect(server.port)

        # What the server says of itself shows, and the listing after it does not.
        nt_in_unix_mode = "Windows NT" in host_type
        assert vorp.lower_line.text == (NT_IN_UNIX_MODE if nt_in_unix_mode else f"Host type {host_type}")
        log = vorp.log
        assert f"Host type {host_type}\nPORT" in log
        assert log.endswith("226 Done\n" + NT_IN_UNIX_MODE if nt_in_unix_mode else "226 Done")
        assert bool(server.received("SYST")) == bool(syst_reply)
        assert [button for button in OPTIONAL_BUTTONS if vorp[button].enabled] == buttons
        vorp.do(Main.DISCONNECT)


def test_detection_ends_with_the_connection(start_vorp, server):
    server.script("HELP", lambda session, _: (session.reply("214-Commands"), session.hang_up()))
    vorp = start_vorp().connect(server.port)
    assert vorp.lower_line.text == CLOSED_BY_SERVER and vorp[Main.CONNECT].enabled

    vorp.do(Main.DISCONNECT)
    assert vorp.connect(server.port).lower_line.text == "Host type (10): UNIX (Default)"
    assert vorp.log.endswith("226 Done")


def test_the_status_lines_show_a_connection_lost_while_the_pane_is_listed(start_vorp, server):
    def after_an_operation():
        vorp.do(Remote.CREATE, "d")

    def click(control):
        left, top, right, bottom = vorp[control].rect
        vorp.desktop.click((left + right) // 2, (top + bottom) // 2)

    def on_its_own():
        click(Remote.MASK)
        vorp.desktop.type("*", into=vorp[Remote.MASK])
        click(Local.MASK)  # A changed mask applies when it is left.

    vorp = start_vorp()
    vorp.window.focus()
    for verb in ("PWD", "LIST"):
        for refresh in (after_an_operation, on_its_own):
            vorp.connect(server.port)
            server.script(verb, Session.hang_up)
            refresh()
            wait_for(lambda: vorp[Main.CONNECT].enabled, "the end of the connection")
            vorp.wait_until_idle()
            assert vorp.lower_line.text == CLOSED_BY_SERVER, (verb, refresh.__name__)


@pytest.mark.parametrize("host_type, removal", [("Sun Solaris - UNIX", ["RMD d", "XRMD d"]), ("IBM-MVS", ["DELE d"])])
def test_falls_back_to_the_older_commands(start_vorp, server, host_type, removal):
    vorp = start_vorp()
    vorp.connect(server.port, {Host.TYPE: host_type})
    assert bool(server.received("HELP")) == (host_type == "IBM-MVS") and not server.received("SYST")
    for verb in ("CWD", "PWD", "MKD", "RMD"):
        server.script(verb, "500 What?")
    server.script("XCWD", "250 Changed")
    server.script("XPWD", '257 "/old"')
    server.script("CWD", "550 Not there")
    server.script("RNFR", "550 Not there")
    server.commands.clear()

    vorp.do(Remote.GOTO, "old")
    assert vorp[Remote.PATH].text == "/old"
    vorp.do(Remote.GOTO, "missing")
    vorp.do(Remote.CREATE, "d")
    vorp.do(Remote.RENAME, "a", "b")
    vorp.do(Remote.REMOVE, "d", IDYES)

    expected = ["CWD old", "XCWD old", "PWD", "XPWD", "CWD missing", "MKD d", "XMKD d", "RNFR a", *removal]
    wait_until_equal(lambda: [command for command in server.commands if command[:4] not in ("PORT", "LIST")][
                     :len(expected)], expected)


def test_refuses_a_port_beyond_the_last_rather_than_wrap_round_to_another(start_vorp, server):
    vorp = start_vorp()
    vorp.connect(server.port + 65536)
    assert f'cannot get "{server.port + 65536}" service entry' in vorp.log
    assert vorp[Main.CONNECT].enabled and not server.received("USER")
