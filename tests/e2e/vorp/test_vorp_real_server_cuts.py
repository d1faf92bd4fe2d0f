"""What Vorp makes of a real server's transfers when they are cut short, or its folders cannot be entered."""
import pytest

from support.cutting_proxy import CuttingProxy
from support.ftp_servers import pyftpdlib, vsftpd
from support.vorp import Options, Remote, read_tree, summary, write_tree

TREE = {"top/a/1": b"1", "top/b/2": b"2", "top/c/3": b"3"}


@pytest.fixture(params=[vsftpd, pyftpdlib])
def proxy(request, remote):
    """The server, through a proxy that the test tells where to cut."""
    with request.param(remote) as port, CuttingProxy(port) as cutting:
        yield cutting


def test_a_folder_whose_listing_is_cut_fails_alone(start_vorp, proxy, remote, local):
    write_tree(remote, TREE)
    proxy.cuts["LIST b"] = ("reset", 10)
    vorp = start_vorp().connect(proxy.port)

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {name: content for name, content in TREE.items() if not name.startswith("top/b/")}
    assert "Failed: directory b cannot be listed whole, and nothing in it is received" in vorp.log
    assert summary(2, 0, 3, folders_failed=1) in vorp.log


def test_a_link_that_leads_nowhere_fails_alone_as_one_file(start_vorp, proxy, remote, local):
    write_tree(remote, {name: content for name, content in TREE.items() if not name.startswith("top/b/")})
    (remote / "top" / "b").symlink_to(remote / "nowhere")
    vorp = start_vorp().connect(proxy.port)

    vorp.transfer(Remote.DIRS, "top")

    assert read_tree(local) == {"top/a/1": b"1", "top/c/3": b"3"}
    assert "Failed: directory b cannot be entered, and nothing in it is moved" in vorp.log
    # It is listed as a file, and counts as one.
    assert summary(2, 1, 3) in vorp.log and "directory(s) failed" not in vorp.log


def test_a_file_cut_short_in_order_fails_and_the_older_one_is_kept(start_vorp, proxy, remote, local):
    write_tree(remote, {"big": bytes(100_000)})
    write_tree(local, {"big": b"older, and whole"})
    proxy.cuts["RETR big"] = ("close", 40_000)
    vorp = start_vorp().connect(proxy.port)
    vorp.set_options({Options.RECEIVE_UNIQUE: False})

    vorp.transfer(Remote.FILES, "big")

    assert read_tree(local) == {"big": b"older, and whole"}
    assert "big came with 40000 bytes, but is listed with 100000: transfer failed" in vorp.log
    del proxy.cuts["RETR big"]
    vorp.transfer(Remote.FILES, "big")
    assert read_tree(local) == {"big": bytes(100_000)}
