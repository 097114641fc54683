// Encodes an 800 x 600 chart-like picture as PNG (with a palette and in true
// colour), GIF and JPEG, beside Pillow (/usr/bin/python3, Debian's
// python3-pil) doing the same work on the same pixels, like against like.
// In each round each side encodes every format kEncodes times; the sides
// take turns, and Pillow stays running, so that its start-up and imports
// are not timed. Prints each side's median CPU time per encode and the
// bytes it made, the min and median of the rounds' ratios ours / Pillow and
// the ratio of the sizes.
//
//   bench_encode [rounds]        (default 5; at least 5)
#include "bench/PeerSupport.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kEncodes = 20;
const char* const kFormats[] = {"PNG-palette", "PNG-RGB", "GIF", "JPEG"};

pv::test::SurfacePtr chart() {
    pv::test::SurfacePtr s = pv::test::newSurface(800, 600, 0x00FFFFFF);
    pv::test::paintChartLike(*s);
    s->resolvePixels();
    return s;
}

// The default output is a palette PNG, its palette found (or the colours
// quantised) on every call.
pv::MemBlock encodeAs(const std::string& format, pv::DrawAreaImpl& s) {
    if (format == "PNG-palette")
        return s.outPNGMem();
    if (format == "PNG-RGB") {
        s.setPaletteMode(pv::kNoPalette);
        return s.outPNGMem();
    }
    if (format == "GIF")
        return s.outGIFMem();
    return s.outJPGMem(80);
}

// Both sides are timed in CPU time, so that other work on the machine
// weighs on neither. Pillow starts from the raw RGB dump each time: the
// palette PNG includes its quantisation to at most 256 colours (as ours
// includes finding its palette), the RGB PNG is saved as it is, both at
// Pillow's default level 6; GIF through its adaptive palette; JPEG at
// quality 80. Answers "sizes" with "format bytes" pairs and any other line
// with "format seconds" pairs, the CPU seconds per encode of one round.
const char* kPillowScript = R"(
import io, sys, time, timeit
from PIL import Image
im = Image.frombytes('RGB', (800, 600), open(sys.argv[1], 'rb').read())
n = int(sys.argv[2])
FORMATS = (('PNG-palette', 'PNG', True, {}), ('PNG-RGB', 'PNG', False, {}),
           ('GIF', 'GIF', False, {}), ('JPEG', 'JPEG', False, {'quality': 80}))
def save(fmt, quantise, kw):
    b = io.BytesIO(); (im.quantize(256) if quantise else im).save(b, fmt, **kw); return b
def per_encode(fmt, quantise, kw):
    return timeit.Timer(lambda: save(fmt, quantise, kw), timer=time.process_time).timeit(number=n) / n
for line in sys.stdin:
    if line.strip() == 'sizes':
        print(' '.join('%s %d' % (name, len(save(fmt, q, kw).getvalue())) for name, fmt, q, kw in FORMATS))
    else:
        print(' '.join('%s %r' % (name, per_encode(fmt, q, kw)) for name, fmt, q, kw in FORMATS))
    sys.stdout.flush()
)";

// The picture as raw RGB bytes, row after row, for Pillow.
void writeRgb(pv::DrawAreaImpl& s, const std::string& path) {
    std::vector<unsigned char> rgb;
    rgb.reserve(800 * 600 * 3);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t c = s.getPixel(x, y);
            rgb.insert(rgb.end(), {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                   static_cast<unsigned char>(c)});
        }
    bench::writeValues(path, rgb);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
    std::map<std::string, pv::test::SurfacePtr> surfaces;
    for (const char* format : kFormats)
        surfaces[format] = chart();

    const bench::ScratchDir scratch;
    const std::string raw = scratch.file("chart.rgb");
    writeRgb(*surfaces.begin()->second, raw);
    bench::PeerProcess pillow({"/usr/bin/python3", "-c", kPillowScript, raw, std::to_string(kEncodes)});

    std::map<std::string, std::vector<double>> ours, theirs, pillowBytes;
    std::map<std::string, int> bytes;
    bool peerOk = bench::readTimings(pillow.ask("sizes"), pillowBytes) == 4;
    bench::alternate(
        rounds,
        [&](int) {
            for (const char* format : kFormats) {
                pv::DrawAreaImpl& s = *surfaces[format];
                const double seconds = bench::threadCpuSecondsOf([&] {
                    for (int i = 0; i < kEncodes; ++i)
                        bytes[format] = encodeAs(format, s).length;
                });
                ours[format].push_back(seconds / kEncodes);
            }
        },
        [&](int) { peerOk = bench::readTimings(pillow.ask("round"), theirs) == 4 && peerOk; });

    std::printf("800 x 600 chart-like picture, %d encodes per format and round; %d rounds, sides taking turns; "
                "CPU times are medians\n",
                kEncodes, rounds);
    std::printf("%-12s %10s %10s %12s %10s %10s %10s %8s\n", "format", "ours ms", "bytes", "Pillow ms", "bytes",
                "ratio min", "ratio med", "bytes x");
    for (const char* format : kFormats) {
        const double ms = bench::median(ours[format]) * 1e3;
        if (!peerOk) {
            std::printf("%-12s %10.2f %10d  (Pillow run failed: is python3-pil installed?)\n", format, ms,
                        bytes[format]);
            continue;
        }
        const bench::Spread ratio = bench::spreadOf(bench::ratios(ours[format], theirs[format]));
        const double peerBytes = pillowBytes[format].front();
        std::printf("%-12s %10.2f %10d %12.2f %10.0f %10.3f %10.3f %8.2f\n", format, ms, bytes[format],
                    bench::median(theirs[format]) * 1e3, peerBytes, ratio.min, ratio.median,
                    bytes[format] / peerBytes);
    }
    return peerOk ? 0 : 1;
}
