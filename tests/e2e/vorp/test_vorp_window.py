"""The main window, its local pane and the debug window."""
from support.ftp_servers import LOOPBACK, PASSWORD, USER
from support.vorp import (
    CONFIG_KEY, VERBOSE_FLAG, WM_VSCROLL, Host, Local, Main, Options, Remote, fill, read_tree, store_values, write_tree
)
from support.waiting import wait_for, wait_until_equal
from support.windows import DOUBLE_CLICKED, IDNO, IDOK, IDYES

WM_SYSCOMMAND, SC_RESTORE = 0x0112, 0xF120
SB_PAGEUP, SB_THUMBPOSITION = 2, 4
LB_GETHORIZONTALEXTENT = 0x0193


def test_starts_unconnected_with_every_control_in_sight(start_vorp, local):
    write_tree(local, {"a name that is far too wide for the list": b"", "sub/x": b""})
    vorp = start_vorp()

    left, top, right, bottom = vorp.window.client
    for x0, y0, x1, y1 in (control.rect for control in vorp.window.children()):
        assert left <= x0 and top <= y0 and x1 <= right and y1 <= bottom
    assert [vorp[button].enabled for button in (Main.CONNECT, Main.DISCONNECT, Main.ABORT)] == [True, False, False]
    assert {"..", "sub", "[-c-]", "[-z-]"} <= set(vorp[Local.DIRS].items) and "." not in vorp[Local.DIRS].items
    assert vorp[Local.FILES].send(LB_GETHORIZONTALEXTENT) > 200
    assert "Local Host name: " in vorp.log and not vorp.desktop.windows("Vorp Debug")

    vorp.do(Remote.CREATE)
    assert vorp.lower_line.text == "Not connected"
    vorp.window.drop_files(r"C:\any")
    vorp.wait_for_status("NOT CONNECTED!! Files(s) ignored.")


def test_takes_commands_as_soon_as_the_window_shows(start_vorp, server):
    vorp = start_vorp(first_command=Main.CONNECT)

    dialog = vorp.dialog("Host Configuration")
    fill(dialog, {Host.HOST: LOOPBACK, Host.PORT: server.port, Host.USER: USER, Host.PASSWORD: PASSWORD})
    dialog.command(IDOK)
    vorp.finish_connecting()
    assert vorp[Main.DISCONNECT].enabled and "Currently busy" not in vorp.log


def test_manages_local_files_and_directories(start_vorp, local):
    write_tree(local, {"a": b"", "b": b"", "read me": b"viewed", "full/x": b""})
    vorp = start_vorp()

    vorp.do_locally(Local.CREATE, "new")
    wait_for(lambda: "new" in vorp[Local.DIRS].items, "the new directory")
    vorp[Local.DIRS].select("full", "new")
    vorp.do_locally(Local.GOTO)
    vorp.wait_for_status("Only one directory can be selected")
    vorp.do_locally(Local.REMOVE, IDYES, IDYES)
    wait_for(lambda: "new" not in vorp[Local.DIRS].items, "the directory to go")
    assert "Unable to remove directory <full>.\nReason: " in vorp.log

    vorp[Local.FILES].select("a", "b")
    vorp.do_locally(Local.DELETE, IDYES, IDNO)
    vorp.do_locally(Local.RENAME, "b", "c")
    wait_until_equal(lambda: sorted(read_tree(local)), ["c", "full/x", "read me"])

    vorp.do_locally(Local.VIEW, "read me")
    vorp.expect_in_viewer("viewed")
    vorp.set_options({Options.VIEWER: "no-such-viewer"})
    vorp.do_locally(Local.VIEW, "c")
    vorp.wait_for_status("Unable to invoke viewer <no-such-viewer>.")

    vorp[Local.DIRS].select("full")
    vorp[Local.DIRS].notify(DOUBLE_CLICKED)
    vorp.wait_for_entries(Local.FILES, ["x"])
    vorp[Local.DIRS].select("[-c-]")
    vorp.do_locally(Local.GOTO)
    wait_until_equal(lambda: vorp[Local.PATH].text.upper(), "C:\\")
    vorp.do_locally(Local.GOTO, r"q:\nowhere")
    wait_for(lambda: vorp.upper_line.text == r"Unable to change to drive <q:\nowhere>.", "the refusal")


def test_masks_apply_on_enter_and_on_leaving(start_vorp, server, local):
    def type_into(mask, text):
        left, top, right, bottom = vorp[mask].rect
        vorp.desktop.click((left + right) // 2, (top + bottom) // 2)
        vorp.desktop.type(text, into=vorp[mask])

    write_tree(local, {"a.txt": b"", "b.bin": b""})
    vorp = start_vorp().connect(server.port)
    vorp.window.focus()

    type_into(Local.MASK, "*.txt")
    vorp.desktop.press("Return")
    vorp.wait_for_entries(Local.FILES, ["a.txt"])
    type_into(Remote.MASK, "%s*")
    type_into(Local.MASK, "")
    wait_until_equal(lambda: server.received("LIST"), ["LIST", "LIST %s*"])


def test_the_debug_window_shows_the_log_and_scrolls(start_vorp, bare_desktop, server):
    def colours():
        return len(debug.screenshot(client_only=True).getcolors())

    store_values(bare_desktop, CONFIG_KEY, FLAGS=VERBOSE_FLAG)
    vorp = start_vorp("-d").connect(server.port)
    assert "] ReadLine " in vorp.log
    debug = bare_desktop.window("Vorp Debug")
    debug.send(WM_SYSCOMMAND, SC_RESTORE)
    debug.focus()

    wait_for(lambda: colours() > 1, "text in the debug window")
    debug.send(WM_VSCROLL, 100 << 16 | SB_THUMBPOSITION)
    wait_for(lambda: colours() == 1, "the text to scroll out of sight")
    debug.send(WM_VSCROLL, SB_PAGEUP)
    wait_for(lambda: colours() > 1, "the text to come back")

    debug.close()
    debug.wait_until_gone()
    vorp.exit()
