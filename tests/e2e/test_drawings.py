"""The tool that builds bitmaps and icons from text, checked against another reader of those formats."""
import subprocess
import sys

import pytest
from PIL import Image

from support.desktop import ROOT

PALETTE = "colour . transparent\ncolour k 000000\ncolour r C01020\n"
CLEAR, BLACK, RED = (0, 0, 0, 0), (0, 0, 0, 255), (0xC0, 0x10, 0x20, 255)


def convert(folder, text):
    """Runs the tool on one text."""
    (folder / "art.txt").write_text(text)
    command = [sys.executable, ROOT / "cmake" / "drawings.py", ".", "art.txt"]
    return subprocess.run(command, cwd=folder, capture_output=True, text=True, check=False)


def pixels(image):
    """Every pixel with its opacity, row by row from the top."""
    return list(image.convert("RGBA").getdata())


@pytest.mark.parametrize("more_colours", ["", "A", "ABCDEFGHIJKLMNO"], ids=["1 bit", "4 bits", "8 bits"])
def test_pixels_survive_at_every_depth(tmp_path, more_colours):
    palette = PALETTE + "".join(f"colour {character} FFFFFF\n" for character in more_colours)
    result = convert(tmp_path, palette + "bitmap b\n  rkk\n  krr\nicon i\n  r.\n  kr\nicon i\n  r\n")

    assert result.returncode == 0, result.stderr
    assert pixels(Image.open(tmp_path / "b.bmp")) == [RED, BLACK, BLACK, BLACK, RED, RED]
    icon = Image.open(tmp_path / "i.ico").ico
    assert pixels(icon.getimage((2, 2))) == [RED, CLEAR, BLACK, RED]
    assert pixels(icon.getimage((1, 1))) == [RED]


@pytest.mark.parametrize(
    "drawing, complaint",
    [
        ("icon i\n  rr\n  r\n", "art.txt:6: error: this row has 1 pixels"),
        ("icon i\n  rx\n", "art.txt:5: error: 'x' is no colour"),
        ("bitmap b\n  r.\n", "art.txt:5: error: only an icon"),
        ("bitmap b\n  r\nbitmap b\n  k\n", "art.txt:6: error: there is already a bitmap b"),
        ("icon i\nrr\n", "art.txt:5: error: expected"),
    ],
)
def test_a_faulty_drawing_stops_the_build_at_its_line(tmp_path, drawing, complaint):
    result = convert(tmp_path, PALETTE + drawing)

    assert result.returncode != 0
    assert result.stderr.startswith(complaint)
