"""Waiting for a condition with a deadline."""
import time

# Generous, because several Wine desktops share the processors; a passing test never waits this long.
DEADLINE = 30.0


def wait_for(condition, what="a condition", timeout=DEADLINE, interval=0.02, progress=None):
    """Returns the first true result of condition(); fails when the time is up. Given `progress`, a reading of what
    the program shows of its work, the time starts again whenever that changes: a long task is waited for as long as
    it goes on, as its user would, though never more than ten times as long in all."""
    start = time.monotonic()
    end = start + timeout
    shown = progress() if progress else None
    while True:
        result = condition()
        if result:
            return result
        if progress and (now := progress()) != shown:
            shown, end = now, min(time.monotonic(), start + 9 * timeout) + timeout
        if time.monotonic() > end:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(interval)


def wait_until_equal(read, expected, timeout=DEADLINE):
    """Waits until read() gives the expected value; a failure shows what it gave last."""
    try:
        wait_for(lambda: read() == expected, timeout=timeout)
    except TimeoutError:
        actual = read()
        assert actual == expected, f"{actual!r} != {expected!r}"


def settled(read, interval=0.3):
    """What read() gives once it has stopped changing."""

    def unchanged():
        earlier = read()
        time.sleep(interval)
        return [earlier] if read() == earlier else None

    return wait_for(unchanged, "a value to settle")[0]
