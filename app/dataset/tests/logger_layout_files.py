#!/usr/bin/env python3
"""Writes logger files in the logger's own layout, for comparing what two
builds of the reader make of them (marvist_logger_dump of each, byte for
byte).

Each file, from its own seed: the preamble the logger writes (its title,
version, start date, both probes' calibration lines in the per-probe or the
version-1 form), the header of the time and up to ten value columns (quoted
or not, with or without the closing comma), and data lines of numbers with
the logger's closing comma, now and then a missing reading (an empty cell),
a line of the time alone, a line of fewer values, a repeated header, a note,
a clock that runs past midnight, and a last line cut while the logger
writes it; LF or CR LF.

  logger_layout_files.py DIR COUNT [SEED]
"""

import os
import random
import sys

NAMES = ["Therm1", "Therm2", "Therm3", "mV1", "mV2", "pH1", "pH2", "Col8", "Col9", "Col10"]


def value(rng, column):
    if rng.random() < 0.03:
        return ""  # a missing reading
    if column < 3:
        return "%.1f" % rng.uniform(5, 15)
    if column < 5:
        return "%.1f" % rng.uniform(-60, -40)
    if column < 7:
        return "%.2f" % rng.uniform(6.5, 8.5)
    return rng.choice(["%d" % rng.randint(0, 9999), "%d%s" % (column + 1, rng.choice("abcd"))])


def logger_file(rng):
    eol = rng.choice(["\n", "\r\n"])
    columns = rng.choice([3, 7, 10, 10, 10])
    names = NAMES[:columns]
    lines = ['"pH logger data export"', "Version: %d.%d" % (rng.randint(1, 3), rng.randint(0, 9)),
             "Start Date: #2010-%02d-%02d#" % (rng.randint(1, 12), rng.randint(1, 28))]
    if rng.random() < 0.5:
        lines += ["Slope: %.3f, Slope: %.3f" % (rng.uniform(0.9, 1.1), rng.uniform(0.9, 1.1)),
                  "Offset: %.3f, Offset: %.3f" % (rng.uniform(-0.02, 0.02), rng.uniform(-0.02, 0.02)),
                  "Serial Number: A-%d, Serial Number: B-%d" % (rng.randint(1, 99), rng.randint(1, 99)),
                  "Calibration Date: %d/%d/2010" % (rng.randint(1, 12), rng.randint(1, 28))]
    else:
        for probe in (1, 2):
            lines += ["Probe %d Slope: %.3f" % (probe, rng.uniform(0.9, 1.1)),
                      "Probe %d Offset: %.3f" % (probe, rng.uniform(-0.02, 0.02)),
                      "Probe %d Serial Number: SN-%04d" % (probe, rng.randint(1, 9999)),
                      "Probe %d Calibration Date: %d/%d/2010" % (probe, rng.randint(1, 12), rng.randint(1, 28))]
    lines.append("")
    quoted = rng.random() < 0.5
    header = ",".join(('"%s"' % n if quoted else n) for n in ["Time"] + names)
    if rng.random() < 0.2:
        header += ","
    lines.append(header)
    seconds = rng.randint(0, 86399)
    for _ in range(rng.randint(10, 200)):
        roll = rng.random()
        clock = "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
        if roll < 0.01:
            lines.append(header)
        elif roll < 0.02:
            lines.append("note: end of export")
        elif roll < 0.03:
            lines.append(clock)
        elif roll < 0.05:
            lines.append(clock + "," + ",".join(value(rng, k) for k in range(rng.randint(1, columns - 1))) + ",")
        else:
            lines.append(clock + "," + ",".join(value(rng, k) for k in range(columns)) + ",")
        seconds = (seconds + rng.choice([1, 1, 1, 2, 60, 3600])) % 86400
    text = eol.join(lines) + eol
    if rng.random() < 0.2:
        text = text[: len(text) - rng.randint(1, 12)]  # cut while the logger writes
    return text


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        with open(os.path.join(folder, "logger_%04d.txt" % i), "w", encoding="ascii", newline="") as out:
            out.write(logger_file(random.Random(seed + i)))


if __name__ == "__main__":
    main()
