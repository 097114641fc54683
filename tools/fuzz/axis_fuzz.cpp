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

// Turns the fuzzer's bytes into calls on a chart's axes. Reader decodes numbers, texts and lists
// from the byte stream, configure spends some of them on one setting of one axis, and the entry
// point repeats that, renders the chart and then queries the axes. One read position runs through
// it all, so what a byte means depends on each read before it. Adding, removing or reordering a
// read, or resizing a table, therefore changes the chart that a saved seed builds.
class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    // Shifts the range down by an eighth so that some results are negative: small(16) gives -2 to
    // 13. Limits below 8 give none, and a limit above 256 is not reached, so small(400) gives -50
    // to 205.
    int small(int limit) { return static_cast<int>(byte()) % limit - limit / 8; }
    // Mostly ordinary numbers, sometimes the codes and extremes.
    double value() {
        // The largest entries are finite, but their differences need not be: 1.7e308 minus
        // -1.7e308 overflows to infinity.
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
        // Takes 56 of the 256 byte values, enough to reach each of the 23 entries. A kind of 200
        // leaves remainder 16, which is negative infinity.
        if (kind >= 200) return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
        // Read as signed, -128 to 127, then scaled by 10 to the power -2 to 13: bytes 5 and 4 give
        // 5 times 10 squared, or 500. Once the input has run out the result is 0.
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
        // Packs three fields that cannot overlap: the tag in the top four bits, a margin of at
        // most 4080 in the twelve below, and a step of 0 to 7 at the bottom. Tag 2, margin byte 3
        // and step 1 give 0x20300001. The arithmetic is unsigned so that a tag of 8 or more shifts
        // cleanly.
        const uint32_t tag = byte() % 16, margin = byte() * 16u, step = byte() % 8;
        return static_cast<int>(tag << 28 | margin << 16 | step);
    }

};

