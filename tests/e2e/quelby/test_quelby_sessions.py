"""Several sessions in one program: where their settings come from, and how each ends without the others."""
import pytest

from support import datastream as ds
from support.profiles import SESSION_SETS, SYSTEM_PROFILES, USER_PROFILES
from support.quelby import EXIT_FAILURE, EXIT_NORMAL, EXIT_WINDOW_CLOSED, MENU_EXIT, Session
from support.tn3270_host import BINARY, IAC, WONT, unused_port
from support.waiting import settled

MODELS = ["3278-2", "3278-5", "3279-3", "3179-G"]

# What ends a session, and the program's status when it was the last.
ENDINGS = {
    "exit command": (lambda session: session.window.command(MENU_EXIT), {EXIT_NORMAL}),
    "window closed": (lambda session: session.window.close(), {EXIT_WINDOW_CLOSED}),
    "host hangs up": (lambda session: session.host.close(), {EXIT_NORMAL}),
    # Wine may pass a reset on as an orderly end.
    "connection breaks": (lambda session: session.host.reset(), {EXIT_FAILURE, EXIT_NORMAL}),
    "host leaves binary mode": (lambda session: session.host.send_bytes(IAC + WONT + BINARY), {EXIT_FAILURE}),
}


def accept_sessions(quelby, program, titles):
    """Sessions connect one after the other, but none negotiates before the last has connected."""
    connections = [quelby.host.accept(negotiate=False) for _ in titles]
    for connection in connections:
        connection.negotiate()
    return [Session(program, host, quelby.desktop.window(title)) for host, title in zip(connections, titles)]


def assert_each_keeps_its_own_screen(sessions):
    for session in sessions:
        session.host.send(ds.erase_write() + ds.field(0, ds.MODIFIED) + ds.ebcdic(session.window.title))
    for session in sessions:
        assert ds.parse_modified_read(session.host.ask(ds.READ_MODIFIED)).fields == {1: session.window.title}


@pytest.mark.parametrize("last", range(len(ENDINGS)), ids=ENDINGS)
def test_four_sessions_end_one_by_one(quelby, last):
    """Each ending is the last in one case, and comes in a different slot in three others."""
    for slot, model in enumerate(MODELS):
        quelby.desktop.registry.set(SESSION_SETS + r"\work", f"sess{slot}", quelby.profile(title="Set", model=model))
    program = quelby.start("-session", "work")
    sessions = accept_sessions(quelby, program, [f"Set    {model}" for model in MODELS])

    for countdown in reversed(range(len(MODELS))):
        assert_each_keeps_its_own_screen(sessions)
        end, statuses = list(ENDINGS.values())[last - countdown]
        session = sessions.pop(last % len(sessions))
        end(session)
        session.window.wait_until_gone()
        session.host.wait_until_closed()

    assert program.wait() in statuses


def test_a_short_set_opens_its_sessions_and_no_box(quelby):
    for slot in (1, 3):
        quelby.desktop.registry.set(SESSION_SETS + r"\session.sna", f"sess{slot}", quelby.profile(title=str(slot)))

    sessions = accept_sessions(quelby, quelby.start("-session"), ["1    3179-G", "3    3179-G"])

    assert settled(lambda: set(quelby.desktop.windows())) == {session.window for session in sessions}


def test_listed_profiles_go_on_after_those_that_fail(quelby):
    registry = quelby.desktop.registry
    registry.set(USER_PROFILES, "first", quelby.profile(title="First"))
    registry.set(USER_PROFILES, "refused", quelby.profile(telnet_port=unused_port()))
    registry.set(SYSTEM_PROFILES, "not mine", quelby.profile(title="Not mine"))
    registry.set(USER_PROFILES, "last", quelby.profile(title="Last"))

    program = quelby.start("-profile", "first", "refused", "not mine", "last", title="Default")

    for text in ("Error connecting to telnet host", "Error creating additional sessions", "Internal Error: 10, 2"):
        assert quelby.desktop.dismiss_box()[1].startswith(text)
    titles = [f"{title}    3179-G" for title in ("First", "Default", "Last")]
    assert_each_keeps_its_own_screen(accept_sessions(quelby, program, titles))
    program.expect_output("Unable to read user selected profile not mine\n")


def test_a_session_gives_its_own_window_class_back(quelby):
    """The second session fails after registering the class of its slot, which the third then needs."""
    profiles = {"plain": {}, "broken": {"icon_file": "a.ico", "printermap": "lost"}, "own": {"icon_file": "a.ico"}}
    for name, settings in profiles.items():
        quelby.desktop.registry.set(USER_PROFILES, name, quelby.profile(title=name, **settings))

    program = quelby.start("-profile", *profiles)

    assert quelby.desktop.dismiss_box()[1] == "Error reading printer map file"
    assert quelby.desktop.dismiss_box()[1] == "Error creating additional sessions"
    sessions = accept_sessions(quelby, program, ["plain    3179-G", "own    3179-G"])
    assert [session.window.class_name for session in sessions] == ["3270class", "sna1"]
    assert_each_keeps_its_own_screen(sessions)
