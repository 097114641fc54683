#!/usr/bin/env python3
"""The logger-file reader against Python's csv module.

A seeded generator writes a few hundred logger files as spreadsheets save
them, in LF, CR LF or lone CR line ends: a quote above the header that the
start date's line would close, quoted cells holding commas,
doubled quotes (also where a note begins) and line breaks (LF, CR LF, CR),
blanks or a character after a note's closing quote, decimal commas and other value texts that are not numbers, notes
between the rows (some naming a time), times written in other ways, trailing
empty cells, rows a value short or too long, stray quotes (in the header, in
a note, some closed by a later cell's quote, some by none), quoted times with
line breaks around them, notes with doubled quotes on their later lines, a
sign inside a value, notes whose later lines begin with Time, with a clock
time, are whole rows or one value more or less than one, headers with a
line-broken name before a stray quote, header quotes that run to the end of
the file or over a line before the rows, notes over lines, one beginning
with Time, after a row's stray quote, infinite and malformed numbers, times
after a line break in their quoted cell, a last line without its line end,
cut anywhere, and a last row whose note runs over lines without its line
end and closing comma.
marvist_logger_dump reads each file as File > Open does;
this script reads the same bytes with the csv module and the reader's rules,
and the two must agree on every stored value, its date and every message.
So every line of every file is accounted for: the header and what precedes
it, part of a stored row, a reported line, or a note.

The rules, beside the csv module's (from the header line on, a file is
comma-separated records whose quoted cells may hold line breaks):
- lines above the header stand alone; the header is the first line that
  begins with the word Time, its quotes aside;
- a quoted cell that the file ends inside is given up: its first line is
  reported ("a quoted cell that is not closed") and every line from it on
  is read anew, each as a line of its own, but for the file's last line
  without its line end, which is not read, and for a header's lines (below);
- a record joined over several lines that does not fit the header is given
  up alike (reported as "a quoted cell that runs from line:A to line:B and
  does not fit the header"), its lines read anew each as a line of its own,
  the last of them free to run on again, and the records go on after it: a
  data line with more values than the header has columns, or fewer than the
  series, or the file's last without its line end and closing comma, or any
  record but a header one of whose later lines is a whole data row of its
  own, or one whose cell closes, on a later line than it opens, on a quote
  that stands where a cell begins (after a comma, or at a line's start with
  more than blanks after it; doubled quotes in front of it aside) and has no
  comma after it on its line; the last line of a record given up runs on as
  any record does;
- a header whose quote does not close before a later line that begins as a
  data line does, or before a note's opening quote (as above), or before the
  end of the file, keeps its lines up to the
  one on which that quote opens (the quote quoting nothing), and the lines
  after are read anew each as a line of its own;
- a line read anew is never a header: one that begins with Time is a note;
- a line read on its own is cut as csv cuts it up to a cell that opens a
  quote the line does not close; that quote quotes nothing, and the rest of
  the line is cut at every comma, its quotes dropped; a line read anew that
  ends inside quotes is reported as a quoted cell that is not closed, the
  first line of a record given up is not (its record is);
- a record that begins with a clock time (h:mm:ss or hh:mm:ss, hour up to
  29, its quotes aside, and, when it opens with a quote, the blanks and line
  breaks after that quote) is a data line: its values are the cells after
  the time up to the header's width (empty cells past it are none); the
  file's last record without its line end and without a closing comma is
  incomplete, reported and skipped, and so is a line with values fewer than
  the series; one with more values than the header's columns is reported
  and skipped; its time (the blanks and line breaks around it aside) moves
  on from the line before, a time earlier than that line's meaning the next
  day; the first ten columns are series; a temperature, voltage or pH cell
  (columns 1 to 7) that is neither empty nor a number is reported with its
  column's name and kept as text;
- any other record whose first cell, quotes, blanks and line breaks aside,
  begins with a digit is a data line whose time cannot be read and is
  reported, or, as the file's last record without its line end and the
  start of h:mm:ss or hh:mm:ss, an incomplete one; every other record is a
  note, and a record of blanks and quotes is empty;
- the first message of each kind is shown in a box, every one goes to the
  log, and a closing box counts the ones only logged.

  spreadsheet_files_test.py DUMP_PROGRAM WORK_DIR [FILES [SEED]]
"""

