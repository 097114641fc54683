// Array maths on 10,000,000 values, side by side with numpy and pandas
// (/usr/bin/python3, bench/arraymath_peer.py) doing the same work on the
// same values: making the object (a copy), every element-wise operation,
// every reduction, the moving windows over 50 items and the running sum and
// smoothing, and LOWESS on 100,000 points with statsmodels. An operation
// that changes the object's items runs on a fresh copy (the copy is not
// timed); numpy then writes into a fresh copy too (`out=`), so that neither
// side pays for new memory. Each round runs every operation on both sides,
// the two taking turns to go first (the peer stays running, warm as the
// engine is). Times are the CPU time of the working thread, which other work
// on a busy machine moves much less than wall time; neither side uses more
// than one thread. The table gives each side's median time and the min and
// median of the rounds' ratios engine / peer.
//
//   bench_arraymath [values] [lowess points] [lowess smoothness] [rounds] [operation ...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/utility/ArrayMath.h"
#include "chartlib/utility/LargeArrayAllocator.h"

namespace {

constexpr int kWindow = 50;
constexpr double kSmoothing = 0.1;

// The benchmark's own arrays, in memory advised for huge pages as numpy's
// arrays of this size are: both sides read their input from the same kind
// of memory.
using Values = pv::ItemVector;

// One run of op on a fresh object holding a copy of the values (making it
// is not timed). The result is kept where the optimiser cannot drop it.
double timed(const Values& values, const std::function<double(pv::ArrayMath&)>& op, double& sink)
{
    pv::ArrayMath* a = pv::createArrayMath(static_cast<int>(values.size()), values.data());
    const double seconds = bench::threadCpuSecondsOf([&] { sink += op(*a); });
    a->destroy();
    return seconds;
}

struct Operation {
    const char* name;
    bool onLowessPoints;  // else on the 10M values
    std::function<double(pv::ArrayMath&)> run;
};

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
    const long lowessPoints = argc > 2 ? std::atol(argv[2]) : 100000;
    const double smoothness = argc > 3 ? std::atof(argv[3]) : 0.05;
    const int rounds = argc > 4 ? std::max(5, std::atoi(argv[4])) : 5;

    std::mt19937_64 rng(20101101);
    std::normal_distribution<double> step(0, 1);
    Values values(static_cast<std::size_t>(count)), other(values.size());
    double level = 100;
    for (double& v : values) v = level += step(rng);
    for (double& v : other) v = 1 + std::fabs(step(rng)) * (step(rng) < 0 ? -1 : 1);
    Values noisy(static_cast<std::size_t>(lowessPoints));
    for (long i = 0; i < lowessPoints; ++i)
        noisy[static_cast<std::size_t>(i)] = std::sin(i * 1e-4) + 0.3 * step(rng);
    const double first = values.empty() ? 0 : values[0];
    const pv::DoubleArray y{static_cast<int>(other.size()), other.data()};

