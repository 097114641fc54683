#pragma once
// Walks a tick grid between two ends and collects the major and minor ticks.
// The three kinds differ only in how one grid step is taken: plain addition,
// steps on base-10 logarithms (with the 1-2-5 and 1..9 codes), or calendar
// durations. A step of fixed length is not walked but counted: its ticks are
// the reference plus whole steps (StepGrid).
//
// Use: 1. construct, 2. enumerate(lo, hi, reference, step, minor),
// 3. read major() and minor().

#include <vector>

namespace pv {

class TickGenerator {
public:
    // A walk never visits more grid values than this, major and minor together.
    static constexpr int kMaxTicks = 10000;

    virtual ~TickGenerator() = default;
    // The next grid value after value.
    virtual double nextTick(double value, double step) const = 0;
    // The grid value at or below value on the grid through reference.
    virtual double firstTick(double value, double reference, double step) const;
    // Whether every step moves a value by the same length (then nextTick is
    // value + step).
    virtual bool hasFixedLength(double /*step*/) const { return true; }

    // False when the step is 0 or points away from hi; then no ticks.
    bool enumerate(double lo, double hi, double reference, double step, double minorStep);

    const std::vector<double>& major() const { return major_; }
    const std::vector<double>& minor() const { return minor_; }

private:
    std::vector<double> major_, minor_;
};

class LinearTickGenerator : public TickGenerator {
public:
    double nextTick(double value, double step) const override;
};

// Values are base-10 logarithms.
class LogTickGenerator : public TickGenerator {
public:
    double nextTick(double value, double step) const override;
    double firstTick(double value, double reference, double step) const override;
    bool hasFixedLength(double step) const override;
};

// Values are chart times; steps of 30 days or more are calendar months.
class TimeTickGenerator : public TickGenerator {
public:
    double nextTick(double value, double step) const override;
    double firstTick(double value, double reference, double step) const override;
    bool hasFixedLength(double step) const override;
};

}  // namespace pv
