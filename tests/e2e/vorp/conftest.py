import pytest

from support.scripted_ftp import ScriptedServer
from support.vorp import Vorp


@pytest.fixture
def local(tmp_path):
    """The folder that Vorp starts in. Its name has a blank, and so have the paths of Vorp's temporary files."""
    folder = tmp_path / "my pc"
    folder.mkdir()
    return folder


@pytest.fixture
def remote(tmp_path):
    """The folder that a real server serves."""
    folder = tmp_path / "remote"
    folder.mkdir()
    return folder


@pytest.fixture
def start_vorp(bare_desktop, local):
    return lambda *arguments, **options: Vorp(bare_desktop, local, *arguments, **options)


@pytest.fixture
def server():
    with ScriptedServer() as scripted:
        yield scripted


@pytest.fixture
def ftp_service_at(bare_desktop):
    """Moves the service "ftp" to another port, which is the only way to choose one for the command line's fetch."""
    services = bare_desktop.prefix / "drive_c/windows/system32/drivers/etc/services"
    usual = services.read_bytes()
    yield lambda port: services.write_bytes(b"ftp %d/tcp\n" % port)
    services.write_bytes(usual)
