"""Reads the delivered PE files of both builds. The 32-bit ones can't be run on the build machines."""
from dataclasses import dataclass, field

import pefile
import pytest

from support.desktop import BUILD

MACHINES = {"win32": "IMAGE_FILE_MACHINE_I386", "win64": "IMAGE_FILE_MACHINE_AMD64"}

# What every installation of Windows has. The compiler's own run-time DLLs are not among them.
WINDOWS_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "version.dll", "winmm.dll", "winspool.drv", "ws2_32.dll", "wsock32.dll",
}


@dataclass
class Deliverable:
    """What one file must be. `exports` maps each name to its ordinal, or to None where any ordinal will do."""

    name: str
    exports: dict = field(default_factory=dict)


VORP_PROCEDURES = ["WndProc", "DebugWndProc", "NQ_HostMsgProc", "NQ_GateMsgProc", "NQ_InputMsgProc", "NQ_StatMsgProc"]

DELIVERABLES = [
    Deliverable("Quelby.exe"),
    Deliverable("Vorp.exe", exports=dict.fromkeys(VORP_PROCEDURES)),
    Deliverable("about.exe"),
    Deliverable("Orvanta.exe"),
    Deliverable("Quelby.dll", exports={"abcproc": 1}),
]

pytestmark = pytest.mark.parametrize("preset", MACHINES)
each_deliverable = pytest.mark.parametrize("deliverable", DELIVERABLES, ids=lambda deliverable: deliverable.name)


def dist(preset):
    """The folder of a build's deliverables."""
    return BUILD / preset / "dist"


def read_image(path):
    """The parsed file, which is not kept open."""
    return pefile.PE(data=path.read_bytes())


def exports_of(image):
    """The ordinal of each exported name."""
    symbols = image.DIRECTORY_ENTRY_EXPORT.symbols if hasattr(image, "DIRECTORY_ENTRY_EXPORT") else []
    return {symbol.name and symbol.name.decode(): symbol.ordinal for symbol in symbols}


def test_the_folder_holds_the_deliverables_and_their_installer(preset):
    """Nothing is missing, and nothing is shipped unchecked."""
    expected = {deliverable.name for deliverable in DELIVERABLES} | {"install.cmd"}
    assert {path.name for path in dist(preset).iterdir()} == expected


@each_deliverable
def test_fits_the_machine_and_needs_only_windows(preset, deliverable):
    """It is linked statically."""
    image = read_image(dist(preset) / deliverable.name)
    assert pefile.MACHINE_TYPE[image.FILE_HEADER.Machine] == MACHINES[preset]
    assert {entry.dll.decode().lower() for entry in image.DIRECTORY_ENTRY_IMPORT} <= WINDOWS_DLLS


@each_deliverable
def test_kind_of_file(preset, deliverable):
    """A program opens no console, and the library is one."""
    image = read_image(dist(preset) / deliverable.name)
    assert image.is_dll() == deliverable.name.endswith(".dll")
    assert pefile.SUBSYSTEM_TYPE[image.OPTIONAL_HEADER.Subsystem] == "IMAGE_SUBSYSTEM_WINDOWS_GUI"


@each_deliverable
def test_exports(preset, deliverable):
    """Exactly the listed names, free of the decoration that 32-bit calling conventions add."""
    exports = exports_of(read_image(dist(preset) / deliverable.name))
    assert exports == {name: ordinal or exports.get(name) for name, ordinal in deliverable.exports.items()}
