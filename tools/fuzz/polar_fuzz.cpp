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

// Turns the fuzzer's bytes into arguments for the chart calls. Which bytes a setting gets depends
// on everything read before it, so adding, dropping or reordering a read changes the chart that a
// saved input builds.
class Reader : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;
    // Gives -limit / 8 up to limit - 1 - limit / 8. Limits of 8 and more thus include negatives:
    // 40 gives -5 to 34, while 6 gives 0 to 5. One byte stops at 255, so a larger limit is cut
    // short: 2000 gives -250 to 5. The limit must not be zero, as it is a divisor.
    int small(int limit) { return static_cast<int>(byte()) % limit - limit / 8; }
    // Mostly ordinary numbers, sometimes the codes and extremes.
    double value() {
        // 1e16 and 1e16 + 2 are neighbouring doubles, so a scale between them has no representable
        // value in the middle; 1.7e308 overflows to infinity when doubled.
        static const double kSpecial[] = {0,     1,      -1,      0.5,      360,     -360,   1e-300,
                                          1e300, -1e300, 1.7e308, -1.7e308, 1e16,    1e16 + 2,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity()};
        const uint8_t kind = byte();
        // Kinds 200 to 255 reach all 16 entries: 200 % 16 is 8 and picks -1e300, 208 picks 0. This
        // path uses one byte, the ordinary one below three.
        if (kind >= 200) return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
        const double mantissa = static_cast<int8_t>(byte());
        // The exponent runs from -1 to 10: bytes 10, 251 and 3 give mantissa -5 and exponent 3 - 1
        // = 2, hence -500. The mantissa is read in a statement of its own because the operands of
        // a product have no fixed order of evaluation.
        return mantissa * std::pow(10.0, small(12));
    }
    uint32_t colour() {
        static const uint32_t kColours[] = {0x3366CC, 0x80CC3300, 0xFF000000u, 0xFFFFFFFFu, 0xFFFF0007u, 0xFFFF0008u};
        return kColours[byte() % 6];
    }
    // May return null. The other results are string literals, so the pointers stay valid after a
    // vector that carried them is gone.
    const char* text() {
        static const char* kTexts[] = {"",      "^",    "-",        "~",       "~~N",     "-\\~x", "\\-5",
                                       "E",     nullptr, "{value}", "{label}", "{dir|0}", "{={value}*2}",
                                       "{z}",   "{field0}", "{disable}", "{default}&v={value}", "{none}"};
        return kTexts[byte() % (sizeof kTexts / sizeof kTexts[0])];
    }
    // The engine's C++ texts (axes) take no null.
    std::string str() {
        // Building a std::string from a null pointer is undefined, so null becomes the empty text.
        const char* t = text();
        return t ? t : "";
    }
    std::vector<double> values() {
        // 0 to 15 values. An empty vector's data() may be null, so callers can pass a null pointer
        // with a count of zero.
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
        // 0 to 9 numbers from -7 to 52. The count may be odd, so a list taken as x, y pairs can
        // end in half a pair.
        std::vector<int> out(byte() % 10);
        for (auto& v : out) v = small(60);
        return out;
    }
};

