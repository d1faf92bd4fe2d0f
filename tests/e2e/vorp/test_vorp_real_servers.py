"""Vorp against two FTP servers that were written by others."""
import random
import re

import pytest

from support.desktop import windows_path
from support.ftp_servers import LOOPBACK, PASSWORD, pyftpdlib, vsftpd
from support.vorp import CONFIG_KEY, Local, Main, Remote, read_tree, store_values, summary, write_tree
from support.windows import DOUBLE_CLICKED, IDNO, IDYES

NOISE = random.Random(1).randbytes(300_000)
TREE = {
    "top/empty.bin": b"",
    "top/noise.bin": NOISE,
    "top/!before dots/a.txt": b"sorted before ..\r\n",
    "top/a directory with a long name/deeper/b.txt": b"bare\nand\r\nboth\r",
    "top/z/c.txt": b"after coming back",
    "!first/d.txt": b"also before ..",
}


@pytest.fixture(params=[vsftpd, pyftpdlib])
def port(request, remote):
    with request.param(remote) as number:
        yield number


def test_manages_remote_files_and_directories(start_vorp, port, remote):
    write_tree(remote, {"read me": b"1", "me": b"2", "old.txt": b"shown\r\n", "pub/inner.txt": b"3"})
    vorp = start_vorp().connect(port)

    assert "Host type (10): UNIX (Default)" in vorp.log
    assert (vorp.window.title, vorp[Remote.HOST].text) == (f"Vorp {LOOPBACK}", LOOPBACK)
    assert (vorp[Remote.DIRS].items, vorp[Remote.FILES].items) == (["..", "pub"], ["me", "old.txt", "read me"])

    vorp[Remote.DIRS].select("pub")
    vorp[Remote.DIRS].notify(DOUBLE_CLICKED)
    vorp.wait_for_entries(Remote.FILES, ["inner.txt"])
    assert vorp[Remote.PATH].text.endswith("/pub")
    vorp.do(Remote.GOTO, "..")

    vorp.do(Remote.CREATE, "new one")
    assert (remote / "new one").is_dir()
    vorp[Remote.DIRS].select("new one")
    vorp.do(Remote.REMOVE, IDYES)
    assert vorp[Remote.DIRS].items == ["..", "pub"]

    vorp[Remote.FILES].select("me", "read me")
    vorp.do(Remote.DELETE, IDNO, IDYES)
    vorp.do(Remote.RENAME, "old.txt", "new.txt")
    assert sorted(read_tree(remote)) == ["me", "new.txt", "pub/inner.txt"]

    vorp[Remote.FILES].select("new.txt")
    vorp.do(Remote.VIEW)
    vorp.expect_in_viewer("shown")
    vorp.do(Main.LONG_DIR)
    vorp.expect_in_viewer("drwx")

    vorp.do(Main.DISCONNECT)
    assert (vorp.window.title, vorp[Remote.HOST].text, vorp[Remote.DIRS].items) == ("Vorp", "", [])
    assert re.search("QUIT\n221", vorp.log)


def test_moves_files_both_ways_byte_for_byte(start_vorp, port, remote, local, tmp_path):
    ours, theirs = {"up.bin": NOISE, "100%s.txt": b"\r\n\0\x1a\n"}, {"down.bin": NOISE[::-1], "none": b""}
    write_tree(local, ours)
    write_tree(remote, theirs)
    write_tree(tmp_path, {"DROPPED.TXT": b"one", "Second Drop": b"two"})
    vorp = start_vorp().connect(port)

    vorp.transfer(Local.FILES, *ours)
    vorp.transfer(Remote.FILES, *theirs)
    assert read_tree(local) == read_tree(remote) == ours | theirs
    assert set(theirs) <= set(vorp[Local.FILES].items) and set(ours) <= set(vorp[Remote.FILES].items)
    assert re.search(r"300000 bytes transmitted in \d+\.00 seconds, \(\d+\.\d\dKbytes/sec\), transfer succ", vorp.log)

    vorp.window.drop_files(windows_path(tmp_path / "DROPPED.TXT"), windows_path(tmp_path / "Second Drop"))
    vorp.wait_until_idle()
    assert read_tree(remote) == ours | theirs | {"dropped.txt": b"one", "second drop": b"two"}


def test_sends_whole_trees(start_vorp, port, remote, local):
    write_tree(local, TREE)
    (remote / "top").mkdir()
    vorp = start_vorp().connect(port)

    vorp.transfer(Local.DIRS, *vorp[Local.DIRS].items)

    assert read_tree(remote) == TREE
    assert summary(6, created=5) in vorp.log
    assert vorp[Remote.DIRS].visible and sorted(vorp[Remote.DIRS].items) == ["!first", "..", "top"]


def test_receives_whole_trees(start_vorp, port, remote, local):
    write_tree(remote, TREE)
    vorp = start_vorp().connect(port)

    vorp.transfer(Remote.DIRS, *vorp[Remote.DIRS].items)

    assert read_tree(local) == TREE
    assert summary(6, created=6) in vorp.log
    assert vorp[Local.GOTO].enabled and vorp[Local.PATH].text.endswith("my pc")


def test_a_tree_goes_on_past_what_it_cannot_take(start_vorp, remote, local):
    write_tree(remote, {"top/a.txt": b"1", "top/b.denied": b"refused", "top/c.txt": b"3", "top/Data": b"a file",
                        "top/data/inner.txt": b"4"})
    (remote / "top" / "up").symlink_to("..")
    write_tree(local, {"sent/x.denied": b"refused", "sent/y.txt": b"5"})

    with vsftpd(remote) as port:
        vorp = start_vorp().connect(port)
        vorp.transfer(Remote.DIRS, "top")
        assert read_tree(local) == {"top/a.txt": b"1", "top/c.txt": b"3", "top/Data": b"a file",
                                    "top/data.000/inner.txt": b"4", "sent/x.denied": b"refused", "sent/y.txt": b"5"}
        assert "Directory data is received as data.000, as its own name cannot be used here" in vorp.log
        assert "Directory up is skipped, it leads back to /" in vorp.log
        assert vorp.log.endswith(summary(4, 1, 2) + "\n9 bytes received in 4.00 seconds, (0.00Kbytes/sec)")

        vorp.transfer(Local.DIRS, "sent")
        assert read_tree(remote / "sent") == {"y.txt": b"5"}
        assert summary(1, 1, 1) in vorp.log


def test_fetches_the_file_on_the_command_line(bare_desktop, ftp_service_at, port, remote, local):
    write_tree(remote, {"my-docs/a-d.bin": NOISE})
    write_tree(local, {"a-d.bin": b"kept"})
    store_values(bare_desktop, CONFIG_KEY, MAILADDR=PASSWORD, AUTOSTART=1)
    ftp_service_at(port)

    bare_desktop.run("Vorp.exe", "localhost:my-docs/a-d.bin", cwd=local, check=True)

    assert {path.name: path.read_bytes() for path in local.iterdir()} == {"a-d.bin": b"kept", "a-d000.bin": NOISE}
