// Array maths against numpy, pandas and statsmodels: the expected values come
// from golden/arraymath_golden.py (see there for where the engine's rules
// differ from pandas and how the script follows the engine).
#include "chartlib/engine/EngineMath.h"
#include "chartlib/utility/ArrayMath.h"
#include "chartlib/utility/tests/RunArrayMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pv {

namespace {

using Table = std::map<std::string, std::vector<double>>;

// Reads the file once, on the first call, and keeps the table for the whole run. Each line is a
// name followed by its values, with no fixed length. If the file cannot be opened the table stays
// empty, and goldenColumn then reports each name it is asked for.
const Table& golden()
{
    static const Table table = [] {
        Table t;
        std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/utility/tests/golden/arraymath_golden.csv");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string name, cell;
            std::getline(fields, name, ',');
            // Taken by reference, so the cells land in the table itself; a name that occurs on two
            // lines would have its values joined. A "nan" cell becomes a NaN, which expectMatches
            // reads as a missing item.
            std::vector<double>& values = t[name];
            while (std::getline(fields, cell, ',')) values.push_back(cell == "nan" ? NAN : std::strtod(cell.c_str(), nullptr));
        }
        return t;
    }();
    return table;
}

const std::vector<double>& goldenColumn(const std::string& name)
{
    auto it = golden().find(name);
    // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
    // form. The static empty vector keeps the returned reference valid after a failed lookup.
    EXPECT_NE(it, golden().end()) << name;
    static const std::vector<double> none;
    return it == golden().end() ? none : it->second;
}

// Missing on one side must be missing (kNoValue) on the other.
void expectMatches(const std::vector<double>& got, const std::vector<double>& expected, double tolerance,
                   const std::string& what)
{
    // A wrong size leaves only this helper; the calling test goes on with its next case.
    ASSERT_EQ(got.size(), expected.size()) << what;
    int mismatches = 0;
    // Stops after five mismatches, so one broken operation does not flood the log.
    for (std::size_t i = 0; i < got.size() && mismatches < 5; ++i) {
        const bool missing = std::isnan(expected[i]);
        // The tolerance is relative above 1 and absolute below: at 1e-9, an expected 2000 allows
        // 2e-6 and an expected 0.01 allows 1e-9. A NaN result fails either way, since it neither
        // equals kNoValue nor passes the comparison.
        const bool ok = missing ? got[i] == kNoValue
                                : std::fabs(got[i] - expected[i]) <= tolerance * std::max(1.0, std::fabs(expected[i]));
        if (!ok) {
            ++mismatches;
            ADD_FAILURE() << what << " [" << i << "]: got " << got[i] << ", expected " << expected[i];
        }
    }
}

using tests::run;

// The name is both the golden column to look up and the label in failure messages, so it must
// match the file exactly.
struct WindowCase {
    std::string name;
    std::function<void(ArrayMath&)> op;
    double tolerance;
};

TEST(ArrayMathGolden, MovingWindowsCountValidItemsOnly)
{
    std::vector<WindowCase> cases;
    for (int n : {2, 5, 50}) {
        const std::string k = std::to_string(n);
        // The lambdas capture n by value because they run only after this loop has ended.
        cases.push_back({"movAvg:" + k, [n](ArrayMath& a) { a.movAvg(n); }, 1e-12});
        // A moving maximum or minimum picks an existing item and computes nothing new, so the
        // tolerance is 0.
        cases.push_back({"movMax:" + k, [n](ArrayMath& a) { a.movMax(n); }, 0});
        cases.push_back({"movMin:" + k, [n](ArrayMath& a) { a.movMin(n); }, 0});
        // Running sums against pandas' own algorithm: close, not bit-equal.
        cases.push_back({"movStdDev:" + k, [n](ArrayMath& a) { a.movStdDev(n); }, 1e-7});
        cases.push_back({"movMed:" + k, [n](ArrayMath& a) { a.movMed(n); }, 1e-12});
    }
    // The names carry the arguments in call order: a window of 10 and the 25th percentile.
    cases.push_back({"movPercentile:10:25", [](ArrayMath& a) { a.movPercentile(10, 25); }, 1e-12});
    cases.push_back({"movPercentile:7:90", [](ArrayMath& a) { a.movPercentile(7, 90); }, 1e-12});
    cases.push_back({"movPercentile:50:3", [](ArrayMath& a) { a.movPercentile(50, 3); }, 1e-12});
    cases.push_back({"delta:1", [](ArrayMath& a) { a.delta(1); }, 1e-12});
    cases.push_back({"delta:3", [](ArrayMath& a) { a.delta(3); }, 1e-12});
    cases.push_back({"rate:2", [](ArrayMath& a) { a.rate(2); }, 1e-12});
    cases.push_back({"expAvg:0.1", [](ArrayMath& a) { a.expAvg(0.1); }, 1e-12});
    cases.push_back({"expAvg:0.5", [](ArrayMath& a) { a.expAvg(0.5); }, 1e-12});
    for (const WindowCase& c : cases) expectMatches(run(goldenColumn("x"), c.op), goldenColumn(c.name), c.tolerance, c.name);
    // This case stands apart from the list because its input is column "z", while the loop above
    // feeds "x" to every case.
    expectMatches(run(goldenColumn("z"), [](ArrayMath& a) { a.rate(1); }), goldenColumn("rate:1"), 1e-12, "rate:1");
}

