"""The financial chart's indicators written independently with numpy and
pandas, for the golden values (indicators_golden.py) and as the peer of the
indicator benchmark (bench/finance_indicators_peer.py).

Arrays are float64 with NaN for a missing value. Where the composite's rule
departs from the textbook form, the rule is the one written here:
- Every moving window, offset and running sum counts valid values only: the
  operation runs over the series with its missing values dropped and the
  result is put back at the valid places (on_valid).
- A window of 1 or less leaves its series as it is, even the deviation.
- The exponential average starts at the first valid value
  (ewm(span=p, adjust=False) on the valid values), not at a simple average;
  its factor is 2 / (p + 1) for every period, so 2 at period 0 (beyond
  what ewm takes: the recurrence is written out there); period -1, which
  would divide by zero, keeps the series.
- Wilder's smoothing (RSI) starts at the mean of the first p valid values.
- Divisions go through fdiv: a / b, the stated value where both are 0,
  missing where only b is; rate gives 1 for 0 / 0 and missing for x / 0.
- CCI's mean deviation sums |average - TP| over the p - 1 valid values
  before the point (not the point itself) and divides by p.
- PPO and PVO divide by the slow average (the one over period2).
- ATR and ADX smooth with the exponential average, not Wilder's.
- OBV starts at 0 at its first point with a previous close; MFI, CLV, CMF,
  EMV, ADX and the stochastics have fixed zero-by-zero values (0.5 for RSI,
  the stochastics, MFI, the ultimate oscillator and %R; 0 for CCI, PPO,
  CLV, CMF, EMV, ADX; 0.25 for DI; 1 for the mass index).
- NVI and PVI leave the index as it is after a close of 0.
- Aroon's extreme goes to the most recent value on ties.
"""
import numpy as np
import pandas as pd
from numpy.lib.stride_tricks import sliding_window_view

nan = np.nan


def on_valid(x, fn):
    s = pd.Series(x, dtype=float)
    valid = s.dropna()
    out = np.full(len(s), nan)
    if len(valid):
        out[valid.index.to_numpy()] = np.asarray(fn(valid.reset_index(drop=True)), dtype=float)
    return out


def at_least_one(p):
    return max(p, 1)


def sma(x, p):
    return x.copy() if p <= 1 else on_valid(x, lambda v: v.rolling(p).mean())


def mmax(x, p):
    return x.copy() if p <= 1 else on_valid(x, lambda v: v.rolling(p).max())


def mmin(x, p):
    return x.copy() if p <= 1 else on_valid(x, lambda v: v.rolling(p).min())


def msd(x, p):
    """Population deviation of each window, in two passes."""
    if p <= 1:
        return x.copy()

    def dev(v):
        out = np.full(len(v), nan)
        if len(v) >= p:
            w = sliding_window_view(v.to_numpy(), p)
            out[p - 1:] = np.sqrt(((w - w.mean(axis=1, keepdims=True)) ** 2).mean(axis=1))
        return out

    return on_valid(x, dev)


def exp_avg(x, f):
    return on_valid(x, lambda v: v.ewm(alpha=f, adjust=False).mean())


def ema(x, p):
    if p >= 1:
        return on_valid(x, lambda v: v.ewm(span=p, adjust=False).mean())
    if p == -1:
        return x.copy()
    k = 2 / (p + 1)

    def run(v):
        out = v.to_numpy().copy()
        for i in range(1, len(out)):
            out[i] = out[i - 1] * (1 - k) + out[i] * k
        return out

    return on_valid(x, run)


def delta(x, k):
    return x.copy() if k <= 0 else on_valid(x, lambda v: v.diff(k))


def rate(x, k):
    if k <= 0:
        return x.copy()

    def r(v):
        prev = v.shift(k).to_numpy()
        cur = v.to_numpy()
        with np.errstate(divide="ignore", invalid="ignore"):
            out = cur / prev
        out[(prev == 0) & (cur == 0)] = 1.0
        out[(prev == 0) & (cur != 0)] = nan
        return out

    return on_valid(x, r)


def shift(x, k):
    return x.copy() if k <= 0 else on_valid(x, lambda v: v.shift(k))


def acc(x):
    return on_valid(x, lambda v: v.cumsum())


def fdiv(a, b, z):
    with np.errstate(divide="ignore", invalid="ignore"):
        q = a / b
    out = np.where(b != 0, q, np.where(a == 0, z, nan))
    out[np.isnan(a) | np.isnan(b)] = nan
    return out


def select_gtz(x, d):
    return np.where(np.isnan(x) | np.isnan(d), nan, np.where(d > 0, x, 0.0))


def select_ltz(x, d):
    return np.where(np.isnan(x) | np.isnan(d), nan, np.where(d < 0, x, 0.0))


