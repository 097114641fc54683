#!/usr/bin/env python3
"""Reads the same logger files with two builds of the reader
(marvist_logger_dump of each) and lists every file where the second keeps
fewer whole rows than the first, or stops where the first does not. The
files are both generators' own: spreadsheet style and the logger's layout.
Run by hand; the suite holds a small slice of the spreadsheet files.

  compare_readers.py OLD_DUMP NEW_DUMP WORK_DIR [FILES_PER_KIND [SEED]]
"""

import json
import os
import random
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import logger_layout_files  # noqa: E402
import spreadsheet_files_test  # noqa: E402


def dump(program, paths):
    results = []
    for at in range(0, len(paths), 200):
        run = subprocess.run([program] + paths[at:at + 200], capture_output=True, check=True)
        results += [json.loads(line) for line in run.stdout.decode("utf-8", "surrogateescape").splitlines()]
    assert len(results) == len(paths)
    return results


def rows(result):
    """The rows kept: the dates of the series with the most."""
    return max((len(s["dates"]) for s in result["series"]), default=0)


def stopped(result):
    return any(line.endswith("Abort") for line in result["log"])


def main():
    old, new, work = sys.argv[1], sys.argv[2], sys.argv[3]
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 2500
    seed = int(sys.argv[5]) if len(sys.argv) > 5 else 9100
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    paths = []
    for i in range(count):
        kinds = [("spreadsheet_%05d.csv", spreadsheet_files_test.FileWriter(random.Random(seed + i)).text()),
                 ("logger_%05d.txt", logger_layout_files.logger_file(random.Random(seed + i)))]
        for name, text in kinds:
            path = os.path.join(work, name % i)
            with open(path, "w", encoding="utf-8", newline="") as out:
                out.write(text)
            paths.append(path)
    before, after = dump(old, paths), dump(new, paths)
    totals = {"old rows": 0, "new rows": 0, "fewer": 0, "more": 0, "new stops": 0, "old stops": 0}
    worse = []
    for path, a, b in zip(paths, before, after):
        ra, rb = rows(a), rows(b)
        totals["old rows"] += ra
        totals["new rows"] += rb
        totals["fewer"] += rb < ra
        totals["more"] += rb > ra
        totals["old stops"] += stopped(a)
        totals["new stops"] += stopped(b)
        if rb < ra or stopped(b) and not stopped(a):
            worse.append("%s: %d rows before, %d now%s" % (os.path.basename(path), ra, rb,
                                                           ", stops" if stopped(b) and not stopped(a) else ""))
    print("%d files: %s" % (len(paths), ", ".join("%s %d" % item for item in totals.items())))
    for line in worse:
        print(line)
    return 1 if worse else 0


if __name__ == "__main__":
    sys.exit(main())
