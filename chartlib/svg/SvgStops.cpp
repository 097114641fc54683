/*
 * Writes SVG gradient elements and their stops, taking positions on a 0 to 256 scale. Colour lists
 * and lighting profiles both end up in writeStop, which emits complete stop elements. The two
 * gradient functions leave their element open, so the caller adds stops and then ends it.
 */
#include "chartlib/svg/SvgStops.h"

#include <cstdio>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/svg/SvgXmlWriter.h"

namespace pv {

namespace {

// Offset of the second stop of a fade, in percent.
constexpr double kFadeStep = 0.001;

}  // namespace

void writeStop(SvgXmlWriter& w, double percent, uint32_t colour, double opacity)
{
    w.startElement("stop");
    w.precisionAttribute("offset", percent / 100, 6);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", colour & 0xFFFFFF);
    w.attribute("stop-color", hex);
    if (opacity < 1)
        w.precisionAttribute("stop-opacity", opacity, 3);
    w.endElement();
}

void writeColorStops(SvgXmlWriter& w, const std::vector<SvgStop>& stops)
{
    const std::size_t n = stops.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double percent = stops[i].position / 2.56;
        const uint32_t c = stops[i].colour;
        if (c != kTransparent) {
            // The top byte is transparency, not opacity: 0 is opaque, and 0x80 gives 127 / 255,
            // about 0.498.
            writeStop(w, percent, c, (255.0 - (c >> 24)) / 255.0);
            continue;
        }
        // Opaque red, transparent and opaque blue at 0, 128 and 256 become red at 0%, clear red at
        // 50%, clear blue at 50.001% and blue at 100%. Within a run of transparent stops, those
        // without a coloured neighbour write nothing.
        if (i > 0 && stops[i - 1].colour != kTransparent)
            writeStop(w, percent, stops[i - 1].colour, 0);
        if (i + 1 < n && stops[i + 1].colour != kTransparent)
            writeStop(w, percent + kFadeStep, stops[i + 1].colour, 0);
    }
}

std::vector<SvgStop> stopList(int count, const int values[])
{
    std::vector<SvgStop> list;
    for (int i = 0; values && i + 1 < count; i += 2)
        list.push_back({double(values[i]), static_cast<uint32_t>(values[i + 1])});
    return list;
}

void writeColorStops(SvgXmlWriter& w, int count, const int stops[])
{
    writeColorStops(w, stopList(count, stops));
}

void writeLightingStops(SvgXmlWriter& w, int count, const int profile[], uint32_t black, uint32_t white)
{
    const int pairs = count / 2;
    auto veil = [&](double percent, int brightness) {
        if (brightness > 1024)
            writeStop(w, percent, white, 1 - 1 / 1.001);
        else if (brightness < 1024)
            writeStop(w, percent, black, 0.001);
    };
    for (int i = 0; i < pairs; ++i) {
        const double percent = profile[2 * i] / 2.56;
        const int v = profile[2 * i + 1];
        const double f = v / 1024.0;
        if (v != 1024) {
            // A black veil of opacity a scales a colour by 1 - a, so brightness 768 (f = 0.75)
            // needs 0.25. Above 1024 white is used: 2048 (f = 2) gives 0.5.
            writeStop(w, percent, f > 1 ? white : black, f >= 1 ? 1 - 1 / f : 1 - f);
            continue;
        }
        // 1024 means unchanged brightness. The veil nearly vanishes here, in the hue each
        // neighbour uses, so that black and white do not blend into each other.
        if (i > 0)
            veil(percent, profile[2 * i - 1]);
        if (i + 1 < pairs)
            veil(percent + kFadeStep, profile[2 * i + 3]);
    }
}

void linearGradientElement(SvgXmlWriter& w, int64_t id, double x1, double y1, double x2, double y2, bool periodic)
{
    w.startElement("linearGradient", "b", id);
    w.numberAttribute("x1", x1);
    w.numberAttribute("y1", y1);
    w.numberAttribute("x2", x2);
    w.numberAttribute("y2", y2);
    w.attribute("spreadMethod", periodic ? "repeat" : "pad");
    w.attribute("gradientUnits", "userSpaceOnUse");
}

void radialGradientElement(SvgXmlWriter& w, int64_t id, int cx, int cy, int rx, int ry, bool periodic)
{
    const double k = double(ry) / rx;
    w.startElement("radialGradient", "b", id);
    w.intAttribute("cx", cx);
    // The transform scales y by k, so the centre is divided by it first: rx 100, ry 50 and cy 80
    // write 160, which lands on 80 again. Both radii must be non-zero.
    w.numberAttribute("cy", cy / k);
    w.intAttribute("r", rx);
    w.attribute("spreadMethod", periodic ? "repeat" : "pad");
    w.attribute("gradientUnits", "userSpaceOnUse");
    if (k != 1)
        w.attribute("gradientTransform", radialSqueeze(rx, ry));
}

std::string radialSqueeze(int rx, int ry)
{
    const double k = double(ry) / rx;
    if (k == 1)
        return {};
    SvgXmlWriter w;
    w.raw("scale(1,");
    w.rawGeneral(k, 6);
    w.raw(")");
    return w.text();
}

}  // namespace pv
