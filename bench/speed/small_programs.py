"""The version box and Orvanta, of which there is only the memory to measure."""
from bench.processes import MEGABYTE, peak_memory
from bench.speed.figures import Figure
from support.waiting import settled, wait_for


def memory(desktop):
    for name in ("about", "Orvanta"):
        program = desktop.start(f"{name}.exe")
        wait_for(desktop.windows, "the program's window")
        yield Figure(f"{name}'s peak memory", "MB", settled(lambda: peak_memory(program)) / MEGABYTE)
        desktop.reset()
