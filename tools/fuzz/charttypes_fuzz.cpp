// Builds a pie, pyramid (cone, funnel), angular-meter or linear-meter
// chart from the fuzzer's bytes: data of any values and count, sizes and
// angles up to the extremes, label templates and sentinels, explodes,
// shadings, layer gaps, scales of every kind, zones and pointers; then
// renders it, writes its image map and asks its parts for coordinates, as
// a careless caller might.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "chartlib/charttypes/AngularMeter.h"
#include "chartlib/charttypes/LinearMeter.h"
#include "chartlib/charttypes/PieChart.h"
#include "chartlib/charttypes/PyramidChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    // Mostly small, sometimes the extremes.
    int small(int limit) {
        static constexpr int kExtremes[] = {0, -1, INT_MIN, INT_MAX, INT_MIN + 1, 0x7FFF, 0x8005, -9999};
        const uint8_t kind = byte();
        return kind < 232 ? static_cast<int>(byte()) * limit / 256 - limit / 8 : kExtremes[kind % 8];
    }
    uint32_t colour() {
        static constexpr uint32_t kCodes[] = {0xFFFFFFFFu, 0xFF000000u, 0xFFFF0007u, 0xFFFF0001u, 0x80FF0000u,
                                              0x00336699u, 0xFFFE0000u, 0xFF800000u};
        const uint8_t kind = byte();
        return kind < 200 ? static_cast<uint32_t>(int32()) : kCodes[kind % 8];
    }
    double value() {
        static const double kSpecial[] = {0, 1, -1, 0.5, 1e-300, 1e300, -1e300, 1.7e308, -1.7e308, 1.6e308,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(), 360, 45, 89.999, 1e20};
        const uint8_t kind = byte();
        if (kind >= 200) return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
        return static_cast<int8_t>(byte()) * std::pow(10.0, static_cast<int>(byte() % 8) - 3);
    }
    std::string text() {
        static const char* kTexts[] = {"", " ", "{skip}", "{none}", "{label}", "{percent}", "{value|2}", "&label&",
                                       "{percent|0}%", "{index}:{value}", "{={value}*2}", "{field0}", "^", "-",
                                       "~x", "\\-5", "<*font=bold*>m\nn", "{disable}", "{sector}"};
        const uint8_t kind = byte();
        if (kind < 220) return kTexts[kind % (sizeof kTexts / sizeof kTexts[0])];
        const size_t n = std::min<size_t>(byte() % 40, size_ - std::min(pos_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    std::vector<double> values() {
        const uint8_t kind = byte();
        // Now and then far more than a chart would show.
        const size_t n = kind < 250 ? kind % 24 : 400;
        std::vector<double> v(n);
        for (double& d : v) d = value();
        return v;
    }
};

const char* const kLabels[] = {"a", "", "{label}", "ccc", "<*color=FF0000*>d", "e"};

// New data with some of the labels.
template <class Chart>
void setData(Chart* c, Reader& in) {
    const auto v = in.values();
    c->setData(v.data(), static_cast<int>(v.size()), kLabels, in.byte() % 7);
}

void drivePie(Reader& in) {
    pv::PieChart* c = pv::createPieChart(300, 220, 0xFFFF0000u, 0xFF000000u, 0);
    for (int steps = 0; !in.done() && steps < 48; ++steps) {
        switch (in.byte() % 16) {
            case 0: setData(c, in); break;
            case 1: c->setDonutSize(in.small(400), in.small(300), in.small(300), in.small(200)); break;
            case 2: c->set3D(in.small(60), in.value(), in.byte() & 1); break;
            case 3: {
                const auto d = in.values();
                c->set3D2(d.data(), static_cast<int>(d.size()), in.value(), in.byte() & 1);
                break;
            }
            case 4: c->setSectorStyle(in.small(12), in.colour(), in.small(8)); break;
            case 5: c->setStartAngle(in.value(), in.byte() & 1); break;
            case 6: c->setExplode(in.small(12), in.small(80)); break;
            case 7: c->setExplodeGroup(in.small(12), in.small(12), in.small(80)); break;
            case 8: c->setLabelFormat(in.text().c_str()); break;
            case 9: c->setLabelStyle(in.text().c_str(), in.value(), in.colour()); break;
            case 10: c->setLabelPos(in.small(0x10000), in.colour()); break;
            case 11: c->setLabelLayout(in.small(4), in.small(80), in.small(300), in.small(300)); break;
            case 12: c->setJoinLine(in.colour(), in.small(6)); break;
            case 13: c->setLineColor(in.colour(), in.colour()); break;
            case 14:
                if (pv::Sector* s = c->sector(in.small(16))) {
                    s->setExplode(in.small(60));
                    s->setStyle(in.small(12), in.colour(), in.small(6));
                    s->setLabelPos(in.small(0x10000), in.colour());
                    s->setLabelFormat(in.text().c_str());
                    s->setColor(in.colour(), in.colour(), in.colour());
                }
                break;
            case 15: c->enableVectorOutput(); break;
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    c->makeChart2(in.byte() & 1 ? pv::kSVG : pv::kPNG, bytes, length);
    c->getHTMLImageMap(in.text().c_str(), in.text().c_str(), in.text().c_str(), in.small(50), in.small(50));
    for (int i = 0; i < 4; ++i)
        if (pv::Sector* s = c->sector(i)) {
            s->getImageCoor(in.small(10), in.small(10));
            s->getLabelCoor();
            s->getPercent();
        }
    c->destroy();
}

void drivePyramid(Reader& in) {
    pv::PyramidChart* c = pv::createPyramidChart(300, 260, 0xFFFF0000u, 0xFF000000u, 0);
    std::vector<pv::PyramidLayer*> kept;
    for (int steps = 0; !in.done() && steps < 48; ++steps) {
        switch (in.byte() % 16) {
            case 0: setData(c, in); break;
            case 1: c->setPyramidSize(in.small(300), in.small(300), in.small(300), in.small(400)); break;
            case 2: c->setConeSize(in.small(300), in.small(300), in.small(300), in.small(400)); break;
            case 3: c->setFunnelSize(in.small(300), in.small(300), in.small(300), in.small(400), in.value(), in.value()); break;
            case 4: c->setPyramidSides(in.small(64)); break;
            case 5: c->setViewAngle(in.value(), in.value(), in.value()); break;
            case 6: c->setCenterLabel(in.text().c_str(), in.text().c_str(), in.value(), in.colour()); break;
            case 7: c->setLeftLabel(in.text().c_str(), "", in.value(), in.colour()); break;
            case 8: c->setRightLabel(in.text().c_str(), in.text().c_str(), -1, in.colour()); break;
            case 9: c->setJoinLineGap(in.small(40), in.small(40), in.small(40)); break;
            case 10: c->setGradientShading(in.value(), in.value()); break;
            case 11: c->setLighting(in.value(), in.value(), in.value(), in.value()); break;
            case 12: c->setLayerGap(in.value()); break;
            case 13: c->setLayerBorder(in.colour(), in.small(6)); break;
            case 14:
                if (pv::PyramidLayer* l = c->getLayer(in.small(16))) {
                    kept.push_back(l);
                    l->setColor(in.colour());
                    l->setLayerGap(in.value());
                    l->setJoinLineGap(in.small(40), in.small(40), in.small(40));
                    l->setCenterLabel(in.text().c_str(), in.text().c_str(), in.value(), in.colour());
                }
                break;
            case 15:
                // Layers taken out by a later setData stay usable objects.
                for (pv::PyramidLayer* l : kept) l->setJoinLine(in.colour(), in.small(4));
                break;
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    c->makeChart2(pv::kPNG, bytes, length);
    c->getHTMLImageMap(in.text().c_str(), in.text().c_str(), in.text().c_str(), in.small(50), in.small(50));
    c->destroy();
}

void driveMeter(Reader& in, bool angular) {
    pv::AngularMeter* dial = angular ? pv::createAngularMeter(220, 220, 0xFFFF0000u, 0xFF000000u, 0) : nullptr;
    pv::LinearMeter* bar = angular ? nullptr : pv::createLinearMeter(260, 120, 0xFFFF0000u, 0xFF000000u, 0);
    pv::BaseMeter* m = angular ? static_cast<pv::BaseMeter*>(dial) : bar;
    std::vector<pv::MeterPointer*> pointers;
    for (int steps = 0; !in.done() && steps < 48; ++steps) {
        switch (in.byte() % 14) {
            case 0: m->setScale(in.value(), in.value(), in.value(), in.value(), in.value()); break;
            case 1: {
                const auto v = in.values();
                m->setScale3(in.value(), in.value(), v.data(), static_cast<int>(v.size()), in.text().c_str());
                break;
            }
            case 2: {
                std::vector<std::string> texts(in.byte() % 12);
                std::vector<const char*> p;
                for (auto& t : texts) t = in.text(), p.push_back(t.c_str());
                m->setScale2(in.value(), in.value(), p.data(), static_cast<int>(p.size()));
                break;
            }
            case 3: m->addLabel(in.value(), in.text().c_str()); break;
            case 4: m->setLabelStyle(in.text().c_str(), in.value(), in.colour(), in.value()); break;
            case 5: m->setLabelPos(in.byte() & 1, in.small(40)); break;
            case 6: m->setTickLength(in.small(40), in.small(40), in.small(40)); break;
            case 7: m->setLineWidth(in.small(8), in.small(8), in.small(8), in.small(8)); break;
            case 8: m->setMeterColors(in.colour(), in.colour(), in.colour()); break;
            case 9: pointers.push_back(m->addPointer(in.value(), in.colour(), in.colour())); break;
            case 10:
                if (!pointers.empty()) {
                    pv::MeterPointer* p = pointers[in.byte() % pointers.size()];
                    std::vector<int> shape(in.byte() % 12);
                    for (int& v : shape) v = in.small(2000);
                    if (in.byte() & 1)
                        p->setShape2(shape.data(), static_cast<int>(shape.size()), in.value(), in.value());
                    else
                        p->setShape(in.small(8), in.value(), in.value());
                    p->setPos(in.value());
                }
                break;
            case 11:
                if (dial)
                    dial->setMeter(in.small(300), in.small(300), in.small(200), in.value(), in.value());
                else
                    bar->setMeter(in.small(300), in.small(200), in.small(300), in.small(100), in.small(10), in.byte() & 1);
                break;
            case 12:
                if (dial) {
                    dial->addZone(in.value(), in.value(), in.small(200), in.small(200), in.colour(), in.colour());
                    dial->addZone2(in.value(), in.value(), in.colour());
                    dial->addRingSector(in.small(200), in.small(200), in.value(), in.value(), in.colour());
                } else {
                    bar->addZone(in.value(), in.value(), in.colour(), in.text().c_str());
                }
                break;
            case 13:
                if (dial) {
                    dial->addRing(in.small(200), in.small(200), in.colour(), in.colour());
                    dial->setCap(in.small(60), in.colour(), in.colour());
                } else {
                    bar->setRail(in.colour(), in.small(10), in.small(20));
                }
                break;
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    m->makeChart2(pv::kPNG, bytes, length);
    m->getTicks();
    m->getCoor(in.value());
    m->getLabel(in.value());
    m->destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    switch (in.byte() % 4) {
        case 0: drivePie(in); break;
        case 1: drivePyramid(in); break;
        case 2: driveMeter(in, true); break;
        case 3: driveMeter(in, false); break;
    }
    return 0;
}
