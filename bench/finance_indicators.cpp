// The financial chart's technical indicators over 1,000,000 daily points,
// family by family (oscillators; trend and momentum; volatility; volume),
// side by side with numpy and pandas (/usr/bin/python3,
// bench/finance_indicators_peer.py) computing the same series from the same
// prices. The engine's side is the composite's indicator methods as a
// program calls them after its main chart: each computes its series and adds
// its chart and layers (nothing is rendered). The two sides take turns, round after round;
// the table gives each side's median time and the min and median of the
// rounds' ratios engine / peer.
//
//   bench_finance_indicators [points] [rounds]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/plugin/finance/FinanceChart.h"

namespace {

using pv::plugin::FinanceChart;

const char* const kFamilies[] = {"oscillators", "trend", "volatility", "volume"};

const std::map<std::string, std::function<void(FinanceChart&)>>& families()
{
    static const std::map<std::string, std::function<void(FinanceChart&)>> all = {
        {"oscillators",
            [](FinanceChart& f) {
                f.addRSI(60, 14, 1, 30, 2, 3);
                f.addStochRSI(60, 14, 1, 30, 2, 3);
                f.addMFI(60, 14, 1, 30, 2, 3);
                f.addUltimateOscillator(60, 7, 14, 28, 1, 20, 2, 3);
                f.addWilliamR(60, 14, 1, 30, 2, 3);
                f.addFastStochastic(60, 14, 3, 1, 2);
                f.addSlowStochastic(60, 14, 3, 1, 2);
                f.addAroon(60, 25, 1, 2);
                f.addAroonOsc(60, 25, 1);
                f.addCCI(60, 20, 1, 100, 2, 3);
            }},
        {"trend",
            [](FinanceChart& f) {
                f.addMACD(60, 26, 12, 9, 1, 2, 3);
                f.addPPO(60, 26, 12, 9, 1, 2, 3);
                f.addTRIX(60, 12, 1);
                f.addMomentum(60, 10, 1);
                f.addROC(60, 10, 1);
                f.addDPO(60, 20, 1);
                f.addPerformance(60, 1);
                f.addADX(60, 14, 1, 2, 3);
            }},
        {"volatility",
            [](FinanceChart& f) {
                f.addATR(60, 14, 1, 2);
                f.addStdDev(60, 20, 1);
                f.addBollingerWidth(60, 20, 2, 1);
                f.addDonchianWidth(60, 20, 1);
                f.addChaikinVolatility(60, 10, 10, 1);
                f.addMassIndex(60, 1, 2, 3);
            }},
        {"volume",
            [](FinanceChart& f) {
                f.addCLV(60, 1);
                f.addAccDist(60, 1);
                f.addChaikinMoneyFlow(60, 21, 1);
                f.addChaikinOscillator(60, 1);
                f.addEaseOfMovement(60, 14, 1, 2);
                f.addOBV(60, 1);
                f.addPVT(60, 1);
                f.addNVI(60, 255, 1, 2);
                f.addPVI(60, 255, 1, 2);
                f.addPVO(60, 26, 12, 9, 1, 2, 3);
                f.addVolIndicator(60, 1, 2, 3);
            }},
    };
    return all;
}

struct Prices {
    std::vector<double> t, high, low, open, close, volume;
};

// A random walk of daily bars; every 97th day and a week now and then are missing.
Prices randomPrices(long n)
{
    std::mt19937_64 rng(20240611);
    std::normal_distribution<double> step(0, 0.015), spread(0, 0.006);
    std::uniform_real_distribution<double> volume(2e5, 3e6);
    Prices p;
    double close = 100;
    for (long i = 0; i < n; ++i) {
        const double open = close * (1 + spread(rng) * 0.5);
        close *= std::exp(step(rng));
        p.t.push_back(63839059200.0 + 86400.0 * static_cast<double>(i));
        p.open.push_back(open);
        p.close.push_back(close);
        p.high.push_back(std::max(open, close) * (1 + std::fabs(spread(rng))));
        p.low.push_back(std::min(open, close) * (1 - std::fabs(spread(rng))));
        p.volume.push_back(std::round(volume(rng)));
        if (i % 97 == 0 || i % 10007 < 5)
            for (auto* s : {&p.high, &p.low, &p.open, &p.close, &p.volume}) s->back() = NAN;
    }
    return p;
}

pv::plugin::finance::SeriesView view(const std::vector<double>& v) { return {v.data(), static_cast<int>(v.size())}; }

}  // namespace

int main(int argc, char** argv)
{
    const long points = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int rounds = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
    const Prices p = randomPrices(points);

    const bench::ScratchDir scratch;
    std::vector<std::string> command = {"/usr/bin/python3",
                                        std::string(PV_SOURCE_DIR) + "/bench/finance_indicators_peer.py"};
    const std::pair<const char*, const std::vector<double>*> files[] = {
        {"high", &p.high}, {"low", &p.low}, {"open", &p.open}, {"close", &p.close}, {"volume", &p.volume}};
    for (const auto& [name, values] : files) {
        command.push_back(scratch.file(std::string(name) + ".f64"));
        bench::writeValues(command.back(), *values);
    }
    bench::PeerProcess peer(command);

    std::map<std::string, std::vector<double>> engine, python;
    bool peerOk = true;
    bench::alternate(
        rounds,
        [&](int) {
            for (const char* family : kFamilies) {
                // A fresh composite with the data and the main chart, which
                // takes the date labels; only the indicators are timed.
                std::unique_ptr<FinanceChart> fc(FinanceChart::create(1000));
                fc->setData(view(p.t), view(p.high), view(p.low), view(p.open), view(p.close), view(p.volume), 0);
                fc->addMainChart(200);
                const auto start = std::chrono::steady_clock::now();
                families().at(family)(*fc);
                engine[family].push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
        },
        [&](int) { peerOk = bench::readTimings(peer.ask("round"), python) == 4 && peerOk; });

    std::printf("%ld daily points with gaps; %d rounds, sides taking turns\n", points, rounds);
    bench::printComparison("family", {std::begin(kFamilies), std::end(kFamilies)}, engine, python, peerOk,
                           "peer run failed: numpy, pandas?");
    return peerOk ? 0 : 1;
}
