// Drives a polar chart through a sequence of settings read from the
// fuzzer's bytes (plot area and grid, angular scales, labels with their
// markers and zones, radial scales, marks and zones, every layer kind with
// missing values, angles, symbols, labels, gap colours, tensions, vectors
// and margins), then renders it and asks for coordinates and image maps, as
// a careless caller might.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/charttypes/PolarVectorLayer.h"
#include "chartlib/text/TextBox.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    int small(int limit) { return static_cast<int>(byte()) % limit - limit / 8; }
    // Mostly ordinary numbers, sometimes the codes and extremes.
    double value() {
        static const double kSpecial[] = {0,     1,      -1,      0.5,      360,     -360,   1e-300,
                                          1e300, -1e300, 1.7e308, -1.7e308, 1e16,    1e16 + 2,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity()};
        const uint8_t kind = byte();
        if (kind >= 200) return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
        const double mantissa = static_cast<int8_t>(byte());
        return mantissa * std::pow(10.0, small(12));
    }
    uint32_t colour() {
        static const uint32_t kColours[] = {0x3366CC, 0x80CC3300, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0007u, 0xFFFF0008u};
        return kColours[byte() % 6];
    }
    const char* text() {
        static const char* kTexts[] = {"",      "^",    "-",        "~",       "~~N",     "-\\~x", "\\-5",
                                       "E",     nullptr, "{value}", "{label}", "{dir|0}", "{={value}*2}",
                                       "{z}",   "{field0}", "{disable}", "{default}&v={value}", "{none}"};
        return kTexts[byte() % (sizeof kTexts / sizeof kTexts[0])];
    }
    // The engine's C++ texts (axes) take no null.
    std::string str() {
        const char* t = text();
        return t ? t : "";
    }
    std::vector<double> values() {
        std::vector<double> out(byte() % 16);
        for (auto& v : out) v = value();
        return out;
    }
    std::vector<const char*> texts() {
        std::vector<const char*> out(byte() % 12);
        for (auto& t : out) t = text();
        return out;
    }
    std::vector<int> polygon() {
        std::vector<int> out(byte() % 10);
        for (auto& v : out) v = small(60);
        return out;
    }
};

void configureAxes(Reader& in, pv::PolarChart* c) {
    pv::AngularAxis* a = c->angularAxis();
    pv::Axis* r = c->radialAxis();
    switch (in.byte() % 16) {
    case 0: a->setLinearScale(in.value(), in.value(), in.value(), in.value()); break;
    case 1: {
        const std::vector<const char*> t = in.texts();
        a->setLinearScale2(in.value(), in.value(), t.data(), static_cast<int>(t.size()));
        break;
    }
    case 2: {
        const std::vector<const char*> t = in.texts();
        a->setLabels(t.data(), static_cast<int>(t.size()));
        break;
    }
    case 3: {
        const std::vector<double> v = in.values();
        a->setLabels2(v.data(), static_cast<int>(v.size()), in.text());
        break;
    }
    case 4: a->addLabel(in.value(), in.text()); break;
    case 5: a->addZone(in.value(), in.value(), in.value(), in.value(), in.colour(), in.colour()); break;
    case 6: a->addZone2(in.value(), in.value(), in.colour()); break;
    case 7:
        a->setLabelStyle(in.text(), in.small(30), in.colour(), in.value());
        a->setLabelGap(in.small(40));
        break;
    case 8: c->setStartAngle(in.value(), in.byte() & 1); break;
    case 9: r->setLinearScale(in.value(), in.value(), in.value()); break;
    case 10: r->setLogScaleMode(in.byte() & 1); break;
    case 11: {
        pv::Mark* m = r->addMark(in.value(), in.colour(), in.str());
        if (m) {
            m->setLineWidth(in.small(8));
            m->setDrawOnTop(in.byte() & 1);
            m->setAlignment(in.small(12));
        }
        break;
    }
    case 12: r->addZone(in.value(), in.value(), in.colour()); break;
    case 13: r->setLabelGap(in.small(20)); r->setTickLength2(in.small(20), in.small(20)); break;
    case 14: c->setGridStyle(in.byte() & 1, in.byte() & 1); break;
    default:
        c->setPlotAreaBg(in.colour(), in.colour(), in.byte() & 1);
        c->setGridColor(in.colour(), in.small(6), in.colour(), in.small(6));
        break;
    }
}

