// Builds surface charts from the fuzzer's bytes: data of any shape (grid,
// scattered, one axis omitted, NaN, infinities, duplicates, descending),
// sample counts, view angles, perspective, lighting, shading modes, back
// sides, grid and contour colours, walls, axis scales and marks on top,
// plot regions and chart sizes, then renders PNG or SVG.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/engine/EngineMath.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    // Mostly small, sometimes anything.
    int small(int limit)
    {
        const uint8_t kind = byte();
        return kind < 248 ? static_cast<int>(byte()) % limit - limit / 8 : int32();
    }
    // A coordinate or value: small numbers, specials or any bit pattern.
    double real()
    {
        static const double kSpecial[] = {std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          pv::kNoValue,
                                          -pv::kNoValue,
                                          0.0,
                                          1e300,
                                          -1e-300};
        const uint8_t kind = byte();
        if (kind < 200) return (static_cast<int>(byte()) - 128) / 8.0;
        if (kind < 232) return kSpecial[kind % 8];
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    uint32_t colour()
    {
        static const uint32_t kColours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFFFF0007u, 0x000000u, 0x80FF0000u, 0xFFFE0000u};
        const uint8_t kind = byte();
        return kind < 128 ? kColours[kind % 6] : static_cast<uint32_t>(int32());
    }
    std::vector<double> values(int count)
    {
        std::vector<double> v(static_cast<size_t>(count));
        const bool ordered = byte() & 1;
        for (int i = 0; i < count; ++i) v[i] = ordered ? i * (1 + byte() % 3) - count / 2.0 : real();
        if (byte() % 4 == 0)
            for (int i = 0; i < count / 2; ++i) std::swap(v[i], v[count - 1 - i]);  // descending
        return v;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    const int width = 40 + in.byte() * 2, height = 40 + in.byte() * 2;
    pv::SurfaceChart* chart = pv::createSurfaceChart(width, height, 0xFFFFFF, 0x888888, 0);
    if (!chart) return 0;
    if (in.byte() % 3 == 0) chart->enableVectorOutput();

    // Data: a grid, scattered points or one axis omitted.
    const int nx = in.byte() % 40, ny = in.byte() % 40;
    const int shape = in.byte() % 4;
    const int nz = shape == 0 ? nx * ny : shape == 1 ? nx : in.byte() % 200;
    std::vector<double> x = in.values(nx), y = in.values(shape == 1 ? nx : ny), z(static_cast<size_t>(nz));
    for (double& v : z) v = in.byte() < 230 ? (static_cast<int>(in.byte()) - 128) / 16.0 : in.real();
    if (shape == 2) x.clear();
    chart->setData({static_cast<int>(x.size()), x.data()}, {static_cast<int>(y.size()), y.data()},
                   {static_cast<int>(z.size()), z.data()});

    int steps = 0;
    while (!in.done() && ++steps < 40) {
        switch (in.byte() % 22) {
        case 0: chart->setPlotRegion(in.small(400), in.small(400), in.small(500), in.small(500), in.small(400)); break;
        case 1: chart->setInterpolation(in.small(160), in.small(160), in.byte() & 1); break;
        case 2: chart->setViewAngle(in.real() * 40, in.real() * 40, in.real() * 40); break;
        case 3: chart->setPerspective(in.real() * 10); break;
        case 4: chart->setLighting(in.real(), in.real(), in.real(), in.real()); break;
        case 5: chart->setShadingMode(in.byte() % 6 - 1, in.small(8)); break;
        case 6: chart->setSurfaceAxisGrid(in.colour(), in.colour(), in.colour(), in.colour()); break;
        case 7: chart->setSurfaceDataGrid(in.colour(), in.colour()); break;
        case 8: chart->setContourColor(in.colour(), in.colour()); break;
        case 9: chart->setBackSideBrightness(in.real()); break;
        case 10: chart->setBackSideColor(in.colour()); break;
        case 11: chart->setBackSideLighting(in.real(), in.real(), in.real(), in.real()); break;
        case 12: chart->setZAxisPos(in.byte() % 10); break;
        case 13: chart->setColorAxis(in.small(300), in.small(300), in.byte() % 11, in.small(400), in.byte() % 10); break;
        case 14: chart->setWallVisibility(in.byte() & 1, in.byte() & 1, in.byte() & 1); break;
        case 15: chart->setWallColor(in.colour(), in.colour(), in.colour(), in.colour()); break;
        case 16: chart->setWallThickness(in.small(40), in.small(40), in.small(40)); break;
        case 17: chart->setWallGrid(in.colour(), in.colour(), in.colour(), in.colour(), in.colour(), in.colour()); break;
        case 18: {
            pv::Axis* axes[] = {chart->xAxis(), chart->yAxis(), chart->zAxis()};
            pv::Axis* a = axes[in.byte() % 3];
            const double lo = in.real(), hi = in.real();
            a->setLinearScale(lo, hi);
            break;
        }
        case 19: {
            pv::Axis* axes[] = {chart->xAxis(), chart->yAxis(), chart->zAxis()};
            pv::Mark* m = axes[in.byte() % 3]->addMark(in.real(), in.colour(), "m");
            m->setDrawOnTop(in.byte() & 1);
            m->setLineWidth(in.small(6));
            break;
        }
        case 20: (in.byte() % 3 == 0 ? chart->yAxis() : chart->xAxis())->setReverse(in.byte() & 1); break;
        case 21: chart->colorAxis()->setColorGradient(in.byte() & 1, {}, in.colour(), in.colour()); break;
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    chart->makeChart2(in.byte() % 2 ? 5 : 0, bytes, length);
    chart->destroy();
    return 0;
}
