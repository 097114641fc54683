"""What the benchmarks' Python peers that stay running share: the peer
answers each line on its standard input with one line on its standard
output, so that the benchmark times warm rounds of both sides in turn and
never the interpreter's start-up or the imports."""
import sys
import time


def timed(fn):
    """The wall seconds that fn() takes, and what it gave."""
    start = time.perf_counter()
    result = fn()
    return time.perf_counter() - start, result


def serve(answer):
    """Answers each line on standard input with the text answer() gives."""
    for _ in sys.stdin:
        print(answer())
        sys.stdout.flush()
