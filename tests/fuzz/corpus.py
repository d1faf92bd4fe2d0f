"""Usage: python3 -m fuzz.corpus FUZZER FOLDER

The inputs that every test run replays, and from which a search starts: the seeds in FUZZER_seeds.py, and the files in
kept/FUZZER, each of which once found a fault or reaches code that no seed does.
"""
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).parent
FUZZERS = sorted(path.name.removesuffix("_fuzzer.cpp") for path in HERE.glob("*_fuzzer.cpp"))


def inputs(fuzzer):
    """By name."""
    kept = {path.name: path.read_bytes() for path in sorted(HERE.glob(f"kept/{fuzzer}/*"))}
    return dict(importlib.import_module(f"fuzz.{fuzzer}_seeds").seeds()) | kept


def write_inputs(fuzzer, folder):
    """Gives their paths."""
    folder.mkdir(parents=True, exist_ok=True)
    files = {folder / name: content for name, content in inputs(fuzzer).items()}
    for path, content in files.items():
        path.write_bytes(content)
    return list(files)


if __name__ == "__main__":
    write_inputs(sys.argv[1], Path(sys.argv[2]))
