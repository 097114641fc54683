#!/usr/bin/env python3
"""Writes, for every month of years 1-9999, "year month ordinal" where ordinal
is date(year, month, 1).toordinal() (0001-01-01 is 1)."""
import sys
from datetime import date

with open(sys.argv[1], "w") as out:
    for year in range(1, 10000):
        for month in range(1, 13):
            out.write(f"{year} {month} {date(year, month, 1).toordinal()}\n")
