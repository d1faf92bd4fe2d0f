"""Opening further sessions from the New dialog: one like the present, or several by model or profile."""
from support import quelby_dialogs as ui
from support.datastream import erase_write
from support.profiles import SYSTEM_PROFILES, USER_PROFILES
from support.quelby import MENU_NEW
from support.waiting import wait_for, wait_until_equal
from support.windows import IDCANCEL

BLINK = 1701
MODELS = ["3278-2", "3278-3", "3278-4", "3278-5", "3179", "3179-G", "3279-2", "3279-3", "3192-G"]


def test_ok_opens_one_session_with_the_edited_settings_and_cancel_forgets_them(quelby, desktop):
    first = quelby.connect(model="3179", title="T")
    new = ui.open_new(first)
    assert new[ui.MODEL_LIST].items == MODELS
    before = ui.edited_settings(new)
    caret = ui.press(new, ui.CARET)
    caret[BLINK].click()
    caret.answer()
    new[ui.MODEL_LIST].select("3278-5")
    new.answer(IDCANCEL)

    new = ui.open_new(first)
    assert ui.edited_settings(new) == before and before["model"] == "3179"
    assert new[ui.EXTENDED].checked
    new[ui.MONOCHROME].click()
    new[ui.MODEL_LIST].select("3278-3")
    new[ui.NAME].text = "n" * 120
    new.answer()
    wait_until_equal(lambda: ui.terminals(desktop), ["T    3179", "T    3278-3"])

    new = ui.press(desktop.window("T    3278-3"), MENU_NEW)
    assert (new[ui.NAME].text, new[ui.MONOCHROME].checked, new[ui.EXTENDED].checked) == ("n" * 99, True, False)


def test_picked_models_open_until_the_slots_are_full(quelby, desktop):
    first = quelby.connect(title="T")
    new = ui.open_new(first)
    models = ui.press(new, ui.MODELS)
    assert models[ui.AVAILABLE].items == MODELS

    def move(source, button, *names):
        models[source].select(*names)
        models[button].click()
        return models[ui.CHOSEN].items

    assert move(ui.AVAILABLE, ui.ADD, *MODELS[:3]) == MODELS[:3]
    models[ui.ADD].click()
    assert move(ui.CHOSEN, ui.REMOVE, "3278-2", "3278-4") == ["3278-3"]
    chosen = ["3278-3", "3278-5", "3179", "3279-2"]
    assert move(ui.AVAILABLE, ui.ADD, "3278-5", "3179", "3279-2", "3192-G") == chosen
    models.answer()

    # Neither Cancel nor an empty list undoes the choice.
    models = ui.press(new, ui.MODELS)
    move(ui.CHOSEN, ui.REMOVE, "3179")
    models.answer(IDCANCEL)
    models = ui.press(new, ui.MODELS)
    assert move(ui.CHOSEN, ui.REMOVE, *chosen) == []
    models.answer()

    new.answer()
    wait_for(lambda: "All session slots are full\n" in first.program.output, "the fourth model to be refused")
    assert ui.terminals(desktop) == ["T    3179", "T    3179-G", "T    3278-3", "T    3278-5"]


def test_picked_profiles_open_and_one_that_fails_does_not_stop_the_rest(quelby, desktop):
    store = desktop.registry.set
    store(SYSTEM_PROFILES, "both", quelby.profile(title="hidden by the user's"))
    store(USER_PROFILES, "both", quelby.profile(title="User"))
    store(SYSTEM_PROFILES, "machine", quelby.profile(title="Machine", model="3278-4"))
    store(USER_PROFILES, "gone", quelby.profile())
    store(USER_PROFILES, "refused", quelby.profile(telnet_port=1))
    first = quelby.connect(title="First")
    new = ui.open_new(first)
    profiles = ui.press(new, ui.PROFILES)
    assert profiles[ui.AVAILABLE].items == ["both", "both", "default_sys", "gone", "machine", "refused"]
    profiles.answer(IDCANCEL)

    ui.pick(new, ui.PROFILES, "gone", "refused", "both", "machine")
    desktop.registry.delete_value(USER_PROFILES, "gone")
    new.answer()
    assert ui.acknowledge(desktop) == "Error connecting to telnet host, check settings in Comm dialog box"
    assert ui.acknowledge(desktop) == "Error creating additional sessions"
    wait_until_equal(lambda: ui.terminals(desktop), ["First    3179-G", "Machine    3278-4", "User    3179-G"])
    first.program.expect_output("NewDlgProc: unable to create additional session\n")


def test_a_session_may_be_closed_under_its_open_dialogs(quelby, desktop):
    first = quelby.connect(title="T")
    new = ui.open_new(first)
    new[ui.MODEL_LIST].select("3278-2")
    new.answer()
    second = quelby.host.accept()

    caret = ui.press(ui.open_new(first), ui.CARET)
    first.window.close()
    caret.wait_until_gone()
    second.show(erase_write())
    assert ui.terminals(desktop) == ["T    3278-2"]
