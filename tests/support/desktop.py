"""A Windows desktop to run the programs on: a Wine prefix under build/, an X server, and the test driver."""
import contextlib
import functools
import json
import os
import shutil
import signal
import subprocess
import tempfile
from pathlib import Path

from PIL import ImageGrab

from support.registry import Registry
from support.waiting import DEADLINE, wait_for
from support.windows import DIALOG_CLASS, MESSAGE_TEXT_ID, Window

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
DIST = BUILD / "win64" / "dist"
SCREEN = "1600x1200x24"
# Debian's Wine does not find this font by itself, and without it draws a letter on each caption button.
FRAME_SYMBOL_FONT = Path("/usr/share/wine/fonts/marlett.ttf")
SYSTEM_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion"  # Written by Wine's set-up of a prefix.
# The driver's questions that may be asked again without harm.
REPEATABLE_QUESTIONS = {"list_windows", "describe_window", "find_control", "receive_text", "find_x_window",
                        "keyboard_focus", "read_key", "create_key", "delete_key", "set_value", "delete_value",
                        "set_rights", "resize_window", "file_facts", "set_attributes"}
PRODUCT_KEYS = (r"HKLM\SOFTWARE\Corvalenta", r"HKLM\SOFTWARE\Wow6432Node\Corvalenta", r"HKCU\SOFTWARE\Corvalenta")


@functools.cache
def wine_command():
    """Without address randomisation, where the system allows that.

    Debian's Wine has no preloader to reserve the fixed addresses of Windows. A heap placed at random lands on one of
    them once in some thousand starts, and that process dies before it has begun.
    """
    fixed_addresses = ["setarch", "--addr-no-randomize"]
    allowed = subprocess.run([*fixed_addresses, "true"], stderr=subprocess.DEVNULL, check=False).returncode == 0
    return [*fixed_addresses, "wine"] if allowed else ["wine"]


def windows_path(path):
    """A path of this machine as programs under Wine see it."""
    return "Z:" + str(Path(path).absolute()).replace("/", "\\")


class Program:
    """A running Windows program, with its standard output and error collected."""

    def __init__(self, command, environment, cwd):
        self._output = tempfile.TemporaryFile("a+b")
        self.process = subprocess.Popen(
            command, env=environment, cwd=cwd, stdin=subprocess.DEVNULL, stdout=self._output, stderr=self._output
        )

    @property
    def running(self):
        return self.process.poll() is None

    @property
    def output(self):
        size = os.fstat(self._output.fileno()).st_size
        return os.pread(self._output.fileno(), size, 0).decode("latin-1").replace("\r\n", "\n")

    def expect_output(self, text):
        """Waits until the program has written the text, which it may do after what a test saw of it."""
        wait_for(lambda: text in self.output, f"{text!r} in the output")

    def wait(self, timeout=DEADLINE):
        """The exit status, of which only the low byte gets through: -1 is 255."""
        return self.process.wait(timeout)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


