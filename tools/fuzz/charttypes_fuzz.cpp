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

// Turns the input bytes into call arguments. Each draw first takes a kind byte that picks between
// ordinary values and a table of awkward ones, then takes further bytes if it needs them. The same
// input always gives the same draws, so adding, dropping or reordering a draw changes what every
// saved input builds from that point on. The unnamed namespace keeps this class apart from the
// Reader of the frame fuzzer, whose ranges differ.
class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    // Mostly small, sometimes the extremes.
    int small(int limit) {
        static constexpr int kExtremes[] = {0, -1, INT_MIN, INT_MAX, INT_MIN + 1, 0x7FFF, 0x8005, -9999};
        const uint8_t kind = byte();
        // Kinds 232 to 255 are 24 values over eight entries, so each extreme comes up for three of
        // the 256 kinds. The product is taken before the division; the largest limit used here,
        // 0x10000, gives at most 255 * 65536, which fits an int.
        return kind < 232 ? static_cast<int>(byte()) * limit / 256 - limit / 8 : kExtremes[kind % 8];
    }
    // Kinds below 200 take four more bytes as any 32-bit pattern. The other 56 kinds spread evenly
    // over the eight fixed codes, seven each, because random bits would hardly ever hit one of
    // them exactly.
    uint32_t colour() {
        static constexpr uint32_t kCodes[] = {0xFFFFFFFFu, 0xFF000000u, 0xFFFF0007u, 0xFFFF0001u, 0x80FF0000u,
                                              0x00336699u, 0xFFFE0000u, 0xFF800000u};
        const uint8_t kind = byte();
        return kind < 200 ? static_cast<uint32_t>(int32()) : kCodes[kind % 8];
    }
    // Gives plain decimal numbers for most kinds and values that upset arithmetic for the rest:
    // NaN, both infinities, tiny and huge magnitudes. A pair such as -1.7e308 and 1.7e308 is
    // finite at both ends, yet the difference between them overflows to infinity.
    double value() {
        static const double kSpecial[] = {0, 1, -1, 0.5, 1e-300, 1e300, -1e300, 1.7e308, -1.7e308, 1.6e308,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(), 360, 45, 89.999, 1e20};
        const uint8_t kind = byte();
        // The index is taken from the table's own length, so entries can be added without touching
        // this line. Kind 200, for example, gives 200 % 17 = 13, the entry 360. A new entry does
        // shift which value the existing kinds select.
        if (kind >= 200) return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
        // The cast to a signed byte lets half of the bytes give negative numbers: 0x80 becomes
        // -128, not 128.
        const double mantissa = static_cast<int8_t>(byte());
        // The exponent runs from -3 to 4. A mantissa byte of 5 and an exponent byte of 1 give 5 *
        // 10^-2 = 0.05; the largest magnitude is 128 * 10^4 = 1280000.
        return mantissa * std::pow(10.0, static_cast<int>(byte() % 8) - 3);
    }
    // Mostly picks a ready-made template or markup string, since random bytes would seldom spell a
    // whole placeholder. Kind 23, for example, gives 23 % 19 = 4, "{label}". Kinds from 220 up
    // take up to 39 raw bytes of the input instead.
    std::string text() {
        static const char* kTexts[] = {"", " ", "{skip}", "{none}", "{label}", "{percent}", "{value|2}", "&label&",
                                       "{percent|0}%", "{index}:{value}", "{={value}*2}", "{field0}", "^", "-",
                                       "~x", "\\-5", "<*font=bold*>m\nn", "{disable}", "{sector}"};
        const uint8_t kind = byte();
        if (kind < 220) return kTexts[kind % (sizeof kTexts / sizeof kTexts[0])];
        // The length first: it moves the position the rest is measured from.
        const size_t wanted = byte() % 40;
        // The inner minimum keeps the unsigned subtraction from wrapping if the position is
        // already past the end. With 100 bytes of input, position 90 and 30 wanted, the text gets
        // the 10 that remain; at the end it is empty.
        const size_t n = std::min(wanted, size_ - std::min(pos_, size_));
        // The raw bytes may hold a zero byte. The drivers pass texts on through c_str(), so the
        // library then sees only the part before it.
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    // An empty list is a regular result (kinds 0, 24, 48 and so on), so the setters also meet a
    // count of 0, where data() may be null.
    std::vector<double> values() {
        const uint8_t kind = byte();
        // Now and then far more than a chart would show.
        const size_t n = kind < 250 ? kind % 24 : 400;
        std::vector<double> v(n);
        for (double& d : v) d = value();
        return v;
    }
};

