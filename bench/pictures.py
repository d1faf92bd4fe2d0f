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
        *stroke_pictures(),
        *_hostile_fills(),
    ]


# Points that lie within the graphics area of a 3179-G.
WITHIN_X, WITHIN_Y = (-350, 350), (-250, 240)
FILLETS, FILLET_POINTS = 257, 63  # As many as a segment holds.
EDGE_LINES = 6549
CIRCLES, CIRCLE_RADIUS = 8000, 300


def _inside(chance):
    return chance.randint(*WITHIN_X), chance.randint(*WITHIN_Y)


def edge_lines(chance=None):
    """Lines across the graphics area, each a little beyond both of its edges."""
    chance = chance or random.Random(3)
    return b"".join(gr.line((WITHIN_X[0] - 20, chance.randint(*WITHIN_Y)), (WITHIN_X[1] + 20, chance.randint(*WITHIN_Y)))
                    for _ in range(EDGE_LINES))


def stroke_pictures():
    """Lines, curves and markers with the widths and line types that cost the most per pixel."""
    chance = random.Random(2)
    fillets = b"".join(gr.fillet(*(_inside(chance) for _ in range(FILLET_POINTS))) for _ in range(FILLETS))
    circle_centres = b"".join(gr.order(0xC7, gr.words(*_inside(chance)) + b"\x01\x00") for _ in range(CIRCLES))
    lines = edge_lines(chance)
    corners = [_inside(chance) for _ in range(FILLETS * FILLET_POINTS)]
    star_markers = b"".join(gr.markers(*corners[start:start + FILLET_POINTS])
                            for start in range(0, len(corners), FILLET_POINTS))
    big_cell = gr.order(0x37, gr.words(1024, 1024))
    dots = big_cell + gr.attributes(marker=9) + gr.markers(*(_inside(chance) for _ in range(16)))
    points = FILLETS * FILLET_POINTS
    return [
        (f"{FILLETS} fillets of {FILLET_POINTS} points", _one_segment(fillets), points),
        (f"{FILLETS} fillets, line width 2", _one_segment(gr.attributes(line_width=2) + fillets), points),
        (f"{FILLETS} fillets, line width 16", _one_segment(gr.attributes(line_width=16) + fillets), points),
        (f"{FILLETS} fillets, line type 3", _one_segment(gr.attributes(line_type=3) + fillets), points),
        (f"{CIRCLES:,} circles of radius {CIRCLE_RADIUS}, line type 2",
         _one_segment(gr.order(0x22, gr.words(CIRCLE_RADIUS, CIRCLE_RADIUS, 0, 0)) + gr.attributes(line_type=2)
                      + circle_centres), CIRCLES),
        (f"{EDGE_LINES:,} lines from edge to edge, line width 255",
         _one_segment(gr.attributes(line_width=255) + lines), EDGE_LINES),
        (f"{points:,} markers, symbol 6, line width 255",
         _one_segment(gr.attributes(marker=6, line_width=255) + star_markers), points),
        ("16 dot markers in a cell of 1024 x 1024", _one_segment(dots), 16),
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


# The graphics area of a 3179-G, from the origin in its middle.
LEFT, BOTTOM, RIGHT, TOP = -360, -256, 359, 255
# The budget refuses figures long before so many; the picture keeps those that it accepted.
MOST_FIGURES = 50_000
MOST_POINTS = 500_000


def _fields_of(figure, count, setting=b"", per_field=4):
    """`count` copies of a figure in records of many small fields: the budget refuses the field that would take the
    picture past it, and the rest of its record, and keeps what came before."""
    fields = [gr.segment(setting + figure * min(per_field, count - start)) for start in range(0, count, per_field)]
    per_record = max(1, (LARGEST_FIELD - 64) // (len(fields[0]) + 2))
    return [ds.wsf(*fields[start:start + per_record]) for start in range(0, len(fields), per_record)]


def _winding_fillet():
    chance = random.Random(4)
    return gr.fillet(*((chance.randint(LEFT, RIGHT), chance.randint(BOTTOM, TOP)) for _ in range(63)))


def _big_symbol_set():
    return ds.wsf(gr.load_symbols(0x43, 8, [["#" * 255] * 255], gr.RED))


def _tiny_symbol_set():
    return ds.wsf(gr.load_symbols(0x43, 8, [["#"]], gr.RED))


def budget_pictures():
    """(name, records): of each kind of figure, the dearest to draw, and more of them than the budget takes."""
    across = gr.line((LEFT, TOP), (RIGHT, BOTTOM))
    screen_area = gr.area(gr.rectangle(LEFT, BOTTOM, RIGHT, TOP))
    full_string = gr.string((LEFT, TOP), "M" * 250)
    return [
        ("full-screen areas", _fields_of(screen_area, MOST_FIGURES)),
        # One record, which draws in less time than the busy chart: the budget takes it whole.
        (f"{EDGE_LINES:,} lines from edge to edge, line type 1", [_one_segment(gr.attributes(line_type=1) + edge_lines())]),
        ("lines, width 16", _fields_of(across, MOST_FIGURES, gr.attributes(line_width=16))),
        ("lines, width 255", _fields_of(across, MOST_FIGURES, gr.attributes(line_width=255))),
        ("dotted lines", _fields_of(across, MOST_FIGURES, gr.attributes(line_type=gr.DOTTED))),
        ("dashed circles", _fields_of(gr.order(0xC7, gr.words(0, 0) + b"\x01\x00"), MOST_FIGURES,
                                      gr.attributes(line_type=gr.SHORT_DASHED) + gr.order(0x22, gr.words(300, 300, 0, 0)))),
        ("fillets, width 16", _fields_of(gr.fillet((LEFT, 0), (0, TOP), (RIGHT, 0), (0, BOTTOM), (LEFT, 0)),
                                           MOST_FIGURES, gr.attributes(line_width=16))),
        ("fillets of 63 points", _fields_of(_winding_fillet(), MOST_FIGURES)),
        ("fillets, line type 3", _fields_of(_winding_fillet(), MOST_FIGURES, gr.attributes(line_type=3))),
        ("markers of 1024x1024", _fields_of(gr.markers((0, 0)), MOST_FIGURES,
                                                 gr.order(0x37, gr.words(1024, 1024)) + gr.attributes(marker=8))),
        ("stars, width 255", _fields_of(gr.markers((0, 0)), MOST_FIGURES, gr.attributes(marker=6, line_width=255))),
        ("opaque empty images", _fields_of(gr.order(0xD1, gr.words(LEFT, TOP, 0, 800, 640)) + b"\x93\x00",
                                                  MOST_FIGURES)),
        ("strings of 250", _fields_of(full_string, MOST_POINTS // 250)),
        ("255x255 symbols", [_big_symbol_set()] + _fields_of(
            gr.string((LEFT, TOP), bytes([gr.FIRST_SYMBOL]) * 3), MOST_FIGURES, gr.attributes(character_set=0x43))),
        ("areas of arcs", _fields_of(b"\x68\x00" + b"\x87\x02\x01\x00" * 250 + b"\x60\x00", MOST_FIGURES)),
        ("symbols a set lacks", [_big_symbol_set()] + _fields_of(
            gr.string((LEFT, TOP), bytes([gr.FIRST_SYMBOL + 1]) * 250), MOST_FIGURES, gr.attributes(character_set=0x43))),
        ("tiny lines", _fields_of(gr.line((0, 0), (1, 1)), MOST_FIGURES)),
        ("tiny circles", _fields_of(gr.order(0xC7, gr.words(0, 0) + b"\x01\x00"), MOST_FIGURES)),
        ("tiny fillets", _fields_of(gr.fillet((0, 0), (1, 1), (2, 0)), MOST_FIGURES)),
        ("tiny areas", _fields_of(gr.area(gr.rectangle(0, 0, 2, 2)), MOST_FIGURES)),
        ("tiny images", _fields_of(gr.image((0, 0), ["#"]), MOST_FIGURES)),
        ("tiny strings", _fields_of(gr.string((0, 0), "M"), MOST_FIGURES)),
        ("dots", _fields_of(gr.markers((0, 0)), MOST_FIGURES, gr.attributes(marker=8) + gr.order(0x37, gr.words(1, 1)))),
        # Cells of 1 x 1024 above the area, of which the bitmap shows the last rows of the symbol and the cell.
        ("tall opaque markers", _fields_of(gr.markers((0, TOP + 260)), MOST_FIGURES,
                                           gr.order(0x37, gr.words(1, 1024)) + gr.attributes(marker=2))),
        # Weighed while their symbols were a pixel each, then loaded again at 255 x 255.
        ("strings after their set was loaded again larger", [_tiny_symbol_set()] + _fields_of(
            gr.string((LEFT, TOP), bytes([gr.FIRST_SYMBOL]) * 250), MOST_POINTS // 250,
            gr.attributes(character_set=0x43)) + [_big_symbol_set()]),
        *_symbol_and_mix_pictures(),
    ]


def refused_pictures():
    """(name, records): figures that the painters mostly leave out, each copy over the last, and more of them than the
    budget could take at once."""
    whole_image = gr.image((LEFT, TOP), ["#" * 800] * 640)
    return [
        ("stacked opaque images", _fields_of(whole_image, 400, per_field=1)),
        ("stacked opaque markers", _fields_of(gr.markers((0, 0)), MOST_FIGURES,
                                              gr.order(0x37, gr.words(200, 200)) + gr.attributes(marker=8))),
    ]


def _scattered_markers(seed):
    """One order of as many markers as it holds, each in a place of its own, with clear cells that hide none."""
    chance = random.Random(seed)
    return gr.markers(*((chance.randint(LEFT, RIGHT), chance.randint(BOTTOM, TOP)) for _ in range(63)))


def _symbol_and_mix_pictures():
    """Filled symbols in the smallest cells, and wide dashed lines under the mixes that paint each pixel once."""
    clear = gr.attributes(background_mix=gr.LEAVE_ALONE)
    diamonds = [_scattered_markers(seed) for seed in range(16)]
    across = gr.line((LEFT, TOP), (RIGHT, BOTTOM))

    def filled_diamonds(size):
        setting = clear + gr.attributes(marker=7) + gr.order(0x37, gr.words(size, size))
        return _fields_of(b"".join(diamonds), MOST_FIGURES // len(diamonds), setting, per_field=1)

    return [
        ("filled diamonds in 1 x 1 cells", filled_diamonds(1)),
        ("filled diamonds in 4 x 4 cells", filled_diamonds(4)),
        *((f"dashed lines, width {width}, under {name}",
           _fields_of(across, MOST_FIGURES, gr.attributes(line_width=width, line_type=6, mix=mix)))
          for width in (2, 3) for name, mix in (("XOR", gr.XOR), ("underpaint", gr.UNDERPAINT))),
    ]


DOT_COUNT, DOT_SIZES = 400, 64


def dots_of_many_sizes():
    """(of many sizes, of one size): records of 400 dots in the same places, in cells of 64 sizes from 4 to 256, and
    all in cells of the size that paints as much."""
    chance = random.Random(5)
    places = [(chance.randint(LEFT, RIGHT), chance.randint(BOTTOM, TOP)) for _ in range(DOT_COUNT)]
    sizes = [4 * (1 + number % DOT_SIZES) for number in range(DOT_COUNT)]
    same = round((sum(size * size for size in sizes) / DOT_COUNT) ** 0.5)

    def picture(size_of):
        orders = gr.attributes(marker=9) + b"".join(
            gr.order(0x37, gr.words(size_of(number), size_of(number))) + gr.markers(place)
            for number, place in enumerate(places))
        return [_one_segment(orders)]

    return picture(lambda number: sizes[number]), picture(lambda number: same)


def erases_and_lines(count, seed=0):
    """Records each of an Erase and one short line at a new place."""
    chance = random.Random(seed)
    records = []
    for _ in range(count):
        x, y = chance.randint(-350, 330), chance.randint(-250, 230)
        records.append(ds.wsf(gr.procedure(gr.ERASE), gr.segment(gr.line((x, y), (x + 10, y + 5)))))
    return records


def one_line_segments(count, per_segment):
    """A picture of `count` short lines, so many to a segment: as many figures as a picture may hold."""
    chance = random.Random(6)
    segments = []
    for start in range(0, count, per_segment):
        lines = b"".join(gr.line((x, y), (x + 3, y + 3)) for x, y in
                         ((chance.randint(-350, 330), chance.randint(-250, 230)) for _ in range(per_segment)))
        segments.append(gr.segment(lines, start // per_segment + 1))
    # A field may hold many structures: each segment without its field's prefix.
    structures = [segment[len(SEGMENT_PREFIX):] for segment in segments]
    per_field = max(1, (LARGEST_FIELD - 64) // len(structures[0]))
    fields = [SEGMENT_PREFIX + b"".join(structures[start:start + per_field])
              for start in range(0, len(structures), per_field)]
    return [ds.wsf(*fields[start:start + 8]) for start in range(0, len(fields), 8)]


SEGMENT_PREFIX = b"\x0f\x10" + gr.ONLY_PIECE


def burst_of_lines(count, seed=0):
    """Records of one short line each."""
    chance = random.Random(seed)
    lines = []
    for number in range(count):
        x, y = chance.randint(-350, 330), chance.randint(-250, 230)
        lines.append(ds.wsf(gr.segment(gr.line((x, y), (x + 10, y + 5)), number + 1)))
    return lines
