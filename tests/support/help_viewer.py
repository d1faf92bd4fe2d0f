"""Records what programs ask of the help viewer."""
from support.desktop import BUILD
from support.waiting import wait_for

HELP_CONTEXT, HELP_QUIT, HELP_CONTENTS, HELP_HELPONHELP, HELP_PARTIALKEY = 1, 2, 3, 4, 0x105


class HelpViewer:
    def __init__(self, desktop, refusing=False):
        arguments = ["refuse"] if refusing else []
        self._program = desktop.start(BUILD / "win64" / "support" / "help_viewer.exe", *arguments)
        self._lines_read = 0
        assert self._next_line() == "ready"

    def _next_line(self):
        line = wait_for(lambda: self._program.output.split("\n")[self._lines_read:-1], "the help viewer")[0]
        self._lines_read += 1
        return line

    def next_request(self):
        """Waits for it: the command, its data and the help file."""
        command, data, file = self._next_line().split(" ", 2)
        return int(command), int(data), file