// Every value is read into a name before the call that takes it: the order
// of a call's arguments is the compiler's choice, and a finding must build
// the same chart in every build that replays it.
void configureAxes(Reader& in, pv::PolarChart* c) {
    pv::AngularAxis* a = c->angularAxis();
    pv::Axis* r = c->radialAxis();
    // Cases 0 to 7 set up the angular axis, 9 to 13 the radial one, and 8, 14 and the default the
    // chart itself. The default stands for 15 alone, so each case gets 16 of the 256 byte values.
    switch (in.byte() % 16) {
    case 0: {
        // Declarators in one declaration are initialised from left to right, unlike the arguments
        // of a call, so this form fixes which bytes each name gets.
        const double lower = in.value(), upper = in.value(), major = in.value(), minor = in.value();
        a->setLinearScale(lower, upper, major, minor);
        break;
    }
    case 1: {
        const std::vector<const char*> t = in.texts();
        const double lower = in.value(), upper = in.value();
        a->setLinearScale2(lower, upper, t.data(), static_cast<int>(t.size()));
        break;
    }
    case 2: {
        const std::vector<const char*> t = in.texts();
        a->setLabels(t.data(), static_cast<int>(t.size()));
        break;
    }
    case 3: {
        const std::vector<double> v = in.values();
        const char* format = in.text();
        a->setLabels2(v.data(), static_cast<int>(v.size()), format);
        break;
    }
    case 4: {
        const double pos = in.value();
        const char* label = in.text();
        a->addLabel(pos, label);
        break;
    }
    case 5: {
        const double start = in.value(), end = in.value(), startRadius = in.value(), endRadius = in.value();
        const uint32_t fill = in.colour(), edge = in.colour();
        a->addZone(start, end, startRadius, endRadius, fill, edge);
        break;
    }
    case 6: {
        const double start = in.value(), end = in.value();
        // Reading inside the call is fine here: start and end are already named, so colour() is
        // the one argument that moves the reader. A second read in the list would make the order
        // depend on the compiler again.
        a->addZone2(start, end, in.colour());
        break;
    }
    case 7: {
        const char* font = in.text();
        const int fontSize = in.small(30);
        const uint32_t colour = in.colour();
        const double angle = in.value();
        a->setLabelStyle(font, fontSize, colour, angle);
        a->setLabelGap(in.small(40));
        break;
    }
    case 8: {
        const double angle = in.value();
        const bool clockwise = in.byte() & 1;
        c->setStartAngle(angle, clockwise);
        break;
    }
    case 9: {
        const double lower = in.value(), upper = in.value(), major = in.value();
        r->setLinearScale(lower, upper, major);
        break;
    }
    case 10: r->setLogScaleMode(in.byte() & 1); break;
    case 11: {
        const double value = in.value();
        const uint32_t colour = in.colour();
        const std::string text = in.str();
        pv::Mark* m = r->addMark(value, colour, text);
        // Without a mark its three reads are skipped as well, and the bytes go to the next step
        // instead.
        if (m) {
            m->setLineWidth(in.small(8));
            m->setDrawOnTop(in.byte() & 1);
            m->setAlignment(in.small(12));
        }
        break;
    }
    case 12: {
        const double start = in.value(), end = in.value();
        r->addZone(start, end, in.colour());
        break;
    }
    case 13: {
        r->setLabelGap(in.small(20));
        // Both lie between -2 and 17, so negative lengths occur and the major one may be the
        // shorter.
        const int major = in.small(20), minor = in.small(20);
        r->setTickLength2(major, minor);
        break;
    }
    case 14: {
        const bool polygon = in.byte() & 1, onTop = in.byte() & 1;
        c->setGridStyle(polygon, onTop);
        break;
    }
    default: {
        const uint32_t bg1 = in.colour(), bg2 = in.colour();
        const bool altRings = in.byte() & 1;
        c->setPlotAreaBg(bg1, bg2, altRings);
        const uint32_t spokes = in.colour();
        const int spokeWidth = in.small(6);
        const uint32_t rings = in.colour();
        const int ringWidth = in.small(6);
        c->setGridColor(spokes, spokeWidth, rings, ringWidth);
        break;
    }
    }
}

// Adds a layer of one of five kinds and returns it for configureLayer and the coordinate queries.
// The arrays read here are freed on return, before the chart is rendered, so a layer that kept
// their pointers would read freed memory when drawn.
pv::PolarLayer* addLayer(Reader& in, pv::PolarChart* c) {
    const std::vector<double> data = in.values();
    const int n = static_cast<int>(data.size());
    const int kind = in.byte() % 5;
    // Kinds 0 to 3 share these reads of a colour and a name. Kind 4 passes the block by and
    // becomes the vector layer, which reads its arrays first.
    if (kind < 4) {
        const uint32_t colour = in.colour();
        const char* name = in.text();
        switch (kind) {
        case 0: {
            pv::PolarLineLayer* l = c->addLineLayer(data.data(), n, colour, name);
            l->setCloseLoop(in.byte() & 1);
            const uint32_t gapColour = in.colour();
            l->setGapColor(gapColour, in.small(6));
            return l;
        }
        case 1: {
            pv::PolarSplineLineLayer* l = c->addSplineLineLayer(data.data(), n, colour, name);
            l->setTension(in.value());
            const uint32_t gapColour = in.colour();
            l->setGapColor(gapColour, in.small(6));
            return l;
        }
        case 2: return c->addAreaLayer(data.data(), n, colour, name);
        default: {
            pv::PolarSplineAreaLayer* l = c->addSplineAreaLayer(data.data(), n, colour, name);
            l->setTension(in.value());
            return l;
        }
        }
    }
    // Each array has its own length of 0 to 15, whatever n is: five data points may meet two
    // angles and no lengths.
    const std::vector<double> angles = in.values(), lengths = in.values(), directions = in.values();
    const int lengthScale = in.small(6);
    const uint32_t colour = in.colour();
    const char* name = in.text();
    pv::PolarVectorLayer* v =
        c->addVectorLayer(data.data(), n, angles.data(), static_cast<int>(angles.size()), lengths.data(),
                          static_cast<int>(lengths.size()), directions.data(), static_cast<int>(directions.size()),
                          lengthScale, colour, name);
    v->setArrowAlignment(in.small(10));
    const double startMargin = in.value();
    // An even byte passes 1.7e308 and reads nothing more; an odd one draws the margin from the
    // bytes that follow.
    const double endMargin = in.byte() & 1 ? in.value() : 1.7e308;
    v->setVectorMargin(startMargin, endMargin);
    const int headWidth = in.small(30), headHeight = in.small(30);
    v->setArrowHead(headWidth, headHeight);
    const std::vector<int> head = in.polygon();
    // One polygon, possibly empty, serves as head, as stem, as both or as neither. It follows
    // setArrowHead, so a layer can get its head in both ways.
    if (in.byte() & 1) v->setArrowHead2(head.data(), static_cast<int>(head.size()));
    if (in.byte() & 1) v->setArrowStem(head.data(), static_cast<int>(head.size()));
    const int iconHeight = in.small(40), iconWidth = in.small(40);
    v->setIconSize(iconHeight, iconWidth);
    return v;
}

