#!/usr/bin/env python3
"""The logger-file reader against Python's csv module.

A seeded generator writes a few hundred logger files as spreadsheets save
them: quoted cells holding commas, doubled quotes and line breaks (LF and
CR LF), decimal commas and other value texts that are not numbers, notes
between the rows (some naming a time), times written in other ways, trailing
empty cells, rows a value short or too long, and now and then a quote that no
later line closes. marvist_logger_dump reads each file as File > Open does;
this script reads the same bytes with the csv module and the reader's rules,
and the two must agree on every stored value, its date and every message.
So every line of every file is accounted for: the header and what precedes
it, part of a stored row, a reported line, or a note.

The rules, beside the csv module's (from the header line on, a file is
comma-separated records whose quoted cells may hold line breaks):
- lines above the header stand alone; the header is the first line that
  begins with the word Time, its quotes aside;
- a quoted cell that the file ends inside: its first line is reported
  ("a quoted cell that is not closed") and the lines after it are read
  anew, each as a line of its own (one that ends inside quotes reported
  alike);
- a record that begins with a clock time (h:mm:ss or hh:mm:ss, hour up to
  29, its quotes aside) is a data line: its values are the cells after the
  time up to the header's width (empty cells past it are none); a line with
  values fewer than the series or more than the header's columns is
  reported and skipped; its time moves on from the line before, a time
  earlier than that line's meaning the next day; the first ten columns are
  series; a temperature, voltage or pH cell (columns 1 to 7) that is neither
  empty nor a number is reported with its column's name and kept as text;
- any other record whose first cell, quotes and blanks aside, begins with a
  digit is a data line whose time cannot be read and is reported; every
  other record is a note, and a record of blanks and quotes is empty;
- the first message of each kind is shown in a box, every one goes to the
  log, and a closing box counts the ones only logged.

  spreadsheet_files_test.py DUMP_PROGRAM WORK_DIR [FILES [SEED]]
"""

import csv
import datetime
import io
import json
import os
import random
import re
import shutil
import subprocess
import sys

NAMES = ["Therm1", "Therm2", "Therm3", "mV1", "mV2", "pH1", "pH2", "Col8", "Col9", "Col10"]
NUMERIC_COLUMNS = 7  # temperatures, voltages and pH

# Value texts a spreadsheet writes where a number stands, as cells (quoted
# where a spreadsheet quotes them).
VALUE_TEXTS = ['"7,91"', '"-50,1"', '"1,5e3"', "#N/A", "n/a", "ERR", "7.5x", "-", "1e3", "+7.5", ".5", "-0",
               "", " 7.5", "NaN", '"12,1"', "7.", "&h1F"]
# Notes between the rows; none names a line kind of the logger's own.
NOTES = ["Logger restarted at 10:30", "Battery low (3:45 h left)", '"Note: checked 10:30, ok"', "Probe:2 rinsed",
         "Sensor 2: replaced", "remark,checked at 10:15", "(maintenance) 10:00:00", "- 10:00", "note: end of export",
         "rinsed probe", '"rinsed, probe 1",,,', "+ 3 samples", "@09:30:00 check", '"say ""hi"" at 10:00"']
# Times written in other ways, as the first cell of a line.
OTHER_TIMES = ["9.30.00", "09.30.00", "9.30", "9h30", "9\uff1a30\uff1a00", "2010-11-01 10:00:02", "30:30:00",
               '" 9:30"', "11/1/2010 9:30:00 AM", "9:3", "10 samples lost"]
WORDS = ["ok", "rinsed", "probe 1", "drift", "calibrated", "low battery", "checked", "x"]


