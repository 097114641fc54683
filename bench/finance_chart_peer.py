"""The financial chart gallery page drawn by matplotlib (Agg) as
bench_finance_chart draws it with the engine: the same simulated year of
prices, the same six panels (candlesticks with Bollinger bands and volume
bars; RSI with its levels; MACD; slow stochastic; ADX; Chaikin money flow),
their legends with the latest values, month labels under the lowest panel,
720 x 692 pixels, written as PNG. The indicators are computed with numpy and
pandas (chartlib/plugin/finance/tests/golden/indicators_reference.py), as the
engine computes them on each draw. Reads the prices the benchmark wrote
(time stamps as days since 2024-01-01, then high, low, open, close, volume,
extra points) and for each line on its standard input draws once into the
output file and answers "seconds"."""
import os
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "chartlib", "plugin", "finance", "tests", "golden"))
import indicators_reference as ref  # noqa: E402

days, h, l, o, c, v = (np.fromfile(path, dtype=np.float64) for path in sys.argv[1:7])
extra = int(sys.argv[7])
out = sys.argv[8]
MONTHS = ["Jan 24", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def latest(series):
    valid = series[~np.isnan(series)]
    return f"{valid[-1]:.4g}" if len(valid) else ""


def draw():
    rsi = ref.rsi(c, 14)
    macd, signal, divergence = ref.macd(c, 26, 12, 9)
    k, d = ref.slow_stochastic(h, l, c, 14, 3)
    pdi, ndi, adx = ref.adx(h, l, c, 14)
    cmf = ref.chaikin_money_flow(h, l, c, v / 1e6, 21)
    upper, lower = ref.bollinger(c, 20, 2)
    change = ref.delta(c, 1)
    change[0] = 0
    shown = slice(extra, None)
    x = np.arange(len(c) - extra)
    fig = plt.figure(figsize=(7.2, 6.92), dpi=100)
    grid = fig.add_gridspec(6, 1, height_ratios=[260, 70, 70, 80, 70, 70], hspace=0.05)
    axes = [fig.add_subplot(grid[i]) for i in range(6)]
    fig.suptitle("Simulated daily prices, 2024", x=0.07, ha="left", fontweight="bold")

    main = axes[0]
    main.fill_between(x, lower[shown], upper[shown], color="#9999ff", alpha=0.25, label="Bollinger (20, 2)")
    rising = c[shown] >= o[shown]
    main.vlines(x, l[shown], h[shown], color="black", linewidth=0.5)
    main.bar(x, c[shown] - o[shown], bottom=o[shown], width=0.8, color=np.where(rising, "#22aa22", "#dd3333"),
             edgecolor="black", linewidth=0.3, label=f"Cl:{latest(c)}")
    volume = main.twinx()
    for select, colour in ((ref.select_gtz, "#99dd99"), (ref.select_ltz, "#ee9999"), (ref.select_eqz, "#aaaaaa")):
        volume.bar(x, select(v, change)[shown] / 1e6, width=0.8, color=colour)
    volume.set_ylim(0, np.nanmax(v) / 1e6 * 4)
    main.legend(loc="upper left", ncol=3, fontsize=7)

    panels = [
        (axes[1], [(rsi, "#7030a0", "RSI (14)")]),
        (axes[2], [(macd, "#0050c0", "MACD (26, 12)"), (signal, "#e07000", "EXP (9)")]),
        (axes[3], [(k, "#006060", "Slow Stochastic %K (14)"), (d, "#c06000", "%D (3)")]),
        (axes[4], [(pdi, "#008000", "+DI (14)"), (ndi, "#c00000", "-DI (14)"), (adx, "#000080", "ADX (14)")]),
    ]
    for ax, lines in panels:
        for series, colour, name in lines:
            ax.plot(x, series[shown], color=colour, linewidth=1, label=f"{name}: {latest(series)}")
    axes[1].axhline(70, color="#ff8080")
    axes[1].axhline(30, color="#8080ff")
    axes[1].fill_between(x, rsi[shown], 70, where=rsi[shown] > 70, color="#ff8080")
    axes[1].fill_between(x, rsi[shown], 30, where=rsi[shown] < 30, color="#8080ff")
    axes[1].set_ylim(0, 100)
    axes[2].bar(x, divergence[shown], width=0.8, color="#50a050", label=f"Divergence: {latest(divergence)}")
    axes[3].set_ylim(0, 100)
    axes[5].bar(x, cmf[shown], width=0.8, color="#4060c0", label=f"Chaikin Money Flow (21): {latest(cmf)}")

    months = (np.datetime64("2024-01-01") + days[shown].astype("timedelta64[D]")).astype("datetime64[M]")
    starts = [0] + [i for i in range(1, len(x)) if months[i] != months[i - 1]]
    for ax in axes:
        ax.yaxis.tick_right()
        ax.grid(True, color="#e4e4e4")
        ax.set_xlim(-0.5, len(x) - 0.5)
        ax.set_xticks(starts[: len(MONTHS)])
        ax.tick_params(labelbottom=False, labelsize=7)
        if ax is not main:
            ax.legend(loc="upper left", ncol=3, fontsize=7)
    axes[-1].tick_params(labelbottom=True)
    axes[-1].set_xticklabels(MONTHS[: len(starts)])
    fig.savefig(out, dpi=100)
    plt.close(fig)


for _ in sys.stdin:
    start = time.perf_counter()
    draw()
    print(repr(time.perf_counter() - start))
    sys.stdout.flush()
