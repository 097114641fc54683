/*
 * Recognises a complete grid by counting: each distinct x must occur once per row and each
 * distinct y once per column. The complete points are packed to the front, then counted in ordered
 * maps that later supply the sorted indexes. The arrays take their grid form only after the last
 * check has passed.
 */
#include "chartlib/draw/raster/GridDetection.h"

#include <cmath>
#include <map>
#include <vector>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

constexpr int kMinPoints = 4;

// Moves the complete points to the front; returns how many there are.
int compact(double* x, double* y, double* z, int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (x[i] == kNoValue || y[i] == kNoValue || z[i] == kNoValue) continue;
        x[n] = x[i];
        y[n] = y[i];
        z[n] = z[i];
        ++n;
    }
    for (int i = n; i < count; ++i) x[i] = y[i] = z[i] = kNoValue;
    return n;
}

// Counts the distinct values, giving up past limit of them. NaN never
// belongs to a grid (and cannot be ordered).
bool countDistinct(const double* v, int n, std::size_t limit, std::map<double, int>& counts)
{
    for (int i = 0; i < n; ++i) {
        if (std::isnan(v[i])) return false;
        auto it = counts.find(v[i]);
        if (it == counts.end()) {
            if (counts.size() == limit) return false;
            it = counts.emplace(v[i], 0).first;
        }
        ++it->second;
    }
    return true;
}

bool allOccur(const std::map<double, int>& counts, int times)
{
    for (const auto& [value, count] : counts)
        if (count != times) return false;
    return true;
}

}  // namespace

void detectGridData(double* x, int& xCount, double* y, int& yCount, double* z, int& zCount)
{
    if (xCount != yCount || yCount != zCount || xCount < kMinPoints || !x || !y || !z) return;
    const int n = compact(x, y, z, xCount);
    if (n < kMinPoints) return;

    std::map<double, int> xs;
    // More than n / 2 distinct x values would leave fewer than two rows, so scattered data is
    // given up early.
    if (!countDistinct(x, n, static_cast<std::size_t>(n / 2), xs)) return;
    const int nx = static_cast<int>(xs.size());
    if (nx < 2 || n % nx != 0) return;
    const int ny = n / nx;
    if (!allOccur(xs, ny)) return;
    std::map<double, int> ys;
    if (!countDistinct(y, n, static_cast<std::size_t>(ny), ys)) return;
    if (static_cast<int>(ys.size()) != ny || !allOccur(ys, nx)) return;

    // The maps are ordered: their positions are the sorted indexes.
    std::vector<double> sortedX, sortedY;
    int index = 0;
    for (auto& [value, count] : xs) {
        sortedX.push_back(value);
        // From here on the map holds the value's sorted index instead of its count.
        count = index++;
    }
    index = 0;
    for (auto& [value, count] : ys) {
        sortedY.push_back(value);
        count = index++;
    }
    std::vector<double> grid(static_cast<std::size_t>(n), kNoValue);
    // With x values 1, 2, 3 and y values 10, 20, the point (2, 20) goes to cell 1 * 3 + 1 = 4.
    for (int i = 0; i < n; ++i) grid[static_cast<std::size_t>(ys[y[i]]) * nx + xs[x[i]]] = z[i];
    // There are as many cells as points and compact left no z at kNoValue, so a doubled cell means
    // another one is still empty.
    for (double v : grid)
        if (v == kNoValue) return;  // two points on one cell

    // Places past nx in x and past ny in y keep their earlier contents; only the new counts tell
    // what is valid.
    for (int i = 0; i < nx; ++i) x[i] = sortedX[i];
    for (int j = 0; j < ny; ++j) y[j] = sortedY[j];
    for (int k = 0; k < n; ++k) z[k] = grid[k];
    xCount = nx;
    yCount = ny;
    zCount = n;
}

}  // namespace pv
