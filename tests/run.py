"""Runs every test of a finished build and ends with one line that counts them all. scripts/test calls this."""
import os
import subprocess
import sys
import tempfile
import traceback
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fuzz import corpus
from support.desktop import BUILD, ROOT, Desktop, windows_path

REPORTS = BUILD / "reports"
SUITE_TIMEOUT = 900


class Tally:
    def __init__(self):
        self.passed = 0
        self.failures = []

    def add(self, name, passed):
        if passed:
            self.passed += 1
        else:
            self.failures.append(name)

    def add_report(self, report, status):
        """Counts a JUnit report. A skipped test is a failure, and so is a runner that died or ran nothing."""
        failures_before = len(self.failures)
        cases = list(ElementTree.parse(report).iter("testcase")) if report.exists() else []
        for case in cases:
            went_wrong = any(child.tag in ("failure", "error", "skipped") for child in case)
            self.add(f"{case.get('classname')}.{case.get('name')}", not went_wrong and case.get("status") != "notrun")
        if (status != 0 or not cases) and len(self.failures) == failures_before:
            self.add(f"{report.stem} (exit status {status}, {len(cases)} tests)", False)


def new_report(name):
    print(f"== {name}", flush=True)
    REPORTS.mkdir(exist_ok=True)
    report = REPORTS / f"{name}.xml"
    report.unlink(missing_ok=True)
    return report


def suites(preset, tally):
    found = sorted((BUILD / preset / "suites").glob("*"))
    if not found:
        tally.add(f"no {preset} test programs were built", False)
    return found


def check_format(tally):
    print("== clang-format", flush=True)
    folders = [folder for folder in ROOT.iterdir() if folder.is_dir() and folder != BUILD and folder.name[0] != "."]
    sources = [path for folder in folders for pattern in ("*.cpp", "*.h") for path in folder.rglob(pattern)]
    tally.add("clang-format", subprocess.call(["clang-format", "--dry-run", "--Werror", *sources]) == 0)


def run_core_tests(tally):
    for suite in suites("native", tally):
        report = new_report(suite.name)
        status = subprocess.call([suite, "--gtest_brief=1", f"--gtest_output=xml:{report}"], timeout=SUITE_TIMEOUT)
        tally.add_report(report, status)


def replay_fuzz_corpora(tally):
    for fuzzer in corpus.FUZZERS:
        print(f"== {fuzzer} fuzzer", flush=True)
        with tempfile.TemporaryDirectory() as folder:
            command = [BUILD / "native" / "fuzzers" / fuzzer, *corpus.write_inputs(fuzzer, Path(folder))]
            replay = subprocess.run(command, stderr=subprocess.PIPE, text=True, errors="replace", timeout=SUITE_TIMEOUT)
        if replay.returncode != 0:
            print(replay.stderr, end="", flush=True)
        tally.add(f"the corpus of the {fuzzer} fuzzer", replay.returncode == 0)


def run_win32_tests(tally):
    with Desktop("gw0") as desktop:
        for suite in suites("win64", tally):
            report = new_report(suite.stem)
            desktop.reset()
            options = ["--gtest_brief=1", f"--gtest_output=xml:{windows_path(report)}"]
            program = desktop.run(suite, *options, timeout=SUITE_TIMEOUT)
            print(program.output, end="", flush=True)
            tally.add_report(report, program.wait())


def run_end_to_end_tests(tally):
    report = new_report("end-to-end")
    # Each worker has a Wine prefix of 700 MB, and keeps about two processors busy.
    workers = min(4, max(1, os.cpu_count() // 2))
    command = [sys.executable, "-m", "pytest", f"--numprocesses={workers}", f"--junitxml={report}"]
    tally.add_report(report, subprocess.call(command, cwd=ROOT / "tests"))


def main():
    tally = Tally()
    for step in (check_format, run_core_tests, replay_fuzz_corpora, run_win32_tests, run_end_to_end_tests):
        try:
            step(tally)
        except Exception:  # A hung suite or a missing tool must not cost the other results, nor the last line.
            traceback.print_exc()
            tally.add(step.__name__, False)
    for name in tally.failures:
        print("FAILED:", name)
    print(f"{tally.passed} passed, {len(tally.failures)} failed")
    return 1 if tally.failures else 0


if __name__ == "__main__":
    sys.exit(main())
