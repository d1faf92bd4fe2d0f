"""A window of a running program, as seen through the test driver."""
from support.waiting import wait_for

WM_SETTEXT, WM_GETTEXT, WM_CLOSE, WM_COMMAND = 0x000C, 0x000D, 0x0010, 0x0111
BM_GETCHECK, BM_CLICK = 0x00F0, 0x00F5
WS_VISIBLE, WS_DISABLED = 0x10000000, 0x08000000
IDOK, IDCANCEL, IDYES, IDNO = 1, 2, 6, 7
SELECTION_CHANGED, DOUBLE_CLICKED = 1, 2
DIALOG_CLASS = "#32770"
MESSAGE_TEXT_ID = 0xFFFF

LIST_MESSAGES = {
    "ListBox": {"count": 0x018B, "text": 0x0189, "current": 0x0188, "select": 0x0186},
    "ComboBox": {"count": 0x0146, "text": 0x0148, "current": 0x0147, "select": 0x014E},
}
LB_SETSEL = 0x0185
LBS_MANY = 0x0008 | 0x0800


class Window:
    """class_name, title, rect, client (both on the screen), id, style, parent and process are read on each use."""

    def __init__(self, desktop, handle):
        self.desktop = desktop
        self.handle = handle

    def __eq__(self, other):
        return isinstance(other, Window) and self.handle == other.handle

    def __hash__(self):
        return self.handle

    def __repr__(self):
        return f"Window({self.describe()})"

    def __getattr__(self, name):
        description = self.describe()
        if description is None:
            raise LookupError("the window is gone")
        if name not in description:
            raise AttributeError(name)
        return description[name]

    def __getitem__(self, control_id):
        handle = self.desktop.ask("find_control", self.handle, control_id)
        if not handle:
            raise KeyError(f"{self} has no control {control_id}")
        return Window(self.desktop, handle)

    def describe(self):
        return self.desktop.ask("describe_window", self.handle)

    def children(self):
        return [Window(self.desktop, handle) for handle in self.desktop.ask("list_windows", self.handle)]

    @property
    def exists(self):
        return self.describe() is not None

    @property
    def visible(self):
        return bool(self.style & WS_VISIBLE)

    @property
    def enabled(self):
        return not self.style & WS_DISABLED

    @property
    def takes_input(self):
        """Like `enabled`, but also safe to ask of a window that may have gone."""
        description = self.describe()
        return description is not None and not description["style"] & WS_DISABLED

    def wait_until_gone(self):
        wait_for(lambda: not self.exists, "a window to close")

    def send(self, message, wparam=0, lparam=0):
        return self.desktop.ask("send_message", self.handle, message, wparam, lparam)

    def post(self, message, wparam=0, lparam=0):
        self.desktop.ask("post_message", self.handle, message, wparam, lparam)

    def command(self, command_id):
        """Chooses a menu item, or presses the button with that id, without waiting for the outcome."""
        self.post(WM_COMMAND, command_id)

    def answer(self, button_id=IDOK):
        """Presses a button that closes this dialog, and waits until it has."""
        self.command(button_id)
        self.wait_until_gone()

    def close(self):
        self.post(WM_CLOSE)

    @property
    def text(self):
        return self.desktop.ask("receive_text", self.handle, WM_GETTEXT, 32768)

    @text.setter
    def text(self, text):
        self.desktop.ask("send_text", self.handle, WM_SETTEXT, 0, text)

    @property
    def message(self):
        """The text of a message box."""
        return self[MESSAGE_TEXT_ID].text

    @property
    def checked(self):
        return self.send(BM_GETCHECK) == 1

    def click(self):
        """Clicks a check box or radio button. Use command() for a button that opens a modal dialog."""
        self.send(BM_CLICK)

    def notify(self, code):
        """Tells this control's parent what the control would after an action of the user."""
        Window(self.desktop, self.parent).post(WM_COMMAND, code << 16 | self.id & 0xFFFF, self.handle)

    @property
    def items(self):
        """The entries of a list box or combo box."""
        messages = LIST_MESSAGES[self.class_name]
        count = self.send(messages["count"])
        return [self.desktop.ask("receive_text", self.handle, messages["text"], index) for index in range(count)]

    @property
    def selected(self):
        index = self.send(LIST_MESSAGES[self.class_name]["current"])
        return self.items[index] if index >= 0 else None

    def select(self, *names):
        """Selects entries of a list box or combo box, and notifies its parent. As a user would, it waits for them to
        be shown: a list that the program fills on another thread may not be whole yet."""
        def shown():
            items = self.items
            return [items] if all(name in items for name in names) else None

        (items,) = wait_for(shown, f"{', '.join(names)} in the list")
        if self.class_name == "ListBox" and self.style & LBS_MANY:
            self.send(LB_SETSEL, 0, -1)
            for name in names:
                self.send(LB_SETSEL, 1, items.index(name))
        else:
            (name,) = names
            self.send(LIST_MESSAGES[self.class_name]["select"], items.index(name))
        self.notify(SELECTION_CHANGED)

    def drop_files(self, *paths):
        """Drops files on this window, as dragging them from a folder does."""
        self.desktop.ask("drop_files", self.handle, "\0".join(paths))

    def focus(self):
        """Gives this top-level window the X keyboard focus, and waits until real key presses reach it. X refuses the
        focus to a window that Wine has not mapped yet, and Wine learns of the focus a while after X."""

        def given():
            x_window = self.desktop.ask("find_x_window", self.handle)
            return x_window and self.desktop.xdotool("windowraise", x_window, "windowfocus", "--sync", x_window,
                                                     check=False)

        def reached():
            active, focused = self.desktop.keyboard_focus()
            return active == self and focused is not None

        wait_for(given, "the X keyboard focus")
        self.desktop.ask("bring_to_front", self.handle)
        wait_for(reached, f"the keyboard focus in {self}")

    @property
    def client_size(self):
        left, top, right, bottom = self.client
        return right - left, bottom - top

    def resize_client(self, width, height):
        """Drags the window's corner until its client area has that size."""
        left, top, right, bottom = self.rect
        old_width, old_height = self.client_size
        new_size = (right - left + width - old_width, bottom - top + height - old_height)
        self.desktop.ask("resize_window", self.handle, *new_size)

    def screenshot(self, client_only=False):
        return self.desktop.screenshot().crop(self.client if client_only else self.rect)
