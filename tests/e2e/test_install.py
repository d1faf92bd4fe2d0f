import shutil

from support.desktop import DIST, windows_path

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
