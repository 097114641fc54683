"""The same axis work as bench_axis_scaling with matplotlib's tickers:
reads the ranges the benchmark wrote (kind, low, high as float64 triples;
kind 0 linear, 1 logarithmic, 2 chart time in seconds from 0001-01-01),
chooses ticks for a 500-pixel axis (about ten intervals) and formats their
labels. Stays running: answers each line on its standard input with
"seconds ticks" of one pass over all the ranges."""
import sys

import numpy as np
from matplotlib import ticker
from matplotlib import dates
from peer_rounds import serve, timed

# Chart time counts seconds from 0001-01-01; matplotlib's date numbers count
# days from 1970-01-01.
EPOCH_1970 = 62135596800.0

ranges = np.fromfile(sys.argv[1], dtype=np.float64).reshape(-1, 3)


def run():
    count = 0
    linear = ticker.MaxNLocator(nbins=10)
    linear_text = ticker.ScalarFormatter()
    linear_text.create_dummy_axis()
    log = ticker.LogLocator(base=10, numticks=11)
    log_text = ticker.LogFormatterSciNotation()
    log_text.create_dummy_axis()
    for kind, lo, hi in ranges:
        if kind == 0:
            ticks = linear.tick_values(lo, hi)
            linear_text.axis.set_view_interval(lo, hi)
            labels = linear_text.format_ticks(ticks)
        elif kind == 1:
            ticks = log.tick_values(lo, hi)
            log_text.axis.set_view_interval(lo, hi)
            labels = log_text.format_ticks(ticks)
        else:
            d0 = (lo - EPOCH_1970) / 86400.0
            d1 = (hi - EPOCH_1970) / 86400.0
            locator = dates.AutoDateLocator(minticks=3, maxticks=11)
            ticks = locator.tick_values(dates.num2date(d0), dates.num2date(d1))
            labels = dates.AutoDateFormatter(locator).format_ticks(ticks)
        count += len(labels)
    return count


serve(lambda: "%r %d" % timed(run))