// Six entries. The label count drawn in setData must not exceed this number, so the two have to
// change together.
const char* const kLabels[] = {"a", "", "{label}", "ccc", "<*color=FF0000*>d", "e"};

// Every value below is read into a name before the call that takes it: the
// order of a call's arguments is the compiler's choice, and a finding must
// build the same chart in every build that replays it.

// New data with some of the labels.
template <class Chart>
void setData(Chart* c, Reader& in) {
    const auto v = in.values();
    // The remainder by 7 gives 0 to 6 labels, from none to the whole of kLabels but not past it.
    // This is the call's only draw, as the values were read on the line before, so argument order
    // cannot matter.
    c->setData(v.data(), static_cast<int>(v.size()), kLabels, in.byte() % 7);
}

// A centre, radius and height, as the pyramid's size setters take them.
struct Box {
    int x, y, r, h;
};
// Initializers in one declaration run from left to right, unlike the arguments of a call, so the
// four draws keep a fixed order. The drivers rely on the same rule wherever they draw several
// values in one declaration.
Box box(Reader& in) {
    const int x = in.small(300), y = in.small(300), r = in.small(300), h = in.small(400);
    return {x, y, r, h};
}

// Applies operations in whatever order the input gives, so styles may be set before any data and
// data may be replaced after styling. Nothing here catches exceptions: one that escapes the
// library ends the run and is reported.
void drivePie(Reader& in) {
    pv::PieChart* c = pv::createPieChart(300, 220, 0xFFFF0000u, 0xFF000000u, 0);
    // The end of the input is tested only between steps, so a step begun on the last bytes still
    // makes all its draws. The cap of 48 bounds the work of one input.
    for (int steps = 0; !in.done() && steps < 48; ++steps) {
        // The cases cover 0 to 15, so no byte is wasted on an unknown operation. A new case needs
        // a larger divisor, which gives saved inputs a new meaning.
        switch (in.byte() % 16) {
            case 0: setData(c, in); break;
            case 1: {
                const int x = in.small(400), y = in.small(300), r = in.small(300), r2 = in.small(200);
                c->setDonutSize(x, y, r, r2);
                break;
            }
            case 2: {
                const int depth = in.small(60);
                const double angle = in.value();
                const bool shadow = in.byte() & 1;
                c->set3D(depth, angle, shadow);
                break;
            }
            case 3: {
                const auto d = in.values();
                const double angle = in.value();
                const bool shadow = in.byte() & 1;
                // The list is a local of this case and is gone before the next step. Its length
                // has no tie to the number of sectors.
                c->set3D2(d.data(), static_cast<int>(d.size()), angle, shadow);
                break;
            }
            case 4: {
                const int shading = in.small(12);
                const uint32_t edge = in.colour();
                const int width = in.small(8);
                c->setSectorStyle(shading, edge, width);
                break;
            }
            case 5: {
                const double angle = in.value();
                const bool clockwise = in.byte() & 1;
                c->setStartAngle(angle, clockwise);
                break;
            }
            case 6: {
                // Sector numbers run from -1 to 10, or to the extremes, whatever data is set, so
                // many name no sector.
                const int sector = in.small(12), distance = in.small(80);
                c->setExplode(sector, distance);
                break;
            }
            case 7: {
                // The two ends are drawn independently, so the group may run backwards.
                const int first = in.small(12), last = in.small(12), distance = in.small(80);
                c->setExplodeGroup(first, last, distance);
                break;
            }
            // The temporary string lives until the end of this statement, so the pointer is good
            // only for the length of the call.
            case 8: c->setLabelFormat(in.text().c_str()); break;
            case 9: {
                const std::string font = in.text();
                const double size = in.value();
                const uint32_t colour = in.colour();
                c->setLabelStyle(font.c_str(), size, colour);
                break;
            }
            case 10: {
                // With this limit the ordinary results are multiples of 256 from -8192 to 57088;
                // the values between them come only from the table of extremes.
                const int pos = in.small(0x10000);
                const uint32_t joinLine = in.colour();
                c->setLabelPos(pos, joinLine);
                break;
            }
            case 11: {
                const int method = in.small(4), pos = in.small(80), top = in.small(300), bottom = in.small(300);
                c->setLabelLayout(method, pos, top, bottom);
                break;
            }
            case 12: {
                const uint32_t colour = in.colour();
                const int width = in.small(6);
                c->setJoinLine(colour, width);
                break;
            }
            case 13: {
                const uint32_t edge = in.colour(), joinLine = in.colour();
                c->setLineColor(edge, joinLine);
                break;
            }
            case 14:
                // The index runs from -2 to 13 or to an extreme, and the result may be null. In
                // that case the step takes no further bytes and the next operation follows at
                // once.
                if (pv::Sector* s = c->sector(in.small(16))) {
                    s->setExplode(in.small(60));
                    const int shading = in.small(12);
                    const uint32_t edge = in.colour();
                    const int width = in.small(6);
                    s->setStyle(shading, edge, width);
                    const int pos = in.small(0x10000);
                    const uint32_t joinLine = in.colour();
                    s->setLabelPos(pos, joinLine);
                    s->setLabelFormat(in.text().c_str());
                    const uint32_t colour = in.colour(), sectorEdge = in.colour(), sectorJoinLine = in.colour();
                    s->setColor(colour, sectorEdge, sectorJoinLine);
                }
                break;
            case 15: c->enableVectorOutput(); break;
        }
    }
    // The loop may have run no step at all, so this also renders a chart that was never given
    // data. The output pointer is not freed here.
    const unsigned char* bytes = nullptr;
    int length = 0;
    c->makeChart2(in.byte() & 1 ? pv::kSVG : pv::kPNG, bytes, length);
    const std::string url = in.text(), query = in.text(), extra = in.text();
    const int dx = in.small(50), dy = in.small(50);
    c->getHTMLImageMap(url.c_str(), query.c_str(), extra.c_str(), dx, dy);
    // Asks for coordinates after the rendering. Offsets are drawn only for sectors that exist, so
    // the bytes used depend on the data set last.
    for (int i = 0; i < 4; ++i)
        if (pv::Sector* s = c->sector(i)) {
            const int offsetX = in.small(10), offsetY = in.small(10);
            s->getImageCoor(offsetX, offsetY);
            s->getLabelCoor();
            s->getPercent();
        }
    c->destroy();
}