// Every value is read into a name before the call that takes it: the order
// of a call's arguments is the compiler's choice, and a finding must build
// the same chart in every build that replays it.
void configure(Reader& in, pv::Axis* a, pv::Axis* other) {
    // Choices 0 to 2 are the explicit scales, 3 to 24 the cases below, and 25 alone reaches
    // default. A new case needs a larger modulus.
    const int what = in.byte() % 26;
    if (what <= 2) {
        // Declarations in one statement are evaluated left to right, unlike call arguments. All
        // four are read before the choice, so the three kinds of scale use up the input alike.
        const double lower = in.value(), upper = in.value(), major = in.value(), minor = in.value();
        if (what == 0) a->setLinearScale(lower, upper, major, minor);
        else if (what == 1) a->setLogScale(lower, upper, major, minor);
        else a->setDateScale(lower, upper, major, minor);
        return;
    }
    switch (what) {
    case 3: {
        const double top = in.value(), bottom = in.value(), zeroAffinity = in.value();
        a->setAutoScale(top, bottom, zeroAffinity);
        break;
    }
    case 4: {
        const bool roundMin = in.byte() & 1, roundMax = in.byte() & 1;
        a->setRounding(roundMin, roundMax);
        break;
    }
    case 5: {
        const int major = in.small(200), minor = in.small(100);
        a->setTickDensity(major, minor);
        break;
    }
    case 6: a->setLabels(in.texts()); break;
    case 7: {
        const std::vector<double> labels = in.values();
        const std::string format = in.text();
        a->setLabels2(labels, format);
        break;
    }
    case 8: {
        const double pos = in.value();
        const std::string label = in.text();
        a->addLabel(pos, label);
        break;
    }
    case 9: {
        const int major = in.small(6), minor = in.small(4);
        const double offset = in.value();
        const int minorOffset = in.small(6);
        a->setLabelStep(major, minor, offset, minorOffset);
        break;
    }
    case 10: a->setLabelFormat(in.text()); break;
    case 11: {
        const int filter = in.filter();
        const std::string format = in.text();
        const int span = in.small(4);
        const bool promoteFirst = in.byte() & 1;
        a->setMultiFormat2(filter, format, span, promoteFirst);
        break;
    }
    case 12: {
        static const char* kConditions[] = {"align", "else", "true", "false", ">", "<", ">=", "<=", "=", "!=", "??"};
        // The 11 is the length of kConditions and has to change with it.
        const char* condition = kConditions[in.byte() % 11];
        a->setFormatCondition(condition, in.value());
        break;
    }
    case 13: {
        const double value = in.value();
        const std::string text = in.text();
        pv::Mark* m = a->addMark(value, 0xCC0000, text);
        // The three settings read their bytes only when there is a mark, so a null result leaves
        // those bytes to the next setting.
        if (m) {
            m->setAlignment(in.small(12));
            m->setLineWidth(in.small(6));
            m->setDrawOnTop(in.byte() & 1);
        }
        break;
    }
    case 14: {
        const double start = in.value(), end = in.value();
        a->addZone(start, end, 0x80C0C0FF);
        break;
    }
    case 15: {
        a->setTitle(in.text());
        const int alignment = in.small(16), gap = in.small(10);
        a->setTitlePos(alignment, gap);
        break;
    }
    case 16: a->setLabelStyle("", 8, 0xFFFF0002u, in.value()); break;
    case 17: {
        const int major = in.small(20), minor = in.small(20);
        a->setTickLength2(major, minor);
        break;
    }
    case 18: a->setTickOffset(in.value()); break;
    case 19: a->setLabelOffset(in.value()); break;
    case 20: a->setIndent(in.byte() & 1); break;
    case 21: a->setReverse(in.byte() & 1); break;
    case 22: a->makeLabelTable(); break;
    case 23:
        // The other axis is picked independently, so it can be this same axis, and over several
        // settings two axes can be tied to each other.
        if (in.byte() & 1) {
            const double slope = in.value(), intercept = in.value();
            a->syncAxis(other, slope, intercept);
        } else {
            a->copyAxis(other);
        }
        break;
    case 24: a->setMinTickInc(in.value()); break;
    default: {
        const int top = in.small(80), bottom = in.small(80);
        a->setMargin(top, bottom);
        a->setWidth(in.small(8));
        a->setLabelGap(in.small(10));
        a->setLogScaleMode(in.byte() & 1);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    pv::XYChart* c = pv::createXYChart(320, 240, 0xFFFFFF);
    if (!c) return 0;
    // Mostly an ordinary plot area, sometimes a degenerate or inverted one.
    if (in.byte() < 200) {
        c->setPlotArea(50, 30, 220, 160);
    } else {
        // Width and height can come out as zero or negative: small(400) starts at -50 and
        // small(300) at -37.
        const int x = in.small(400), y = in.small(300), width = in.small(400), height = in.small(300);
        c->setPlotArea(x, y, width, height);
    }
    // Gives the automatic scales some data to work from, whatever the input holds.
    const double ys[] = {3, 7, 2, 9, 4};
    c->addLineLayer(ys, 5, 0x3030C0);
    pv::Axis* axes[] = {c->xAxis(), c->yAxis(), c->xAxis2(), c->yAxis2(), c->addAxis(4, 40)};
    // The cap bounds the work for a long input. The end of input is checked only between settings,
    // so one that runs out midway finishes on zeros; an empty input skips the loop and still
    // renders a plain chart.
    for (int i = 0; i < 64 && !in.done(); ++i) {
        const int k = in.byte() % 5, other = in.byte() % 5;
        configure(in, axes[k], axes[other]);
    }
    // Lays the chart out before the queries below, so that they meet axes already scaled.
    c->makeChart3();
    // The arguments here vary only if input is left after 64 settings; otherwise the reads give
    // zeros.
    for (pv::Axis* a : axes) {
        a->getCoor(in.value());
        a->getTicks();
        a->getHTMLImageMap("u", in.text());
        const int segments = in.small(40), mapWidth = in.small(12);
        a->getAxisImageMap(segments, mapWidth, "u");
        const std::string format = in.text();
        a->getLabelText(format, in.value());
    }
    // Comes last because the axes were obtained from the chart, and the loop above still uses
    // them.
    c->destroy();
    return 0;
}