TEST(ArrayMathGolden, MovingCorrelationOverValidPairs)
{
    const std::vector<double>& y = goldenColumn("y");
    for (int n : {5, 30}) {
        const std::string name = "movCorr:" + std::to_string(n);
        // Capturing by reference is fine here, unlike in the window cases, because run is called
        // within the same pass of the loop. The second array only borrows the storage of y.
        expectMatches(run(goldenColumn("x"), [&](ArrayMath& a) { a.movCorr(n, {static_cast<int>(y.size()), y.data()}); }),
                      goldenColumn(name), 1e-7, name);
    }
}

TEST(ArrayMathGolden, PercentilesAndReductions)
{
    const std::vector<double>& x = goldenColumn("x");
    // One object answers all the queries below, so a reduction that altered the items would show
    // up in the later results.
    ArrayMath* a = createArrayMath(static_cast<int>(x.size()), x.data());
    // The order must match the golden column. 0 and 100 reach the two ends, while 62.5 can fall
    // between items: with 11 items its rank is 10 * 0.625 = 6.25, a quarter of the way from item 6
    // to item 7.
    const double ps[] = {0, 1, 25, 50, 62.5, 99, 100};
    std::vector<double> got;
    for (double p : ps) got.push_back(a->percentile(p));
    expectMatches(got, goldenColumn("percentile"), 1e-12, "percentile");
    // The golden column holds its values in this same order, and a mismatch is reported by
    // position only.
    expectMatches({a->sum(), a->avg(), a->stdDev(), a->med(), a->max(), a->min()}, goldenColumn("reductions"), 1e-9,
                  "reductions");
    a->destroy();
}

TEST(ArrayMathGolden, AggregateMatchesGroupBy)
{
    const std::vector<double>& starts = goldenColumn("groupStarts");
    const std::vector<double>& src = goldenColumn("src");
    // Pairs of method number and parameter. Only method 6 has a parameter that is not zero, and
    // its 30 must change together with the ":30" added to the name below.
    const std::vector<std::pair<int, double>> methods = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                                         {5, 0}, {6, 30}, {7, 0}, {8, 0}, {9, 0}};
    for (auto [method, param] : methods) {
        std::string name = "aggregate:" + std::to_string(method);
        if (method == kAggregatePercentile) name += ":30";
        // The array object holds the group starts; the data to be grouped goes in as the argument
        // of aggregate.
        ArrayMath* a = createArrayMath(static_cast<int>(starts.size()), starts.data());
        // A fresh copy for each method, because aggregate writes its result over the source and
        // the next method needs the original values. The copy also has to outlive r, which points
        // into it.
        std::vector<double> s = src;
        const auto r = a->aggregate({static_cast<int>(s.size()), s.data()}, method, param);
        EXPECT_EQ(r.data, s.data()) << "the result is the source's own storage";
        expectMatches(std::vector<double>(r.data, r.data + r.count), goldenColumn(name), 1e-9, name);
        a->destroy();
    }
}

TEST(ArrayMathGolden, LowessAgainstStatsmodels)
{
    const std::vector<double>& lx = goldenColumn("lowessX");
    struct Case {
        const char* name;
        double f;
        int iterations;
        double tolerance;
    };
    // The array holds the y values and lowess2 receives the x values. Names read as fraction, then
    // iterations: 0 checks the local fits alone, while 2 adds the reweighting passes that damp
    // outliers.
    for (const Case& c : {Case{"lowess:0.25:0", 0.25, 0, 1e-9}, Case{"lowess:0.1:0", 0.1, 0, 1e-9},
                          Case{"lowess:0.3:2", 0.3, 2, 1e-9}})
        expectMatches(run(goldenColumn("lowessY"), [&](ArrayMath& a) { a.lowess2({static_cast<int>(lx.size()), lx.data()}, c.f, c.iterations); }),
                      goldenColumn(c.name), c.tolerance, c.name);
}

}  // namespace

}  // namespace pv
