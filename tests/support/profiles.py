"""Quelby's stored profile record, and the registry keys that hold it."""
import struct

PRODUCT_KEY = r"HKLM\SOFTWARE\Corvalenta\Quelby\01.00.01.01"
PARAMETERS = PRODUCT_KEY + r"\Parameters"
SYSTEM_PROFILES = PARAMETERS + r"\Profiles"
USER_PROFILES = SYSTEM_PROFILES.replace("HKLM", "HKCU")
SESSION_SETS = PARAMETERS.replace("HKLM", "HKCU") + r"\Session"

RECORD_SIZE = 3140
NOT_SET = -2000
TEXT, NUMBER, PORT = "100s", "<i", "<H"
COLORS = {
    "black": 0x000000, "blue": 0xFF0000, "red": 0x0000FF, "pink": 0xFF00FF, "green": 0x00FF00,
    "turquoise": 0xFFFF00, "yellow": 0x00FFFF, "white": 0xFFFFFF, "highlight": 0x00FF00,
}
FONTS = ("display", "alternate", "status")
FIXED_PITCH_MODERN = 0x31

# By name: the offset, the format, and the value in a machine's new default profile.
FIELDS = {
    "name": (0, TEXT, "default_sys"),
    "model": (100, "36s", "3179-G"),
    "monochrome": (136, NUMBER, 0),
    "extended": (140, NUMBER, 1),
    "cursor_name": (292, TEXT, ""),
    "cursor_color": (392, "10s", ""),
    "caret_blink": (408, NUMBER, 0),
    "caret_block": (412, NUMBER, 0),
    "caret_rowcol": (416, NUMBER, 1),
    "title": (424, TEXT, ""),
    "origin_x": (524, NUMBER, NOT_SET),
    "origin_y": (528, NUMBER, NOT_SET),
    "icon_name": (536, TEXT, ""),
    "icon_file": (636, TEXT, ""),
    "icon_x": (736, NUMBER, NOT_SET),
    "icon_y": (740, NUMBER, NOT_SET),
    "minimized": (744, NUMBER, 0),
    "sl_symbols": (1128, TEXT, ""),
    "charmap": (1600, TEXT, ""),
    "ftgetmap": (1700, TEXT, ""),
    "ftputmap": (1800, TEXT, ""),
    "keyboard": (1900, TEXT, ""),
    "eimap": (2000, TEXT, ""),
    "iemap": (2100, TEXT, ""),
    "printermap": (2200, TEXT, ""),
    "altmodmask": (2404, TEXT, ""),
    "ctrlmodmask": (2504, TEXT, ""),
    "charset": (2604, TEXT, "US"),
    "ignore": (2704, NUMBER, 0),
    "numlock": (2708, NUMBER, 1),
    "bell": (2712, NUMBER, 0),
    "sna_host": (2720, TEXT, ""),
    "telnet_host": (2820, TEXT, ""),
    "telnet_port": (2920, PORT, 23),
    "sna": (3128, NUMBER, 0),
    "telnet": (3132, NUMBER, 1),
}
for index, (color, value) in enumerate(COLORS.items()):
    FIELDS[f"{color}_set"] = (1232 + 40 * index, NUMBER, 0)
    FIELDS[color] = (1248 + 40 * index, NUMBER, value)
for index, font in enumerate(FONTS):
    FIELDS[f"{font}_font_chosen"] = (752 + 4 * index, NUMBER, 1)
    FIELDS[f"{font}_font_height"] = (768 + 60 * index, NUMBER, -16)
    FIELDS[f"{font}_font_weight"] = (784 + 60 * index, NUMBER, 400)
    FIELDS[f"{font}_font_family"] = (795 + 60 * index, "B", FIXED_PITCH_MODERN)
    FIELDS[f"{font}_font_face"] = (796 + 60 * index, "32s", "Liberation Mono")


def profile(**settings):
    """The record of a machine's default profile, with the given FIELDS changed."""
    assert settings.keys() <= FIELDS.keys(), f"no such fields: {settings.keys() - FIELDS.keys()}"
    record = bytearray(RECORD_SIZE)
    for name, (offset, layout, default) in FIELDS.items():
        value = settings.get(name, default)
        struct.pack_into(layout, record, offset, value.encode("cp1252") if isinstance(value, str) else value)
    return bytes(record)


def settings_of(record):
    """The FIELDS of a record, by name."""
    assert len(record) == RECORD_SIZE
    settings = {}
    for name, (offset, layout, _) in FIELDS.items():
        (value,) = struct.unpack_from(layout, record, offset)
        settings[name] = value.split(b"\0")[0].decode("cp1252") if isinstance(value, bytes) else value
    return settings