import csv
import datetime
import io
import itertools
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

NAMES = ["Therm1", "Therm2", "Therm3", "mV1", "mV2", "pH1", "pH2", "Col8", "Col9", "Col10"]
NUMERIC_COLUMNS = 7  # temperatures, voltages and pH

# Value texts a spreadsheet writes where a number stands, as cells (quoted
# where a spreadsheet quotes them).
VALUE_TEXTS = ['"7,91"', '"-50,1"', '"1,5e3"', "#N/A", "n/a", "ERR", "7.5x", "-", "1e3", "+7.5", ".5", "-0",
               "", " 7.5", "NaN", '"12,1"', "7.", "&h1F", "7-5", "12.1+", "-7.5-", "1-2.5", "7.5e+", "--7",
               "1e400", "-1e999", "inf", "Infinity", "1e-400", ".", "-.", "+", "e5", "1e", "1.5.2", "7.5 x"]
# Notes between the rows; none names a line kind of the logger's own.
NOTES = ["Logger restarted at 10:30", "Battery low (3:45 h left)", '"Note: checked 10:30, ok"', "Probe:2 rinsed",
         "Sensor 2: replaced", "remark,checked at 10:15", "(maintenance) 10:00:00", "- 10:00", "note: end of export",
         "rinsed probe", '"rinsed, probe 1",,,', "+ 3 samples", "@09:30:00 check", '"say ""hi"" at 10:00"']
# Times written in other ways, as the first cell of a line.
OTHER_TIMES = ["9.30.00", "09.30.00", "9.30", "9h30", "9\uff1a30\uff1a00", "2010-11-01 10:00:02", "30:30:00",
               '" 9:30"', "11/1/2010 9:30:00 AM", "9:3", "10 samples lost", '"\n9.30.00"', '"\r\n 9h30"',
               '"\nrinsed 9:30"']
WORDS = ["ok", "rinsed", "probe 1", "drift", "calibrated", "low battery", "checked", "x"]
# Parts of a note's later lines: doubled quotes where a line begins, inside
# it and where it ends.
QUOTED_PARTS = ['"ok"', 'said "hi" twice', 'probe "2"', '""', 'x"']


