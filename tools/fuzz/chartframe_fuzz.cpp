// Drives a chart through a sequence of frame operations read from the
// fuzzer's bytes (sizes, frame and shadow settings, titles and texts in
// every alignment, palette writes, formats, extra fields, a legend, outputs
// in every format, image maps and metrics), as a careless caller might.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/MultiChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    // Mostly small values, sometimes anything.
    int small(int limit) {
        const uint8_t kind = byte();
        return kind < 240 ? static_cast<int>(byte()) % limit - limit / 8 : int32();
    }
    // A chart side: mostly small, sometimes one of the extremes. A side of
    // any size up to the chart's pixel limit is legal and may take seconds
    // to encode, so random large sides are left out.
    int side() {
        static constexpr int kExtremes[] = {0, -1, INT_MIN, INT_MAX, (1 << 28) + 1};
        const uint8_t kind = byte();
        return kind < 240 ? static_cast<int>(byte()) * 3 - 100 : kExtremes[kind % 5];
    }
    double real() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::string text() {
        // The length first: it moves the position the rest is measured from.
        const size_t wanted = byte();
        const size_t n = std::min(wanted, size_ - std::min(pos_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    pv::MultiChart* inner = pv::createMultiChart(120, 80, 0xFFFF0000u, 0xFF000000u, 0);
    pv::MultiChart* chart = pv::createMultiChart(200, 150, 0xFFFF0000u, 0xFF000000u, 0);
    // Every value is read into a name before the call that takes it: the
    // order of a call's arguments is the compiler's choice, and a finding
    // must build the same chart in every build that replays it.
    int steps = 0;
    while (!in.done() && ++steps < 64) {
        switch (in.byte() % 20) {
            case 0: {
                const int w = in.side(), h = in.side();
                chart->setSize(w, h);
                break;
            }
            case 1: {
                const auto colour = static_cast<uint32_t>(in.int32()), edge = static_cast<uint32_t>(in.int32());
                const int raised = in.small(8);
                chart->setBackground(colour, edge, raised);
                break;
            }
            case 2: {
                const auto exterior = static_cast<uint32_t>(in.int32());
                const int r1 = in.small(400), r2 = in.small(400), r3 = in.small(400), r4 = in.small(400);
                chart->setRoundedFrame(exterior, r1, r2, r3, r4);
                break;
            }
            case 3: {
                // Shadows of any size are allowed up to the chart's pixel limit,
                // which may take seconds; the fuzzer keeps them within 100.
                const auto colour = static_cast<uint32_t>(in.int32());
                const int dx = in.byte() % 200 - 100, dy = in.byte() % 200 - 100, blur = in.byte() % 200 - 100;
                chart->setDropShadow(colour, dx, dy, blur);
                break;
            }
            case 4: {
                const std::string t = in.text();
                const int alignment = in.small(12);
                const double fontSize = in.real();
                chart->addTitle2(alignment, t.c_str(), nullptr, fontSize);
                break;
            }
            case 5: {
                const std::string t = in.text();
                const int x = in.small(400), y = in.small(400);
                const double fontSize = in.real();
                const int alignment = in.small(12);
                const double angle = in.real();
                const bool vertical = in.byte() & 1;
                chart->addText(x, y, t.c_str(), "", fontSize, 0xFFFF0002u, alignment, angle, vertical);
                break;
            }
            case 6: {
                const int x1 = in.small(400), y1 = in.small(400), x2 = in.small(400), y2 = in.small(400);
                const int width = in.small(20);
                chart->addLine(x1, y1, x2, y2, 0xFF0000, width);
                break;
            }
            case 7: {
                const int x = in.small(400), y = in.small(400), alignment = in.small(12), cols = in.small(6),
                          rows = in.small(6);
                chart->addTable(x, y, alignment, cols, rows);
                break;
            }
            case 8: {
                const int entry = in.int32();
                const auto colour = static_cast<uint32_t>(in.int32());
                chart->setColor(entry, colour);
                break;
            }
            case 9: {
                const std::string t = in.text();
                chart->formatValue(in.real(), t.c_str());
                break;
            }
            case 10: {
                std::vector<double> v(in.byte() % 8);
                for (double& d : v) d = in.real();
                chart->addExtraField2(v.data(), static_cast<int>(v.size()));
                break;
            }
            case 11: {
                const int x = in.small(300), y = in.small(300), cols = in.small(8);
                pv::LegendBox* legend = chart->addLegend2(x, y, cols);
                const std::string t = in.text();
                const auto colour = static_cast<uint32_t>(in.int32());
                const int lineWidth = in.small(6);
                legend->addKey(t.c_str(), colour, lineWidth);
                break;
            }
            case 12: {
                const unsigned char* bytes = nullptr;
                int length = 0;
                chart->makeChart2(in.small(10), bytes, length);
                break;
            }
            case 13: {
                const int dx = in.small(100), dy = in.small(100);
                chart->getHTMLImageMap("x.html", "", "", dx, dy);
                break;
            }
            case 14: chart->getChartMetrics(); break;
            case 15: {
                const int x = in.small(200), y = in.small(200);
                chart->addChart(x, y, inner);
                break;
            }
            case 16: chart->setMainChart(in.byte() & 1 ? inner : chart); break;
            case 17: {
                const int x = in.small(50), y = in.small(50);
                chart->addChart(x, y, chart);
                break;
            }
            case 18: chart->enableVectorOutput(); break;
            case 19: {
                const int w = in.side(), h = in.side();
                inner->setSize(w, h);
                break;
            }
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    chart->makeChart2(pv::kPNG, bytes, length);
    chart->getHTMLImageMap("x.html");
    chart->getChartMetrics();
    chart->destroy();
    inner->destroy();
    return 0;
}
