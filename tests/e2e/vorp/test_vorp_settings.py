"""Profiles and options, in their dialogs and in the registry."""
import re

from support.vorp import CONFIG_KEY, PROGRAM_KEY, Host, Main, Options, fill, store_values
from support.waiting import wait_for, wait_until_equal
from support.windows import BM_CLICK, IDCANCEL

CBN_EDITCHANGE = 5

PROFILE_FIELDS = {
    Host.HOST: "ftp.example",
    Host.TYPE: "VMS-UCX",
    Host.USER: "ann",
    Host.PASSWORD: "é" + "p" * 77,
    Host.DIRECTORY: "/pub",
    Host.TIMEOUT: "30",
    Host.RETRIES: "2",
    Host.PORT: "2121",
    Host.SAVE_PASSWORD: True,
    Host.USE_GATEWAY: True,
}
GATEWAY_FIELDS = {Host.HOST: "gate.example", Host.USER: "bob", Host.PASSWORD: "g" * 78, Host.SAVE_PASSWORD: True}


def shown(dialog, fields):
    """What a dialog shows in the controls that `fields` names, in the same form."""
    return {key: dialog[key].checked if isinstance(value, bool) else dialog[key].text for key, value in fields.items()}


def test_options_survive_a_restart_from_the_very_first_run(start_vorp, bare_desktop):
    defaults = {Options.VIEWER: "notepad", Options.BELL: True, Options.RECEIVE_UNIQUE: True, Options.PROMPT: False}
    chosen = {
        Options.VIEWER: "write",
        Options.MAIL: "me@example.org",
        Options.BELL: False,
        Options.PROMPT: True,
        Options.VERBOSE: True,
        Options.AUTO_CONNECT: True,
    }
    vorp = start_vorp()
    vorp.window.command(Main.OPTIONS)
    dialog = vorp.dialog("Vorp Options")
    assert shown(dialog, defaults) == defaults
    fill(dialog, {Options.RECEIVE_UNIQUE: False})
    dialog.answer(IDCANCEL)
    vorp.set_options({**chosen, Main.ASCII: True})
    wait_for(lambda: vorp[Main.ASCII].checked and not vorp[Main.BINARY].checked, "the main window to follow")
    vorp.exit()

    stored = {"SESSION": "", "MAILADDR": "me@example.org", "VIEWER": "write", "AUTOSTART": "1", "FLAGS": "25"}
    assert bare_desktop.registry.values(CONFIG_KEY) == stored

    vorp = start_vorp()
    vorp.dialog("Host Configuration").answer(IDCANCEL)
    vorp.window.command(Main.OPTIONS)
    assert shown(vorp.dialog("Vorp Options"), chosen) == chosen and vorp[Main.BINARY].checked


def test_unusable_stored_options_give_way(start_vorp, bare_desktop):
    store_values(bare_desktop, CONFIG_KEY, VIEWER="v" * 120, FLAGS=" +255x", AUTOSTART="no", STALE="1")

    start_vorp().exit()

    stored = {"SESSION": "", "MAILADDR": "", "VIEWER": "notepad", "AUTOSTART": "0", "FLAGS": "29"}
    assert bare_desktop.registry.values(CONFIG_KEY) == stored