class FileWriter:
    """Writes one spreadsheet-style logger file."""

    def __init__(self, rng):
        self.rng = rng
        self.eol = rng.choice(["\n", "\r\n"])
        self.columns = rng.choice([7, 10, 10])
        self.quote_numbers = rng.random() < 0.15  # a decimal-comma locale quotes every number
        self.closing_comma = rng.random() < 0.4
        self.pad = rng.choice(["", "", ",", ",,,"])
        self.no_quotes = False  # after a quote that no later line closes

    def quoted(self, text):
        return '"' + text.replace('"', '""') + '"'

    def break_text(self):
        r = self.rng
        parts = [r.choice(WORDS) for _ in range(r.randint(2, 4))]
        breaks = [r.choice(["\n", "\r\n"]) for _ in parts[1:]]
        text = parts[0] + "".join(b + p for b, p in zip(breaks, parts[1:]))
        if r.random() < 0.2:
            text = "\n" + text  # right after the opening quote
        if r.random() < 0.2:
            text += r.choice(["\n", "\r\n"])  # right before the closing one
        if r.random() < 0.2:
            text = "10:00:00 " + text  # a line inside that begins like a time
        return text

    def note_cell(self):
        r = self.rng
        if self.no_quotes:
            return r.choice(WORDS)
        kind = r.random()
        if kind < 0.35:
            return self.quoted(self.break_text())
        if kind < 0.55:
            return self.quoted(r.choice(WORDS) + ", " + r.choice(WORDS))
        if kind < 0.7:
            return self.quoted('said "' + r.choice(WORDS) + '"')
        return r.choice(WORDS)

    def number(self, column):
        r = self.rng
        value = [r.uniform(5, 15), r.uniform(5, 15), r.uniform(5, 15), r.uniform(-60, -40), r.uniform(-60, -40),
                 r.uniform(6.5, 8.5), r.uniform(6.5, 8.5)][column - 1]
        text = "%.*f" % (r.choice([1, 2, 3, 4]), value)
        if self.quote_numbers and not self.no_quotes:
            return self.quoted(text.replace(".", ","))
        return text

    def cell(self, column):
        r = self.rng
        if column <= NUMERIC_COLUMNS:
            roll = r.random()
            if roll < 0.06:
                return r.choice([t for t in VALUE_TEXTS if not (self.no_quotes and '"' in t)])
            if roll < 0.08:
                return self.note_cell()
            return self.number(column)
        return self.note_cell() if r.random() < 0.3 else str(r.randint(0, 999))

    def header(self):
        r = self.rng
        names = NAMES[: self.columns]
        cells = ['"Time"' if r.random() < 0.3 else "Time"]
        for name in names:
            roll = r.random()
            if roll < 0.1:
                cells.append(self.quoted(name + ", probe"))
            elif roll < 0.15:
                cells.append(self.quoted(name + r.choice(["\n", "\r\n"]) + "probe"))
            elif roll < 0.3:
                cells.append(self.quoted(name))
            elif roll < 0.35:
                cells.append(" " + name + " ")
            else:
                cells.append(name)
        return ",".join(cells) + ("," if r.random() < 0.3 else "")

    def clock(self, seconds):
        r = self.rng
        h, m, s = seconds // 3600, seconds // 60 % 60, seconds % 60
        text = ("%d:%02d:%02d" if h < 10 and r.random() < 0.3 else "%02d:%02d:%02d") % (h, m, s)
        quote = (self.quote_numbers or r.random() < 0.1) and not self.no_quotes
        return self.quoted(text) if quote else text

    def row(self, seconds):
        r = self.rng
        count = self.columns
        roll = r.random()
        if roll < 0.04:
            count -= 1  # a value short
        elif roll < 0.07:
            count += 1  # a value too many
        cells = [self.clock(seconds)] + [self.cell(k) for k in range(1, count + 1)]
        if r.random() < 0.05 and not self.no_quotes:
            cells[-1] = '"unclosed ' + r.choice(WORDS)
            line = ",".join(cells)
            self.no_quotes = True
            return line
        return ",".join(cells) + ("," if self.closing_comma else "") + self.pad

    def other_line(self):
        r = self.rng
        roll = r.random()
        unquoted = lambda texts: [t for t in texts if not (self.no_quotes and '"' in t)]
        if roll < 0.4:
            return r.choice(unquoted(NOTES))
        if roll < 0.75:
            return r.choice(unquoted(OTHER_TIMES)) + r.choice(["", ",1,2", ",x"])
        if roll < 0.85 or self.no_quotes:
            return r.choice(unquoted(["", "   ", '""', '" "']))
        return self.quoted(r.choice(["Sensor replaced", "rinsed, again"]) + r.choice(["\n", "\r\n"]) +
                           r.choice(["10:00:00 restarted", "Slope: 2", "Time to rinse", "9.30.00"])) + ",x"

    def text(self):
        r = self.rng
        day = r.randint(1, 28)
        lines = []
        if r.random() < 0.7:
            lines.append('"pH logger data export"')
        lines += ["Version: 2.1", "Start Date: #2010-11-%02d#" % day, "Probe 1 Slope: 0.98"]
        if r.random() < 0.3:
            lines.append("")
        lines.append(self.header())
        seconds = r.randint(0, 86399)
        for _ in range(r.randint(5, 40)):
            if r.random() < 0.2:
                lines.append(self.other_line())
            lines.append(self.row(seconds))
            seconds = (seconds + r.choice([1, 1, 2, 60, 3600, 7200])) % 86400
        if self.no_quotes:
            # No quote follows the one that no line closes: its cell runs
            # to the end of the file.
            at = next(i for i, line in enumerate(lines) if '"unclosed ' in line)
            assert not any('"' in line for line in lines[at + 1:])
        return self.eol.join(lines) + self.eol