class FileWriter:
    """Writes one spreadsheet-style logger file."""

    def __init__(self, rng):
        self.rng = rng
        self.eol = rng.choice(["\n", "\r\n", "\r"])
        self.columns = rng.choice([7, 10, 10])
        self.quote_numbers = rng.random() < 0.15  # a decimal-comma locale quotes every number
        self.closing_comma = rng.random() < 0.4
        self.pad = rng.choice(["", "", ",", ",,,"])
        self.no_quotes = False  # after a quote that no later line closes
        self.strayed = False  # the row written last holds a stray quote

    def quoted(self, text):
        return '"' + text.replace('"', '""') + '"'

    def break_text(self):
        r = self.rng
        parts = [r.choice(WORDS) for _ in range(r.randint(2, 4))]
        if r.random() < 0.3:
            parts[r.randrange(1, len(parts))] = r.choice(QUOTED_PARTS)
        if r.random() < 0.1:
            parts[0] = r.choice(['"Sensor" replaced', '""', '"ok"'])  # doubled quotes at the note's start
        breaks = [r.choice(["\n", "\r\n", "\r"]) for _ in parts[1:]]
        text = parts[0] + "".join(b + p for b, p in zip(breaks, parts[1:]))
        if r.random() < 0.2:
            text = "\n" + text  # right after the opening quote
        if r.random() < 0.2:
            text += r.choice(["\n", "\r\n"])  # right before the closing one
        if r.random() < 0.2:
            text = "10:00:00 " + text  # a line inside that begins like a time
        if r.random() < 0.15:
            # a later line that begins with Time, with a clock time, or that
            # is a whole row of its own
            later = r.choice(["Time of rinse: 09:55", "Time", "10:00:05 rinsed", "10:00:05",
                              "10:00:05" + ",7.5" * self.columns, "10:00:05" + ",7.5" * (self.columns + 1),
                              "10:00:05" + ",7.5" * (self.columns - 1)])
            text += r.choice(["\n", "\r\n"]) + later
        return text

    def note_cell(self):
        r = self.rng
        if self.no_quotes:
            return r.choice(WORDS)
        kind = r.random()
        if kind < 0.35:
            # now and then a blank or a character after the closing quote
            return self.quoted(self.break_text()) + r.choice(["", "", "", "", " ", "x"])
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
        stray = r.randrange(len(names)) if r.random() < 0.15 else -1
        # a line-broken name before the stray quote
        broken = r.randrange(stray) if stray > 0 and r.random() < 0.5 else -1
        for k, name in enumerate(names):
            roll = r.random()
            if k == broken:
                cells.append(self.quoted(name + r.choice(["\n", "\r\n"]) + "(C)"))
            elif k == stray:
                cells.append('"' + name)  # a quote that this line does not close
                if r.random() < 0.3:
                    self.no_quotes = True  # nor any later line
            elif roll < 0.1:
                cells.append(self.quoted(name + ", probe"))
            elif roll < 0.15:
                cells.append(self.quoted(name + r.choice(["\n", "\r\n"]) + "probe"))
            elif roll < 0.3:
                cells.append(self.quoted(name))
            elif roll < 0.35:
                cells.append(" " + name + " ")
            else:
                cells.append(name)
        line = ",".join(cells) + ("," if r.random() < 0.3 else "")
        if stray >= 0 and r.random() < 0.3:
            line += self.eol + r.choice(["1,", "(C)", "probe", ""])  # a line that its stray quote runs on over
        return line

    def clock(self, seconds):
        r = self.rng
        h, m, s = seconds // 3600, seconds // 60 % 60, seconds % 60
        text = ("%d:%02d:%02d" if h < 10 and r.random() < 0.3 else "%02d:%02d:%02d") % (h, m, s)
        quote = (self.quote_numbers or r.random() < 0.1) and not self.no_quotes
        if quote and r.random() < 0.3:
            # blanks and line breaks around the time, as a cell edited in a
            # spreadsheet can hold
            around = ["\n", "\r\n", " ", "\n ", ""]
            return self.quoted(r.choice(around) + text + r.choice(around))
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
        self.strayed = False
        if r.random() < 0.05 and not self.no_quotes:
            cells[-1] = '"unclosed ' + r.choice(WORDS)
            line = ",".join(cells)
            self.no_quotes = True
            return line
        if r.random() < 0.04 and not self.no_quotes:
            # a stray quote that a later cell's quote may close
            cells[-1] = '"stray ' + r.choice(WORDS)
            self.strayed = True
            return ",".join(cells)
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
        if r.random() < 0.1:
            lines.append(r.choice(['Site,"north tank, probe 1', '"Tim', 'note: "a']))  # a quote no line above closes
        lines += ["Version: 2.1", "Start Date: #2010-11-%02d#" % day, "Probe 1 Slope: 0.98"]
        if r.random() < 0.3:
            lines.append("")
        header_at = len(lines)
        lines.append(self.header())
        seconds = r.randint(0, 86399)
        for _ in range(r.randint(5, 40)):
            if r.random() < 0.2:
                lines.append(self.other_line())
            lines.append(self.row(seconds))
            seconds = (seconds + r.choice([1, 1, 2, 60, 3600, 7200])) % 86400
            if self.strayed and r.random() < 0.4:
                # a row, then a note over lines, one of them beginning with Time, after the stray quote
                b = lambda: r.choice(["\n", "\r\n", "\r"])
                if r.random() < 0.5:
                    lines.append(self.row(seconds))
                    seconds = (seconds + 1) % 86400
                later = r.choice(["Time", "Time to rinse", "Time,a,b", "end"])
                if not self.no_quotes:
                        lines.append(self.quoted(r.choice(WORDS) + b() + later + b() + r.choice(WORDS)) +
                                 r.choice(["", " ", "x", ",x"]))
        if self.no_quotes:
            # No quote follows the one that no line closes: its cell runs
            # to the end of the file.
            at = next((i for i, line in enumerate(lines) if '"unclosed ' in line), header_at)
            assert not any('"' in line for line in lines[at + 1:])
        if r.random() < 0.3:
            lines.append(self.other_line())  # a last line that is no row
        if r.random() < 0.06 and not self.no_quotes:
            # a last row whose note runs over lines, without its line end and closing comma
            cells = [self.clock(seconds)] + [self.number(k) for k in range(1, min(self.columns, 7) + 1)]
            cells += [str(r.randint(0, 9)) for _ in range(self.columns - len(cells) + 1)]
            cells[-1] = self.quoted(self.break_text())
            return self.eol.join(lines + [",".join(cells)])
        text = self.eol.join(lines) + self.eol
        roll = r.random()
        if roll < 0.1:
            return text[:-len(self.eol)]  # the last line without its line end
        last = text.rfind(self.eol, 0, len(text) - len(self.eol)) + len(self.eol)
        if roll < 0.2 and last < len(text) - len(self.eol):
            # cut anywhere in its last line, as the logger leaves a file it writes
            return text[:r.randint(last + 1, len(text) - len(self.eol))]
        return text


