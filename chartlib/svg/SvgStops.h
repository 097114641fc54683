#pragma once
// Gradient elements and their stops, shared by the gradient, lighting and
// colour-scale brushes.

#include <cstdint>
#include <string>
#include <vector>

namespace pv {

class SvgXmlWriter;

// One colour stop in double form (position 0-256, colour code).
struct SvgStop {
    double position;
    uint32_t colour;
};

// (position, value) int pairs as stops; count is the number of ints, an
// odd last one no pair's.
std::vector<SvgStop> stopList(int count, const int values[]);

void writeStop(SvgXmlWriter& w, double percent, uint32_t colour, double opacity);
// A transparent stop fades each neighbour out in its own hue.
void writeColorStops(SvgXmlWriter& w, const std::vector<SvgStop>& stops);
// (position, colour) int pairs; count is the number of ints.
void writeColorStops(SvgXmlWriter& w, int count, const int stops[]);
// A black or white veil whose opacity follows a brightness profile
// (position, brightness x 1024); black and white may be other colours (a
// veil under a brightness takes them brightened).
void writeLightingStops(SvgXmlWriter& w, int count, const int profile[], uint32_t black = 0,
                        uint32_t white = 0xFFFFFF);

void linearGradientElement(SvgXmlWriter& w, int64_t id, double x1, double y1, double x2, double y2,
                           bool periodic);
// An ellipse as a circle of radius rx squeezed vertically.
void radialGradientElement(SvgXmlWriter& w, int64_t id, int cx, int cy, int rx, int ry, bool periodic);
// That squeeze as a transform, empty for a circle: a copy of the gradient
// seen through another transform appends it, its own being replaced.
std::string radialSqueeze(int rx, int ry);

}  // namespace pv
