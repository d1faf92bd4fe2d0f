"""Saving, recalling and deleting profiles and session sets in the registry."""
import pytest

from support import quelby_dialogs as ui
from support.profiles import SESSION_SETS, SYSTEM_PROFILES, USER_PROFILES, settings_of
from support.quelby import MENU_EXIT, MENU_NEW, TERMINAL_CLASS
from support.waiting import wait_until_equal
from support.windows import IDCANCEL, IDOK


def act_on(new, button, place, name):
    """Chooses a listed name in the Recall or Delete dialog, which is left open."""
    dialog = ui.press(new, button)
    ui.list_stored(dialog, place)
    dialog[ui.STORED_NAME].select(name)
    return dialog


def refusal(dialog):
    """The lines of the box with which the dialog answers OK. The dialog must stay."""
    box = ui.press(dialog, IDOK)
    lines = box.message.split("\n")
    box.answer()
    assert dialog[IDCANCEL].text == "Cancel"
    return lines


def terminal_fields(new):
    return new[ui.NAME].text, new[ui.MODEL_LIST].selected, new[ui.EXTENDED].checked, new[ui.MONOCHROME].checked


@pytest.mark.parametrize("place, key", [(ui.SYSTEM_PROFILE, SYSTEM_PROFILES), (ui.USER_PROFILE, USER_PROFILES)],
                         ids=["system", "user"])
def test_a_profile_is_saved_recalled_and_deleted(session, desktop, place, key):
    new = ui.open_new(session)
    new[ui.MODEL_LIST].select("3278-4")
    new[ui.MONOCHROME].click()
    ui.save(new, place, "a name that is cut to 29 char|acters")
    name = "a name that is cut to 29 char"
    saved = settings_of(desktop.registry.values(key)[name])
    assert [saved[field] for field in ("name", "model", "monochrome", "extended")] == [name, "3278-4", 1, 0]
    new.answer(IDCANCEL)

    new = ui.open_new(session)
    act_on(new, ui.RECALL, place, name).answer()
    wait_until_equal(lambda: terminal_fields(new), (name, "3278-4", False, True))

    act_on(new, ui.DELETE, place, name).answer(IDCANCEL)
    assert name in desktop.registry.values(key)
    act_on(new, ui.DELETE, place, name).answer()
    assert name not in desktop.registry.values(key)


def test_a_saved_profile_starts_a_later_run(quelby, desktop):
    first = quelby.connect(title="Saved")
    new = ui.open_new(first)
    new[ui.MODEL_LIST].select("3278-5")
    ui.save(new, ui.USER_PROFILE, "wide")
    first.program.kill()
    first.window.wait_until_gone()
    assert quelby.connect("-profile", "wide").window.title == "Saved    3278-5"


def test_a_session_set_is_saved_by_slot_reopened_and_deleted(quelby, desktop):
    first = quelby.connect(title="T")
    new = ui.open_new(first)
    ui.pick(new, ui.MODELS, "3278-3", "3278-4")
    new.answer()
    last = desktop.window("T    3278-4")
    middle = desktop.window("T    3278-3")
    middle.command(MENU_EXIT)
    middle.wait_until_gone()
    ui.save(ui.press(last, MENU_NEW), ui.USER_SESSION, "work")
    stored = desktop.registry.values(SESSION_SETS + r"\work")
    assert {name: settings_of(record)["model"] for name, record in stored.items()} == {
        "sess0": "3179-G", "sess2": "3278-4"
    }
    first.program.kill()
    wait_until_equal(desktop.windows, [])

    quelby.start("-session", "work")
    wait_until_equal(lambda: ui.terminals(desktop), ["T    3179-G", "T    3278-4"])
    new = ui.press(desktop.window("T    3278-4"), MENU_NEW)
    act_on(new, ui.DELETE, ui.USER_SESSION, "work").answer()
    assert desktop.registry.subkeys(SESSION_SETS) == []


def test_the_dialogs_open_on_the_users_profiles_if_there_are_any_and_need_a_name(quelby, desktop, session):
    new = ui.open_new(session)
    recall = ui.press(new, ui.RECALL)
    assert recall[ui.SYSTEM_PROFILE].checked and recall[ui.STORED_NAME].selected == "default_sys"
    assert ui.list_stored(recall, ui.USER_PROFILE) == []
    assert refusal(recall) == ["Selection required to LIST"]
    recall.answer(IDCANCEL)

    desktop.registry.set(USER_PROFILES, "mine", quelby.profile())
    new[ui.NAME].text = "fresh"
    save = ui.press(new, ui.SAVE)
    assert save[ui.USER_PROFILE].checked and save[ui.STORED_NAME].items == ["fresh", "mine"]
    assert refusal(save) == ["Selection required to LIST"]
    save[ui.STORED_NAME].select("fresh")
    save.answer()
    assert desktop.registry.values(USER_PROFILES).keys() == {"fresh", "mine"}


