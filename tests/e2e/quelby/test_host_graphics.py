"""Host graphics and programmed symbols in the window of the running program."""
from support import datastream as ds
from support import host_graphics as gr
from support import sample_host
from support.waiting import wait_for

RED, PINK, YELLOW = (255, 0, 0), (255, 0, 255), (255, 255, 0)


def shows(window, color):
    picture = window.screenshot(client_only=True).convert("RGB")
    return any(found == color for _, found in picture.getcolors(picture.width * picture.height))


def test_picture_appears_after_a_faulty_record_and_goes_on_erase(session):
    session.host.show(ds.erase_write())
    session.host.show(ds.wsf(gr.segment(gr.order(0xC1, b"\x00"))))
    session.host.show(ds.wsf(gr.segment(gr.attributes(color=gr.PINK) + gr.area(gr.rectangle(-20, -20, 20, 20)))))
    wait_for(lambda: shows(session.window, PINK), "the area")

    session.host.show(ds.wsf(gr.procedure(gr.ERASE)))
    wait_for(lambda: not shows(session.window, PINK), "the erase")


def test_a_click_reports_the_graphics_cursor(session, desktop):
    session.host.show(ds.wsf(gr.procedure(gr.ATTACH_CURSOR)))
    session.host.show(ds.wsf(gr.procedure(gr.cursor_position(-5, 7)), gr.request_input()))
    session.host.show(ds.erase_write())
    session.window.focus()
    left, top, _, _ = session.window.client
    desktop.click(left + 50, top + 50)

    read = session.host.receive()
    assert (read[0], read[25:29], read[36]) == (ds.STRUCTURED_FIELD_AID, gr.words(-5, 7), ds.ENTER)
    assert read[53:] == bytes.fromhex("0000 8000") + bytes([ds.ENTER]) + ds.address(0)


def test_the_sample_chart_is_drawn_without_complaint(session):
    sample_host.chart_page(sample_host.Visit(session.host, entries={}))
    wait_for(lambda: all(shows(session.window, color) for color in (RED, PINK, YELLOW)), "the chart")
    assert not [word for word in ("ref_scr", "draw_", "invalid", "no select") if word in session.program.output]
