#!/usr/bin/env python3
"""Checks what CTest runs of one test program.

    check_test_selection.py <source dir> <program> <source>...

CTest runs the program once per test source, as `<program>
--pv_test_file=<source>`. This asks GoogleTest which tests each of those
commands would run (--gtest_list_tests, which applies the selection's
filter) and which file GoogleTest says defines each test of the program, and
fails unless every source's selection is exactly the tests that source
defines and every test of the program is run by exactly one source. A
selection that matches nothing is a passing run of no test to GoogleTest, so
nothing else would notice it.
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile


def listed_tests(program, arguments, output):
    """{ "Suite.Test": defining file } of what the command would run."""
    run = subprocess.run([program, *arguments, "--gtest_list_tests", "--gtest_output=json:" + output],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")
    if run.returncode != 0 or not os.path.exists(output):
        raise RuntimeError(" ".join([program, *arguments]) + f" ended with {run.returncode}: {run.stderr.strip()}")
    with open(output, encoding="utf-8") as f:
        listing = json.load(f)
    tests = {}
    for suite in listing.get("testsuites", []):
        for test in suite.get("testsuite", []):
            tests[suite["name"] + "." + test["name"]] = test.get("file", "")
    return tests


def relative_to(source_dir, path):
    if os.path.isabs(path):
        return os.path.relpath(os.path.realpath(path), source_dir)
    return os.path.normpath(path)


def problems(source_dir, program, sources, scratch):
    found = []
    defined_in = {name: relative_to(source_dir, file)
                  for name, file in listed_tests(program, [], os.path.join(scratch, "all.json")).items()}
    runs = {name: 0 for name in defined_in}

    def selection(index):
        output = os.path.join(scratch, f"{index}.json")
        return listed_tests(program, ["--pv_test_file=" + sources[index]], output)

    # A start of a large test program is most of the time each listing takes.
    # As many at once as the cores this process may run on (taskset), not
    # the machine's.
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0)) or 1) as pool:
        selections = [pool.submit(selection, index) for index in range(len(sources))]
    for source, future in zip(sources, selections):
        try:
            selected = set(future.result())
        except RuntimeError as error:
            found.append(str(error))
            continue
        defined = {name for name, file in defined_in.items() if file == source}
        for name in sorted(defined - selected):
            found.append(f"{source}: its selection leaves out {name}")
        for name in sorted(selected - defined):
            found.append(f"{source}: its selection runs {name} of {defined_in.get(name, 'no file')}")
        for name in selected:
            runs[name] = runs.get(name, 0) + 1
    for name, count in sorted(runs.items()):
        if count != 1:
            found.append(f"{name} ({defined_in.get(name, 'no file')}) is run by {count} CTest tests")
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    source_dir, program, sources = argv[0], argv[1], argv[2:]
    with tempfile.TemporaryDirectory() as scratch:
        found = problems(os.path.realpath(source_dir), program, sources, scratch)
    for line in found:
        print(line)
    print(f"{os.path.basename(program)}: {len(sources)} sources, {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
