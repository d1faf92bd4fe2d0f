"""Taking figures, and printing them beside their targets."""
import statistics
import time
from dataclasses import dataclass

RUNS = 7


def seconds_of(action, *arguments):
    start = time.perf_counter()
    action(*arguments)
    return time.perf_counter() - start


def medians(*measurements, runs=RUNS):
    """One figure for each. They take turns, so that a busy machine slows them alike; a first turn warms the caches."""
    turns = [[measure() for measure in measurements] for _ in range(runs + 1)]
    return [statistics.median(figures) for figures in zip(*turns[1:])]


@dataclass
class Figure:
    """A figure alone, or one with a reference and perhaps a limit to their ratio."""

    name: str
    unit: str
    value: float
    reference: float | None = None
    reference_name: str = "floor"
    at_most: float | None = None
    at_least: float | None = None

    @property
    def ratio(self):
        return self.value / self.reference

    @property
    def missed(self):
        return bool(self.at_most is not None and self.ratio > self.at_most or
                    self.at_least is not None and self.ratio < self.at_least)

    def __str__(self):
        line = f"{self.name:<44}{self.value:9.2f} {self.unit:<5}"
        if self.reference is None:
            return line.rstrip()
        line += f"{self.reference_name:>12}{self.reference:9.2f}   ratio {self.ratio:5.2f}"
        if self.at_most is None and self.at_least is None:
            return line
        target = f"at most {self.at_most}" if self.at_most is not None else f"at least {self.at_least}"
        verdict = "MISSED" if self.missed else "met"
        return f"{line}   {target}: {verdict}"
