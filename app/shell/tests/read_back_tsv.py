"""Reads exported lists back as a spreadsheet reads tab-separated text
(Python's csv module, TAB delimiter) and compares each with the cells it
should hold.

Usage: read_back_tsv.py FOLDER COUNT
FOLDER holds K.xls (the export) and K.cells (the cells expected: one line a
row, each cell as the hex of its UTF-8 bytes, cells separated by commas) for
K from 0 to COUNT - 1. Prints the counts and the first difference.
"""
import csv
import os
import sys


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    rows = cells = differences = 0
    first = ""
    for k in range(count):
        with open(os.path.join(folder, f"{k}.xls"), newline="", encoding="utf-8") as f:
            read = list(csv.reader(f, delimiter="\t"))
        with open(os.path.join(folder, f"{k}.cells"), encoding="ascii") as f:
            expected = [[bytes.fromhex(c).decode("utf-8") for c in line.rstrip("\n").split(",")] for line in f]
        # A line with nothing on it is a row of one empty cell.
        read = [r if r else [""] for r in read]
        rows += len(expected)
        cells += sum(len(r) for r in expected)
        if read != expected:
            differences += 1
            if not first:
                first = f"; first in {k}.xls: read {read!r}, expected {expected!r}"
    print(f"{count} files, {rows} rows, {cells} cells, {differences} differing{first}")


main()