def select_eqz(x, d):
    return np.where(np.isnan(x) | np.isnan(d), nan, np.where(d == 0, x, 0.0))


# ---- building blocks ----

def typical_price(h, l, c):
    return (h + l + c) / 3


def wilder(x, p):
    p = at_least_one(p)

    def smooth(v):
        out = np.full(len(v), nan)
        if len(v) >= p:
            seeded = v.iloc[p - 1:].copy()
            seeded.iloc[0] = v.iloc[:p].mean()
            out[p - 1:] = seeded.ewm(alpha=1 / p, adjust=False).mean().to_numpy()
        return out

    return on_valid(x, smooth)


def aroon(x, p, up):
    p = at_least_one(p)

    def score(v):
        out = np.full(len(v), nan)
        if len(v) > p:
            w = sliding_window_view(v.to_numpy(), p + 1)[:, ::-1]  # newest first
            back = (w.argmax(axis=1) if up else w.argmin(axis=1))   # first hit: the most recent
            out[p:] = (p - back) * 100 / p
        return out

    return on_valid(x, score)


def previous_close(c):
    return shift(c, 1)


def true_range(h, l, c):
    pc = previous_close(c)
    r = h - l
    widened = np.maximum(np.maximum(r, np.abs(h - pc)), np.abs(pc - l))
    return np.where(np.isnan(pc), r, widened)


def true_low(l, c):
    return np.minimum(l, previous_close(c))


def rsi(c, p):
    d = delta(c, 1)
    gain = wilder(select_gtz(d, d), p)
    change = wilder(np.abs(d), p)
    return 100 * fdiv(gain, change, 0.5)


# ---- overlays ----