def test_a_name_typed_over_the_selected_one_saves_a_new_profile(quelby, desktop, session):
    payroll = quelby.profile(title="Payroll")
    desktop.registry.set(USER_PROFILES, "payroll", payroll)
    save = ui.press(ui.open_new(session), ui.SAVE)
    assert save[ui.STORED_NAME].selected == "payroll"
    save.focus()
    desktop.press("Tab", *"pay", "Return")
    save.wait_until_gone()
    stored = desktop.registry.values(USER_PROFILES)
    assert stored.keys() == {"pay", "payroll"} and stored["payroll"] == payroll


def test_recall_matches_the_model_by_its_beginning_and_a_failure_changes_nothing(quelby, desktop, session):
    records = {"short": quelby.profile(name="short", model="3278"), "odd": quelby.profile(name="odd", model="3178")}
    for name, record in {**records, "oversized": quelby.profile() + b"\0"}.items():
        desktop.registry.set(USER_PROFILES, name, record)
    new = ui.open_new(session)
    for name, model in (("short", "3278-2"), ("odd", None)):
        act_on(new, ui.RECALL, ui.USER_PROFILE, name).answer()
        wait_until_equal(lambda: terminal_fields(new), (name, model, True, False))

    new[ui.NAME].text = "typed"
    act_on(new, ui.RECALL, ui.USER_PROFILE, "oversized").answer()
    assert ui.edited_settings(new)["model"] == "3178"
    assert new[ui.NAME].text == "typed"


def test_a_name_too_long_to_list_hides_no_others(quelby, desktop, session):
    listed = ["a", "c" * 29]
    for name in (*listed, "b" * 30):
        desktop.registry.set(USER_PROFILES, name, quelby.profile())
        desktop.registry.create_key(rf"{SESSION_SETS}\{name}")
    new = ui.open_new(session)
    delete = ui.press(new, ui.DELETE)
    assert ui.list_stored(delete, ui.USER_PROFILE) == listed
    assert ui.list_stored(delete, ui.USER_SESSION) == listed
    delete.answer(IDCANCEL)
    assert ui.press(new, ui.PROFILES)[ui.AVAILABLE].items == [*listed, "default_sys"]


def test_what_the_registry_refuses_is_reported_with_the_reason(desktop, session):
    desktop.registry.create_key(SESSION_SETS + r"\nested\below")
    new = ui.open_new(session)
    delete = act_on(new, ui.DELETE, ui.USER_SESSION, "nested")
    assert refusal(delete) == ["Error deleting from the registry: nested", "Access denied."]
    delete[ui.USER_PROFILE].click()
    assert refusal(delete) == ["Error deleting from the registry: nested", "File not found."]
    delete.answer(IDCANCEL)

    save = ui.press(new, ui.SAVE)
    save[ui.USER_SESSION].click()
    save[ui.STORED_NAME].text = r"a\b"
    assert refusal(save) == [r"Error saving to the registry: a\b", "Invalid name."]

    # The program still holds these keys, through which nothing can be written any more.
    save[ui.STORED_NAME].text = "mine"
    for place, key in ((ui.USER_SESSION, SESSION_SETS), (ui.USER_PROFILE, USER_PROFILES)):
        desktop.registry.delete_key(key)
        save[place].click()
        assert refusal(save) == ["Error saving to the registry: mine", "Key deleted."]
    save[ui.SYSTEM_PROFILE].click()
    save.answer()
    assert "mine" in desktop.registry.values(SYSTEM_PROFILES)


def test_a_user_who_may_only_read_the_system_profiles_is_told_so_and_can_save_elsewhere(quelby, desktop):
    shared = quelby.profile(name="shared", model="3278-4")
    desktop.registry.set(SYSTEM_PROFILES, "shared", shared)
    desktop.registry.set(SYSTEM_PROFILES, "default_sys", quelby.profile())
    with desktop.registry.read_only(SYSTEM_PROFILES):
        desktop.start("Quelby.exe")
        new = ui.press(desktop.window(class_name=TERMINAL_CLASS), MENU_NEW)
        act_on(new, ui.RECALL, ui.SYSTEM_PROFILE, "shared").answer()
        wait_until_equal(lambda: new[ui.MODEL_LIST].selected, "3278-4")

        delete = act_on(new, ui.DELETE, ui.SYSTEM_PROFILE, "shared")
        assert refusal(delete) == ["Error deleting from the registry: shared", "Access denied."]
        delete.answer(IDCANCEL)

        new[ui.MODEL_LIST].select("3278-5")
        save = act_on(new, ui.SAVE, ui.SYSTEM_PROFILE, "shared")
        assert refusal(save) == ["Error saving to the registry: shared", "Access denied."]
        save[ui.USER_PROFILE].click()
        save.answer()
    assert desktop.registry.values(SYSTEM_PROFILES)["shared"] == shared
    assert settings_of(desktop.registry.values(USER_PROFILES)["shared"])["model"] == "3278-5"
