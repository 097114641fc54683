"""The record split of bench_regex_search in Python: reads the record fields
(one per line) and the pattern, then answers each line on its standard
input with "cpu_s wall_s value_bytes" of one pass: each field searched with
the compiled pattern and groups 1 to 4 taken."""
import re
import sys
import time

from peer_rounds import serve

fields_path, pattern = sys.argv[1], sys.argv[2]
with open(fields_path) as f:
    fields = f.read().split("\n")[:-1]
compiled = re.compile(pattern)


def one_pass():
    cpu, wall = time.process_time(), time.perf_counter()
    total = 0
    for field in fields:
        m = compiled.search(field)
        total += len(m.group(1)) + len(m.group(2)) + len(m.group(3)) + len(m.group(4))
    return "%r %r %d" % (time.process_time() - cpu, time.perf_counter() - wall, total)


serve(one_pass)
