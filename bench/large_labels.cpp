// Meters whose labels are far larger than the chart, drawn and written to
// memory as PNG or as SVG: a linear meter of 260 x 120 and an angular meter
// of 260 x 220, each with 2,001 labels of 1,080 points, turned by a
// fraction of a degree (plain or underlined), at a quarter turn and
// upright. Only a corner of each label falls on the chart, so a label's
// cost should follow the chart's pixels, not its own size, in pixels and
// in vector output alike. Items are labels.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "chartlib/chart/BaseChart.h"
#include "chartlib/charttypes/AngularMeter.h"
#include "chartlib/charttypes/LinearMeter.h"

namespace {

constexpr int kLabels = 2001;
constexpr const char* kUnderlined = "<*underline=1*>{value}";

enum class Meter { Linear, Angular };

struct Labels {
    double angle;
    const char* format;  // null: the meter's own
    int output;          // pv::kPNG or pv::kSVG
};

pv::BaseMeter* makeMeter(Meter kind)
{
    if (kind == Meter::Linear) {
        pv::LinearMeter* m = pv::createLinearMeter(260, 120, 0xFFFF0000u, 0xFF000000u, 0);
        m->setMeter(76, 53, 98, 20, 3, true);
        return m;
    }
    pv::AngularMeter* m = pv::createAngularMeter(260, 220, 0xFFFF0000u, 0xFF000000u, 0);
    m->setMeter(130, 120, 90, -135, 135);
    return m;
}

void drawMeter(Meter kind, const Labels& labels)
{
    pv::BaseMeter* m = makeMeter(kind);
    // The major step is widened to a 2,000th of the range: 2,001 labels.
    m->setScale(400, -0.096, 0.002, 20, 5200);
    m->setLabelStyle("bold", 1080, 0x000f0000, labels.angle);
    if (labels.format) m->setLabelFormat(labels.format);
    // SVG written from the vector output, not from the pixels.
    if (labels.output == pv::kSVG) m->enableVectorOutput();
    const unsigned char* bytes = nullptr;
    int length = 0;
    m->makeChart2(labels.output, bytes, length);
    benchmark::DoNotOptimize(length);
    m->destroy();
}

void BM_LargeLabels(benchmark::State& state, Meter kind, Labels labels)
{
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    // The glyphs of 1,080 points are rendered once, by a first chart.
    drawMeter(kind, labels);
    for (auto _ : state) drawMeter(kind, labels);
    state.SetItemsProcessed(state.iterations() * kLabels);
}

BENCHMARK_CAPTURE(BM_LargeLabels, turned_fraction_of_a_degree, Meter::Linear, Labels{-0.128, nullptr, pv::kPNG})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, quarter_turn, Meter::Linear, Labels{90.0, nullptr, pv::kPNG})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, upright, Meter::Linear, Labels{0.0, nullptr, pv::kPNG})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, underlined, Meter::Linear, Labels{-0.128, kUnderlined, pv::kPNG})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, angular_underlined, Meter::Angular, Labels{-0.128, kUnderlined, pv::kPNG})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, svg_turned_fraction_of_a_degree, Meter::Linear, Labels{-0.128, nullptr, pv::kSVG})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, svg_underlined, Meter::Linear, Labels{-0.128, kUnderlined, pv::kSVG})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeLabels, svg_angular_underlined, Meter::Angular, Labels{-0.128, kUnderlined, pv::kSVG})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
