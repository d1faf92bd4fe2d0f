"""Real key presses and clicks in Quelby.exe, and the bytes that reach the host."""
import pytest

from support import datastream as ds
from support.datastream import ModifiedRead, address, at, cursor_at, ebcdic, erase_write, field
from support.tn3270_host import BRK, IAC

NAME, CITY, AMOUNT = 11, 31, 91
FORM = (
    erase_write() + field(0, ds.PROTECTED) + ebcdic("NAME") + field(NAME - 1) + field(NAME + 12, ds.AUTOSKIP)
    + field(CITY - 1) + field(CITY + 12, ds.AUTOSKIP) + field(AMOUNT - 1, ds.NUMERIC) + field(AMOUNT + 6, ds.AUTOSKIP)
    + cursor_at(NAME)
)
FILLED_FORM = FORM + ebcdic("ab cd") + cursor_at(NAME + 1)

# X key codes, because xdotool would switch Num Lock by itself for the names of these keys.
KEYPAD = dict(zip("0123456789.", (90, 87, 88, 89, 83, 84, 85, 79, 80, 81, 91)))
LEFT_BUTTON, MIDDLE_BUTTON, RIGHT_BUTTON = 1, 2, 3


def keypad(label, modifiers="ctrl"):
    return f"{modifiers}+{KEYPAD[label]}"


def ctrl_keys(motion_key, digit):
    """The three keys that do the same with Ctrl."""
    return [f"ctrl+{motion_key}", f"ctrl+{digit}", keypad(digit)]


@pytest.fixture
def host_end(session):
    """The host's end of a session that shows the form and has the keyboard."""
    session.host.show(FORM)
    session.window.focus()
    return session.host


@pytest.fixture(params=["Num Lock off", "Num Lock on"])
def either_num_lock(request, desktop, host_end):
    """Runs a test twice. The X server outlives it, so Num Lock is switched off again."""
    if request.param.endswith("on"):
        desktop.press("Num_Lock")
        request.addfinalizer(lambda: desktop.press("Num_Lock"))


def test_a_form_is_filled_in_and_sent(desktop, host_end):
    desktop.type("Ada L.\tRome\t12")
    desktop.press("KP_Enter")
    host_end.expect(
        bytes([ds.ENTER]) + address(AMOUNT + 2) + at(NAME) + ebcdic("Ada L.") + at(CITY) + ebcdic("Rome")
        + at(AMOUNT) + ebcdic("12")
    )


def test_keys_typed_while_the_host_is_slow_reach_the_next_screen(desktop, host_end):
    desktop.press("KP_Enter")
    host_end.receive()
    desktop.type("Hello\tYou!")
    desktop.press("KP_Enter", "F1")
    # F1 does not wait, so its arrival shows that all the others are being held back.
    host_end.expect(bytes([ds.PF[1]]) + address(NAME))

    host_end.send(FORM)
    host_end.expect(bytes([ds.ENTER]) + address(CITY + 4) + at(NAME) + ebcdic("Hello") + at(CITY) + ebcdic("You!"))


def test_pf_keys(desktop, host_end):
    keys = {f"F{number}": number for number in range(1, 13)}
    keys |= {f"ctrl+F{number}": number + 12 for number in range(1, 13)}
    keys |= {"alt+F4": 4, "alt+F1": 1}
    for key, number in keys.items():
        host_end.show(FORM)
        desktop.press("a", key)
        assert host_end.receive() == bytes([ds.PF[number]]) + address(NAME + 1) + at(NAME) + ebcdic("a"), key


@pytest.mark.usefixtures("either_num_lock")
def test_enter_pa_clear_and_attn_keys(desktop, host_end):
    enter = bytes([ds.ENTER]) + address(NAME)
    records = {key: enter for key in ctrl_keys("Prior", "9") + ["ctrl+Pause"]}
    records |= {key: bytes([ds.CLEAR]) for key in ctrl_keys("Insert", "0")}
    records |= {"ctrl+KP_Divide": bytes([ds.PA2]), "ctrl+KP_Multiply": bytes([ds.PA3])}
    for key, record in records.items():
        host_end.show(FORM)
        desktop.press(key)
        assert host_end.receive() == record, key

    for key in ("ctrl+Delete", keypad("."), "ctrl+Scroll_Lock"):
        host_end.show(FORM)
        desktop.press(key, "KP_Enter")
        host_end.expect_bytes(IAC + BRK)
        assert host_end.receive() == enter, key


