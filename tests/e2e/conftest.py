"""Every test process has one Wine desktop, which each test finds clean."""
import os

import pytest

from support.desktop import BUILD, Desktop


@pytest.fixture(scope="session")
def shared_desktop():
    with Desktop(os.environ.get("PYTEST_XDIST_WORKER", "gw0")) as desktop:
        yield desktop


@pytest.fixture
def bare_desktop(shared_desktop):
    """A desktop on which nothing is installed."""
    shared_desktop.reset()
    return shared_desktop


@pytest.fixture
def desktop(bare_desktop):
    """A desktop just after install.cmd."""
    bare_desktop.install()
    return bare_desktop


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item):
    """Keeps a picture of the screen at the moment when a test failed."""
    report = (yield).get_result()
    desktop = getattr(item, "funcargs", {}).get("shared_desktop")
    if report.failed and desktop:
        path = BUILD / "screenshots" / f"failed-{item.originalname}.png"
        path.parent.mkdir(exist_ok=True)
        desktop.screenshot().save(path)
        report.sections.append(("screenshot", str(path)))
