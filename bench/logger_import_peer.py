"""Peer of bench_logger_import: the same logger file read into columns in
plain Python (a value text and the whole seconds of its line per sample).
Prints the seconds the import took and the process's peak resident kB."""
import re
import resource
import sys
import time

DATA = re.compile(r"^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]")


def main(path):
    start = time.perf_counter()
    values, times = None, None
    day, previous = 0, -1
    with open(path, encoding="latin-1", newline=None) as stream:
        for line in stream:
            line = line.rstrip("\n").replace('"', "")
            if DATA.match(line):
                fields = line.split(",")
                clock = int(line[0:2]) * 3600 + int(line[3:5]) * 60 + int(line[6:8])
                if clock < previous:
                    day += 1
                previous = clock
                if values is None:
                    continue
                moment = day * 86400 + clock
                for k in range(1, min(len(fields) - 1, len(values) + 1)):
                    values[k - 1].append(fields[k])
                    times[k - 1].append(moment)
            elif line.startswith("Time") and values is None:
                count = min(len(line.split(",")) - 1, 10)
                values = [[] for _ in range(count)]
                times = [[] for _ in range(count)]
    took = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"{took:.6f} {peak}")


if __name__ == "__main__":
    main(sys.argv[1])
