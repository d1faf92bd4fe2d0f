"""The dialogs below New that edit a profile, and the Print and About dialogs, with the Help buttons of all."""
from support import datastream as ds
from support import quelby_dialogs as ui
from support.desktop import DIST, windows_path
from support.help_viewer import HELP_CONTENTS, HELP_CONTEXT, HelpViewer
from support.profiles import NOT_SET
from support.quelby import MENU_ABOUT, MENU_PRINT, MENU_TRANSFER, TERMINAL_CLASS
from support.waiting import wait_for
from support.windows import IDCANCEL, IDOK

IDRETRY = 4
ABOUT_FONT_HEIGHT = 14
WINDOW_X, WINDOW_TITLE, WINDOW_Y = 504, 505, 506
CHARSET, BELL, CHARMAP, EIMAP, PRINTERMAP = 309, 306, 213, 208, 206

MAP_FIELDS = {213: "charmap", 202: "ftgetmap", 203: "ftputmap", 204: "keyboard", 208: "eimap", 205: "iemap",
              206: "printermap"}

# By the button of a dialog: each control with its field, the value stored, and the value that the user enters.
FIELDS = {
    ui.ICON: [(1104, "icon_name", "old", "new"), (1105, "icon_file", "old.ico", "new.ico"), (1106, "icon_x", 1, -2),
              (1107, "icon_y", -3, 4), (1110, "minimized", True, False)],
    ui.WINDOW: [(505, "title", "Old", "New"), (504, "origin_x", NOT_SET, 60), (506, "origin_y", 5, -7)],
    ui.CURSOR: [(404, "cursor_name", "arrow", "cross"), (405, "cursor_color", "red", "turquoise")],
    ui.CARET: [(1701, "caret_blink", True, False), (1702, "caret_block", False, True),
               (1703, "caret_rowcol", False, True)],
    ui.MAPPING: [(control, field, f"{field}.old", f"{field}.new") for control, field in MAP_FIELDS.items()],
    ui.KEYBOARD: [(307, "altmodmask", "1", "2"), (308, "ctrlmodmask", "3", "4"), (309, "charset", "uk", "Danish"),
                  (304, "ignore", False, True), (305, "numlock", True, False), (306, "bell", True, False)],
    ui.COMM: [(ui.HOST, "telnet_host", "old.example", "new.example"), (ui.PORT, "telnet_port", 23, 60023)],
    ui.FONT: [(ui.SYMBOL_FILE, "sl_symbols", "old.sym", "new.sym")],
}


def new_on_stored(quelby, cwd=None, **settings):
    """The New dialog of start-up, where nothing is read-only yet, with every field of such a record recalled."""
    quelby.start("-new", cwd=cwd, **settings)
    new = quelby.desktop.window("New")
    ui.press(new, ui.RECALL).answer()
    return new


def test_each_dialog_shows_its_fields_and_stores_them_on_ok_only(quelby, tmp_path):
    rows = [row for dialog_rows in FIELDS.values() for row in dialog_rows]
    for field in MAP_FIELDS.values():
        (tmp_path / f"{field}.new").touch()
    new = new_on_stored(quelby, tmp_path, **{field: stored for _, field, stored, _ in rows})
    expected = ui.edited_settings(new)

    for button, dialog_rows in FIELDS.items():
        for answer in (IDCANCEL, IDOK):
            dialog = ui.press(new, button)
            for control, field, stored, entered in dialog_rows:
                if isinstance(stored, bool):
                    assert dialog[control].checked == stored, field
                    dialog[control].click()
                else:
                    assert dialog[control].text == str(stored), field
                    dialog[control].text = str(entered)
            dialog.answer(answer)
        expected |= {field: entered for _, field, _, entered in dialog_rows}
        assert ui.edited_settings(new) == expected


def test_a_running_session_offers_its_own_placement_and_locks_host_and_character_set(session):
    new = ui.open_new(session)
    window = ui.press(new, ui.WINDOW)
    shown = [window[control].text for control in (WINDOW_TITLE, WINDOW_X, WINDOW_Y)]
    assert shown == ["Quelby  ", *map(str, session.window.rect[:2])]
    window.answer(IDCANCEL)
    ui.press(new, ui.ICON).answer()
    for button, controls in ((ui.COMM, (ui.HOST, ui.PORT)), (ui.KEYBOARD, (CHARSET,))):
        dialog = ui.press(new, button)
        assert all(ui.read_only(dialog[control]) for control in controls)
        dialog.answer()
    edited = ui.edited_settings(new)
    assert NOT_SET not in (edited["icon_x"], edited["icon_y"])