def wma(x, p):
    p = at_least_one(p)
    weights = np.arange(1, p + 1, dtype=float)

    def weighted(v):
        out = np.full(len(v), nan)
        if len(v) >= p:
            out[p - 1:] = sliding_window_view(v.to_numpy(), p) @ weights / (p * (p + 1) // 2)
        return out

    return on_valid(x, weighted)


def tma(x, p):
    q = int(p / 2) + 1
    return sma(sma(x, q), q)


def bollinger(c, p, width):
    a, s = sma(c, p), msd(c, p)
    lower = a - width * s
    return a + width * s, np.where(np.isnan(lower), nan, np.where(lower > 0, lower, 0.0))


def parabolic_sar(h, l, initial, increment, maximum):
    r = np.full(len(l), nan)
    up, af, ep, m, a = True, initial, 0.0, None, None
    for i in range(len(l)):
        if np.isnan(h[i]) or np.isnan(l[i]):
            continue
        if m is None:
            m = i
            continue
        if a is None:
            if l[i] >= l[m]:
                up, r[i], ep = True, l[m], max(h[i], h[m])
            else:
                up, r[i], ep = False, max(h[i], h[m]), l[i]
        else:
            af = min(af, maximum)
            s = r[m] + af * (ep - r[m])
            r[i] = s
            if up and s > l[i]:
                up, r[i], af, ep = False, ep, initial, l[i]
            elif not up and s < h[i]:
                up, r[i], af, ep = True, ep, initial, h[i]
            elif up:
                if h[i] > ep:
                    ep, af = h[i], af + increment
                r[i] = min(r[i], l[m], l[a])
            else:
                if l[i] < ep:
                    ep, af = l[i], af + increment
                r[i] = max(r[i], h[m], h[a])
        a, m = m, i
    return r


# ---- oscillators ----

def stoch(x, lowest, highest):
    return 100 * fdiv(x - lowest, highest - lowest, 0.5)


def stoch_rsi(c, p):
    r = rsi(c, p)
    return stoch(r, mmin(r, p), mmax(r, p))


def mfi(h, l, c, v, p):
    tp = typical_price(h, l, c)
    flow, d = tp * v, delta(tp, 1)
    pos, neg = sma(select_gtz(flow, d), p), sma(select_ltz(flow, d), p)
    return 100 * fdiv(pos, neg + pos, 0.5)


def ultimate(h, l, c, p1, p2, p3):
    bp, tr = c - true_low(l, c), true_range(h, l, c)
    a = [w * fdiv(sma(bp, p), sma(tr, p), 0.5) for w, p in ((4, p1), (2, p2), (1, p3))]
    return (a[0] + a[1] + a[2]) * 14.285714285714286


def william_r(h, l, c, p):
    hh, ll = mmax(h, p), mmin(l, p)
    return -100 * fdiv(hh - c, hh - ll, 0.5)


def fast_stochastic(h, l, c, p1, p2):
    k = stoch(c, mmin(l, p1), mmax(h, p1))
    return k, sma(k, p2)


def slow_stochastic(h, l, c, p1, p2):
    k = sma(fast_stochastic(h, l, c, p1, p2)[0], 3)
    return k, sma(k, p2)


def cci(h, l, c, p):
    p = at_least_one(p)
    tp = typical_price(h, l, c)
    s = sma(tp, p)
    mask = ~np.isnan(tp)
    vals, avgs = tp[mask], s[mask]
    md = np.full(len(vals), nan)
    if p == 1:
        md[:] = 0.0
    elif len(vals) >= p:
        before = sliding_window_view(vals, p - 1)[: len(vals) - p + 1]  # the p - 1 values before each point
        md[p - 1:] = np.abs(avgs[p - 1:, None] - before).sum(axis=1) / p
    dev = np.full(len(tp), nan)
    dev[mask] = md
    return fdiv(tp - s, dev, 0) / 0.015


# ---- trend and momentum ----

def signal_line(line, p3):
    s = ema(line, p3)
    return line, s, line - s


def macd(c, p1, p2, p3):
    return signal_line(ema(c, p2) - ema(c, p1), p3)


def percentage_oscillator(x, p1, p2, p3):
    slow = ema(x, p2)
    return signal_line(100 * fdiv(slow - ema(x, p1), slow, 0), p3)


def trix(c, p):
    return (rate(ema(ema(ema(c, p), p), p), 1) - 1) * 100


def momentum(c, p):
    return delta(c, p)


def roc(c, p):
    return (rate(c, p) - 1) * 100


def dpo(c, p):
    p = at_least_one(p)
    return -(shift(sma(c, p), int(p / 2) + 1) - c)


def first_close(c, extra):
    for v in c[extra:]:
        if np.isfinite(v) and v != 0:
            return v
    return None


def performance(c, extra):
    f = first_close(c, extra)
    return None if f is None else c * (100 / f) - 100


def adx(h, l, c, p):
    dh, dl = delta(h, 1), -delta(l, 1)
    up, down = select_gtz(dh, dh), select_gtz(dl, dl)
    dominance = up - down
    tr = true_range(h, l, c)
    pdi = ema(100 * fdiv(select_gtz(up, dominance), tr, 0.25), p)
    ndi = ema(100 * fdiv(select_ltz(down, dominance), tr, 0.25), p)
    return pdi, ndi, ema(100 * fdiv(np.abs(pdi - ndi), pdi + ndi, 0), p)


# ---- volatility ----

def atr(h, l, c, p):
    tr = true_range(h, l, c)
    return tr, ema(tr, p)


def bollinger_width(c, p, width):
    return msd(c, p) * (width + width)


def donchian_width(h, l, p):
    return mmax(h, p) - mmin(l, p)


def chaikin_volatility(h, l, p1, p2):
    return (rate(ema(h - l, p1), p2) - 1) * 100


def mass_index(h, l):
    e1 = exp_avg(h - l, 0.2)
    return sma(fdiv(e1, exp_avg(e1, 0.2), 1), 25) * 25


# ---- volume ----

def clv_numerator(h, l, c):
    return c * 2 - l - h


def clv(h, l, c):
    return fdiv(clv_numerator(h, l, c), h - l, 0)


def money_flow_volume(h, l, c, v):
    return fdiv(clv_numerator(h, l, c) * v, h - l, 0)


def acc_dist(h, l, c, v):
    return acc(money_flow_volume(h, l, c, v))


def chaikin_money_flow(h, l, c, v, p):
    return fdiv(sma(money_flow_volume(h, l, c, v), p), sma(v, p), 0)


def chaikin_oscillator(h, l, c, v):
    ad = acc_dist(h, l, c, v)
    return exp_avg(ad, 0.5) - exp_avg(ad, 2 / 11)


def ease_of_movement(h, l, v):
    return delta((h + l) / 2, 1) * fdiv(h - l, v, 0)


def obv(c, v):
    d = delta(c, 1)
    return acc(select_gtz(v, d) - select_ltz(v, d))


def pvt(c, v):
    return acc((rate(c, 1) - 1) * v)


def volume_index(c, v, moves):
    """Over the valid volumes: the index follows the close's relative change
    where the volume moved as `moves` says against the previous one."""
    mask = ~np.isnan(v)
    cv, vv = c[mask], v[mask]
    pc, pv = np.r_[nan, cv[:-1]], np.r_[nan, vv[:-1]]
    with np.errstate(divide="ignore", invalid="ignore"):
        step = np.where(moves(vv, pv) & (pc != 0) & ~np.isnan(pc) & ~np.isnan(cv), 1 + (cv - pc) / pc, 1.0)
    out = np.full(len(v), nan)
    out[mask] = 100 * np.cumprod(step)
    return out


def nvi(c, v):
    return volume_index(c, v, np.less)


def pvi(c, v):
    return volume_index(c, v, np.greater)
