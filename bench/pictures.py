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
        *_hostile_fills(),
    ]


# A colour set is drawn at the size of its symbols, which can be this large.
LARGEST_SYMBOL = 255
SYMBOL_SET, COLOR_SLOT = 0x42, 8


def _hostile_fills():
    """Areas, images and symbol strings that paint much, or nothing, for their bytes. A record may be a list of them."""
    whole_screen = gr.area(gr.rectangle(-1000, -1000, 1000, 1000))
    big_image = [ds.wsf(gr.segment(_full_image((-400, 320), 800, 640), number)) for number in range(1, 16)]
    stamps = [gr.image((x, y), STAMP) for x in range(-350, 330, 14) for y in range(-250, 230, 10)][:1_723]
    symbol = ["#" * LARGEST_SYMBOL] * LARGEST_SYMBOL
    off_screen = gr.attributes(character_set=SYMBOL_SET) + gr.string((-350, 2000), bytes([gr.FIRST_SYMBOL]) * 251) * 254
    return [
        ("2,519 areas over the whole screen", _one_segment(whole_screen * 2_519), 2_519),
        ("254 strings of 251 copies of one 255 x 255 colour symbol, wholly off the bitmap",
         [ds.wsf(gr.load_symbols(SYMBOL_SET, COLOR_SLOT, [symbol], gr.RED)), _one_segment(off_screen)], 254),
        ("15 images of 800 x 640 with all their rows", big_image, 15),
        ("1,723 images of 8 x 8", _one_segment(b"".join(stamps)), 1_723),
    ]


def _full_image(top_left, width, height):
    """Every row sent, in stripes."""
    begin = gr.order(0xD1, gr.words(*top_left, 0, width, height))
    rows = (gr.order(0x92, bytes([0xF0 if row % 16 < 8 else 0x0F]) * (width // 8)) for row in range(height))
    return begin + b"".join(rows) + b"\x93\x00"


def short_lines(count, seed=0):
    """The records that add so many lines of a few pixels, each within the screen."""
    chance = random.Random(seed)
    lines = []
    for _ in range(count):
        x, y = chance.randint(-350, 330), chance.randint(-250, 230)
        lines.append(gr.line((x, y), (x + chance.randint(-15, 15), y + chance.randint(-15, 15))))
    starts = range(0, count, LINES_PER_RECORD)
    return [_one_segment(b"".join(lines[start:start + LINES_PER_RECORD])) for start in starts]
