"""Runs the trials. The exit status is 1 when one of them fails."""
import argparse
import random
import sys
import time
import traceback

from bench.endurance import leaks, quelby, vorp
from support.desktop import BUILD, Desktop

TRIALS = {
    "watch": leaks.deliberate_leaks,
    "screens": quelby.screens,
    "sessions": quelby.sessions,
    "transfers": vorp.transfers,
}


def passes(desktop, name, seed):
    print(f"{name}: {TRIALS[name].__doc__}")
    desktop.reset()
    desktop.install()
    start = time.monotonic()
    try:
        TRIALS[name](desktop, random.Random(seed))
    except (AssertionError, EOFError, LookupError, OSError):
        traceback.print_exc()
        picture = BUILD / "screenshots" / f"failed-endurance-{name}.png"
        picture.parent.mkdir(exist_ok=True)
        desktop.screenshot().save(picture)
        print(f"  FAILED; the screen is in {picture}")
        return False
    print(f"  passed in {time.monotonic() - start:.0f} s")
    return True


def main():
    parser = argparse.ArgumentParser(prog="scripts/endurance")
    parser.add_argument("--seed", type=int, default=random.randrange(1_000_000), help="repeats a run's choices")
    parser.add_argument("trials", nargs="*", metavar="TRIAL", help=", ".join(TRIALS))
    options = parser.parse_args()
    if not set(options.trials) <= TRIALS.keys():
        parser.error(f"the trials are: {', '.join(TRIALS)}")

    print(f"Seed {options.seed}")
    with Desktop("endurance") as desktop:
        results = [passes(desktop, name, options.seed) for name in options.trials or TRIALS]
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return int(not all(results))


if __name__ == "__main__":
    sys.exit(main())
