"""Vorp as its user sees it: the numbers of its controls, its registry keys, and a running copy to operate."""
import contextlib
import re
import tempfile
from pathlib import Path

from support.desktop import BUILD
from support.ftp_servers import LOOPBACK, PASSWORD, USER, pyftpdlib
from support.waiting import wait_for, wait_until_equal
from support.windows import DIALOG_CLASS, IDOK, WM_COMMAND

PROGRAM_KEY = r"HKCU\Software\Corvalenta\vorp"
CONFIG_KEY = PROGRAM_KEY + r"\_config_"
PROMPT_FLAG, VERBOSE_FLAG = 8, 16

WM_VSCROLL = 0x0115
SB_LINEUP, SB_LINEDOWN = 0, 1


class Local:
    PATH, DIRS, FILES, MASK = 2110, 2120, 2130, 2191
    GOTO, CREATE, REMOVE, VIEW, RENAME, DELETE = 2140, 2150, 2160, 2170, 2180, 2190


class Remote:
    HOST, PATH, DIRS, FILES, MASK = 2200, 2210, 2220, 2230, 2192
    GOTO, CREATE, REMOVE, VIEW, RENAME, DELETE = 2240, 2250, 2260, 2270, 2280, 2290


class Main:
    SEND, RECEIVE, ASCII, BINARY, L8, STATUS = 2310, 2320, 2410, 2411, 2412, 2510
    CONNECT, DISCONNECT, ABORT, LONG_DIR, OPTIONS, EXIT = 2610, 2620, 2625, 2630, 2635, 2650


class Host:
    """The host dialog. The gateway dialog has HOST, USER, PASSWORD and SAVE_PASSWORD too."""

    SAVE, DELETE, PROFILE, HOST, TYPE, USER, PASSWORD, DIRECTORY = 101, 102, 105, 106, 107, 108, 109, 110
    ANONYMOUS, SAVE_PASSWORD, USE_GATEWAY, RETRIES, PORT, TIMEOUT = 111, 113, 114, 115, 116, 4040


class Options:
    VIEWER, BELL, PROMPT, RECEIVE_UNIQUE, VERBOSE, AUTO_CONNECT, MAIL = 3020, 5010, 5050, 5090, 5110, 5120, 5250


class Prompt:
    QUESTION, ANSWER = 3010, 3020


def store_values(desktop, key, **values):
    for name, value in values.items():
        desktop.registry.set(key, name, str(value))


def fill(dialog, fields):
    """Sets a dialog's edits to texts or numbers, its check boxes to booleans, and the host type to a name."""
    for control, value in fields.items():
        if control == Host.TYPE:
            dialog[control].select(value)
        elif not isinstance(value, bool):
            dialog[control].text = str(value)
        elif dialog[control].checked != value:
            dialog[control].click()


def write_tree(root, files):
    """Creates files from their contents by relative path."""
    for name, content in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_bytes(content)


def read_tree(root):
    """The reverse of write_tree, leaving out Vorp's temporary files."""
    paths = (path for path in root.rglob("*") if path.is_file() and path.suffix.lower() != ".tmp")
    return {str(path.relative_to(root)): path.read_bytes() for path in paths}


def summary(transmitted, failed=0, created=0, folders_failed=0, files_left=0, folders_left=0, stopped=False):
    """The lines that end a series or a tree, as Vorp logs them. Any failure, entry left or stop gives the longer form."""
    lines = []
    if folders_failed or files_left or folders_left:
        lines.append(f"{folders_failed} directory(s) failed; not tried: {files_left} file(s), {folders_left} directory(s)")
    if failed or lines or stopped:
        lines.append(f"{transmitted} file(s) transmitted, {failed} file(s) failed, {created} directory(s) created")
    else:
        lines.append(f"{transmitted} file(s) transmitted, {created} directory(s) created")
    return "\n".join(lines)


SAMPLE_FILES = {
    "welcome.txt": b"Welcome to the sample server.\r\n",
    "numbers.bin": bytes(range(256)) * 4096,
    "pub/notes.txt": b"Select a directory alone to transfer all that is in it.\r\n",
    "pub/old/history.txt": b"Nothing here outlasts this run.\r\n",
}


@contextlib.contextmanager
def sample_server():
    """A server with a few files, in a folder that goes when it ends. Yields its port."""
    with tempfile.TemporaryDirectory() as root, pyftpdlib(root) as port:
        write_tree(Path(root), SAMPLE_FILES)
        yield port


@contextlib.contextmanager
def with_sample_server(desktop, arguments):
    """For scripts/run: the sample server, and a profile for it that Vorp offers as it starts.

    The local pane starts in build/vorp, so that what is received stays out of the sources.
    """
    local = BUILD / "vorp"
    write_tree(local, {"letter.txt": b"Something to send.\r\n"})
    with sample_server() as port, contextlib.chdir(local):
        store_values(desktop, PROGRAM_KEY + r"\Sample", HOST=LOOPBACK, FTPPORT=port, UID=USER, PWD=PASSWORD)
        store_values(desktop, CONFIG_KEY, SESSION="Sample", AUTOSTART=1)
        yield arguments


