"""Quelby's trials. Every exchange with the host has a deadline, so a hang fails them too."""
from bench.endurance.leaks import expect_no_leak
from bench.pictures import picture_records
from support import datastream as ds
from support import host_graphics as gr
from support import sample_chart
from support.quelby import EXIT_NORMAL, MENU_EXIT, MENU_NEW, TERMINAL_CLASS, Quelby, Session
from support.tn3270_host import Host
from support.waiting import wait_for

SCREENS = 10_000
SESSIONS = 200
OBJECTS_PER_PICTURE = 21
WRITES_PER_ERASE = 4
LAST_ROW = ds.cell(23, 0)

WM_KEYDOWN, VK_F1 = 0x0100, 0x70


def scattered_fields(chance):
    """Blinking and other fields at ever new places, some of them of programmed symbols."""
    orders = b""
    for highlighting in (ds.BLINK, ds.REVERSE, ds.BLINK, ds.UNDERSCORE):
        color = chance.randint(ds.BLUE, ds.WHITE)
        orders += ds.field(chance.randrange(LAST_ROW - ds.COLUMNS), ds.PROTECTED, color, highlighting)
        orders += ds.ebcdic("Marrowgate") + ds.set_attribute(ds.CHARACTER_SET, sample_chart.CELL_SET)
        orders += bytes([gr.FIRST_SYMBOL] * 3) + ds.set_attribute(ds.CHARACTER_SET, gr.BASE_SET)
    return orders


def show_screen(session, number, chance):
    """Draws text and a picture, and has the operator answer. The answer must hold this very screen's number."""
    host = session.host
    if number % WRITES_PER_ERASE == 0:
        host.send(ds.erase_write_alternate())
        host.send(ds.wsf(*sample_chart.symbol_loads(), gr.procedure(gr.ERASE + gr.ATTACH_CURSOR)))
    for record in picture_records(OBJECTS_PER_PICTURE, seed=chance.random()):
        host.send(record)
    stamp = f"{number:05}"
    host.show(ds.write() + scattered_fields(chance) + ds.field(LAST_ROW, ds.MODIFIED) + ds.ebcdic(stamp))

    session.window.post(WM_KEYDOWN, VK_F1)
    read = ds.parse_modified_read(host.receive())
    assert (read.aid, read.fields) == (ds.PF[1], {LAST_ROW + 1: stamp}), read
    host.transcript.clear()


def exit_normally(session):
    session.window.command(MENU_EXIT)
    assert session.program.wait() == EXIT_NORMAL


def screens(desktop, chance):
    """10,000 screens with blinking text, a blinking cursor, programmed symbols and graphics."""
    with Host() as host:
        session = Quelby(desktop, host).connect(caret_blink=1)
        expect_no_leak(session.program, session.window, SCREENS, lambda number: show_screen(session, number, chance))
        exit_normally(session)


def open_beside(first, host):
    desktop = first.window.desktop
    first.window.command(MENU_NEW)
    desktop.window("New").answer()
    connection = host.accept()
    (window,) = wait_for(lambda: set(desktop.windows(class_name=TERMINAL_CLASS)) - {first.window}, "the new window")
    return Session(first.program, connection, window)


def hang_up_within_a_record(session):
    session.host.send_bytes(ds.erase_write() + ds.field(0)[:-1])
    session.host.close()


ENDINGS = (
    lambda session: session.window.command(MENU_EXIT),
    lambda session: session.window.close(),
    lambda session: session.host.close(),
    lambda session: session.host.reset(),
    hang_up_within_a_record,
)


def sessions(desktop, chance):
    """200 sessions opened, used and ended in every way, beside one that must go on answering."""
    with Host() as host:
        staying = Quelby(desktop, host).connect(caret_blink=1)

        def visit(number):
            passing = open_beside(staying, host)
            show_screen(passing, 0, chance)
            chance.choice(ENDINGS)(passing)
            passing.host.wait_until_closed()
            passing.window.wait_until_gone()
            show_screen(staying, number, chance)

        expect_no_leak(staying.program, staying.window, SESSIONS, visit)
        exit_normally(staying)