pv::PolarLayer* addLayer(Reader& in, pv::PolarChart* c) {
    const std::vector<double> data = in.values();
    const int n = static_cast<int>(data.size());
    switch (in.byte() % 5) {
    case 0: {
        pv::PolarLineLayer* l = c->addLineLayer(data.data(), n, in.colour(), in.text());
        l->setCloseLoop(in.byte() & 1);
        l->setGapColor(in.colour(), in.small(6));
        return l;
    }
    case 1: {
        pv::PolarSplineLineLayer* l = c->addSplineLineLayer(data.data(), n, in.colour(), in.text());
        l->setTension(in.value());
        l->setGapColor(in.colour(), in.small(6));
        return l;
    }
    case 2: return c->addAreaLayer(data.data(), n, in.colour(), in.text());
    case 3: {
        pv::PolarSplineAreaLayer* l = c->addSplineAreaLayer(data.data(), n, in.colour(), in.text());
        l->setTension(in.value());
        return l;
    }
    default: {
        const std::vector<double> angles = in.values(), lengths = in.values(), directions = in.values();
        pv::PolarVectorLayer* v =
            c->addVectorLayer(data.data(), n, angles.data(), static_cast<int>(angles.size()), lengths.data(),
                              static_cast<int>(lengths.size()), directions.data(),
                              static_cast<int>(directions.size()), in.small(6), in.colour(), in.text());
        v->setArrowAlignment(in.small(10));
        v->setVectorMargin(in.value(), in.byte() & 1 ? in.value() : 1.7e308);
        v->setArrowHead(in.small(30), in.small(30));
        const std::vector<int> head = in.polygon();
        if (in.byte() & 1) v->setArrowHead2(head.data(), static_cast<int>(head.size()));
        if (in.byte() & 1) v->setArrowStem(head.data(), static_cast<int>(head.size()));
        v->setIconSize(in.small(40), in.small(40));
        return v;
    }
    }
}

void configureLayer(Reader& in, pv::PolarLayer* l) {
    switch (in.byte() % 9) {
    case 0: {
        const std::vector<double> angles = in.values();
        l->setAngles(angles.data(), static_cast<int>(angles.size()));
        break;
    }
    case 1: l->setDataSymbol(in.small(20), in.small(40), in.colour(), in.colour(), in.small(6)); break;
    case 2: {
        const std::vector<int> p = in.polygon();
        l->setDataSymbol4(p.data(), static_cast<int>(p.size()), in.small(40), in.colour(), in.colour());
        break;
    }
    case 3: {
        const std::vector<double> s = in.values();
        l->setSymbolScale(s.data(), static_cast<int>(s.size()), in.small(4));
        break;
    }
    case 4: l->setDataLabelFormat(in.text()); break;
    case 5: l->setDataLabelStyle(in.text(), in.small(30), in.colour(), in.value()); break;
    case 6: l->addCustomDataLabel(in.small(20), in.text(), "", in.small(30), in.colour(), in.value()); break;
    case 7: l->setHTMLImageMap(in.text(), in.text(), in.text()); break;
    default:
        l->setLineWidth(in.small(12));
        l->setBorderColor(in.colour());
        l->setImageMapWidth(in.small(40));
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    pv::PolarChart* c = pv::createPolarChart(320, 320, 0xFFFFFF);
    if (!c) return 0;
    // Mostly an ordinary plot area, sometimes a degenerate or far-off one.
    if (in.byte() < 200) c->setPlotArea(160, 165, 110, in.colour(), in.colour(), in.small(5));
    else c->setPlotArea(in.small(2000), in.small(2000), in.small(4000));
    if (in.byte() & 1) c->addLegend(5, 5);
    std::vector<pv::PolarLayer*> layers;
    for (int i = 0; i < 48 && !in.done(); ++i) {
        const uint8_t what = in.byte() % 4;
        if (what == 0 && layers.size() < 6) layers.push_back(addLayer(in, c));
        else if (what == 1 && !layers.empty()) configureLayer(in, layers[in.byte() % layers.size()]);
        else configureAxes(in, c);
    }
    c->makeChart3();
    c->getHTMLImageMap("u.html", in.text(), in.text());
    c->getXCoor(in.value(), in.value());
    c->getYCoor(in.value(), in.value());
    c->angularAxis()->getHTMLImageMap("a.html", in.text());
    c->angularAxis()->getAxisImageMap(in.small(80), in.small(40), "s.html", in.text());
    for (pv::PolarLayer* l : layers) l->getImageCoor(in.small(20), in.small(10), in.small(10));
    c->destroy();
    return 0;
}
