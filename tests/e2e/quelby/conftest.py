"""Fixtures that put Quelby.exe in front of a scripted host."""
import pytest

from support.quelby import Quelby
from support.tn3270_host import Host


@pytest.fixture
def host():
    with Host() as listening:
        yield listening


@pytest.fixture
def quelby(desktop, host):
    """Starts the program with the arguments and settings that a test chooses."""
    return Quelby(desktop, host)


@pytest.fixture
def session(quelby):
    """A 3179-G that has negotiated and shows an empty screen."""
    return quelby.connect()