    auto chained = [](pv::ArrayMath* a) { return a->result().count > 0 ? a->result().data[0] : 0.0; };
    const std::vector<Operation> operations = {
        {"create", false, {}},
        {"add2", false, [&](pv::ArrayMath& a) { return chained(a.add2(1.5)); }},
        {"sub2", false, [&](pv::ArrayMath& a) { return chained(a.sub2(1.5)); }},
        {"mul2", false, [&](pv::ArrayMath& a) { return chained(a.mul2(1.5)); }},
        {"div2", false, [&](pv::ArrayMath& a) { return chained(a.div2(1.5)); }},
        {"add", false, [&](pv::ArrayMath& a) { return chained(a.add(y)); }},
        {"sub", false, [&](pv::ArrayMath& a) { return chained(a.sub(y)); }},
        {"mul", false, [&](pv::ArrayMath& a) { return chained(a.mul(y)); }},
        {"div", false, [&](pv::ArrayMath& a) { return chained(a.div(y)); }},
        {"abs", false, [&](pv::ArrayMath& a) { return chained(a.abs()); }},
        {"acc", false, [&](pv::ArrayMath& a) { return chained(a.acc()); }},
        {"replace", false, [&](pv::ArrayMath& a) { return chained(a.replace(first, 0)); }},
        {"selectGTZ", false, [&](pv::ArrayMath& a) { return chained(a.selectGTZ(y, 0)); }},
        {"shift", false, [&](pv::ArrayMath& a) { return chained(a.shift(1, 0)); }},
        {"delta", false, [&](pv::ArrayMath& a) { return chained(a.delta(1)); }},
        {"rate", false, [&](pv::ArrayMath& a) { return chained(a.rate(1)); }},
        {"max", false, [&](pv::ArrayMath& a) { return a.max(); }},
        {"min", false, [&](pv::ArrayMath& a) { return a.min(); }},
        {"sum", false, [&](pv::ArrayMath& a) { return a.sum(); }},
        {"avg", false, [&](pv::ArrayMath& a) { return a.avg(); }},
        {"stdDev", false, [&](pv::ArrayMath& a) { return a.stdDev(); }},
        {"maxIndex", false, [&](pv::ArrayMath& a) { return static_cast<double>(a.maxIndex()); }},
        {"minIndex", false, [&](pv::ArrayMath& a) { return static_cast<double>(a.minIndex()); }},
        {"med", false, [&](pv::ArrayMath& a) { return a.med(); }},
        {"percentile", false, [&](pv::ArrayMath& a) { return a.percentile(90); }},
        {"movAvg", false, [&](pv::ArrayMath& a) { return chained(a.movAvg(kWindow)); }},
        {"movStdDev", false, [&](pv::ArrayMath& a) { return chained(a.movStdDev(kWindow)); }},
        {"movMax", false, [&](pv::ArrayMath& a) { return chained(a.movMax(kWindow)); }},
        {"movMin", false, [&](pv::ArrayMath& a) { return chained(a.movMin(kWindow)); }},
        {"movMed", false, [&](pv::ArrayMath& a) { return chained(a.movMed(kWindow)); }},
        {"expAvg", false, [&](pv::ArrayMath& a) { return chained(a.expAvg(kSmoothing)); }},
        {"lowess", true, [&](pv::ArrayMath& a) { return chained(a.lowess(smoothness, 0)); }},
    };
    std::vector<const Operation*> chosen;
    for (const Operation& op : operations) {
        bool wanted = argc <= 5;
        for (int i = 5; i < argc; ++i) wanted = wanted || op.name == std::string(argv[i]);
        if (wanted) chosen.push_back(&op);
    }

    const bench::ScratchDir scratch;
    const std::string valuesPath = scratch.file("values.f64"), otherPath = scratch.file("other.f64"),
                      lowessPath = scratch.file("lowess.f64");
    bench::writeValues(valuesPath, values.data(), values.size());
    bench::writeValues(otherPath, other.data(), other.size());
    bench::writeValues(lowessPath, noisy.data(), noisy.size());
    bench::PeerProcess peer({"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/arraymath_peer.py", valuesPath,
                             otherPath, lowessPath, std::to_string(kWindow), std::to_string(smoothness),
                             std::to_string(kSmoothing)});

    std::map<std::string, std::vector<double>> engine, python;
    bool peerOk = true;
    double sink = 0;
    auto ours = [&](const Operation& op) {
        if (op.run) return timed(op.onLowessPoints ? noisy : values, op.run, sink);
        return bench::threadCpuSecondsOf([&] {  // making the object itself
            pv::ArrayMath* a = pv::createArrayMath(static_cast<int>(values.size()), values.data());
            sink += chained(a);
            a->destroy();
        });
    };
    auto theirs = [&](const Operation& op) {
        const std::string answer = peer.ask(op.name);
        char* end = nullptr;
        const double seconds = std::strtod(answer.c_str(), &end);
        if (end == answer.c_str()) peerOk = false;
        return seconds;
    };
    for (const Operation* op : chosen) {
        bench::alternate(
            rounds, [&](int) { engine[op->name].push_back(ours(*op)); },
            [&](int) { python[op->name].push_back(theirs(*op)); });
    }

    std::printf("%ld values, window %d; LOWESS %ld points, smoothness %g, no robust pass; %d rounds, sides "
                "taking turns (checksum %g)\n",
                count, kWindow, lowessPoints, smoothness, rounds, sink);
    std::vector<std::string> names;
    for (const Operation* op : chosen) names.push_back(op->name);
    bench::printComparison("operation", names, engine, python, peerOk, "peer run failed: numpy, pandas, statsmodels?");
    return peerOk ? 0 : 1;
}
