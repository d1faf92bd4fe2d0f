"""Usage: python3 -m fuzz.corpus FUZZER FOLDER

The inputs that every test run replays, and from which a search starts: the seeds in FUZZER_seeds.py.
"""
import importlib
import sys
from pathlib import Path

FUZZERS = sorted(path.name.removesuffix("_fuzzer.cpp") for path in Path(__file__).parent.glob("*_fuzzer.cpp"))


def inputs(fuzzer):
    """By name."""
    return dict(importlib.import_module(f"fuzz.{fuzzer}_seeds").seeds())


def write_inputs(fuzzer, folder):
    """Gives their paths."""
    folder.mkdir(parents=True, exist_ok=True)
    files = {folder / name: content for name, content in inputs(fuzzer).items()}
    for path, content in files.items():
        path.write_bytes(content)
    return list(files)


if __name__ == "__main__":
    write_inputs(sys.argv[1], Path(sys.argv[2]))