def test_each_unreadable_map_file_is_reported_and_kept(quelby, desktop, tmp_path):
    (tmp_path / "there.map").touch()
    new = new_on_stored(quelby, tmp_path)
    mapping = ui.press(new, ui.MAPPING)
    for control, name in ((PRINTERMAP, "second.map"), (EIMAP, "there.map"), (CHARMAP, "first.map")):
        mapping[control].text = name
    mapping.command(IDOK)
    for name in ("first.map", "second.map"):
        assert ui.acknowledge(desktop) == "Error accessing mapping file: " + name
    mapping.wait_until_gone()
    assert ui.edited_settings(new)["charmap"] == "first.map"


def test_an_unknown_character_set_is_retried_or_replaced(quelby):
    new = new_on_stored(quelby, charset="uk")

    def enter_unknown_name(answer):
        keyboard = ui.press(new, ui.KEYBOARD)
        keyboard[CHARSET].text = "klingon"
        keyboard[BELL].click()
        box = ui.press(keyboard, IDOK)
        assert box.message == "Invalid Character Set, US English will be used or you may retry"
        box.answer(answer)
        return keyboard

    before = ui.edited_settings(new)
    retried = enter_unknown_name(IDRETRY)
    assert retried[CHARSET].text == "klingon"
    retried.answer(IDCANCEL)
    assert ui.edited_settings(new) == before

    enter_unknown_name(IDCANCEL).wait_until_gone()
    assert ui.edited_settings(new) == before | {"charset": "US", "bell": 1}


def test_a_chosen_color_goes_to_the_first_marked_entry(quelby, desktop):
    new = new_on_stored(quelby)
    before = ui.edited_settings(new)
    for answer in (IDCANCEL, IDOK):
        assert ui.edited_settings(new) == before
        colors = ui.press(new, ui.COLOR)
        colors.command(ui.SELECT_COLOR)
        assert ui.acknowledge(desktop) == "Indicate which color to select"
        ui.choose_color(colors, ["red", "blue"], (1, 2, 3))
        ui.choose_color(colors, ["white"], (4, 5, 6), IDCANCEL)
        ui.choose_color(colors, ["highlight"], ())
        colors.answer(answer)
    assert ui.edited_settings(new) == before | {"blue": 0x030201, "blue_set": 1, "highlight_set": 1}


def test_a_chosen_font_goes_to_all_marked_uses(quelby, desktop):
    new = new_on_stored(quelby, alternate_font_height=ui.font_height(18))

    def heights():
        edited = ui.edited_settings(new)
        return [edited[f"{use}_font_height"] for use in ui.FONT_BOXES]

    before = heights()
    for answer in (IDCANCEL, IDOK):
        assert heights() == before
        fonts = ui.press(new, ui.FONT)
        fonts.command(ui.SELECT_FONT)
        assert ui.acknowledge(desktop) == "Indicate which fonts to select"
        ui.choose_font(fonts, ["display", "status"], 9)
        ui.choose_font(fonts, ["alternate"], 24, IDCANCEL)
        fonts.answer(answer)
    assert heights() == [ui.font_height(points) for points in (9, 18, 9)]

    boxes = [ui.FONT_BOXES["display"], ui.FONT_BOXES["alternate"]]
    chooser = ui.open_chooser(ui.press(new, ui.FONT), ui.SELECT_FONT, boxes)
    assert (chooser[ui.CHOOSER_FACE].selected, chooser[ui.CHOOSER_SIZE].selected) == (ui.FACE, "18")


def test_the_next_session_shows_the_chosen_color_and_font(quelby, desktop, session):
    orange = (255, 128, 0)
    new = ui.open_new(session)
    colors = ui.press(new, ui.COLOR)
    ui.choose_color(colors, ["pink"], orange)
    colors.answer()
    fonts = ui.press(new, ui.FONT)
    ui.choose_font(fonts, ui.FONT_BOXES, 9)
    fonts.answer()
    new.answer()

    pink_text = ds.field(0, ds.PROTECTED, color=ds.PINK, highlighting=ds.REVERSE) + ds.ebcdic("CHOSEN")
    quelby.host.accept().show(ds.erase_write() + pink_text)
    (second,) = set(desktop.windows(class_name=TERMINAL_CLASS)) - {session.window}
    wait_for(lambda: orange in second.screenshot().getdata(), "the chosen colour")

    def width(window):
        return window.client[2] - window.client[0]

    assert width(second) < 0.8 * width(session.window)