# ---------------------------------------------------------------- reference

CLOCK = re.compile(r"(?:[0-9]|[0-2][0-9]):[0-5][0-9]:[0-5][0-9]")  # at a record's start
TIME_CELL = re.compile(r"([0-2]?[0-9]):([0-5][0-9]):([0-5][0-9])")  # a whole cell
NUMBER = re.compile(r"[ \t]*[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?[ \t]*")
HEX = re.compile(r"[ \t]*&[hH][0-9a-fA-F]+[ \t]*")


CUT_CLOCK = re.compile(r"[0-2](?:[0-9](?::(?:[0-5](?:[0-9](?::[0-5]?)?)?)?)?)?|[0-9](?::(?:[0-5](?:[0-9](?::[0-5]?)?)?)?)?")
QUOTED_CELL = re.compile(r'"(?:[^"]|"")*"(?!")')  # a quoted cell closed in the text, at its start


def begins_with_clock(text):
    """Whether the text begins as a data line does: with a clock time, its quotes aside and, when it opens with a
    quote, the blanks and line breaks after it."""
    plain = text.replace('"', "")
    if text.startswith('"'):
        plain = plain.lstrip(" \t\r\n")
    return CLOCK.match(plain) is not None


def starts_with_time(text):
    return text.replace('"', "").lower().startswith("time")


def cut(text):
    """The cells of a text cut by the quoting rule alone, and whether a quote opens that the text does not close.

    A cell that begins with a quote runs to its closing quote ("" inside it is
    one quote) and on up to the next comma; any other quote is dropped, and
    from a quote that is never closed on no quote quotes."""
    cells, opened = cut_at(text)
    return cells, opened is not None


def cut_at(text):
    """The cells as cut() cuts them, and where the quote opens that the text does not close (None for none)."""
    cells, at, opened = [], 0, None
    while True:
        cell = ""
        if opened is None and text.startswith('"', at):
            closed = QUOTED_CELL.match(text, at)
            if closed:
                cell, at = closed.group()[1:-1].replace('""', '"'), closed.end()
            else:
                opened = at
        end = text.find(",", at)
        end = len(text) if end < 0 else end
        cells.append(cell + text[at:end].replace('"', ""))
        if end == len(text):
            return cells, opened
        at = end + 1