def test_a_profile_survives_a_restart(start_vorp, bare_desktop):
    def stored():
        return bare_desktop.registry.values(PROGRAM_KEY + r"\Work")

    vorp = start_vorp()
    dialog = vorp.open_host_dialog()
    dialog[Host.PROFILE].text = "Work"
    dialog[Host.PROFILE].notify(CBN_EDITCHANGE)
    wait_until_equal(lambda: dialog[Host.HOST].text, "Work")
    fill(dialog, PROFILE_FIELDS)
    dialog.command(Host.SAVE)
    fill(vorp.dialog("DAD Gateway"), GATEWAY_FIELDS)
    vorp.dialog("DAD Gateway").answer()
    wait_until_equal(lambda: dialog[Host.PROFILE].items, ["Work"])
    dialog.answer(IDCANCEL)
    vorp.exit()

    values = stored()
    assert all(re.fullmatch("[0-9A-F]{156}", values.pop(name)) for name in ("PWD", "GATEPASSWORD"))
    assert values == {
        "HOST": "ftp.example", "UID": "ann", "DIR": "/pub", "TYPE": "6012", "TIMEOUT": "30", "RETRIES": "2",
        "FTPPORT": "2121", "GATEHOST": "gate.example", "GATEUSERID": "bob",
    }

    vorp = start_vorp()
    dialog = vorp.open_host_dialog()
    assert shown(dialog, PROFILE_FIELDS) == PROFILE_FIELDS
    fill(dialog, {Host.SAVE_PASSWORD: False, Host.DIRECTORY: "", Host.TIMEOUT: 100})
    dialog.command(Host.SAVE)
    assert shown(vorp.dialog("DAD Gateway"), GATEWAY_FIELDS) == {**GATEWAY_FIELDS, Host.SAVE_PASSWORD: False}
    vorp.dialog("DAD Gateway").answer()
    wait_until_equal(lambda: stored().get("TIMEOUT"), "65")
    assert not {"PWD", "GATEPASSWORD", "DIR"} & set(stored())


def test_chooses_types_and_deletes_profiles(start_vorp, bare_desktop):
    store_values(bare_desktop, PROGRAM_KEY + r"\alpha", UID="ann")
    store_values(bare_desktop, PROGRAM_KEY + r"\beta", HOST="b.example", UID="bob")
    store_values(bare_desktop, PROGRAM_KEY + r"\_Config_", SESSION="alpha")
    vorp = start_vorp()
    dialog = vorp.open_host_dialog()

    def expect(host, user):
        wait_until_equal(lambda: (dialog[Host.HOST].text, dialog[Host.USER].text), (host, user))

    assert dialog[Host.PROFILE].items == ["alpha", "beta"]
    expect("alpha", "ann")
    dialog.focus()
    bare_desktop.type("new.example", into=dialog[Host.PROFILE])
    expect("new.example", "")
    dialog[Host.PROFILE].select("beta")
    expect("b.example", "bob")
    dialog.command(Host.DELETE)
    expect("alpha", "ann")

    for button in (Host.SAVE, Host.DELETE):
        dialog[Host.PROFILE].text = "_CONFIG_"
        dialog.command(button)
        assert vorp.dialog("Vorp").message == '"_CONFIG_" cannot be used as a folder name.'
        vorp.dialog("Vorp").answer()
    assert sorted(bare_desktop.registry.subkeys(PROGRAM_KEY)) == ["_Config_", "alpha"]
    assert bare_desktop.registry.values(CONFIG_KEY) == {"SESSION": "alpha"}


def test_anonymous_login_asks_for_the_address_once(start_vorp):
    vorp = start_vorp()
    dialog = vorp.open_host_dialog()
    filled = {Host.USER: "anonymous", Host.PASSWORD: "me@example.org"}

    dialog[Host.ANONYMOUS].post(BM_CLICK)
    vorp.dialog("Anonymous Login")
    vorp.answer("me@example.org")
    wait_until_equal(lambda: shown(dialog, filled), filled)

    fill(dialog, {Host.ANONYMOUS: False, Host.USER: "", Host.PASSWORD: ""})
    fill(dialog, {Host.ANONYMOUS: True})
    assert shown(dialog, filled) == filled


def test_reports_a_profile_that_cannot_be_written(start_vorp, bare_desktop):
    vorp = start_vorp()
    dialog = vorp.open_host_dialog()
    fill(dialog, {Host.HOST: "locked"})

    with bare_desktop.registry.read_only(PROGRAM_KEY + r"\locked"):
        dialog.command(Host.SAVE)
        message = vorp.dialog("Vorp").message

    assert message.splitlines() == ["ERROR: Unable to create key in registry,", r"Software\Corvalenta\vorp\locked"]
