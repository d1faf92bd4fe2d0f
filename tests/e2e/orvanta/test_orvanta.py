"""Orvanta.exe, the placeholder telnet program, and through it the framework that it stands on."""
import pytest

from support.desktop import windows_path
from support.waiting import wait_for, wait_until_equal
from support.windows import IDCANCEL, IDNO, IDOK, IDYES, WM_COMMAND

NEW, OPEN, SAVE, SAVE_AS, FIRST_RECENT, ABOUT, EXIT = 57600, 57601, 57603, 57604, 57616, 57664, 57665
FILE_NAME_FIELD = 1148
MENU_CLASS = "#32768"
RECENT_KEY = r"HKCU\SOFTWARE\Corvalenta\Orvanta\Recent Files"
BLACK, WHITE = (0, 0, 0), (255, 255, 255)


class Orvanta:
    """The running program, past its announcement."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.program = desktop.start("Orvanta.exe")
        desktop.message_box().answer()
        self.frame = desktop.window(class_name="CMainFrame")

    def expect_document(self, name):
        wait_until_equal(lambda: self.frame.title, f"{name} - orvanta")

    def press(self, *keys):
        self.frame.focus()
        self.desktop.press(*keys)

    def choose_file(self, caption, path):
        dialog = self.desktop.window(caption)
        dialog[FILE_NAME_FIELD].text = windows_path(path)
        dialog.command(IDOK)

    def open(self, path):
        self.frame.command(OPEN)
        self.choose_file("Open", path)
        self.expect_document(path.name)

    def answer(self, words, button=IDOK):
        """Waits for a message box, which must have those words in it."""
        box = self.desktop.message_box()
        assert words in box.message
        box.answer(button)

    def recent_files(self):
        return [path.rpartition("\\")[2] for _, path in sorted(self.desktop.registry.values(RECENT_KEY).items())]

    def exit(self):
        self.frame.command(EXIT)
        assert self.program.wait() == 0


@pytest.fixture
def orvanta(bare_desktop):
    return Orvanta(bare_desktop)


@pytest.fixture
def letter(tmp_path):
    """A file with something to lose."""
    path = tmp_path / "100% R&D \u20ac.txt"
    path.write_text("precious")
    return path


def test_shows_its_frame_and_then_the_announcement(bare_desktop):
    program = bare_desktop.start("Orvanta.exe", "ignored.txt")

    box = bare_desktop.message_box()
    (frame,) = bare_desktop.windows("Untitled - orvanta")
    assert (box.title, box.parent) == ("orvanta", frame.handle)
    assert box.message == "This feature is implemented in the release version of the product."
    box.answer()

    (view,) = frame.children()
    assert (view.class_name, view.rect) == ("CVonnelView", frame.client)
    frame.close()
    assert program.wait() == 0


@pytest.mark.parametrize("button", [IDOK, IDCANCEL])
def test_about_box_is_modal(orvanta, button):
    orvanta.frame.command(ABOUT)

    box = orvanta.desktop.window("About orvanta")
    assert "Coming Soon!" in [control.title for control in box.children()]
    assert not orvanta.frame.enabled
    box.answer(button)
    orvanta.exit()


def test_saves_starts_anew_and_opens_by_accelerator(orvanta, tmp_path):
    path = tmp_path / "first"

    orvanta.press("ctrl+s")
    orvanta.choose_file("Save As", path)
    orvanta.expect_document("first")
    assert path.read_bytes() == b""

    orvanta.press("ctrl+n")
    orvanta.expect_document("Untitled")

    orvanta.press("ctrl+o")
    orvanta.choose_file("Open", path)
    orvanta.expect_document("first")


def test_cancelling_a_file_dialog_changes_nothing(orvanta, letter):
    orvanta.open(letter)

    for command, caption in ((OPEN, "Open"), (SAVE_AS, "Save As")):
        orvanta.frame.command(command)
        orvanta.desktop.window(caption).answer(IDCANCEL)

    orvanta.expect_document(letter.name)
    orvanta.exit()
    assert letter.read_text() == "precious"


def test_save_asks_only_before_it_empties_a_file(orvanta, letter):
    orvanta.open(letter)

    orvanta.frame.command(SAVE)
    orvanta.answer(f"{windows_path(letter)} is not empty", IDNO)
    orvanta.frame.command(SAVE)
    box = orvanta.desktop.message_box()
    assert letter.read_text() == "precious"
    box.answer(IDYES)
    wait_until_equal(letter.read_text, "")

    orvanta.frame.send(WM_COMMAND, SAVE)
    assert orvanta.desktop.windows() == [orvanta.frame]


def test_save_as_asks_before_it_replaces_a_file(orvanta, letter):
    orvanta.frame.command(SAVE_AS)
    orvanta.choose_file("Save As", letter)

    box = orvanta.desktop.message_box()
    assert letter.read_text() == "precious"
    box.answer(IDYES)

    orvanta.expect_document(letter.name)
    assert letter.read_text() == ""


def test_reports_a_file_that_cannot_be_written(orvanta, letter):
    orvanta.open(letter)
    letter.unlink()
    letter.parent.rmdir()

    orvanta.frame.command(SAVE)

    orvanta.answer(f"{windows_path(letter)} could not be saved.\r\n\r\nPath not found.")


def test_the_last_four_files_survive_a_restart(orvanta, tmp_path):
    for name in "abcdec":
        (tmp_path / name).touch()
        orvanta.open(tmp_path / name)
    orvanta.exit()
    assert orvanta.recent_files() == list("cedb")

    restarted = Orvanta(orvanta.desktop)
    restarted.press("alt+f", "4")

    restarted.expect_document("b")
    assert restarted.recent_files() == list("bced")


def test_a_recent_file_that_cannot_be_opened_is_reported_and_forgotten(orvanta, letter):
    orvanta.open(letter)
    orvanta.frame.command(NEW)
    orvanta.expect_document("Untitled")
    letter.unlink()

    orvanta.frame.command(FIRST_RECENT)

    orvanta.answer(f"{windows_path(letter)} could not be opened.\r\n\r\nFile not found.")
    wait_until_equal(orvanta.recent_files, [])
    orvanta.frame.send(WM_COMMAND, FIRST_RECENT)
    orvanta.expect_document("Untitled")


def has_enabled_item(menu):
    """Goes by the picture, since Wine keeps a menu from other programs: enabled text is black, or white on colour."""

    def painted_picture():
        picture = menu.screenshot()
        highlight = picture.convert("HSV").getchannel("S").point(lambda saturation: saturation > 160).getbbox()
        return highlight and (picture, picture.crop(highlight))

    picture, highlighted_item = wait_for(painted_picture, "the menu's highlight")
    return BLACK in picture.getdata() or WHITE in highlighted_item.getdata()


@pytest.mark.parametrize("key, enabled", [("alt+f", True), ("alt+e", False), ("alt+h", True)])
def test_items_without_a_handler_are_grey(orvanta, key, enabled):
    orvanta.press(key)

    assert has_enabled_item(orvanta.desktop.window(class_name=MENU_CLASS)) == enabled
