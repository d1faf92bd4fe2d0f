"""install.cmd, which writes the machine's values that the programs expect."""
import shutil

import pytest

from support.desktop import BUILD, DIST, windows_path

SUITE = r"HKLM\SOFTWARE\Corvalenta\Marrowgate\CurrentVersion"
QUELBY = r"HKLM\SOFTWARE\Corvalenta\Quelby\01.00.01.01"


def test_registers_the_folder_that_it_lies_in(bare_desktop, tmp_path):
    folder = tmp_path / "Marrowgate Tools"
    folder.mkdir()
    shutil.copy(DIST / "install.cmd", folder)

    bare_desktop.install(folder)

    assert bare_desktop.registry.values(QUELBY) == {
        "Resources": windows_path(folder) + "\\",
        "PathName": windows_path(folder / "Quelby.exe"),
    }
    assert bare_desktop.registry.subkeys(QUELBY + r"\Parameters") == ["Profiles"]


def test_the_32_bit_build_registers_where_32_bit_programs_look(bare_desktop):
    folder = BUILD / "win32" / "dist"

    bare_desktop.install(folder)

    redirected = QUELBY.replace("SOFTWARE", r"SOFTWARE\Wow6432Node")
    assert bare_desktop.registry.values(redirected)["PathName"] == windows_path(folder / "Quelby.exe")
    assert bare_desktop.registry.values(QUELBY) is None


@pytest.mark.parametrize("key", [SUITE, QUELBY, QUELBY + r"\Parameters\Profiles"])
def test_says_so_when_the_registry_refuses(bare_desktop, key):
    with bare_desktop.registry.read_only(key):
        script = bare_desktop.run("cmd", "/c", windows_path(DIST / "install.cmd"))

    assert script.wait() == 1
    assert "Run install.cmd as an administrator." in script.output
    assert "are installed" not in script.output
