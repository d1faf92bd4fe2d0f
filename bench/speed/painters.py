"""What the picture's budget charges for each kind of figure, against the time that its painter takes: the time per unit
of weight should be about the same for every case, since the budget is set in those units."""
import math
import statistics
from dataclasses import dataclass

from bench.processes import BENCH_PROGRAMS
from bench.speed.figures import Figure

PROGRAM = BENCH_PROGRAMS / "painter_costs.exe"
# It takes some 15 s on a quiet machine.
LONGEST_SECONDS = 300
WORST_SHOWN = 5
FIELDS = 6


@dataclass
class Case:
    kind: str
    name: str
    figures: int
    weight: int
    nanoseconds: float

    @property
    def per_weight(self):
        """Nanoseconds for each 1,000 of weight. What takes time and weighs nothing is misjudged without bound."""
        return 1000 * self.nanoseconds / self.weight if self.weight else math.inf


def cases_of(output):
    """The program's lines of cases; others, such as what the painters report on the error stream, are passed over."""
    found = []
    for line in output.splitlines():
        fields = line.split("\t")
        if len(fields) == FIELDS and fields[2].isdigit():
            kind, name, figures, weight, nanoseconds, _ = fields
            found.append(Case(kind, name, int(figures), int(weight), float(nanoseconds)))
    return found


def measure(desktop):
    output = desktop.run(PROGRAM, timeout=LONGEST_SECONDS, check=True).output
    cases = cases_of(output)
    assert cases, f"no cases in: {output}"
    for kind in dict.fromkeys(case.kind for case in cases):
        of_kind = [case for case in cases if case.kind == kind]
        dearest = max(of_kind, key=lambda case: case.per_weight)
        cheapest = min(of_kind, key=lambda case: case.per_weight)
        yield Figure(f"Painting per 1,000 of weight, {kind}: dearest", "ns", dearest.per_weight, cheapest.per_weight,
                     "cheapest")
    dearest = max(cases, key=lambda case: case.per_weight)
    cheapest = min(cases, key=lambda case: case.per_weight)
    yield Figure(f"Painting per 1,000 of weight, of {len(cases)} cases", "ns", dearest.per_weight,
                 cheapest.per_weight, "cheapest", at_most=2)
    # The cases farthest from the middle on either side are those whose weight is most wrong.
    middle = statistics.median(case.per_weight for case in cases)
    ranked = sorted(cases, key=lambda case: case.per_weight)
    for case in [*reversed(ranked[-WORST_SHOWN:]), *ranked[:WORST_SHOWN]]:
        yield Figure(f"  {case.kind}: {case.name}", "ns", case.per_weight, middle, "median")
