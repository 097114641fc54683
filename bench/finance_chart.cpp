// The financial chart's gallery page (a simulated year of daily prices in
// six stacked charts: candlesticks with Bollinger bands and volume bars,
// RSI, MACD, slow stochastic, ADX and Chaikin money flow) built and written
// as PNG, side by side with matplotlib (Agg, /usr/bin/python3,
// bench/finance_chart_peer.py) computing the same indicators with pandas and
// drawing the same panels from the same prices. The two sides take turns,
// round after round, both staying warm; the table gives each side's median
// time and the min and median of the rounds' ratios engine / peer.
//
//   bench_finance_chart [rounds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "tools/chartgallery/GalleryPage.h"
#include "tools/chartgallery/pages/FinanceChartPage.h"

namespace {

// Builds the gallery page and writes it; false when no PNG is written.
bool drawPage(const pv::gallery::Page& page, const std::string& out)
{
    pv::gallery::ChartKeeper keep(false);
    pv::BaseChart* chart = page.build(keep);
    return chart && chart->makeChart(out.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    const pv::gallery::Page* page = nullptr;
    const auto pages = pv::gallery::registeredPages();
    for (const auto& p : pages)
        if (p.name == "finance_year") page = &p;
    if (!page) {
        std::fprintf(stderr, "bench_finance_chart: no finance_year page\n");
        return 1;
    }

    const bench::ScratchDir scratch;
    const pv::gallery::FinanceYear year = pv::gallery::financeYear();
    std::vector<double> days;
    for (double t : year.t) days.push_back((t - year.t[static_cast<size_t>(year.extraPoints)]) / 86400);
    std::vector<std::string> command = {"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/finance_chart_peer.py"};
    const std::pair<const char*, const std::vector<double>*> files[] = {{"days", &days},     {"high", &year.high},
                                                                        {"low", &year.low},   {"open", &year.open},
                                                                        {"close", &year.close}, {"volume", &year.volume}};
    for (const auto& [name, values] : files) {
        command.push_back(scratch.file(std::string(name) + ".f64"));
        bench::writeValues(command.back(), *values);
    }
    command.push_back(std::to_string(year.extraPoints));
    command.push_back(scratch.file("peer.png"));
    bench::PeerProcess peer(command);
    const std::string ours = scratch.file("engine.png");

    std::vector<double> engine, python;
    bool ok = true;
    bench::alternate(
        rounds,
        [&](int) {
            const auto start = std::chrono::steady_clock::now();
            ok = drawPage(*page, ours) && ok;
            engine.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        },
        [&](int) {
            const std::string answer = peer.ask("draw");
            ok = !answer.empty() && ok;
            python.push_back(std::atof(answer.c_str()));
        });

    std::printf("%zu daily points shown in 6 stacked charts, 720 x 692 PNG; %d rounds, sides taking turns\n",
                year.t.size() - static_cast<size_t>(year.extraPoints), rounds);
    std::printf("%-10s %12s %12s %10s %10s\n", "chart", "engine s", "peer s", "ratio min", "ratio med");
    const bench::Spread e = bench::spreadOf(engine), p = bench::spreadOf(python);
    const bench::Spread r = bench::spreadOf(bench::ratios(engine, python));
    std::printf("%-10s %12.4f %12.4f %10.3f %10.3f\n", "finance", e.median, p.median, r.min, r.median);
    if (!ok) std::printf("(a side failed: engine PNG or matplotlib, pandas?)\n");
    return ok ? 0 : 1;
}
