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
