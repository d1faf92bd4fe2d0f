"""The picture on the sample host's chart page: every kind of graphics object, and two sets of programmed symbols."""
from support import host_graphics as gr

CRATES = {"Apr": 14, "May": 26, "Jun": 48, "Jul": 71, "Aug": 88, "Sep": 62, "Oct": 33}
LAST_YEAR = (22, 18, 37, 58, 66, 74, 45)
FORECAST = (30, 36, 66, 92, 108, 84, 52)
BAR_PATTERNS = (2, 9, 10, 11, gr.SOLID_PATTERN, 13, 4)

# The chart is laid out in hundredths of the screen, from its middle.
LEFT, RIGHT, BOTTOM, TOP = -40, 22, -26, 36
STEP = (RIGHT - LEFT) / len(CRATES)
KEY_LEFT = 26

CELL_SET, CELL_SLOT, PICTURE_SET, PICTURE_SLOT = 0x42, 2, 0x43, 8

CRATE = [
    ".........",
    ".........",
    "#########",
    "##.....##",
    "#.#...#.#",
    "#..#.#..#",
    "#...#...#",
    "#..#.#..#",
    "#.#...#.#",
    "##.....##",
    "#########",
    ".........",
]

# Its skin, and the stripes on it.
MARROW = [
    ".......##########.......",
    "....################....",
    "..###--------------###..",
    ".######################.",
    "###------------------###",
    ".######################.",
    "..###--------------###..",
    "....################....",
    ".......##########.......",
]

CLOUD = [
    "...........######...............",
    ".........##########.............",
    "........############..####......",
    "....################.######.....",
    "..##########################....",
    ".#############################..",
    "################################",
    "################################",
    ".##############################.",
    "................................",
    ".....#......#......#......#.....",
    "....#......#......#......#......",
    "...#......#......#......#.......",
]


def symbol_loads():
    """A colour symbol is built from one load for each of its colours."""
    stripes = [row.replace("#", ".") for row in MARROW]
    return [
        gr.load_symbols(CELL_SET, CELL_SLOT, [CRATE]),
        gr.load_symbols(PICTURE_SET, PICTURE_SLOT, [MARROW], gr.GREEN),
        gr.load_symbols(PICTURE_SET, PICTURE_SLOT, [stripes], gr.RED),
    ]


class Chart:
    """Fits the picture to a graphics area of that many pixels."""

    def __init__(self, width, height):
        self.width = width
        self.height = height

    def at(self, x, y):
        return x * self.width / 100, y * self.height / 100

    def plot(self, month, crates):
        """A whole `month` is the middle of that month's bar."""
        return self.at(LEFT + (month + 0.5) * STEP, BOTTOM + crates * (TOP - BOTTOM) / 100)

    def series(self, values):
        return [self.plot(month, crates) for month, crates in enumerate(values)]

    def grid(self):
        orders = gr.attributes(mix=gr.OVERPAINT, background_mix=gr.LEAVE_ALONE, color=gr.BLUE, line_type=gr.DOTTED)
        for crates in range(25, 101, 25):
            orders += gr.line(self.plot(-0.5, crates), self.plot(len(CRATES) - 0.5, crates))
        return orders + gr.attributes(line_type=gr.SOLID)

    def bars(self):
        orders = gr.attributes(color=gr.GREEN)
        for month, (crates, pattern) in enumerate(zip(CRATES.values(), BAR_PATTERNS)):
            outline = gr.rectangle(*self.plot(month - 0.3, 0), *self.plot(month + 0.3, crates))
            orders += gr.attributes(pattern=pattern) + gr.area(outline, outlined=True)
        return orders

    def axes(self):
        orders = gr.attributes(color=gr.WHITE, line_width=2)
        orders += gr.line(self.at(LEFT, TOP), self.at(LEFT, BOTTOM), self.at(RIGHT, BOTTOM))
        for month, name in enumerate(CRATES):
            orders += gr.string(self.plot(month - 0.2, -7), name)
        for crates in range(0, 101, 25):
            orders += gr.string(self.plot(-1.1, crates - 2), f"{crates:3}")
        return orders

    def curves(self):
        return (
            gr.attributes(color=gr.PINK, line_type=gr.SHORT_DASHED) + gr.fillet(*self.series(FORECAST))
            + gr.attributes(color=gr.RED, line_type=gr.SOLID) + gr.line(*self.series(LAST_YEAR))
            + gr.attributes(color=gr.YELLOW, line_width=1, marker=7) + gr.markers(*self.series(LAST_YEAR))
        )

    def key(self):
        marker_samples = (
            gr.attributes(marker=symbol) + gr.markers(self.at(KEY_LEFT + 2 * symbol - 1, -24))
            for symbol in range(1, 11)
        )
        return (
            gr.attributes(color=gr.YELLOW) + gr.ellipse(self.at(KEY_LEFT + 6, 30), 24, 24) + b"".join(marker_samples)
            + gr.attributes(color=gr.TURQUOISE) + gr.image(self.at(KEY_LEFT + 12, 31), CLOUD)
            + gr.attributes(color=gr.GREEN) + gr.string(self.at(KEY_LEFT, 12), "This year")
            + gr.attributes(color=gr.RED) + gr.string(self.at(KEY_LEFT, 6), "Last year")
            + gr.attributes(color=gr.PINK) + gr.string(self.at(KEY_LEFT, 0), "Forecast")
            + gr.attributes(character_set=PICTURE_SET) + gr.string(self.at(KEY_LEFT, -8), bytes([gr.FIRST_SYMBOL] * 5))
        )

    def segments(self):
        """One for each layer, from the back."""
        layers = (self.grid(), self.bars(), self.axes(), self.curves(), self.key())
        return [gr.segment(orders, identifier) for identifier, orders in enumerate(layers, start=1)]