def check_outcomes(desktop, host_end, outcomes):
    """Each row holds sequences of keys that do the same, then the cursor and the changed fields that they leave."""
    for sequences, cursor, fields in outcomes:
        for keys in sequences:
            host_end.show(FILLED_FORM)
            desktop.press(*keys.split(), "KP_Enter")
            assert ds.parse_modified_read(host_end.receive()) == ModifiedRead(ds.ENTER, cursor, fields), keys


def test_motion_and_editing_keys(desktop, host_end):
    check_outcomes(desktop, host_end, [
        (["Return", "shift+KP_Enter", "ctrl+m"], AMOUNT, {}),
        (["Tab", "ctrl+Tab"], CITY, {}),
        (["shift+Tab", "Home", "shift+KP_Begin", "Left", "BackSpace", "ctrl+BackSpace", "shift+Left"], NAME, {}),
        (["Right"], NAME + 2, {}),
        (["shift+Right"], NAME + 3, {}),
        (["Down Down Up"], NAME + 81, {}),
        (["Insert x", "Insert x Escape"], NAME + 2, {NAME: "axb cd"}),
        (["Delete"], NAME + 1, {NAME: "a cd"}),
        (["Pause"], NAME + 1, {NAME: "a"}),
        (["Up x Escape Down", "shift+F5 Escape", "shift+F10 shift+F10"], NAME + 1, {}),
        (["shift+F1 Tab shift+F1"], 17, {}),
        (["shift+F1 shift+F2 shift+F3 Right Right period Tab shift+F3 Home Tab shift+F1"], NAME + 3, {}),
    ])
    host_end.show(FORM)
    desktop.press("KP_Begin")
    host_end.expect(bytes([ds.CLEAR]))


@pytest.mark.usefixtures("either_num_lock")
def test_ctrl_keys_act_once_and_type_nothing(desktop, host_end):
    check_outcomes(desktop, host_end, [
        (ctrl_keys("Left", "4"), NAME + 1, {NAME: "a"}),
        (["ctrl+5", keypad("5")], NAME, {}),
        (ctrl_keys("Right", "6"), CITY, {NAME: "a\x1c cd"}),
        (ctrl_keys("Home", "7"), NAME + 2, {NAME: "a\x1e cd"}),
        (ctrl_keys("Down", "2") + ctrl_keys("Next", "3"), NAME + 1, {}),
        ([f"Home question {key} Home" for key in ctrl_keys("End", "1")], NAME, {NAME: ">b cd"}),
        ([f"{key} x Escape" for key in ctrl_keys("Up", "8")], NAME + 1, {}),  # Refused: there is no graphics cursor.
    ])


@pytest.mark.usefixtures("either_num_lock")
def test_attribute_keys(desktop, host_end):
    colors = (ds.RED, ds.BLUE, ds.GREEN, ds.WHITE, ds.PINK, ds.TURQUOISE, ds.YELLOW, 0)
    keys = [(f"ctrl+{letter}", ds.COLOR, color) for letter, color in zip("rbgwptyi", colors)]
    keys += [(keypad(digit, "ctrl+shift"), ds.COLOR, color) for digit, color in zip("12345678", colors)]
    highlightings = (ds.REVERSE, ds.BLINK, ds.UNDERSCORE, 0)
    keys += [(f"ctrl+shift+F{number}", ds.HIGHLIGHTING, value) for number, value in enumerate(highlightings, start=1)]

    host_end.show(erase_write())
    host_end.show(ds.set_reply_mode(ds.CHARACTER_MODE, ds.COLOR, ds.HIGHLIGHTING))
    host_end.show(ds.write())
    desktop.press(*(press for key, _, _ in keys for press in (key, "x")), "KP_Enter")
    typed = b"".join(ds.set_attribute(kind, value) + ebcdic("x") for _, kind, value in keys)
    host_end.expect(bytes([ds.ENTER]) + address(len(keys)) + typed)


def test_the_three_buttons(desktop, session, host_end):
    pen_field = ds.PROTECTED | ds.DETECTABLE
    host_end.show(erase_write() + field(0, ds.PROTECTED) + ebcdic("MENU") + field(10, pen_field) + ebcdic("?tea")
                  + field(20, pen_field) + ebcdic("&go"))
    left, top, _, _ = session.window.client
    # The first click is refused, so the others work only after the Reset.
    for button in (LEFT_BUTTON, RIGHT_BUTTON, MIDDLE_BUTTON, LEFT_BUTTON, MIDDLE_BUTTON, LEFT_BUTTON):
        desktop.click(left + 100, top + 100, button)
    host_end.expect(bytes([ds.ENTER]) + address(21) + at(11) + ebcdic(">tea") + at(21) + ebcdic("&go"))