class Vorp:
    """A running Vorp whose local pane starts in `folder`. Index it with a control's number."""

    def __init__(self, desktop, folder, *arguments, first_command=None):
        """A first command is posted as soon as the window shows, before Vorp has logged all of its start-up."""
        self.desktop = desktop
        self.folder = folder
        self.program = desktop.start("Vorp.exe", *arguments, cwd=folder)
        self.window = desktop.window(class_name="Vorp")
        if first_command:
            self.window.command(first_command)
        statics = [child for child in self.window.children() if child.id == Main.STATUS]
        self.upper_line, self.lower_line, self.send_counter, self.receive_counter = statics
        wait_for(lambda: "FTP client" in self.log, "the end of Vorp's start-up")

    def __getitem__(self, control):
        return self.window[control]

    @property
    def log(self):
        """The history behind the status lines, as one text. Read it while nothing is being logged."""
        self._scroll_to_end(SB_LINEUP)
        pairs = self._scroll_to_end(SB_LINEDOWN)
        return "\n".join([pairs[0][0]] + [lower for _, lower in pairs])

    def _scroll_to_end(self, direction):
        pairs = []
        while (pair := (self.upper_line.text, self.lower_line.text)) not in pairs[-1:]:
            pairs.append(pair)
            self.window.send(WM_VSCROLL, direction)
        return pairs

    def wait_for_status(self, text):
        wait_for(lambda: text in self.lower_line.text, f"the status {text!r}")

    def wait_until_idle(self):
        """Waits for the end of the remote operation, for as long as its status and counters keep changing."""
        wait_for(lambda: not self[Main.ABORT].enabled, "the end of the remote operation",
                 progress=lambda: (self.lower_line.text, self.send_counter.text, self.receive_counter.text))

    def wait_for_entries(self, pane_list, names):
        wait_until_equal(lambda: self[pane_list].items, names)
        self.wait_until_idle()

    def expect_in_viewer(self, text):
        """Waits for Notepad to show the text, and closes it."""
        viewer = self.desktop.window(class_name="Notepad")
        try:
            wait_for(lambda: text in viewer.children()[0].text, f"{text!r} in the viewer")
        finally:
            viewer.close()
            viewer.wait_until_gone()

    def begin(self, button):
        """Presses a button that starts a remote operation, which then is under way."""
        self.window.send(WM_COMMAND, button)

    def do(self, button, *answers):
        """Runs a remote operation to its end."""
        self.begin(button)
        self.answer(*answers)
        self.wait_until_idle()

    def do_locally(self, button, *answers):
        self.window.command(button)
        self.answer(*answers)

    def answer(self, *answers):
        """Answers questions in turn: a text is typed and accepted, a number is a button."""
        for answer in answers:
            dialog = self.dialog()
            if isinstance(answer, str):
                dialog[Prompt.ANSWER].text = answer
            dialog.answer(IDOK if isinstance(answer, str) else answer)

    def dialog(self, title=re.compile("")):
        """Waits for a dialog that takes input. One that has opened another may still lie on top for a moment."""

        def taking_input():
            return [dialog for dialog in self.desktop.windows(title, DIALOG_CLASS) if dialog.takes_input]

        return wait_for(taking_input, f"the dialog {title!r}")[0]

    def transfer(self, pane_list, *names):
        """Sends or receives entries of one of the four lists."""
        self[pane_list].select(*names)
        self.do(Main.SEND if pane_list in (Local.DIRS, Local.FILES) else Main.RECEIVE)

    def open_host_dialog(self):
        self.window.command(Main.CONNECT)
        return self.dialog("Host Configuration")

    def begin_connecting(self, port, fields=None):
        dialog = self.open_host_dialog()
        fill(dialog, {Host.HOST: LOOPBACK, Host.PORT: port, Host.USER: USER, Host.PASSWORD: PASSWORD, **(fields or {})})
        dialog.command(IDOK)
        return dialog

    def finish_connecting(self):
        wait_for(lambda: self[Main.CONNECT].enabled or self[Main.DISCONNECT].enabled, "the end of the login")
        self.wait_until_idle()

    def connect(self, port, fields=None):
        self.begin_connecting(port, fields)
        self.finish_connecting()
        return self

    def set_options(self, fields):
        self.window.command(Main.OPTIONS)
        dialog = self.dialog("Vorp Options")
        fill(dialog, fields)
        dialog.answer()

    def exit(self):
        self.window.command(Main.EXIT)
        assert self.program.wait() == 0
