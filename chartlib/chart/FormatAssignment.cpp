/*
 * Decides which entry of a format list labels each tick value. assignFormats walks the entries in
 * order: a condition entry sets a running switch through evaluateFormatCondition, and a format
 * entry met while the switch is on claims the values its filter selects, unless a label already
 * placed is too near. Earlier entries therefore win over later ones. A last pass may hand one
 * label to an earlier format.
 */
#include "chartlib/chart/FormatAssignment.h"

#include "chartlib/chart/LabelFilter.h"
#include "chartlib/engine/ChartTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>
#include <set>

namespace pv {

namespace {

bool isAligned(double value, double u)
{
    // 30 and 360 days in seconds stand for a calendar month and year: a value aligns on the first
    // of a month, or on a day in January that is the first.
    if (u == 2592000 || u == 31104000) {
        if (!std::isfinite(value) || std::fabs(value) > 9e15) return false;
        ChartDate date;
        date.dateFromChartTime(static_cast<int64_t>(std::floor(value)));
        return date.getDay() == 1 && (u == 2592000 || date.getMonth() == 1);
    }
    if (u == std::floor(u) && std::fabs(u) <= 2147483647) return u != 0 && std::fmod(value, u) == 0;
    // The remainder of a fractional unit carries rounding, so it may lie near either end: 0.3 by
    // 0.1 leaves just under 0.1, and still counts as aligned.
    const double r = std::fmod(std::fabs(value), std::fabs(u));
    return r < u / 1e8 || r > u - u / 1e8;
}

// Positions not yet covered by a label's window, found in amortised constant
// time so that wide spans stay linear.
class CoverMap {
public:
    // The extra slot n is never covered, so a run reaching the last position still has an end to
    // point to.
    explicit CoverMap(std::size_t n) : next_(n + 1) { std::iota(next_.begin(), next_.end(), std::size_t{0}); }
    bool covered(std::size_t i) { return find(i) != i; }
    void cover(std::size_t lo, std::size_t hi)
    {
        for (std::size_t i = find(lo); i <= hi; i = find(i)) next_[i] = i + 1;
    }

private:
    // Returns the first uncovered position at or after i, then points the slots it passed straight
    // at it to shorten later searches.
    std::size_t find(std::size_t i)
    {
        std::size_t root = i;
        while (next_[root] != root) root = next_[root];
        while (next_[i] != root) i = std::exchange(next_[i], root);
        return root;
    }
    std::vector<std::size_t> next_;
};

}  // namespace

bool evaluateFormatCondition(const FormatEntry& entry, const std::vector<double>& values, bool current)
{
    const std::string& c = entry.text;
    if (c == "align") {
        for (double v : values)
            if (v != kNoValue && !isAligned(v, entry.operand)) return false;
        return true;
    }
    // Flips the state left by the condition before it, so it relies on the caller passing that
    // state in.
    if (c == "else") return !current;
    if (c == "true") return true;
    if (c == "false") return false;
    // Comparisons use the largest magnitude, so values -50 and 20 compare as 50; with no values it
    // stays 0.
    double largest = 0;
    for (double v : values)
        if (v != kNoValue && std::fabs(v) > largest) largest = std::fabs(v);
    const double x = largest - entry.operand;
    if (c == ">") return x > 0;
    if (c == "<") return x < 0;
    if (c == ">=") return x >= 0;
    if (c == "<=") return x <= 0;
    if (c == "=" || c == "==") return x == 0;
    if (c == "<>" || c == "!=") return x != 0;
    return true;
}

std::vector<int> assignFormats(const std::vector<FormatEntry>& entries, const std::vector<double>& values)
{
    const std::size_t n = values.size();
    std::vector<int> assigned(n, kFormatNone);
    std::vector<bool> active(entries.size(), false);
    std::set<std::size_t> labelled;  // positions assigned to a format
    CoverMap cover(n);
    bool condition = true;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const FormatEntry& entry = entries[k];
        if (entry.isCondition()) {
            condition = evaluateFormatCondition(entry, values, condition);
            continue;
        }
        if (!condition) continue;
        active[k] = true;
        // An empty format labels nothing but stays active, so the promotion pass below can still
        // pick it.
        if (entry.text.empty()) continue;
        // A filter marks the values it leaves out with kNoValue; one that
        // selects nothing (no year start in the range, say) labels nothing.
        const std::vector<double> selected = applyLabelFilter(entry.filter, values);
        const std::size_t span = static_cast<std::size_t>(std::max(entry.labelSpan, 1));
        for (std::size_t i = 0; i < n; ++i) {
            if (selected[i] == kNoValue) continue;
            // A blocked value is tried again, since a later format with a smaller span may fit.
            if (assigned[i] != kFormatNone && assigned[i] != kFormatBlocked) continue;
            // A span of 3 at position 5 gives the window 3 to 7, cut to the list's ends.
            const std::size_t lo = i + 1 >= span ? i + 1 - span : 0;
            const std::size_t hi = std::min(n - 1, i + span - 1 < i ? n - 1 : i + span - 1);
            const auto near = labelled.lower_bound(lo);
            // Checks both ways: i inside an earlier label's window, or an earlier label inside
            // this one's, which may be wider.
            if (cover.covered(i) || (near != labelled.end() && *near <= hi)) {
                assigned[i] = kFormatBlocked;
                continue;
            }
            assigned[i] = static_cast<int>(k);
            labelled.insert(i);
            cover.cover(lo, hi);
        }
    }

    // The first label of a promoting format may take an earlier format, so
    // that the first tick carries the fuller text (the year, say).
    for (std::size_t i = 0; i < n; ++i) {
        const int own = assigned[i];
        if (own == kFormatNone || own == kFormatBlocked || !entries[own].promoteFirst) continue;
        int k = own;
        while (k > 0 && !(active[k] && !entries[k].promoteFirst)) --k;
        while (k != own && !active[k]) ++k;
        // k is the nearest earlier active format that does not promote; failing that, the first
        // active entry, at the latest own.
        assigned[i] = k;
        break;
    }
    return assigned;
}

}  // namespace pv