# ---------------------------------------------------------------- reference

CLOCK = re.compile(r"(?:[0-9]|[0-2][0-9]):[0-5][0-9]:[0-5][0-9]")  # at a record's start
TIME_CELL = re.compile(r"([0-2]?[0-9]):([0-5][0-9]):([0-5][0-9])")  # a whole cell
NUMBER = re.compile(r"[ \t]*[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?[ \t]*")
HEX = re.compile(r"[ \t]*&[hH][0-9a-fA-F]+[ \t]*")


def without_end(line):
    return line[:-2] if line.endswith("\r\n") else line[:-1] if line.endswith(("\r", "\n")) else line


class Reference:
    """What the reader should make of one file."""

    def __init__(self, name, text):
        self.name = name
        self.lines = list(io.StringIO(text, newline=""))
        self.log = []
        self.series = []
        self.values = []
        self.dates = []
        self.rows = 0
        self.cells = 0
        self.accounted = [None] * len(self.lines)

    def report(self, text):
        self.log.append(text)

    def read(self):
        header_at = next((i for i, line in enumerate(self.lines)
                          if without_end(line).replace('"', "").lower().startswith("time")), len(self.lines))
        start = None
        for i in range(header_at):
            self.accounted[i] = "preamble"
            found = re.search(r"#(\d{4})-(\d+)-(\d+)#", self.lines[i])
            if found and start is None:
                start = datetime.datetime(*map(int, found.groups()))
        self.running = start
        self.previous = start
        self.header_columns = 0
        self.taken = 0
        at = header_at
        while at < len(self.lines):
            at = self.records_from(at)
        if header_at == len(self.lines):
            self.report('The file "%s" holds no logger data.' % self.name)
        elif self.taken == 0:
            self.report('The file "%s" holds no data line that could be read.' % self.name)
        assert all(self.accounted), "a line left unaccounted for in " + self.name

    def records_from(self, at):
        """Reads records from line `at` on; returns where to go on."""
        reader = csv.reader(iter(self.lines[at:]), strict=True)
        done = 0
        try:
            for cells in reader:
                first, last = at + done, at + reader.line_num
                self.record(cells, first, last)
                done = reader.line_num
        except csv.Error as error:
            assert "unexpected end of data" in str(error), str(error)
            first = at + done
            self.report("pHReader: a quoted cell that is not closed at line:%d\nIgnore" % (first + 1))
            self.accounted[first] = "reported"
            for i in range(first + 1, len(self.lines)):
                self.own_line(i)
        return len(self.lines)

    def own_line(self, i):
        """Line i read as a line of its own, after a cell that did not close."""
        text = without_end(self.lines[i])
        try:
            list(csv.reader([text], strict=True))
        except csv.Error as error:
            if "unexpected end of data" in str(error):
                self.report("pHReader: a quoted cell that is not closed at line:%d\nIgnore" % (i + 1))
                self.accounted[i] = "reported"
                return
        self.record(next(csv.reader([text]), []), i, i + 1)

    def record(self, cells, first, last):
        raw = "".join(self.lines[first:last])
        raw = without_end(raw)
        number = first + 1
        plain = raw.replace('"', "")
        if not self.series and not self.header_columns:
            self.header(cells)
            kind = "header"
        elif plain.strip(" \t") == "":
            kind = "empty"
        elif CLOCK.match(plain):
            kind = self.data(cells, number)
        elif raw.lstrip(' \t"')[:1].isdigit():
            self.report("pHReader: data line with a time that cannot be read at line:%d\nIgnore" % number)
            kind = "reported"
        else:
            kind = "note"
        for i in range(first, last):
            self.accounted[i] = kind

    def header(self, cells):
        n = len(cells) - 1
        if n >= 1 and cells[n] == "":
            n -= 1
        self.header_columns = n + 1
        self.series = [cells[k].strip(" \t") for k in range(1, min(n, 10) + 1)]
        self.values = [[] for _ in self.series]
        self.dates = [[] for _ in self.series]

    def data(self, cells, number):
        whole = self.header_columns
        filled = len(cells)
        while filled > whole and cells[filled - 1] == "":
            filled -= 1
        lone_comma = len(cells) == 2 and cells[1] == "" and whole > 2
        values = (1 if lone_comma else filled) - 1
        if values > 0:
            if values > whole - 1:
                self.report("pHReader: data line with more values than the header has columns at line:%d\nIgnore"
                            % number)
                return "reported"
            if values < len(self.series):
                self.report("pHReader: incomplete data line at line:%d\nIgnore" % number)
                return "reported"
        time = TIME_CELL.fullmatch(cells[0])
        if not time:
            self.report("pHReader: data line with a time that cannot be read at line:%d\nIgnore" % number)
            return "reported"
        if values > 0:
            self.taken += 1
        h, m, s = map(int, time.groups())
        moment = self.running.replace(hour=0, minute=0, second=0) + datetime.timedelta(hours=h, minutes=m, seconds=s)
        if moment < self.previous:
            moment += datetime.timedelta(days=1)
        self.running = self.previous = moment
        last = min(values, len(self.series))
        for k in range(1, last + 1):
            self.values[k - 1].append(cells[k])
            self.dates[k - 1].append(moment.strftime("%Y-%m-%d %H:%M:%S"))
            self.cells += 1
        self.rows += 1
        for k in range(1, min(last, NUMERIC_COLUMNS) + 1):
            value = cells[k]
            if value.strip(" \t") and not NUMBER.fullmatch(value) and not HEX.fullmatch(value):
                self.report("pHReader: value that is not a number in column %s at line:%d\nKept as text"
                            % (self.series[k - 1], number))
        return "row"

    def boxes(self):
        """The message boxes: the first of each kind, then the closing count."""
        kinds = {}
        shown = []
        for text in self.log:
            kind = message_kind(text)
            if kind in kinds:
                kinds[kind] += 1
            else:
                kinds[kind] = 0
                shown.append(text)
        counts = "".join("\n%s: %d" % (kind, held) for kind, held in kinds.items() if held > 0)
        if counts:
            shown.append("pHReader: more lines of these kinds, written to the log only:" + counts)
        return shown

    def log_lines(self):
        return [self.name + ": " + re.sub(r"\r\n|\r|\n", " ", text) for text in self.log]


