// Meters whose labels are far larger than the chart, drawn and written as
// PNG to memory: a linear meter of 260 x 120 with 2,001 labels of 1,080
// points, turned by a fraction of a degree, at a quarter turn and upright.
// Only a corner of each label falls on the chart, so a label's cost should
// follow the chart's pixels, not its own size. Items are labels.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "chartlib/chart/BaseChart.h"
#include "chartlib/charttypes/LinearMeter.h"

namespace {

constexpr int kLabels = 2001;

void drawMeter(double labelAngle)
{
    pv::LinearMeter* m = pv::createLinearMeter(260, 120, 0xFFFF0000u, 0xFF000000u, 0);
    m->setMeter(76, 53, 98, 20, 3, true);
    // The major step is widened to a 2,000th of the range: 2,001 labels.
    m->setScale(400, -0.096, 0.002, 20, 5200);
    m->setLabelStyle("bold", 1080, 0x000f0000, labelAngle);
    const unsigned char* bytes = nullptr;
    int length = 0;
    m->makeChart2(pv::kPNG, bytes, length);
    benchmark::DoNotOptimize(length);
    m->destroy();
}

void BM_LargeLabels(benchmark::State& state, double labelAngle)
{
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    for (auto _ : state) drawMeter(labelAngle);
    state.SetItemsProcessed(state.iterations() * kLabels);
}

BENCHMARK_CAPTURE(BM_LargeLabels, turned_fraction_of_a_degree, -0.128)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, quarter_turn, 90.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, upright, 0.0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
