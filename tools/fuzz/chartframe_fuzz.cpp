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
        const size_t n = std::min<size_t>(byte(), size_ - std::min(pos_, size_));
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
    int steps = 0;
    while (!in.done() && ++steps < 64) {
        switch (in.byte() % 20) {
            case 0: {
                const int w = in.side(), h = in.side();
                chart->setSize(w, h);
                break;
            }
            case 1: chart->setBackground(static_cast<uint32_t>(in.int32()), static_cast<uint32_t>(in.int32()), in.small(8)); break;
            case 2: chart->setRoundedFrame(static_cast<uint32_t>(in.int32()), in.small(400), in.small(400), in.small(400), in.small(400)); break;
            case 3:
                // Shadows of any size are allowed up to the chart's pixel limit,
                // which may take seconds; the fuzzer keeps them within 100.
                chart->setDropShadow(static_cast<uint32_t>(in.int32()), in.byte() % 200 - 100, in.byte() % 200 - 100,
                                     in.byte() % 200 - 100);
                break;
            case 4: {
                const std::string t = in.text();
                chart->addTitle2(in.small(12), t.c_str(), nullptr, in.real());
                break;
            }
            case 5: {
                const std::string t = in.text();
                chart->addText(in.small(400), in.small(400), t.c_str(), "", in.real(), 0xFFFF0002u, in.small(12),
                               in.real(), in.byte() & 1);
                break;
            }
            case 6: chart->addLine(in.small(400), in.small(400), in.small(400), in.small(400), 0xFF0000, in.small(20)); break;
            case 7: chart->addTable(in.small(400), in.small(400), in.small(12), in.small(6), in.small(6)); break;
            case 8: chart->setColor(in.int32(), static_cast<uint32_t>(in.int32())); break;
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
                pv::LegendBox* legend = chart->addLegend2(in.small(300), in.small(300), in.small(8));
                const std::string t = in.text();
                legend->addKey(t.c_str(), static_cast<uint32_t>(in.int32()), in.small(6));
                break;
            }
            case 12: {
                const unsigned char* bytes = nullptr;
                int length = 0;
                chart->makeChart2(in.small(10), bytes, length);
                break;
            }
            case 13: chart->getHTMLImageMap("x.html", "", "", in.small(100), in.small(100)); break;
            case 14: chart->getChartMetrics(); break;
            case 15: chart->addChart(in.small(200), in.small(200), inner); break;
            case 16: chart->setMainChart(in.byte() & 1 ? inner : chart); break;
            case 17: chart->addChart(in.small(50), in.small(50), chart); break;
            case 18: chart->enableVectorOutput(); break;
            case 19: inner->setSize(in.side(), in.side()); break;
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