def message_kind(text):
    kinds = [("a quoted cell that is not closed", "quoted cell that is not closed"),
             ("value that is not a number", "value that is not a number"),
             ("data line with a time that cannot be read", "data line with a time that cannot be read"),
             ("more values than the header", "data line with more values than the header"),
             ("incomplete data line", "incomplete data line"),
             ("holds no data line", "no data line"),
             ("holds no logger data", "no logger data")]
    return next(kind for found, kind in kinds if found in text)


def main():
    dump, work = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 75310
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    paths, texts = [], []
    for i in range(count):
        text = FileWriter(random.Random(seed + i)).text()
        path = os.path.join(work, "spreadsheet_%03d.csv" % i)
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(text)
        paths.append(path)
        texts.append(text)
    run = subprocess.run([dump] + paths, capture_output=True, check=True)
    dumped = [json.loads(line) for line in run.stdout.decode("utf-8", "surrogateescape").splitlines()]
    assert len(dumped) == count, "the reader gave %d results for %d files" % (len(dumped), count)
    differences = []
    totals = {"rows": 0, "cells": 0, "messages": 0, "lines": 0}
    for path, text, got in zip(paths, texts, dumped):
        name = os.path.basename(path)
        ref = Reference(name, text)
        ref.read()
        totals["rows"] += ref.rows
        totals["cells"] += ref.cells
        totals["messages"] += len(ref.log)
        totals["lines"] += len(ref.lines)
        expected = {
            "failure": "",
            "series names": ref.series,
            "values": ref.values,
            "dates": ref.dates,
            "log": ref.log_lines(),
            "boxes": ref.boxes(),
            "version": "2.1",
        }
        actual = {
            "failure": got["failure"],
            "series names": [s["name"] for s in got["series"]],
            "values": [s["values"] for s in got["series"]],
            "dates": [s["dates"] for s in got["series"]],
            "log": got["log"],
            "boxes": got["boxes"],
            "version": got["version"],
        }
        for key in expected:
            if expected[key] != actual[key]:
                differences.append("%s: %s\n  expected %r\n  got      %r" % (name, key, expected[key], actual[key]))
    print("%d files, %d lines, %d rows, %d cells, %d messages: %d differences"
          % (count, totals["lines"], totals["rows"], totals["cells"], totals["messages"], len(differences)))
    for difference in differences[:10]:
        print(difference)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
