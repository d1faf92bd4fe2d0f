"""What Quelby asks before its first session: on a machine's first run, for a missing host, and on request."""
import pytest

from support import quelby_dialogs as ui
from support.profiles import FONTS, PARAMETERS, SYSTEM_PROFILES, USER_PROFILES, profile, settings_of
from support.quelby import EXIT_FATAL, MENU_EXIT, TERMINAL_CLASS, Session
from support.waiting import wait_until_equal
from support.windows import IDCANCEL

DEFINE_COMM = "Define communication for system profile"
DEFINE_FONTS = "Define all fonts for system profile"
HOST_REQUIRED = "Nodename or internet address is required for network communication"


def prompted(desktop, prompt, title):
    assert ui.acknowledge(desktop) == prompt
    return desktop.window(title)


def first_session(quelby, program):
    return Session(program, quelby.host.accept(), quelby.desktop.window(class_name=TERMINAL_CLASS))


def test_the_first_run_insists_on_a_host_and_all_fonts_and_the_second_asks_nothing(desktop, host):
    program = desktop.start("Quelby.exe")
    comm = prompted(desktop, DEFINE_COMM, "Communication")
    assert (comm[ui.HOST].text, comm[ui.PORT].text) == ("", "23")
    comm.answer()
    assert ui.acknowledge(desktop) == HOST_REQUIRED
    ui.enter_host(prompted(desktop, DEFINE_COMM, "Communication"), host)

    for uses, points in ((("display", "status"), 12), (("alternate",), 9)):
        fonts = prompted(desktop, DEFINE_FONTS, "Font")
        ui.choose_font(fonts, uses, points)
        fonts.answer()

    host.accept()
    desktop.window(class_name=TERMINAL_CLASS).command(MENU_EXIT)
    assert program.wait() == 0
    record = desktop.registry.values(SYSTEM_PROFILES)["default_sys"]
    stored = settings_of(record)
    families = {f"{use}_font_family": stored[f"{use}_font_family"] for use in FONTS}
    assert stored == settings_of(
        profile(telnet_host=host.address, telnet_port=host.port, alternate_font_height=ui.font_height(9), **families)
    )
    assert b"ZRUL" not in record

    desktop.start("Quelby.exe")
    assert host.accept().terminal_type == "IBM-3279-3-E"


@pytest.mark.parametrize("given_up_in", ["Communication", "Font"])
def test_giving_up_on_the_first_run_stores_nothing(desktop, given_up_in):
    desktop.registry.set(PARAMETERS, "TelnetHost", "installed.example")
    program = desktop.start("Quelby.exe")
    dialog = prompted(desktop, DEFINE_COMM, "Communication")
    assert dialog[ui.HOST].text == "installed.example"
    if given_up_in == "Font":
        dialog.answer()
        dialog = prompted(desktop, DEFINE_FONTS, "Font")
    dialog.answer(IDCANCEL)
    assert program.wait() == EXIT_FATAL
    assert "default_sys" not in desktop.registry.values(SYSTEM_PROFILES)


def test_a_first_run_whose_answers_cannot_be_stored_is_fatal(desktop, host):
    with desktop.registry.read_only(SYSTEM_PROFILES):
        program = desktop.start("Quelby.exe")
        ui.enter_host(prompted(desktop, DEFINE_COMM, "Communication"), host)
        fonts = prompted(desktop, DEFINE_FONTS, "Font")
        ui.choose_font(fonts, FONTS, 12)
        fonts.answer()
        assert ui.acknowledge(desktop) == "Error creating default_sys profile"
    assert program.wait() == EXIT_FATAL


def test_a_missing_host_is_asked_for_until_one_is_given(quelby, desktop):
    quelby.start(telnet_host="")
    prompted(desktop, "Define communication for current profile", "Communication").answer()
    ui.enter_host(prompted(desktop, HOST_REQUIRED, "Communication"), quelby.host)
    quelby.host.accept()
    assert settings_of(desktop.registry.values(SYSTEM_PROFILES)["default_sys"])["telnet_host"] == ""


def test_cancelling_the_host_prompt_or_the_new_dialog_ends_the_program(quelby, desktop):
    program = quelby.start(telnet_host="")
    prompted(desktop, "Define communication for current profile", "Communication").answer(IDCANCEL)
    assert program.wait() == EXIT_FATAL

    program = quelby.start("-new")
    desktop.window("New").answer(IDCANCEL)
    assert program.wait() == EXIT_FATAL


def test_the_color_and_font_options_change_the_first_session(quelby, desktop):
    program = quelby.start("-color", "-font")
    colors = desktop.window("Color")
    ui.choose_color(colors, ["green"], (255, 128, 0))
    colors.answer()
    fonts = desktop.window("Font")
    ui.choose_font(fonts, ["status"], 9)
    fonts.answer()

    running = ui.edited_settings(ui.open_new(first_session(quelby, program)))
    assert (running["green"], running["status_font_height"]) == (0x0080FF, ui.font_height(9))


def test_the_new_option_edits_the_first_session_and_opens_no_other(quelby, desktop):
    program = quelby.start("-new", telnet_port=1)
    new = desktop.window("New")
    new[ui.MODEL_LIST].select("3278-4")
    comm = ui.press(new, ui.COMM)
    assert not ui.read_only(comm[ui.HOST])
    ui.enter_host(comm, quelby.host)
    new.answer()

    session = first_session(quelby, program)
    assert session.host.terminal_type.startswith("IBM-3278-4")
    ui.open_new(session)
    assert ui.terminals(desktop) == ["Quelby      3278-4"]


def test_models_picked_at_start_up_all_go_to_the_host_that_was_entered(quelby, desktop):
    quelby.start("-new", telnet_port=1, title="T")
    new = desktop.window("New")
    ui.enter_host(ui.press(new, ui.COMM), quelby.host)
    ui.pick(new, ui.MODELS, "3278-5", "3278-3")
    new.answer()
    wait_until_equal(lambda: ui.terminals(desktop), ["T    3278-3", "T    3278-5"])


def test_new_opens_sessions_though_a_profile_list_left_the_new_option_unused(quelby, desktop):
    desktop.registry.set(USER_PROFILES, "mine", quelby.profile(title="T"))
    ui.open_new(quelby.connect("-new", "-profile", "mine")).answer()
    wait_until_equal(lambda: ui.terminals(desktop), ["T    3179-G"] * 2)
