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

// Draws chart arguments from the fuzzer's bytes. How many bytes a call uses depends on the kind
// byte it reads first, so a changed threshold or table shifts the meaning of the rest of a saved
// input.
class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    // Mostly small, sometimes anything.
    int small(int limit)
    {
        const uint8_t kind = byte();
        // Kinds 248 to 255, one in 32, give any 32-bit value. The others give -limit / 8 upwards,
        // with one byte as the ceiling: a limit of 160 gives -20 to 139, one of 400 gives -50 to
        // 205.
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
        // Multiples of 0.125 from -16 to 15.875, which a double holds exactly, so repeated values
        // are common: byte 137 gives 1.125.
        if (kind < 200) return (static_cast<int>(byte()) - 128) / 8.0;
        // The 32 kinds from 200 to 231 hit each of the eight entries four times.
        if (kind < 232) return kSpecial[kind % 8];
        uint64_t bits = 0;
        // The first byte read ends up highest, where the sign and exponent lie. The bits are then
        // copied with memcpy, since reading them through a double pointer would break the aliasing
        // rules.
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
        // Each ordered element is i times a factor of 1 to 3, drawn anew for every i, less half
        // the count. With count 4 and factors of 1 this gives -2, -1, 0, 1; factors 2 and 1 at i =
        // 1 and 2 give 0 twice.
        for (int i = 0; i < count; ++i) v[i] = ordered ? i * (1 + byte() % 3) - count / 2.0 : real();
        // One list in four is mirrored in place, those made by real() included. With an odd count
        // the middle element stays.
        if (byte() % 4 == 0)
            for (int i = 0; i < count / 2; ++i) std::swap(v[i], v[count - 1 - i]);  // descending
        return v;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    // Both sides are even numbers from 40 to 550.
    const int width = 40 + in.byte() * 2, height = 40 + in.byte() * 2;
    pv::SurfaceChart* chart = pv::createSurfaceChart(width, height, 0xFFFFFF, 0x888888, 0);
    if (!chart) return 0;
    if (in.byte() % 3 == 0) chart->enableVectorOutput();

    // Data: a grid, scattered points or one axis omitted.
    const int nx = in.byte() % 40, ny = in.byte() % 40;
    const int shape = in.byte() % 4;
    // Shape 0 is a full grid of up to 39 * 39 = 1521 values, and shape 1 is scattered points with
    // x, y and z of equal length. Shapes 2 and 3 draw 0 to 199 values that need not match nx and
    // ny.
    const int nz = shape == 0 ? nx * ny : shape == 1 ? nx : in.byte() % 200;
    std::vector<double> x = in.values(nx), y = in.values(shape == 1 ? nx : ny), z(static_cast<size_t>(nz));
    // Mostly sixteenths from -8 to 7.9375; about one value in ten comes from real() and may be NaN
    // or infinite.
    for (double& v : z) v = in.byte() < 230 ? (static_cast<int>(in.byte()) - 128) / 16.0 : in.real();
    // The x values are dropped only after they were read, so the bytes for y and z stay where they
    // are for the other shapes.
    if (shape == 2) x.clear();
    // The chart gets counts and bare pointers. The vectors are left unchanged from here on and
    // outlive chart->destroy(), so the pointers hold through rendering.
    chart->setData({static_cast<int>(x.size()), x.data()}, {static_cast<int>(y.size()), y.data()},
                   {static_cast<int>(z.size()), z.data()});

    // Every value is read into a name before the call that takes it: the
    // order of a call's arguments is the compiler's choice, and a finding
    // must build the same chart in every build that replays it.
    int steps = 0;
    // Allows at most 39 settings, which bounds the time of one run; later settings may override
    // earlier ones.
    while (!in.done() && ++steps < 40) {
        switch (in.byte() % 22) {
        case 0: {
            const int left = in.small(400), top = in.small(400), plotWidth = in.small(500),
                      plotHeight = in.small(500), depth = in.small(400);
            chart->setPlotRegion(left, top, plotWidth, plotHeight, depth);
            break;
        }
        case 1: {
            const int xSamples = in.small(160), ySamples = in.small(160);
            const bool smooth = in.byte() & 1;
            chart->setInterpolation(xSamples, ySamples, smooth);
            break;
        }
        case 2: {
            // Ordinary values become multiples of 5 from -640 to 635: byte 137 gives 1.125 * 40 =
            // 45. NaN and infinity stay what they are.
            const double elevation = in.real() * 40, rotation = in.real() * 40, twist = in.real() * 40;
            chart->setViewAngle(elevation, rotation, twist);
            break;
        }
        case 3: chart->setPerspective(in.real() * 10); break;
        case 4: {
            const double ambient = in.real(), diffuse = in.real(), specular = in.real(), shininess = in.real();
            chart->setLighting(ambient, diffuse, specular, shininess);
            break;
        }
        case 5: {
            // The mode runs from -1 to 4, as the remainder is taken before the subtraction.
            const int mode = in.byte() % 6 - 1, wireWidth = in.small(8);
            chart->setShadingMode(mode, wireWidth);
            break;
        }
        case 6: {
            const uint32_t majorX = in.colour(), majorY = in.colour(), minorX = in.colour(), minorY = in.colour();
            chart->setSurfaceAxisGrid(majorX, majorY, minorX, minorY);
            break;
        }
        case 7: {
            const uint32_t xGrid = in.colour(), yGrid = in.colour();
            chart->setSurfaceDataGrid(xGrid, yGrid);
            break;
        }
        case 8: {
            const uint32_t contour = in.colour(), minor = in.colour();
            chart->setContourColor(contour, minor);
            break;
        }
        case 9: chart->setBackSideBrightness(in.real()); break;
        case 10: chart->setBackSideColor(in.colour()); break;
        case 11: {
            const double ambient = in.real(), diffuse = in.real(), specular = in.real(), shininess = in.real();
            chart->setBackSideLighting(ambient, diffuse, specular, shininess);
            break;
        }
        case 12: chart->setZAxisPos(in.byte() % 10); break;
        case 13: {
            const int axisX = in.small(300), axisY = in.small(300), alignment = in.byte() % 11,
                      length = in.small(400), orientation = in.byte() % 10;
            chart->setColorAxis(axisX, axisY, alignment, length, orientation);
            break;
        }
        case 14: {
            const bool xy = in.byte() & 1, yz = in.byte() & 1, zx = in.byte() & 1;
            chart->setWallVisibility(xy, yz, zx);
            break;
        }
        case 15: {
            const uint32_t xy = in.colour(), yz = in.colour(), zx = in.colour(), border = in.colour();
            chart->setWallColor(xy, yz, zx, border);
            break;
        }
        case 16: {
            const int xy = in.small(40), yz = in.small(40), zx = in.small(40);
            chart->setWallThickness(xy, yz, zx);
            break;
        }
        case 17: {
            const uint32_t majorX = in.colour(), majorY = in.colour(), majorZ = in.colour(), minorX = in.colour(),
                           minorY = in.colour(), minorZ = in.colour();
            chart->setWallGrid(majorX, majorY, majorZ, minorX, minorY, minorZ);
            break;
        }
        case 18: {
            pv::Axis* axes[] = {chart->xAxis(), chart->yAxis(), chart->zAxis()};
            pv::Axis* a = axes[in.byte() % 3];
            // The limits are not sorted or compared, so lo may equal or exceed hi, and either may
            // be NaN.
            const double lo = in.real(), hi = in.real();
            a->setLinearScale(lo, hi);
            break;
        }
        case 19: {
            pv::Axis* axes[] = {chart->xAxis(), chart->yAxis(), chart->zAxis()};
            pv::Axis* a = axes[in.byte() % 3];
            const double value = in.real();
            const uint32_t colour = in.colour();
            pv::Mark* m = a->addMark(value, colour, "m");
            m->setDrawOnTop(in.byte() & 1);
            m->setLineWidth(in.small(6));
            break;
        }
        case 20: {
            // The y axis gets about a third of the draws and x the rest; the z axis is not
            // reversed here.
            pv::Axis* a = in.byte() % 3 == 0 ? chart->yAxis() : chart->xAxis();
            a->setReverse(in.byte() & 1);
            break;
        }
        case 21: {
            const bool continuous = in.byte() & 1;
            const uint32_t overflow = in.colour(), underflow = in.colour();
            chart->colorAxis()->setColorGradient(continuous, {}, overflow, underflow);
            break;
        }
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    // Drawn independently of the earlier enableVectorOutput() choice, so either format can meet a
    // chart with or without it.
    const int format = in.byte() % 2 ? 5 : 0;
    // The output is not inspected: the run tests that rendering finishes. The chart is destroyed
    // only afterwards, and bytes is not used after that.
    chart->makeChart2(format, bytes, length);
    chart->destroy();
    return 0;
}
