#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
"""ctest_results.py: what a ctest run left behind, read as the tools write it.

  ctest_results.py counts JUNIT            TOTAL FAILED SKIPPED (disabled ones skipped)
  ctest_results.py failed JUNIT            each failed test's name, a line each
  ctest_results.py passed JUNIT            each passed test's name, a line each
  ctest_results.py skips JUNIT BUILD_DIR   "TEST: REASON" for each test that did not run

JUNIT is ctest's JUnit file (--output-junit), read by an XML parser; the
reasons of the disabled tests come from ctest --show-only=json-v1 in
BUILD_DIR, where each such test's command echoes "skipped: REASON"
(tests/CMakeLists.txt), and those of the skipped ones from what each
printed in the JUnit file.
"""
import json
import subprocess
import sys
import xml.etree.ElementTree as ElementTree


def cases(junit):
    return ElementTree.parse(junit).getroot().iter("testcase")


def counts(junit):
    suite = ElementTree.parse(junit).getroot()
    number = lambda name: int(suite.get(name) or 0)
    print(number("tests"), number("failures"), number("disabled") + number("skipped"))


def named(junit, status):
    for case in cases(junit):
        if case.get("status") == status:
            print(case.get("name"))


def skips(junit, build):
    reasons = {}
    for case in cases(junit):
        if case.get("status") != "notrun":
            continue
        out = case.findtext("system-out") or ""
        for line in out.splitlines():
            if line.startswith("skipped: "):
                reasons[case.get("name")] = line[len("skipped: "):]
                break
    shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                           capture_output=True, text=True, check=True).stdout
    for test in json.loads(shown).get("tests", []):
        disabled = any(p.get("name") == "DISABLED" and p.get("value")
                       for p in test.get("properties", []))
        command = test.get("command", [])
        if disabled and command and command[-1].startswith("skipped: "):
            reasons[test["name"]] = command[-1][len("skipped: "):]
    for name in sorted(reasons):
        print(f"{name}: {reasons[name]}")


if __name__ == "__main__":
    calls = {"counts": (counts, 1), "failed": (lambda junit: named(junit, "fail"), 1),
             "passed": (lambda junit: named(junit, "run"), 1), "skips": (skips, 2)}
    if len(sys.argv) < 2 or sys.argv[1] not in calls or len(sys.argv) != calls[sys.argv[1]][1] + 2:
        sys.exit(__doc__.split("\n\n")[1])
    calls[sys.argv[1]][0](*sys.argv[2:])
