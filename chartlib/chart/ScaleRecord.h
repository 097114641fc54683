#pragma once
// The automatic-scaling parameters of an axis and the tick lists they
// produce. buildScale turns a data range into the final range and ticks:
// it widens the range by the extensions, snaps it towards zero, picks steps
// that fit n major and m minor intervals, rounds the ends to ticks and walks
// the tick grid.

#include "chartlib/engine/EngineMath.h"

#include <vector>

namespace pv {

class TickGenerator;

enum ScaleKind { kScaleNotChosen = 0, kScaleLinear = 1, kScaleDate = 2, kScaleLog = 3 };

struct ScaleRecord {
    int scaleKind = kScaleNotChosen;
    double topExtension = kNoValue;
    double bottomExtension = kNoValue;
    double zeroAffinity = kNoValue;
    double defaultTopExtension = 0.1;
    double defaultBottomExtension = 0.1;
    double defaultZeroAffinity = 0;
    int roundMax = -1;  // -1 not set (counts as on), 0 off, 1 on
    int roundMin = -1;
    double minTickInc = 0;
    std::vector<double> majorTicks;
    std::vector<double> minorTicks;

    // lo and hi come back as the final range (in their original order).
    void buildScale(double& lo, double& hi, int n, int m);

    void extendLinearRange(double& lo, double& hi) const;
    void extendLogRange(double& lo, double& hi) const;
    void extendDateRange(double& lo, double& hi) const;
    void buildLinearTicks(double& lo, double& hi, int n, int m);
    void buildLogTicks(double& lo, double& hi, int n, int m);
    void buildDateTicks(double& lo, double& hi, int n, int m);
    // Walks the grid over (lo, hi); keeps the majors when there are at least
    // two of them or any minors, else the two ends stand as the majors.
    void storeTicks(TickGenerator& generator, double lo, double hi, double reference, double step, double minor);

private:
    double top() const { return topExtension != kNoValue ? topExtension : defaultTopExtension; }
    double bottom() const { return bottomExtension != kNoValue ? bottomExtension : defaultBottomExtension; }
    double zero() const { return zeroAffinity != kNoValue ? zeroAffinity : defaultZeroAffinity; }
};

}  // namespace pv
