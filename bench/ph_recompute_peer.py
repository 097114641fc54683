"""Peer of bench_ph_recompute: the pH recomputation of the same dataset in
numpy. Reads the input (untimed), then, timed: the voltage and temperature
texts to numbers, the calibration of each sample by search, the correction
interpolated between the calibrations and clamped at 0, the formula, and
the pH texts (four decimals, half away from zero, no trailing zeros).
Prints the seconds taken, the seconds of the formula alone on ready arrays,
and "same" when a digest of its texts equals the one given, else "other"."""
import sys
import time
import zlib

import numpy as np

K = 0.000198416
KELVIN = 273.15


def text(values):
    # Half away from zero: "%.4f" of the magnitude rounds ties to even, so an
    # exact tie (an odd multiple of 1/32) is nudged up before formatting.
    mag = np.abs(values)
    ties = (mag * 32 == np.floor(mag * 32)) & (np.fmod(mag * 32, 2) == 1)
    mag = np.where(ties, mag + 1e-9, mag)
    out = np.char.mod("%.4f", mag)
    out = np.char.rstrip(np.char.rstrip(out, "0"), ".")
    negative = (values < 0) & (out != "0")
    return np.where(negative, np.char.add("-", out), out)


def main(path, digest):
    with open(path) as f:
        probes, samples, start = f.readline().split()
        probes, samples, start = int(probes), int(samples), float(start)
        inputs = []
        for _ in range(probes):
            cal = [float(x) for x in f.readline().split()]
            rows = [f.readline().split() for _ in range(samples)]
            inputs.append((cal, [r[0] for r in rows], [r[1] for r in rows]))
    times = start + np.arange(samples, dtype=np.float64)

    began = time.perf_counter()
    texts = []
    formula_seconds = 0.0
    for cal, volts, temps in inputs:
        v = np.array(volts, dtype=np.float64)
        t = np.array(temps, dtype=np.float64)
        cal_times = np.array([cal[0], cal[4]])
        slopes = np.array([cal[1], cal[5]])
        offsets = np.array([cal[2], cal[6]])
        corrections = np.array([cal[3], cal[7]])
        p = np.maximum(np.searchsorted(cal_times, times, side="right") - 1, 0)
        correction = np.maximum(np.interp(times, cal_times, corrections), 0.0)
        f0 = time.perf_counter()
        ph = (v / 1000 - offsets[p]) / (K * (t + KELVIN) * slopes[p]) + 7 + correction
        formula_seconds += time.perf_counter() - f0
        texts.append(text(ph))
    took = time.perf_counter() - began

    crc = 0
    for probe in texts:
        crc = zlib.crc32(("\n".join(probe.tolist()) + "\n").encode(), crc)
    print(f"{took:.6f} {formula_seconds:.6f} {'same' if f'{crc:08x}' == digest else 'other'}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
