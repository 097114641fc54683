// Encodes an 800 x 600 chart-like picture as PNG (with a palette and in true
// colour), GIF and JPEG, then has Pillow (/usr/bin/python3, Debian's
// python3-pil) do the same work on the same pixels, and prints time and bytes
// side by side, like against like.
#include "bench/PeerSupport.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Result {
    double seconds = 0;
    int bytes = 0;
};
std::map<std::string, Result> ours;

pv::test::SurfacePtr chart() {
    pv::test::SurfacePtr s = pv::test::newSurface(800, 600, 0x00FFFFFF);
    pv::test::paintChartLike(*s);
    s->resolvePixels();
    return s;
}

template <typename Encode>
void encode(benchmark::State& state, const char* name, Encode encodeOnce) {
    pv::test::SurfacePtr s = chart();
    int bytes = 0;
    for (auto _ : state) {
        pv::MemBlock block = encodeOnce(*s);
        bytes = block.length;
        benchmark::DoNotOptimize(block.data);
    }
    state.counters["bytes"] = bytes;
    ours[name].bytes = bytes;
}

// The default output: a palette PNG, its palette found (or the colours
// quantised) on every call.
void BM_EncodePng(benchmark::State& state) {
    encode(state, "PNG-palette", [](pv::DrawAreaImpl& s) { return s.outPNGMem(); });
}
void BM_EncodePngRgb(benchmark::State& state) {
    encode(state, "PNG-RGB", [](pv::DrawAreaImpl& s) {
        s.setPaletteMode(pv::kNoPalette);
        return s.outPNGMem();
    });
}
void BM_EncodeGif(benchmark::State& state) {
    encode(state, "GIF", [](pv::DrawAreaImpl& s) { return s.outGIFMem(); });
}
void BM_EncodeJpeg(benchmark::State& state) {
    encode(state, "JPEG", [](pv::DrawAreaImpl& s) { return s.outJPGMem(80); });
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePngRgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's mean time per iteration.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            const char* format = name.find("PngRgb") != std::string::npos ? "PNG-RGB"
                                 : name.find("Png") != std::string::npos  ? "PNG-palette"
                                 : name.find("Gif") != std::string::npos  ? "GIF"
                                                                          : "JPEG";
            ours[format].seconds = run.GetAdjustedCPUTime() / 1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Both sides are timed in CPU time, so that other work on the machine
// weighs on neither. Pillow starts from the raw RGB dump each time: the
// palette PNG includes its quantisation to at most 256 colours (as ours
// includes finding its palette), the RGB PNG is saved as it is, both at
// Pillow's default level 6; GIF through its adaptive palette; JPEG at
// quality 80. Prints "format seconds bytes".
const char* kPillowScript = R"(
import io, sys, time, timeit
from PIL import Image
im = Image.frombytes('RGB', (800, 600), open(sys.argv[1], 'rb').read())
def save(fmt, quantise=False, **kw):
    b = io.BytesIO(); (im.quantize(256) if quantise else im).save(b, fmt, **kw); return b
for name, fmt, quantise, kw in (('PNG-palette', 'PNG', True, {}), ('PNG-RGB', 'PNG', False, {}),
                                ('GIF', 'GIF', False, {}), ('JPEG', 'JPEG', False, {'quality': 80})):
    n = 20
    t = timeit.Timer(lambda: save(fmt, quantise, **kw), timer=time.process_time).timeit(number=n) / n
    print(name, t, len(save(fmt, quantise, **kw).getvalue()))
)";

void compareWithPillow() {
    pv::test::SurfacePtr s = chart();
    const bench::ScratchDir scratch;
    const std::string raw = scratch.file("chart.rgb");
    std::FILE* f = std::fopen(raw.c_str(), "wb");
    if (!f)
        return;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            uint32_t c = s->getPixel(x, y);
            std::fputc(int(c >> 16) & 0xFF, f);
            std::fputc(int(c >> 8) & 0xFF, f);
            std::fputc(int(c) & 0xFF, f);
        }
    std::fclose(f);
    std::string command = "/usr/bin/python3 -c \"$PV_PILLOW_SCRIPT\" " + raw;
    setenv("PV_PILLOW_SCRIPT", kPillowScript, 1);
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        std::printf("Pillow comparison not available\n");
        return;
    }
    std::printf("\n%-12s %10s %10s %12s %10s %8s %8s\n", "CPU", "ours ms", "bytes", "Pillow ms", "bytes",
                "time x", "bytes x");
    char format[32];
    double seconds;
    int bytes;
    auto row = [&](const char* name) {
        const Result& r = ours[name];
        std::printf("%-12s %10.2f %10d %12.2f %10d %8.2f %8.2f\n", name, r.seconds * 1e3, r.bytes,
                    seconds * 1e3, bytes, r.seconds / seconds, double(r.bytes) / bytes);
    };
    while (std::fscanf(pipe, "%31s %lf %d", format, &seconds, &bytes) == 3)
        row(format);
    if (pclose(pipe) != 0)
        std::printf("(Pillow run failed: is python3-pil installed?)\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    compareWithPillow();
    return 0;
}
