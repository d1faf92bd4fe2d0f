"""Whole directories, where some of them cannot be entered or never end."""
from support.scripted_ftp import SILENCE, Session, listing_line
from support.vorp import Local, Main, Options, Remote, read_tree, summary, write_tree
from support.waiting import wait_for
from support.windows import LIST_MESSAGES


def directories(*names):
    return "".join(listing_line(name, "d") for name in names)


def test_a_directory_that_cannot_be_entered_fails_and_the_rest_of_its_level_is_received(start_vorp, server, local):
    server.listings = {"/": directories("one", "two"), "/one": directories("locked", "c", "d")}
    server.files = {"/one/locked/b": b"", "/one/c/c": b"c", "/one/d/d": b"d", "/two/e": b"arrives"}
    vorp = start_vorp().connect(server.port)
    server.refused = {"/one/locked"}

    vorp.transfer(Remote.DIRS, "one", "two")

    assert read_tree(local) == {"one/c/c": b"c", "one/d/d": b"d", "two/e": b"arrives"}
    assert not (local / "one" / "locked").exists() and server.session.directory == "/"
    assert "Failed: directory locked cannot be entered, and nothing in it is moved" in vorp.log
    assert summary(3, 0, 4, folders_failed=1) + "\n9 bytes received in" in vorp.log


def test_a_directory_that_cannot_be_entered_is_sent_no_files(start_vorp, server, local):
    write_tree(local, {"stray": b"", "one/locked/a": b"", "two/b": b"arrives"})
    (local / "gone").mkdir()
    vorp = start_vorp().connect(server.port)
    (local / "gone").rmdir()
    server.refused = {"/one/locked"}

    vorp.transfer(Local.DIRS, "gone", "one", "two")

    assert server.files == {"/two/b": b"arrives"} and server.session.directory == "/"
    assert "1 file(s) transmitted" in vorp.upper_line.text and vorp.lower_line.text.endswith("transfer failed")


def test_a_series_overwrites_none_of_its_own_files(start_vorp, server, local):
    contents = {"report jan.txt": b"jan", "report feb.txt": b"feb", "data.tar.gz": b"gz", "data.tar.bz2": b"bz2"}
    server.listings = {"/": directories("tree")}
    server.files = {"/tree/" + name: content for name, content in contents.items()}
    write_tree(local, {"tree/report.txt": b"there before"})
    vorp = start_vorp().connect(server.port)
    vorp.set_options({Options.RECEIVE_UNIQUE: False})

    vorp.transfer(Remote.DIRS, "tree")

    assert read_tree(local) == {
        "tree/data.tar": b"bz2", "tree/data000.tar": b"gz", "tree/report.txt": b"feb", "tree/report000.txt": b"jan"
    }
    assert "4 file(s) transmitted" in vorp.log
    assert "report jan.txt is received as report000.txt, as this transfer wrote report.txt" in vorp.log


def test_link_loops_end_at_the_depth_limit(start_vorp, server, local):
    loops = listing_line("a -> .", "l") + listing_line("b -> .", "l")
    server.listings = {"/" + "/".join("a" * depth): loops for depth in range(40)}
    server.listings["/a"] += listing_line("c -> z", "l") + listing_line("z")
    server.files = {"/a/c": b"linked", "/a/z": b"behind the links"}
    vorp = start_vorp().connect(server.port)

    # The first way back is held up, so that the log can be read at the deepest point.
    server.script("CWD", *[Session.cwd] * 32, SILENCE)
    vorp[Remote.DIRS].select("a")
    vorp.begin(Main.RECEIVE)
    wait_for(lambda: "nested more than 32 deep are skipped" in vorp.upper_line.text, "the depth limit")
    wait_for(lambda: len(server.received("CWD")) == 33, "the way back")
    server.session.cwd("..")
    vorp.wait_until_idle()

    assert read_tree(local) == {"a/c": b"linked", "a/z": b"behind the links"}
    assert sum(path.is_dir() for path in local.rglob("*")) == 32


def test_local_link_loops_end_too(start_vorp, server, local):
    (local / "top").mkdir()
    for name in "ab":
        (local / "top" / name).symlink_to(".")
    vorp = start_vorp().connect(server.port)

    vorp[Local.DIRS].select("top")
    vorp.begin(Main.SEND)
    wait_for(lambda: len(server.received("MKD")) >= 32, "the depth limit")
    vorp.wait_until_idle()

    server.expect(["MKD top"] + ["MKD a"] * 31, "MKD")
    # The two links below the limit, and each b that follows an a which reached it, are not tried.
    assert summary(0, 0, 32, folders_left=33) in vorp.log
    assert "bytes transmitted" not in vorp.log


def test_handles_every_entry_of_a_long_listing(start_vorp, server, local):
    server.listings["/"] = directories("many") + "".join(listing_line(f"n{number}") for number in range(10_000))
    server.files = {f"/many/f{number}": b"%d" % number for number in range(300)}
    vorp = start_vorp().connect(server.port)
    assert vorp[Remote.FILES].send(LIST_MESSAGES["ListBox"]["count"]) == 10_000

    vorp.transfer(Remote.DIRS, "many")

    assert {"/" + name: content for name, content in read_tree(local).items()} == server.files


def test_a_tree_that_sends_no_file_reports_no_bytes(start_vorp, server, local):
    (local / "tree" / "sub").mkdir(parents=True)
    vorp = start_vorp().connect(server.port)
    server.refused = {"/tree/sub"}

    vorp.transfer(Local.DIRS, "tree")

    server.expect(["MKD tree", "MKD sub"], "MKD")
    assert "directory sub cannot be entered" in vorp.log and "bytes transmitted" not in vorp.log
    assert vorp.log.endswith(summary(0, 0, 2, folders_failed=1))