void configureLayer(Reader& in, pv::PolarLayer* l) {
    switch (in.byte() % 9) {
    case 0: {
        const std::vector<double> angles = in.values();
        // The number of angles is drawn without regard to the layer's data, so it may be shorter,
        // longer or zero.
        l->setAngles(angles.data(), static_cast<int>(angles.size()));
        break;
    }
    case 1: {
        const int symbol = in.small(20), size = in.small(40);
        const uint32_t fill = in.colour(), edge = in.colour();
        const int edgeWidth = in.small(6);
        l->setDataSymbol(symbol, size, fill, edge, edgeWidth);
        break;
    }
    case 2: {
        const std::vector<int> p = in.polygon();
        const int size = in.small(40);
        const uint32_t fill = in.colour(), edge = in.colour();
        l->setDataSymbol4(p.data(), static_cast<int>(p.size()), size, fill, edge);
        break;
    }
    case 3: {
        const std::vector<double> s = in.values();
        l->setSymbolScale(s.data(), static_cast<int>(s.size()), in.small(4));
        break;
    }
    case 4: l->setDataLabelFormat(in.text()); break;
    case 5: {
        const char* font = in.text();
        const int fontSize = in.small(30);
        const uint32_t colour = in.colour();
        const double angle = in.value();
        l->setDataLabelStyle(font, fontSize, colour, angle);
        break;
    }
    case 6: {
        // Runs from -2 to 17, while a layer gets at most 15 data values, so the item may lie
        // before the first or past the last.
        const int item = in.small(20);
        const char* label = in.text();
        const int fontSize = in.small(30);
        const uint32_t colour = in.colour();
        const double angle = in.value();
        l->addCustomDataLabel(item, label, "", fontSize, colour, angle);
        break;
    }
    case 7: {
        const char* url = in.text();
        const char* query = in.text();
        const char* extra = in.text();
        l->setHTMLImageMap(url, query, extra);
        break;
    }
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
    if (in.byte() < 200) {
        // Radius 110 about (160, 165) spans 50 to 270 across and 55 to 275 down, which fits the
        // 320 by 320 chart.
        const uint32_t bg = in.colour(), edge = in.colour();
        const int edgeWidth = in.small(5);
        c->setPlotArea(160, 165, 110, bg, edge, edgeWidth);
    } else {
        // These limits exceed what one byte can reach, so the shift decides: x and y fall in -250
        // to 5 and r in -500 to -245.
        const int x = in.small(2000), y = in.small(2000), r = in.small(4000);
        c->setPlotArea(x, y, r);
    }
    if (in.byte() & 1) c->addLegend(5, 5);
    // Nothing here frees the layers one by one; their last use is the loop before c->destroy().
    std::vector<pv::PolarLayer*> layers;
    // The cap of 48 steps bounds the work of one run however long the input is.
    for (int i = 0; i < 48 && !in.done(); ++i) {
        const uint8_t what = in.byte() % 4;
        // A request for a seventh layer, or to configure a layer when there is none, falls through
        // to configureAxes, so each step still changes something.
        if (what == 0 && layers.size() < 6) layers.push_back(addLayer(in, c));
        else if (what == 1 && !layers.empty()) configureLayer(in, layers[in.byte() % layers.size()]);
        else configureAxes(in, c);
    }
    // Rendering comes before the queries, so they work on a chart that has been drawn.
    c->makeChart3();
    const char* query = in.text();
    const char* extra = in.text();
    c->getHTMLImageMap("u.html", query, extra);
    const double xr = in.value(), xa = in.value();
    c->getXCoor(xr, xa);
    const double yr = in.value(), ya = in.value();
    c->getYCoor(yr, ya);
    c->angularAxis()->getHTMLImageMap("a.html", in.text());
    const int segments = in.small(80), mapWidth = in.small(40);
    const char* axisQuery = in.text();
    c->angularAxis()->getAxisImageMap(segments, mapWidth, "s.html", axisQuery);
    for (pv::PolarLayer* l : layers) {
        // The item is again -2 to 17, whatever the layer's size, so queries for points that do not
        // exist are included.
        const int item = in.small(20), dx = in.small(10), dy = in.small(10);
        l->getImageCoor(item, dx, dy);
    }
    c->destroy();
    return 0;
}
