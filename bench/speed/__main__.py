"""Prints each figure beside its floor. The exit status is 1 when a target is missed."""
import os
import sys

from bench.speed import quelby, small_programs, symbols, vorp
from support.desktop import Desktop

MEASUREMENTS = {
    "screens": quelby.screens,
    "launch": quelby.launch,
    "graphics": quelby.graphics,
    "symbols": symbols.measure,
    "idle": quelby.idle,
    "ind-file": quelby.ind_file,
    "ftp": vorp.transfers,
    "listings": vorp.listings,
    "small-programs": small_programs.memory,
}


def main(names):
    if not set(names) <= MEASUREMENTS.keys():
        sys.exit(f"The measurements are: {', '.join(MEASUREMENTS)}")
    print(f"Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
    missed = False
    for name in names or MEASUREMENTS:
        # A new Wine each time: its server can spin for good on the socket of a program that was killed while waiting.
        with Desktop("speed") as desktop:
            desktop.reset()
            desktop.install()
            for figure in MEASUREMENTS[name](desktop):
                print(figure)
                missed |= figure.missed
    return int(missed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
