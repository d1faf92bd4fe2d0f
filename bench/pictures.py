"""Host graphics of any size, with every kind of object in turn."""
import random

from support import datastream as ds
from support import host_graphics as gr

# A segment's length must fit into a signed word.
OBJECTS_PER_SEGMENT = 1000
STAMP = ["#.#.#.#.", ".#.#.#.#"] * 4

FIGURES = (
    lambda x, y: gr.line((x, y), (x + 40, y + 10), (x + 20, y + 30)),
    lambda x, y: gr.string((x, y), "Marrow"),
    lambda x, y: gr.markers((x, y)),
    lambda x, y: gr.ellipse((x, y), 16, 10),
    lambda x, y: gr.fillet((x, y), (x + 20, y + 30), (x + 40, y)),
    lambda x, y: gr.area(gr.rectangle(x, y, x + 30, y + 20)),
    lambda x, y: gr.image((x, y), STAMP),
)


def _figure(number, chance):
    """It lies within the graphics area of a 3179-G."""
    attributes = gr.attributes(
        color=chance.randint(gr.BLUE, gr.WHITE),
        line_type=chance.randint(gr.DOTTED, gr.SOLID),
        pattern=chance.randint(1, gr.SOLID_PATTERN),
    )
    return attributes + FIGURES[number % len(FIGURES)](chance.randint(-350, 300), chance.randint(-250, 200))


def picture_records(object_count, seed=0):
    """The records that add so many objects to the display list."""
    chance = random.Random(seed)
    figures = [_figure(number, chance) for number in range(object_count)]
    starts = range(0, object_count, OBJECTS_PER_SEGMENT)
    return [ds.wsf(gr.segment(b"".join(figures[start:start + OBJECTS_PER_SEGMENT]), start + 1)) for start in starts]


# A structured field holds at most this much, and a segment's body as much as the field leaves.
LARGEST_FIELD = 0xFFFF
LINES_PER_RECORD = 6000  # Of 10 bytes each.
FAR_OFF = 32767  # The largest coordinate.


def _one_segment(orders):
    record = ds.wsf(gr.segment(orders))
    assert len(record) <= LARGEST_FIELD + 1, len(record)
    return record


def hostile_pictures():
    """(name, the record, its number of objects): figures that cost the terminal much, for a few bytes each."""
    chance = random.Random(1)
    empty_image = gr.order(0x91, gr.words(0, 800, 640)) + b"\x93\x00"
    huge_arcs = gr.order(0x22, gr.words(FAR_OFF, FAR_OFF, FAR_OFF, FAR_OFF)) + b"\x87\x02\xff\xff" * 16_000
    far_points = [[(chance.randint(-FAR_OFF, FAR_OFF), chance.randint(-FAR_OFF, FAR_OFF)) for _ in range(63)]
                  for _ in range(100)]
    return [
        ("6,400 empty images", _one_segment(gr.order(0x21, gr.words(-360, 300)) + empty_image * 6_400), 6_400),
        ("16,000 vast arcs", _one_segment(huge_arcs), 16_000),
        ("100 fillets of far-off points", _one_segment(b"".join(gr.fillet(*points) for points in far_points)), 100),
    ]


def short_lines(count, seed=0):
    """The records that add so many lines of a few pixels, each within the screen."""
    chance = random.Random(seed)
    lines = []
    for _ in range(count):
        x, y = chance.randint(-350, 330), chance.randint(-250, 230)
        lines.append(gr.line((x, y), (x + chance.randint(-15, 15), y + chance.randint(-15, 15))))
    starts = range(0, count, LINES_PER_RECORD)
    return [_one_segment(b"".join(lines[start:start + LINES_PER_RECORD])) for start in starts]
