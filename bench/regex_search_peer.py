"""The record split of bench_regex_search in Python: reads the record fields
(one per line) and the pattern, searches each field with the compiled
pattern, takes groups 1 to 4, and prints "cpu_s wall_s" of the best pass."""
import re
import sys
import time

fields_path, pattern, passes = sys.argv[1], sys.argv[2], int(sys.argv[3])
with open(fields_path) as f:
    fields = f.read().split("\n")[:-1]
compiled = re.compile(pattern)

best_cpu, best_wall, total = 1e30, 1e30, 0
for _ in range(passes):
    cpu, wall = time.process_time(), time.perf_counter()
    total = 0
    for field in fields:
        m = compiled.search(field)
        total += len(m.group(1)) + len(m.group(2)) + len(m.group(3)) + len(m.group(4))
    best_cpu = min(best_cpu, time.process_time() - cpu)
    best_wall = min(best_wall, time.perf_counter() - wall)
print(best_cpu, best_wall, total)