def closes_on_an_opening_quote(text):
    """Whether a quoted cell of the text closes, on a later line than it opens, on a quote that stands where a cell
    begins (the doubled quotes in front of it aside), after a comma or, with more than blanks after it, at a line's
    start, and has no comma after it on its line: that quote opens a cell, as a note's first line does. Where that
    quote's line begins in the text, or None."""
    at = 0
    while True:
        if text.startswith('"', at):
            closed = QUOTED_CELL.match(text, at)
            if not closed:
                return None
            quote = closed.end() - 1
            before = text[at + 1:quote].rstrip('"')[-1:] or '"'
            rest = re.split(r"[\r\n]", text[quote + 1:])[0]
            later_line = "\r" in text[at:quote] or "\n" in text[at:quote]
            if later_line and "," not in rest and (before == "," or before in "\r\n" and rest.strip(" \t")):
                return max(text.rfind("\r", 0, quote), text.rfind("\n", 0, quote)) + 1
            at = closed.end()
        comma = text.find(",", at)
        if comma < 0:
            return None
        at = comma + 1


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
        self.stopped = False  # by a header of other columns: no later line is read
        self.quiet = None  # the line given up last

    def report(self, text):
        # a line given up is reported once: its reading on its own skips it without a second message
        if self.quiet is not None and text.endswith("at line:%d\nIgnore" % self.quiet):
            return
        self.log.append(text)
        if "not closed" in text or "does not fit" in text:
            self.quiet = int(re.search(r"line:(\d+)", text).group(1))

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
        while at < len(self.lines) and not self.stopped:
            at = self.records_from(at)
        if self.stopped:
            for i in range(len(self.lines)):
                self.accounted[i] = self.accounted[i] or "stopped"
        elif header_at == len(self.lines):
            self.report('The file "%s" holds no logger data.' % self.name)
        elif self.taken == 0:
            self.report('The file "%s" holds no data line that could be read.' % self.name)
        assert all(self.accounted), "a line left unaccounted for in " + self.name

    def records_from(self, first, again=False):
        """Reads the record that begins at line `first`; returns where to go on. `again` for a line of a record
        given up: it is never a header."""
        found = self.next_record(first)
        if found is None:
            self.report("pHReader: a quoted cell that is not closed at line:%d\nIgnore" % (first + 1))
            end = len(self.lines)
            joined = "".join(self.lines[first:])
            if not again and starts_with_time(joined) and not begins_with_clock(joined):
                # a header keeps its lines up to the one its unclosed quote opens on, that quote quoting nothing
                row = self.later_row(first, end, True)
                kept = self.header_kept(first, end if row is None else row)
                if kept == end and self.lines[end - 1] == without_end(self.lines[end - 1]):
                    for i in range(first, end):
                        self.accounted[i] = "reported"  # the file's last line, cut inside its quotes
                    return end
                self.record(cut(without_end("".join(self.lines[first:kept])))[0], first, kept)
                return self.read_again(kept, end) if kept < end else end
            self.own_lines(first, end, again)
            return end
        cells, last = found
        if last - first > 1:
            joined = "".join(self.lines[first:last])
            header = not again and starts_with_time(joined) and not begins_with_clock(joined)
            row = self.later_row(first, last, header)
            opening = closes_on_an_opening_quote(without_end(joined))
            if header and row is None and opening is not None:
                # a header keeps its lines up to the stray quote's, before the line of a note's opening quote
                row = first + len(re.findall(r"\r\n|\r|\n", joined[:opening]))
            if row is not None and header:
                # the header keeps its lines up to the one on which the quote running on over the rows opens: that
                # quote quotes nothing
                self.report_given_up(first, last)
                kept = self.header_kept(first, row)
                self.record(cut(without_end("".join(self.lines[first:kept])))[0], first, kept)
                return self.read_again(kept, last)
            if row is not None or opening is not None or not self.fits(cells, first, last):
                self.report_given_up(first, last)
                self.own_lines(first, first + 1, again)
                return self.read_again(first + 1, last)
        self.record(cells, first, last, again)
        return last

    def report_given_up(self, first, last):
        self.report("pHReader: a quoted cell that runs from line:%d to line:%d and does not fit the header"
                    "\nIgnore" % (first + 1, last))

    def read_again(self, start, end):
        """The lines start to end of a record given up, each on its own; only the last may run on again, as any
        record does."""
        self.own_lines(start, end - 1, True, first_alone=False)
        if self.stopped or end - 1 < start:
            return end
        if cut(without_end(self.lines[end - 1]))[1]:
            return self.records_from(end - 1, again=True)
        self.own_lines(end - 1, end, True, first_alone=False)
        return end

    def header_kept(self, first, end):
        """Where the lines after a header given up begin: past the line, of lines first to end, on which the quote
        opens that they do not close."""
        text = "".join(self.lines[first:end])
        opened = cut_at(text)[1]
        return first + len(re.findall(r"\r\n|\r|\n", text[:opened])) + 1

    def later_row(self, first, last, header):
        """The first line after `first` of the record that is a row on its own: for a header, or before one, a
        line that begins with a clock time; otherwise a whole data row. None for none."""
        for i in range(first + 1, last):
            line = without_end(self.lines[i])
            if not "".join(self.lines[first:i]).strip(' \t\r\n"'):
                continue  # a quoted time after blanks and line breaks is the record's own
            if header or not self.header_columns:
                if begins_with_clock(line):
                    return i
            elif self.whole_row(line):
                return i
        return None

    def whole_row(self, line):
        """Whether the line on its own is a whole data row: its time reads, and it has a value for every series and
        no more values than the header has columns."""
        if not self.header_columns or not begins_with_clock(line):
            return False
        cells = cut(line)[0]
        values = self.values_of(cells)[0]
        return (TIME_CELL.fullmatch(cells[0].replace('"', "").strip(" \t\r\n")) is not None
                and len(self.series) <= values <= self.header_columns - 1)

    def next_record(self, first):
        """The cells of the record that begins at line `first` and the line after it; None when the file ends
        inside its quotes. Where csv finds text after a closing quote (a stray quote closed by a later cell's
        quote), the record ends where csv's lenient reading ends it, and its cells are cut by the quoting rule."""
        strict = csv.reader(itertools.islice(self.lines, first, None), strict=True)
        try:
            cells, last = next(strict), first + strict.line_num
            if any('"' in cell for cell in cells):
                # csv keeps a quote inside a cell that does not open with one; the rule drops it
                own = cut(without_end("".join(self.lines[first:last])))[0]
                assert len(own) == len(cells), "csv and the quoting rule cut line %d apart" % (first + 1)
                cells = [c if '"' not in c else o for c, o in zip(cells, own)]
            return cells, last
        except csv.Error as error:
            if "unexpected end of data" in str(error):
                return None
        lenient = csv.reader(itertools.islice(self.lines, first, None))
        next(lenient)
        last = first + lenient.line_num
        cells, opened = cut(without_end("".join(self.lines[first:last])))
        return None if opened and last == len(self.lines) else (cells, last)

    def fits(self, cells, first, last):
        """Whether a data record joined over lines first to last is no stray quote's: it ends with its line end or
        the closing comma, and has a value for every series and no more values than the header has columns."""
        raw = "".join(self.lines[first:last])
        if not self.header_columns or not begins_with_clock(without_end(raw)):
            return True
        values, closing_comma = self.values_of(cells)
        if raw == without_end(raw) and not closing_comma:
            return False
        return len(self.series) <= values <= self.header_columns - 1

    def own_lines(self, first, end, again=False, first_alone=True):
        """Lines first to end read each on its own, after a record given up; all but the first are lines read
        again."""
        for i in range(first, end):
            if self.stopped:
                return
            cells, opened = cut(without_end(self.lines[i]))
            if i == first and first_alone:
                opened = False  # its own unclosed quote was reported
            if opened:
                self.report("pHReader: a quoted cell that is not closed at line:%d\nIgnore" % (i + 1))
            if (opened or i == first and first_alone) and self.lines[i] == without_end(self.lines[i]):
                self.accounted[i] = "reported"  # the file's last line, cut inside its quotes
                continue
            self.record(cells, i, i + 1, again or i > first)

    def record(self, cells, first, last, again=False):
        raw = "".join(self.lines[first:last])
        ended = raw != without_end(raw)
        raw = without_end(raw)
        number = first + 1
        plain = raw.replace('"', "")
        if not self.series and not self.header_columns:
            self.header(cells)
            kind = "header"
        elif self.stopped:
            return
        elif plain.strip(" \t") == "":
            kind = "empty"
        elif begins_with_clock(raw):
            kind = self.data(cells, number, ended)
        elif plain.lower().startswith("time"):
            # a line of a record given up is a line of a note: no header
            kind = "note" if again else self.repeated_header(cells, number)
        elif re.match(r"(?i)(slope|offset|serial number):", plain):
            # a note's later line read on its own can be one; it carries no
            # probe's values
            assert len(plain.replace(":", ",").split(",")) < 4, raw
            self.report("pHReader: calibration line without the values of both probes at line:%d\nIgnore" % number)
            kind = "reported"
        elif raw.lstrip(' \t"\r\n')[:1].isdigit():
            if not ended and CUT_CLOCK.fullmatch(raw):
                self.report("pHReader: incomplete data line at line:%d\nIgnore" % number)
            else:
                self.report("pHReader: data line with a time that cannot be read at line:%d\nIgnore" % number)
            kind = "reported"
        else:
            kind = "note"
        for i in range(first, last):
            self.accounted[i] = kind

    def repeated_header(self, cells, number):
        """A header below the first: the same one is reported, any other stops the import."""
        n = len(cells) - 1
        if n >= 1 and cells[n] == "":
            n -= 1
        if n != len(self.series):
            self.report("pHReader: multiple headers of different lengths encountered at line:%d\nAbort" % number)
        elif [cells[k].strip(" \t") for k in range(1, n + 1)] != self.series:
            self.report("pHReader: multiple headers of different texts encountered at line:%d\nAbort" % number)
        else:
            self.report("pHReader:duplicate header encountered at line:%d\nIgnore" % number)
            return "reported"
        self.stopped = True
        return "stopped"

    def header(self, cells):
        n = len(cells) - 1
        if n >= 1 and cells[n] == "":
            n -= 1
        self.header_columns = n + 1
        self.series = [cells[k].strip(" \t") for k in range(1, min(n, 10) + 1)]
        self.values = [[] for _ in self.series]
        self.dates = [[] for _ in self.series]

    def values_of(self, cells):
        """The count of values of a data line's cells, and whether it has the closing comma."""
        whole = self.header_columns
        filled = len(cells)
        while filled > whole and cells[filled - 1] == "":
            filled -= 1
        lone_comma = len(cells) == 2 and cells[1] == "" and whole > 2
        return (1 if lone_comma else filled) - 1, filled < len(cells) or lone_comma

    def data(self, cells, number, ended):
        whole = self.header_columns
        values, closing_comma = self.values_of(cells)
        if not ended and not closing_comma:
            self.report("pHReader: incomplete data line at line:%d\nIgnore" % number)
            return "reported"
        if values > 0:
            if values > whole - 1:
                self.report("pHReader: data line with more values than the header has columns at line:%d\nIgnore"
                            % number)
                return "reported"
            if values < len(self.series):
                self.report("pHReader: incomplete data line at line:%d\nIgnore" % number)
                return "reported"
        # (csv keeps a quote inside a cell that does not open with one; the
        # rule drops it)
        time = TIME_CELL.fullmatch(cells[0].replace('"', "").strip(" \t\r\n"))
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
            finite = NUMBER.fullmatch(value) and math.isfinite(float(value.strip(" \t")))
            if value.strip(" \t") and not finite and not HEX.fullmatch(value):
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
             ("does not fit the header", "quoted cell that does not fit the header"),
             ("value that is not a number", "value that is not a number"),
             ("data line with a time that cannot be read", "data line with a time that cannot be read"),
             ("more values than the header", "data line with more values than the header"),
             ("incomplete data line", "incomplete data line"),
             ("holds no data line", "no data line"),
             ("duplicate header encountered", "duplicate header"),
             ("encountered at line", "different header"),
             ("without the values of both probes", "calibration line without both probes"),
             ("holds no logger data", "no logger data")]
    return next(kind for found, kind in kinds if found in text)


def main():
    dump, parent = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 75310
    # A folder of this run's own: copies of the suite may run at once.
    os.makedirs(parent, exist_ok=True)
    work = tempfile.mkdtemp(prefix="run-", dir=parent)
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
    if differences:
        print("the files are kept in", work)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