void drivePyramid(Reader& in) {
    pv::PyramidChart* c = pv::createPyramidChart(300, 260, 0xFFFF0000u, 0xFF000000u, 0);
    // Holds layers handed out by getLayer over the whole run, possibly the same one more than
    // once. The pointers are not used after the chart is destroyed.
    std::vector<pv::PyramidLayer*> kept;
    for (int steps = 0; !in.done() && steps < 48; ++steps) {
        switch (in.byte() % 16) {
            case 0: setData(c, in); break;
            case 1: {
                const Box b = box(in);
                c->setPyramidSize(b.x, b.y, b.r, b.h);
                break;
            }
            case 2: {
                const Box b = box(in);
                c->setConeSize(b.x, b.y, b.r, b.h);
                break;
            }
            case 3: {
                const Box b = box(in);
                const double tubeRadius = in.value(), tubeHeight = in.value();
                c->setFunnelSize(b.x, b.y, b.r, b.h, tubeRadius, tubeHeight);
                break;
            }
            // Side counts run from -8 to 55, besides the extremes, so zero, one and two sides are
            // tried as well.
            case 4: c->setPyramidSides(in.small(64)); break;
            case 5: {
                const double elevation = in.value(), rotation = in.value(), twist = in.value();
                c->setViewAngle(elevation, rotation, twist);
                break;
            }
            case 6: {
                const std::string text = in.text(), font = in.text();
                const double size = in.value();
                const uint32_t colour = in.colour();
                c->setCenterLabel(text.c_str(), font.c_str(), size, colour);
                break;
            }
            case 7: {
                const std::string text = in.text();
                const double size = in.value();
                const uint32_t colour = in.colour();
                c->setLeftLabel(text.c_str(), "", size, colour);
                break;
            }
            case 8: {
                const std::string text = in.text(), font = in.text();
                const uint32_t colour = in.colour();
                c->setRightLabel(text.c_str(), font.c_str(), -1, colour);
                break;
            }
            case 9: {
                const int gap = in.small(40), margin = in.small(40), textGap = in.small(40);
                c->setJoinLineGap(gap, margin, textGap);
                break;
            }
            case 10: {
                const double start = in.value(), end = in.value();
                c->setGradientShading(start, end);
                break;
            }
            case 11: {
                const double ambient = in.value(), diffuse = in.value(), specular = in.value(),
                             shininess = in.value();
                c->setLighting(ambient, diffuse, specular, shininess);
                break;
            }
            case 12: c->setLayerGap(in.value()); break;
            case 13: {
                const uint32_t colour = in.colour();
                const int width = in.small(6);
                c->setLayerBorder(colour, width);
                break;
            }
            case 14:
                // Remembers the layer before changing it, so that case 15 can come back to it
                // after the data has been replaced.
                if (pv::PyramidLayer* l = c->getLayer(in.small(16))) {
                    kept.push_back(l);
                    l->setColor(in.colour());
                    l->setLayerGap(in.value());
                    const int gap = in.small(40), margin = in.small(40), textGap = in.small(40);
                    l->setJoinLineGap(gap, margin, textGap);
                    const std::string text = in.text(), font = in.text();
                    const double size = in.value();
                    const uint32_t colour = in.colour();
                    l->setCenterLabel(text.c_str(), font.c_str(), size, colour);
                }
                break;
            case 15:
                // Layers taken out by a later setData stay usable objects.
                for (pv::PyramidLayer* l : kept) {
                    const uint32_t colour = in.colour();
                    const int width = in.small(4);
                    l->setJoinLine(colour, width);
                }
                break;
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    c->makeChart2(pv::kPNG, bytes, length);
    const std::string url = in.text(), query = in.text(), extra = in.text();
    const int dx = in.small(50), dy = in.small(50);
    c->getHTMLImageMap(url.c_str(), query.c_str(), extra.c_str(), dx, dy);
    c->destroy();
}

// Drives both meter kinds. Exactly one of dial and bar is set; m points to the same object through
// the shared base, so cases 0 to 10 go through m and cases 11 to 13 test dial to choose the calls
// of the kind.
void driveMeter(Reader& in, bool angular) {
    pv::AngularMeter* dial = angular ? pv::createAngularMeter(220, 220, 0xFFFF0000u, 0xFF000000u, 0) : nullptr;
    pv::LinearMeter* bar = angular ? nullptr : pv::createLinearMeter(260, 120, 0xFFFF0000u, 0xFF000000u, 0);
    // The cast gives the conditional a common type, as the two meter pointers do not convert to
    // each other.
    pv::BaseMeter* m = angular ? static_cast<pv::BaseMeter*>(dial) : bar;
    std::vector<pv::MeterPointer*> pointers;
    for (int steps = 0; !in.done() && steps < 48; ++steps) {
        switch (in.byte() % 14) {
            case 0: {
                // The five numbers are independent: the lower end may lie above the upper, and
                // steps may be zero, negative or NaN.
                const double lower = in.value(), upper = in.value(), major = in.value(), minor = in.value(),
                             micro = in.value();
                m->setScale(lower, upper, major, minor, micro);
                break;
            }
            case 1: {
                const auto v = in.values();
                const double lower = in.value(), upper = in.value();
                const std::string format = in.text();
                m->setScale3(lower, upper, v.data(), static_cast<int>(v.size()), format.c_str());
                break;
            }
            case 2: {
                // Sized once and never grown afterwards. The pointers collected below lead into
                // these strings, and growing the vector could move short texts and leave the
                // pointers dangling.
                std::vector<std::string> texts(in.byte() % 12);
                std::vector<const char*> p;
                // Each text is assigned before its pointer is taken; a later assignment could move
                // its characters.
                for (auto& t : texts) t = in.text(), p.push_back(t.c_str());
                const double lower = in.value(), upper = in.value();
                m->setScale2(lower, upper, p.data(), static_cast<int>(p.size()));
                break;
            }
            case 3: {
                const double v = in.value();
                const std::string label = in.text();
                m->addLabel(v, label.c_str());
                break;
            }
            case 4: {
                const std::string font = in.text();
                const double size = in.value();
                const uint32_t colour = in.colour();
                const double angle = in.value();
                m->setLabelStyle(font.c_str(), size, colour, angle);
                break;
            }
            case 5: {
                const bool inside = in.byte() & 1;
                const int offset = in.small(40);
                m->setLabelPos(inside, offset);
                break;
            }
            case 6: {
                const int major = in.small(40), minor = in.small(40), micro = in.small(40);
                m->setTickLength(major, minor, micro);
                break;
            }
            case 7: {
                const int axis = in.small(8), major = in.small(8), minor = in.small(8), micro = in.small(8);
                m->setLineWidth(axis, major, minor, micro);
                break;
            }
            case 8: {
                const uint32_t axis = in.colour(), label = in.colour(), tick = in.colour();
                m->setMeterColors(axis, label, tick);
                break;
            }
            case 9: {
                const double value = in.value();
                const uint32_t fill = in.colour(), edge = in.colour();
                // Kept so that later steps can reshape and move a pointer that is already on the
                // meter.
                pointers.push_back(m->addPointer(value, fill, edge));
                break;
            }
            case 10:
                // The test also guards the remainder below, which would divide by zero with no
                // pointers.
                if (!pointers.empty()) {
                    pv::MeterPointer* p = pointers[in.byte() % pointers.size()];
                    // Takes 0 to 11 numbers, odd counts included, each from -250 to 1742 or an
                    // extreme. They are drawn before the form of the shape is chosen, so they use
                    // up input even when setShape is called and ignores them.
                    std::vector<int> shape(in.byte() % 12);
                    for (int& v : shape) v = in.small(2000);
                    if (in.byte() & 1) {
                        const double lengthRatio = in.value(), widthRatio = in.value();
                        p->setShape2(shape.data(), static_cast<int>(shape.size()), lengthRatio, widthRatio);
                    } else {
                        const int type = in.small(8);
                        const double lengthRatio = in.value(), widthRatio = in.value();
                        p->setShape(type, lengthRatio, widthRatio);
                    }
                    p->setPos(in.value());
                }
                break;
            case 11:
                if (dial) {
                    const int x = in.small(300), y = in.small(300), radius = in.small(200);
                    const double start = in.value(), end = in.value();
                    dial->setMeter(x, y, radius, start, end);
                } else {
                    const int x = in.small(300), y = in.small(200), width = in.small(300), height = in.small(100),
                              axisPos = in.small(10);
                    const bool reversed = in.byte() & 1;
                    bar->setMeter(x, y, width, height, axisPos, reversed);
                }
                break;
            case 12:
                if (dial) {
                    // One step adds a zone with radii, a zone without and a ring sector, so a few
                    // bytes of operations are enough to overlap them.
                    const double start = in.value(), end = in.value();
                    const int startRadius = in.small(200), endRadius = in.small(200);
                    const uint32_t fill = in.colour(), edge = in.colour();
                    dial->addZone(start, end, startRadius, endRadius, fill, edge);
                    const double start2 = in.value(), end2 = in.value();
                    const uint32_t fill2 = in.colour();
                    dial->addZone2(start2, end2, fill2);
                    const int ringStart = in.small(200), ringEnd = in.small(200);
                    const double a1 = in.value(), a2 = in.value();
                    const uint32_t ringFill = in.colour();
                    dial->addRingSector(ringStart, ringEnd, a1, a2, ringFill);
                } else {
                    const double start = in.value(), end = in.value();
                    const uint32_t colour = in.colour();
                    const std::string label = in.text();
                    bar->addZone(start, end, colour, label.c_str());
                }
                break;
            case 13:
                if (dial) {
                    const int start = in.small(200), end = in.small(200);
                    const uint32_t fill = in.colour(), edge = in.colour();
                    dial->addRing(start, end, fill, edge);
                    const int radius = in.small(60);
                    const uint32_t capFill = in.colour(), capEdge = in.colour();
                    dial->setCap(radius, capFill, capEdge);
                } else {
                    const uint32_t colour = in.colour();
                    const int width = in.small(10), offset = in.small(20);
                    bar->setRail(colour, width, offset);
                }
                break;
        }
    }
    const unsigned char* bytes = nullptr;
    int length = 0;
    // Renders first, then asks for ticks, a coordinate and a label. The two values come from
    // separate statements, which fixes their order, and may be NaN or far outside the scale.
    m->makeChart2(pv::kPNG, bytes, length);
    m->getTicks();
    m->getCoor(in.value());
    m->getLabel(in.value());
    // Destroys the one meter through the base pointer; dial or bar names the same object and must
    // not be destroyed again.
    m->destroy();
}

}  // namespace

// The fuzzing engine looks this function up by its plain C name. A new Reader for each call and no
// state kept between calls let a single saved input replay on its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    // The first byte chooses the chart and the rest drives it: 5 gives 5 % 4 = 1, a pyramid. The
    // two meters have a value each, so all four kinds get an equal share of the bytes.
    switch (in.byte() % 4) {
        case 0: drivePie(in); break;
        case 1: drivePyramid(in); break;
        case 2: driveMeter(in, true); break;
        case 3: driveMeter(in, false); break;
    }
    return 0;
}
