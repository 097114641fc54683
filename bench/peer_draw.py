"""What the benchmarks' Python peers that draw a chart share: the chart
drawn once to warm up, then once more, timed. Prints "seconds cpu_seconds
peak_kib": the wall and process CPU time of the second draw and how far the
resident size rose, over both draws, above its level at the call (the
first figure is closed and collected before the second draw)."""
import gc
import sys
import time


def status_kib(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def measure_second_draw(draw):
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")  # the peak starts again from the present size
    base = status_kib("VmRSS")
    draw()
    gc.collect()
    start, start_cpu = time.perf_counter(), time.process_time()
    draw()
    cpu = time.process_time() - start_cpu
    seconds = time.perf_counter() - start
    print(seconds, cpu, status_kib("VmHWM") - base)
    sys.stdout.flush()
