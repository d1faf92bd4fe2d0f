"""Starts Quelby.exe against a scripted host."""
from dataclasses import dataclass

from support.desktop import Program
from support.profiles import SYSTEM_PROFILES, profile
from support.tn3270_host import Connection
from support.windows import Window

TERMINAL_CLASS = "3270class"
MENU_NEW, MENU_PRINT, MENU_TRANSFER, MENU_EXIT, MENU_ABOUT = 101, 102, 103, 104, 114
MENU_HELP_CONTENTS, MENU_HELP_SEARCH, MENU_HELP_ON_HELP = 111, 112, 113

# Exit statuses, as far as their low byte gets through Wine.
EXIT_NORMAL, EXIT_FAILURE, EXIT_WINDOW_CLOSED, EXIT_FATAL = 0, 1, 2, 255


@dataclass
class Session:
    program: Program
    host: Connection
    window: Window


class Quelby:
    def __init__(self, desktop, host):
        self.desktop = desktop
        self.host = host

    def profile(self, **settings):
        """A record that leads to the host."""
        return profile(**{"telnet_host": self.host.address, "telnet_port": self.host.port, **settings})

    def store_default(self, **settings):
        self.desktop.registry.set(SYSTEM_PROFILES, "default_sys", self.profile(**settings))

    def start(self, *arguments, cwd=None, **settings):
        """Stores the machine's default profile with those settings, and starts the program."""
        self.store_default(**settings)
        return self.desktop.start("Quelby.exe", *arguments, cwd=cwd)

    def connect(self, *arguments, **settings):
        """Like start(), and then negotiates with the first session and waits for its window."""
        program = self.start(*arguments, **settings)
        try:
            connection = self.host.accept()
        except (OSError, EOFError) as error:
            raise AssertionError(f"no session among {self.desktop.windows()}; output: {program.output}") from error
        return Session(program, connection, self.desktop.window(class_name=TERMINAL_CLASS))