class Desktop:
    """Use it in a `with` statement. Without a display it starts an Xvfb of its own."""

    def __init__(self, name, display=None):
        self.prefix = BUILD / "wine" / name
        self.display = display
        self.registry = Registry(self)
        self._programs = []
        self._x_server = None
        self._driver = None

    def __enter__(self):
        try:
            if self.display is None:
                self._start_x_server()
            self._start_wine()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        for program in self._programs:
            program.kill()
        self._stop_wine()
        if self._driver:
            self._driver.kill()
            self._driver.wait()
        if self._x_server:
            self._x_server.terminate()
            self._x_server.wait()

    @property
    def environment(self):
        return {
            **os.environ,
            "DISPLAY": self.display or "",
            "WINEPREFIX": str(self.prefix),
            "WINEDEBUG": os.environ.get("WINEDEBUG", "-all"),
            # No offers to install .NET or a browser engine, no menu entries, and a crash ends the program.
            "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe,winedbg.exe=",
        }

    def _start_x_server(self):
        self._x_server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        self.display = f":{int(self._x_server.stdout.readline())}"

    def _start_wine(self):
        self.prefix.mkdir(parents=True, exist_ok=True)
        self._stop_wine()  # One left over from an interrupted run would be tied to another display.
        ready = self.prefix / "ready"
        if not ready.exists():
            self._make_prefix()
            shutil.copy(FRAME_SYMBOL_FONT, self.prefix / "drive_c" / "windows" / "Fonts")
            ready.touch()
        self._start_driver()
        # Xvfb has no window manager. There Wine must draw the frames itself, and must not wait two seconds for a
        # manager's answer whenever a window is hidden.
        for setting in ("Decorated", "Managed"):
            self.registry.set(r"HKCU\Software\Wine\X11 Driver", setting, "N" if self._x_server else "Y")

    def _start_driver(self):
        with open(self.prefix / "driver.log", "ab") as errors:
            self._driver = subprocess.Popen(
                [*wine_command(), BUILD / "win64" / "support" / "driver.exe"],
                env=self.environment,
                stdin=subprocess.PIPE,
                stdout=subprocess.PIPE,
                stderr=errors,
                text=True,
            )

    def _make_prefix(self):
        """Wine's set-up of a prefix ends before its server has stored the registry, which a server killed under load
        then loses: a prefix is ready once its server has ended of itself and the system's programs run in it."""
        self.run("wineboot", "--init", timeout=300, check=True)
        subprocess.run(["wineserver", "-w"], env=self.environment, timeout=300, check=False)
        if self.run("reg", "query", SYSTEM_KEY, timeout=300).wait() != 0:
            subprocess.run(["wineserver", "-k"], env=self.environment, check=False)
            shutil.rmtree(self.prefix, ignore_errors=True)  # So that the next run makes it anew.
            raise AssertionError(f"Wine's set-up of {self.prefix} did not finish")

    def _stop_wine(self):
        """On a person's own display another run may be using the prefix, and Wine ends with its last program."""
        if not self._x_server:
            return
        for option in ("-k", "-w"):
            subprocess.run(["wineserver", option], env=self.environment, stderr=subprocess.DEVNULL, check=False)

    def ask(self, command, *arguments):
        """One exchange with the driver.

        A driver that has gone answers nothing. It is started again, and a question that only reads, or that leaves
        the same state however often it is asked, is asked once more; any other fails, as it may have been done.
        """
        words = [command]
        for argument in arguments:
            if isinstance(argument, str):
                argument = argument.encode("utf-16-le")
            words.append("x" + argument.hex() if isinstance(argument, bytes) else str(argument))
        answer = self._exchange(words)
        if answer is None:
            lost = f"the driver answered nothing to {command} (exit status {self._driver.wait(DEADLINE)})"
            with contextlib.suppress(OSError):
                self._driver.stdin.close()
            self._driver.stdout.close()
            self._start_driver()
            if command not in REPEATABLE_QUESTIONS:
                raise ConnectionError(lost)
            answer = self._exchange(words)
            if answer is None:
                raise ConnectionError(lost + ", twice")
        return json.loads(answer)

    def _exchange(self, words):
        try:
            print(*words, file=self._driver.stdin, flush=True)
        except BrokenPipeError:
            return None
        return self._driver.stdout.readline() or None

    def start(self, program, *arguments, cwd=None, environment=None):
        """Starts a deliverable by its file name, a program of Windows by its name, or any other by its path."""
        if (DIST / program).exists():
            program = DIST / program
        command = [*wine_command(), str(program), *map(str, arguments)]
        self._programs.append(Program(command, {**self.environment, **(environment or {})}, cwd))
        return self._programs[-1]

    def run(self, program, *arguments, timeout=DEADLINE, check=False, **options):
        """Like start(), but waits for the program's end."""
        started = self.start(program, *arguments, **options)
        status = started.wait(timeout)
        assert not check or status == 0, f"{program} ended with {status}: {started.output}"
        return started

    def install(self, folder=DIST):
        self.run("cmd", "/c", windows_path(folder / "install.cmd"), check=True)

    def reset(self):
        """Ends the programs that were started, and forgets all that they and the installation stored."""
        for program in self._programs:
            program.kill()
        self._programs.clear()
        if self._driver.poll() is not None:  # Its loss shall cost one test, and not all that follow.
            self._start_wine()
        wait_for(lambda: not self.windows(), "the windows of ended programs to go")
        for key in PRODUCT_KEYS:
            self.registry.delete_key(key)

    def windows(self, title=None, class_name=None):
        """The visible top-level windows, topmost first. The title may be a text or a compiled pattern."""

        def matches(found):
            if found is None or class_name not in (None, found["class_name"]):
                return False
            return title.search(found["title"]) if hasattr(title, "search") else title in (None, found["title"])

        windows = (Window(self, handle) for handle in self.ask("list_windows", 0))
        return [window for window in windows if matches(window.describe())]

    def window(self, title=None, class_name=None):
        """Waits for such a window."""
        try:
            return wait_for(lambda: self.windows(title, class_name))[0]
        except TimeoutError:
            raise TimeoutError(f"no window {title or class_name!r} among {self.windows()}") from None

    def message_box(self):
        """Waits for a message box."""

        def boxes():
            dialogs = self.windows(class_name=DIALOG_CLASS)
            return [dialog for dialog in dialogs if self.ask("find_control", dialog.handle, MESSAGE_TEXT_ID)]

        return wait_for(boxes, "a message box")[0]

    def dismiss_box(self):
        """Waits for a message box and presses its OK. Gives its caption and text."""
        box = self.message_box()
        shown = box.title, box.message
        box.answer()
        return shown

    def xdotool(self, *arguments, check=True):
        """Whether it succeeded; unless checked, its complaints are kept from the test's output."""
        errors = None if check else subprocess.DEVNULL
        done = subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, stderr=errors, check=check,
                              timeout=DEADLINE)
        return done.returncode == 0

    def keyboard_focus(self):
        """The active top-level window, and the window in it that key presses reach now; None for either that there
        is not."""
        return [Window(self, handle) if handle else None for handle in self.ask("keyboard_focus")]

    def press(self, *keys):
        """Real key presses for the focused window, by X key name: "Return", "shift+F1"."""
        self.xdotool("key", *keys)

    def type(self, text, into=None):
        """Real key presses that type the text. Given the control that shows it, it types a key at a time and waits
        for each to be shown before the next, as a person who watches the screen does; a program that is slow to take
        its keys then meets them one by one, in their order."""
        if into is None:
            self.xdotool("type", "--", text)
            return
        for end in range(1, len(text) + 1):
            self.xdotool("type", "--", text[end - 1])
            wait_for(lambda: text[:end] in into.text, f"{text[:end]!r} in {into}")

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def screenshot(self):
        return ImageGrab.grab(xdisplay=self.display)
