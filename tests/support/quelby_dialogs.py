"""The controls of Quelby's settings dialogs, and the steps that a user takes in them."""
from support.profiles import COLORS, USER_PROFILES, settings_of
from support.quelby import MENU_NEW, TERMINAL_CLASS
from support.waiting import wait_for
from support.windows import DIALOG_CLASS, IDOK

HELP, CHOOSER_HELP = 2000, 0x40E

# The New dialog: its fields, then its buttons
NAME, MODEL_LIST, EXTENDED, MONOCHROME = 1310, 1312, 1320, 1324
MODELS, PROFILES, SAVE, RECALL, DELETE = 1302, 1306, 1322, 1323, 1327
ICON, CURSOR, WINDOW, COLOR, MAPPING, COMM, FONT, KEYBOARD, CARET = 1311, 1313, 1314, 1315, 1316, 1317, 1318, 1319, 1326

AVAILABLE, ADD, REMOVE, CHOSEN = 905, 906, 907, 901
SYSTEM_PROFILE, USER_PROFILE, USER_SESSION, STORED_NAME, LIST = 801, 802, 803, 804, 805
TO_FILE, TO_COMMAND, PRINT_COMMAND, PRINT_FILE = 701, 702, 706, 707
PORT, HOST = 602, 609
SELECT_COLOR, COLOR_BOXES = 122, dict(zip(COLORS, range(123, 132)))
SELECT_FONT, FONT_BOXES, SYMBOL_FILE = 1002, {"display": 1004, "alternate": 1005, "status": 1006}, 1007

# The system's choosers
CHOOSER_RED, CHOOSER_GREEN, CHOOSER_BLUE = 0x2C2, 0x2C3, 0x2C4
CHOOSER_FACE, CHOOSER_SIZE = 0x470, 0x472
FACE = "Liberation Mono"

ES_READONLY = 0x800


def press(window, command):
    """Presses a button or chooses a menu item, and waits for the dialog or message box that the window then owns."""

    def owned():
        return [dialog for dialog in window.desktop.windows(class_name=DIALOG_CLASS) if dialog.parent == window.handle]

    window.command(command)
    return wait_for(owned, f"the dialog of command {command}")[0]


def open_new(session):
    return press(session.window, MENU_NEW)


def acknowledge(desktop):
    """Answers the next message box, and gives its text."""
    _, text = desktop.dismiss_box()
    return text


def terminals(desktop):
    """The titles of the session windows, sorted."""
    return sorted(window.title for window in desktop.windows(class_name=TERMINAL_CLASS))


def read_only(field):
    return bool(field.style & ES_READONLY)


def enter_host(comm, host):
    comm[HOST].text = host.address
    comm[PORT].text = str(host.port)
    comm.answer()


def pick(new, button, *names):
    """Adds the names one by one in the Model or Profile dialog."""
    dialog = press(new, button)
    for name in names:
        count = len(dialog[CHOSEN].items)
        dialog[AVAILABLE].select(name)
        dialog.command(ADD)
        wait_for(lambda: len(dialog[CHOSEN].items) > count, f"{name} to be added")
    dialog.answer()


def list_stored(dialog, place):
    """The names that the Save, Recall or Delete dialog lists for a place."""
    dialog[place].click()
    dialog[LIST].click()
    return dialog[STORED_NAME].items


def save(new, place, name):
    dialog = press(new, SAVE)
    dialog[place].click()
    dialog[STORED_NAME].text = name
    dialog.answer()


def edited_settings(new):
    """What the New dialog's record holds now, as seen by saving it."""
    save(new, USER_PROFILE, "probe")
    return settings_of(new.desktop.registry.values(USER_PROFILES)["probe"]) | {"name": None}


def open_chooser(dialog, select_button, boxes):
    for box in boxes:
        dialog[box].click()
    return press(dialog, select_button)


def leave_chooser(chooser, dialog, boxes, button):
    """The dialog has taken the result once it has unchecked the boxes."""
    chooser.answer(button)
    wait_for(lambda: not any(dialog[box].checked for box in boxes), "the boxes to be unchecked")


def choose_color(dialog, names, rgb, button=IDOK):
    boxes = [COLOR_BOXES[name] for name in names]
    chooser = open_chooser(dialog, SELECT_COLOR, boxes)
    for field, value in zip((CHOOSER_RED, CHOOSER_GREEN, CHOOSER_BLUE), rgb):
        chooser[field].text = str(value)
    leave_chooser(chooser, dialog, boxes, button)


def choose_font(dialog, uses, points, button=IDOK):
    boxes = [FONT_BOXES[use] for use in uses]
    chooser = open_chooser(dialog, SELECT_FONT, boxes)
    chooser[CHOOSER_FACE].select(FACE)
    chooser[CHOOSER_SIZE].select(str(points))
    leave_chooser(chooser, dialog, boxes, button)


def font_height(points):
    """What a profile holds for that size, on a screen of 96 dots per inch."""
    return -round(points * 96 / 72)
