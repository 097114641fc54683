// Drives the axes of an XY chart through a sequence of settings read from
// the fuzzer's bytes (explicit and automatic scales of every kind, label
// arrays with their markers, label steps, formats with filters and
// conditions, marks, zones, titles, offsets, label tables, synchronised
// and copied axes), then lays the chart out, renders it and asks the axes
// for coordinates and image maps, as a careless caller might.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    int small(int limit) { return static_cast<int>(byte()) % limit - limit / 8; }
    // Mostly ordinary numbers, sometimes the codes and extremes.
    double value() {
        static const double kSpecial[] = {0,
                                          1,
                                          -1,
                                          0.5,
                                          -0.5,
                                          1e-300,
                                          1e300,
                                          -1e300,
                                          1.7e308,
                                          -1.7e308,
                                          1.6e308,
                                          1.5e308,
                                          0.5e200,
                                          -3e200,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          63424166400,
                                          63424166400 + 86400 * 45,
                                          2592000,
                                          31104000,
                                          86400,
                                          3600};
        const uint8_t kind = byte();
        if (kind >= 200) return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
        const double mantissa = static_cast<int8_t>(byte());
        return mantissa * std::pow(10.0, small(16));
    }
    std::string text() {
        static const char* kTexts[] = {"",  "-", "~", "-~a", "~~b", "-\\~c", "\\-5", "x", "{value}", "{value|yyyy}",
                                       "@", "{value|mm/dd\nhh:nn}", "{tickInc}", "{label}", "{={value}*2}", "{field0}",
                                       "<*font=bold*>m", "{value|2}", "-{value}"};
        return kTexts[byte() % (sizeof kTexts / sizeof kTexts[0])];
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out(byte() % 12);
        for (auto& t : out) t = text();
        return out;
    }
    std::vector<double> values() {
        std::vector<double> out(byte() % 12);
        for (auto& v : out) v = value();
        return out;
    }
    int filter() {
        const uint32_t tag = byte() % 16, margin = byte() * 16u, step = byte() % 8;
        return static_cast<int>(tag << 28 | margin << 16 | step);
    }

};

void configure(Reader& in, pv::Axis* a, pv::Axis* other) {
    switch (in.byte() % 26) {
    case 0: a->setLinearScale(in.value(), in.value(), in.value(), in.value()); break;
    case 1: a->setLogScale(in.value(), in.value(), in.value(), in.value()); break;
    case 2: a->setDateScale(in.value(), in.value(), in.value(), in.value()); break;
    case 3: a->setAutoScale(in.value(), in.value(), in.value()); break;
    case 4: a->setRounding(in.byte() & 1, in.byte() & 1); break;
    case 5: a->setTickDensity(in.small(200), in.small(100)); break;
    case 6: a->setLabels(in.texts()); break;
    case 7: a->setLabels2(in.values(), in.text()); break;
    case 8: a->addLabel(in.value(), in.text()); break;
    case 9: a->setLabelStep(in.small(6), in.small(4), in.value(), in.small(6)); break;
    case 10: a->setLabelFormat(in.text()); break;
    case 11: a->setMultiFormat2(in.filter(), in.text(), in.small(4), in.byte() & 1); break;
    case 12: {
        static const char* kConditions[] = {"align", "else", "true", "false", ">", "<", ">=", "<=", "=", "!=", "??"};
        a->setFormatCondition(kConditions[in.byte() % 11], in.value());
        break;
    }
    case 13: {
        pv::Mark* m = a->addMark(in.value(), 0xCC0000, in.text());
        if (m) {
            m->setAlignment(in.small(12));
            m->setLineWidth(in.small(6));
            m->setDrawOnTop(in.byte() & 1);
        }
        break;
    }
    case 14: a->addZone(in.value(), in.value(), 0x80C0C0FF); break;
    case 15:
        a->setTitle(in.text());
        a->setTitlePos(in.small(16), in.small(10));
        break;
    case 16: a->setLabelStyle("", 8, 0xFFFF0002u, in.value()); break;
    case 17: a->setTickLength2(in.small(20), in.small(20)); break;
    case 18: a->setTickOffset(in.value()); break;
    case 19: a->setLabelOffset(in.value()); break;
    case 20: a->setIndent(in.byte() & 1); break;
    case 21: a->setReverse(in.byte() & 1); break;
    case 22: a->makeLabelTable(); break;
    case 23:
        if (in.byte() & 1) a->syncAxis(other, in.value(), in.value());
        else a->copyAxis(other);
        break;
    case 24: a->setMinTickInc(in.value()); break;
    default:
        a->setMargin(in.small(80), in.small(80));
        a->setWidth(in.small(8));
        a->setLabelGap(in.small(10));
        a->setLogScaleMode(in.byte() & 1);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    pv::XYChart* c = pv::createXYChart(320, 240, 0xFFFFFF);
    if (!c) return 0;
    // Mostly an ordinary plot area, sometimes a degenerate or inverted one.
    if (in.byte() < 200) c->setPlotArea(50, 30, 220, 160);
    else c->setPlotArea(in.small(400), in.small(300), in.small(400), in.small(300));
    const double ys[] = {3, 7, 2, 9, 4};
    c->addLineLayer(ys, 5, 0x3030C0);
    pv::Axis* axes[] = {c->xAxis(), c->yAxis(), c->xAxis2(), c->yAxis2(), c->addAxis(4, 40)};
    for (int i = 0; i < 64 && !in.done(); ++i) {
        const int k = in.byte() % 5;
        configure(in, axes[k], axes[in.byte() % 5]);
    }
    c->makeChart3();
    for (pv::Axis* a : axes) {
        a->getCoor(in.value());
        a->getTicks();
        a->getHTMLImageMap("u", in.text());
        a->getAxisImageMap(in.small(40), in.small(12), "u");
        a->getLabelText(in.text(), in.value());
    }
    c->destroy();
    return 0;
}
