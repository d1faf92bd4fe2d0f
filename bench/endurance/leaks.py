"""Watches what a program holds while it repeats some work, and tells whether that levels off."""
import json

from bench.processes import BENCH_PROGRAMS, KILOBYTE, descriptor_count, private_memory

SAMPLES = 10
# Caches of glyphs, bitmaps and device contexts fill at first, and the heap finds its size.
WARM_UP_SAMPLES = 2
COMPARED_SAMPLES = 3

RESOURCES = ("memory (KB)", "descriptors", "kernel handles", "GDI objects", "USER objects")
MEMORY, DESCRIPTORS, KERNEL_HANDLES, GDI_OBJECTS, USER_OBJECTS = RESOURCES
# No count may grow at all; memory is only known by the page, and the heap is never quite still.
TOLERATED_GROWTH = {MEMORY: 128}

WM_USER = 0x0400
LEAKER_KINDS = (None, MEMORY, KERNEL_HANDLES, GDI_OBJECTS, USER_OBJECTS)


def take_census(program, window):
    census = window.desktop.run(BENCH_PROGRAMS / "census.exe", window.process, check=True)
    return {
        MEMORY: private_memory(program) // KILOBYTE,
        DESCRIPTORS: descriptor_count(program),
        **json.loads(census.output),
    }


def watch(program, window, rounds, work):
    """Calls work(round number) so many times, and yields a census after each equal share of them."""
    for number in range(rounds):
        work(number)
        if (number + 1) % (rounds // SAMPLES) == 0:
            yield take_census(program, window)


def growth(samples):
    """By resource. The least of the early samples and of the late ones count, since any may catch a passing object."""
    early, late = samples[WARM_UP_SAMPLES:][:COMPARED_SAMPLES], samples[-COMPARED_SAMPLES:]
    return {name: min(each[name] for each in late) - min(each[name] for each in early) for name in RESOURCES}


def leaking(samples):
    return [resource for resource, amount in growth(samples).items() if amount > TOLERATED_GROWTH.get(resource, 0)]


def print_row(heading, cells):
    print(f"  {heading:>6}" + "".join(f"{cell:>16}" for cell in cells))


def expect_no_leak(program, window, rounds, work):
    print_row("done", RESOURCES)
    samples = []
    for sample in watch(program, window, rounds, work):
        samples.append(sample)
        print_row(f"{len(samples) / SAMPLES:.0%}", map(sample.get, RESOURCES))
    print_row("growth", growth(samples).values())
    assert not leaking(samples), f"leaking: {', '.join(leaking(samples))}"


def deliberate_leaks(desktop, _chance):
    """The watch must blame the resource that a program leaks on purpose, and no other."""
    for kind, resource in enumerate(LEAKER_KINDS):
        program = desktop.start(BENCH_PROGRAMS / "leaker.exe")
        window = desktop.window("Leaker")
        rounds = 10_000 if resource in (None, MEMORY) else SAMPLES
        found = leaking(list(watch(program, window, rounds, lambda _: window.send(WM_USER, kind))))
        print(f"  leaked: {resource or 'nothing':<16}found: {', '.join(found) or 'nothing'}")
        assert found == ([resource] if resource else []), "the watch can't be trusted under this Wine"
        program.kill()
        window.wait_until_gone()