def test_print_writes_the_screen_and_remembers_where(session, tmp_path):
    session.host.show(ds.erase_write() + ds.ebcdic("PRINT ME"))
    file = tmp_path / "screen.txt"
    for answer in (IDCANCEL, IDOK):
        dialog = ui.press(session.window, MENU_PRINT)
        assert dialog[ui.TO_FILE].checked and dialog[ui.PRINT_FILE].text == "" and not file.exists()
        dialog[ui.PRINT_FILE].text = windows_path(file)
        dialog.answer(answer)
    wait_for(lambda: file.exists() and "PRINT ME" in file.read_text(), "the print file")

    copy = tmp_path / "copy.txt"
    command = f"type >{windows_path(copy)}"
    dialog = ui.press(session.window, MENU_PRINT)
    dialog[ui.TO_COMMAND].click()
    dialog[ui.PRINT_COMMAND].text = command
    dialog.answer()
    wait_for(lambda: copy.exists() and "PRINT ME" in copy.read_text(), "the command's output")

    dialog = ui.press(session.window, MENU_PRINT)
    assert (dialog[ui.TO_COMMAND].checked, dialog[ui.TO_FILE].checked) == (True, False)
    assert (dialog[ui.PRINT_COMMAND].text, dialog[ui.PRINT_FILE].text) == (command, windows_path(file))


def test_about_shows_the_version_texts(session, desktop):
    session.window.command(MENU_ABOUT)
    about = desktop.window("About Quelby")
    assert [about[control].text for control in range(1800, 1805)] == [
        "Corvalenta", "Quelby 3270 terminal", "01.00.01.01", "Copyright (C) Corvalenta",
        "Quelby is a trademark of Corvalenta.",
    ]
    assert min(about[control].client_size[1] for control in range(1800, 1805)) >= ABOUT_FONT_HEIGHT
    about.answer(IDCANCEL)


def test_each_help_button_asks_for_its_context(session, desktop):
    viewer = HelpViewer(desktop)

    def expect_help(dialog, context, button=ui.HELP):
        dialog.command(button)
        assert viewer.next_request() == (HELP_CONTEXT, context, windows_path(DIST / "Quelby.HLP")), dialog.title
        return dialog

    expect_help(ui.press(session.window, MENU_PRINT), 22).answer(IDCANCEL)
    expect_help(ui.press(session.window, MENU_TRANSFER), 23).answer(IDCANCEL)
    new = expect_help(ui.open_new(session), 2)
    contexts = {ui.CARET: 24, ui.COMM: 26, ui.MODELS: 27, ui.PROFILES: 28, ui.ICON: 30, ui.KEYBOARD: 31, ui.RECALL: 32,
                ui.SAVE: 33, ui.MAPPING: 34, ui.WINDOW: 35, ui.CURSOR: 36, ui.DELETE: 37}
    for button, context in contexts.items():
        expect_help(ui.press(new, button), context).answer(IDCANCEL)

    for button, context, select, box, chooser_context in (
        (ui.COLOR, 25, ui.SELECT_COLOR, ui.COLOR_BOXES["red"], 38),
        (ui.FONT, 29, ui.SELECT_FONT, ui.FONT_BOXES["status"], 41),
    ):
        dialog = expect_help(ui.press(new, button), context)
        expect_help(ui.open_chooser(dialog, select, [box]), chooser_context, ui.CHOOSER_HELP).answer(IDCANCEL)
        dialog.answer(IDCANCEL)


def test_help_for_the_fonts_of_the_first_run_opens_the_contents(desktop, host):
    viewer = HelpViewer(desktop)
    desktop.start("Quelby.exe")
    ui.acknowledge(desktop)
    ui.enter_host(desktop.window("Communication"), host)
    ui.acknowledge(desktop)
    desktop.window("Font").command(ui.HELP)
    assert viewer.next_request()[0] == HELP_CONTENTS
