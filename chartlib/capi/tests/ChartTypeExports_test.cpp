// Pie, pyramid and meter charts driven through the C exports: each of the
// 77 exports of their operations hands its arguments, in order and
// converted, to the right operation of a recording double and passes its
// result back; with a null object it does nothing. Real charts then show
// that casts to virtual bases keep null, arrays come back through
// out-parameters, and null objects or arrays do nothing.
#include "chartlib/capi/PlotvaneApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "chartlib/charttypes/AngularMeterImpl.h"
#include "chartlib/charttypes/LinearMeterImpl.h"
#include "chartlib/charttypes/PieChartImpl.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/capi/tests/CapiTestSupport.h"
#include "chartlib/text/testsupport/BuildFonts.h"

namespace {

using capitest::kWhite;
using capitest::kTransparent;

// ---- recording doubles ------------------------------------------------------

std::vector<std::string> calls;

// The overload picked here comes from the parameter type in the double's override, not from the
// type the test passed. That is how a conversion inside an export shows: a plain int is told in
// decimal, while the same bits arriving as uint32_t are told in hex.
std::string arg(int v) { return std::to_string(v); }
// Hex is written in capitals without leading zeros, so 0x0000FF is told as "0xFF" and an int -1
// that was converted to unsigned as "0xFFFFFFFF". The expected strings in kCases must be spelled
// the same way. The longest text is ten characters and the terminator, which fits the buffer.
std::string arg(uint32_t v)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", v);
    return buffer;
}
std::string arg(double v)
{
    char buffer[64];
    // to_chars writes no terminator, so the string is built from the start of the buffer up to the
    // returned end pointer.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}
// Without this overload a bool would be promoted to int and told as 1 or 0, and a flag could not
// be told from a number.
std::string arg(bool v) { return v ? "true" : "false"; }
// Quotes keep an empty string ("") apart from a null pointer (null), and both are used as label
// fonts in kCases. Without this overload a pointer would convert to bool and be told as "true".
std::string arg(const char* s) { return s ? std::string("\"").append(s).append("\"") : "null"; }
// Tells an array as its elements, so the count that came with it shows as the length: kD with
// count 2 gives "[1.5,-2]". A null array gives "null" whatever the count, and an empty one "[]".
// The arg overloads must stay above this template, because for built-in types and pointers to them
// only those declared before it are found.
template <class T>
std::string list(const T* values, int count)
{
    if (!values) return "null";
    std::string out = "[";
    for (int i = 0; i < count; ++i) out.append(i ? "," : "").append(arg(values[i]));
    return out + "]";
}

// Records one call as its name and then each argument after a space, such as "setPieSize 11 12
// 13". The fold over the comma operator runs from left to right, which keeps the order of the
// arguments. With no arguments the entry is the bare name, as in "getTicks".
template <class... Args>
void note(const char* name, const Args&... args)
{
    std::string call = name;
    ((call.append(" ").append(arg(args))), ...);
    calls.push_back(call);
}
// For calls with arrays: the override first joins its arguments into one text, with list()
// standing for each pointer and its count, since note() has no way to pair the two.
void noteList(const char* name, const std::string& parts) { calls.push_back(std::string(name) + " " + parts); }

// What the doubles return, told apart by address.
pv::TextBox* const kBox = reinterpret_cast<pv::TextBox*>(0x1000);
// Recognized by its address in returned(), not by its characters, so an export that handed back a
// copy of the text would be told as " -> other".
const char* const kText = "text";
const double kTicks[] = {1.5, 2.5};

// Each override that stands behind an export only records its arguments. Those with a result use
// the comma operator: note() returns nothing and runs first, then the expression takes the value
// after the comma. getPercent records nothing, as no row in kCases leads to it.
struct RecordingSector : pv::Sector {
    void setExplode(int d) override { note("setExplode", d); }
    void setLabelFormat(const char* f) override { note("setLabelFormat", f); }
    pv::TextBox* setLabelStyle(const char* f, double s, uint32_t c) override { return note("setLabelStyle", f, s, c), kBox; }
    void setLabelPos(int p, uint32_t c) override { note("setLabelPos", p, c); }
    void setLabelLayout(int m, int p) override { note("setLabelLayout", m, p); }
    void setJoinLine(uint32_t c, int w) override { note("setJoinLine", c, w); }
    void setColor(uint32_t c, uint32_t e, uint32_t j) override { note("setColor", c, e, j); }
    void setStyle(int m, uint32_t e, int w) override { note("setStyle", m, e, w); }
    const char* getImageCoor(int x, int y) override { return note("getImageCoor", x, y), kText; }
    const char* getLabelCoor(int x, int y) override { return note("getLabelCoor", x, y), kText; }
    double getPercent() override { return 0; }
};

// Built on the real chart class, so the exports take it like any pie chart, but the operations
// overridden here record instead of acting. The slice is a member so that the test can hand out
// its address as the sector handle and recognize it when sector() returns it.
struct RecordingPie : pv::PieChartImpl {
    RecordingSector slice;
    void setPieSize(int x, int y, int r) override { note("setPieSize", x, y, r); }
    void setDonutSize(int x, int y, int r, int r2) override { note("setDonutSize", x, y, r, r2); }
    void set3D2(const double* d, int n, double a, bool s) override
    {
        noteList("set3D2", list(d, n) + " " + arg(a) + " " + arg(s));
    }
    void set3D(int d, double a, bool s) override { note("set3D", d, a, s); }
    void setSectorStyle(int m, uint32_t e, int w) override { note("setSectorStyle", m, e, w); }
    void setStartAngle(double a, bool c) override { note("setStartAngle", a, c); }
    void setExplode(int n, int d) override { note("setExplode", n, d); }
    void setExplodeGroup(int a, int b, int d) override { note("setExplodeGroup", a, b, d); }
    void setLabelFormat(const char* f) override { note("setLabelFormat", f); }
    pv::TextBox* setLabelStyle(const char* f, double s, uint32_t c) override { return note("setLabelStyle", f, s, c), kBox; }
    void setLabelPos(int p, uint32_t c) override { note("setLabelPos", p, c); }
    void setLabelLayout(int m, int p, int t, int b) override { note("setLabelLayout", m, p, t, b); }
    void setJoinLine(uint32_t c, int w) override { note("setJoinLine", c, w); }
    void setLineColor(uint32_t e, uint32_t j) override { note("setLineColor", e, j); }
    // The two counts belong to different arrays and are told apart by the list lengths: counts 3
    // and 1 give three numbers and one label.
    void setData(const double* d, int n, const char* const* l, int m) override
    {
        noteList("setData", list(d, n) + " " + list(l, m));
    }
    // Returns the same slice for any index; the index itself is checked only through the recorded
    // text.
    pv::Sector* sector(int n) override { return note("sector", n), &slice; }
};

// The operations a pyramid and each of its layers share, recorded alike.
template <class Base>
struct RecordingLayerOps : Base {
    // Text and font are neighbors of the same type, so only their recorded order shows whether an
    // export has swapped them. The same holds for the right and left labels below.
    pv::TextBox* setCenterLabel(const char* t, const char* f, double s, uint32_t c) override
    {
        return note("setCenterLabel", t, f, s, c), kBox;
    }
    pv::TextBox* setRightLabel(const char* t, const char* f, double s, uint32_t c) override
    {
        return note("setRightLabel", t, f, s, c), kBox;
    }
    pv::TextBox* setLeftLabel(const char* t, const char* f, double s, uint32_t c) override
    {
        return note("setLeftLabel", t, f, s, c), kBox;
    }
    void setJoinLine(uint32_t c, int w) override { note("setJoinLine", c, w); }
    void setJoinLineGap(int a, int b, int c) override { note("setJoinLineGap", a, b, c); }
    void setLayerGap(double g) override { note("setLayerGap", g); }
    void setLayerBorder(uint32_t c, int w) override { note("setLayerBorder", c, w); }
};

// Adds just the color to the shared operations, because in this table the color is set on a layer
// and not on the whole pyramid.
struct RecordingPyramidLayer : RecordingLayerOps<pv::PyramidLayer> {
    void setColor(uint32_t c) override { note("setColor", c); }
};

// Takes the label, join line, gap and border recording from the shared template and adds what
// belongs to the whole chart. Its one layer, level, is what getLayer returns for any index.
struct RecordingPyramid : RecordingLayerOps<pv::PyramidChartImpl> {
    RecordingPyramidLayer level;
    void setPyramidSize(int x, int y, int r, int h) override { note("setPyramidSize", x, y, r, h); }
    void setConeSize(int x, int y, int r, int h) override { note("setConeSize", x, y, r, h); }
    void setFunnelSize(int x, int y, int r, int h, double tr, double th) override
    {
        note("setFunnelSize", x, y, r, h, tr, th);
    }
    void setData(const double* d, int n, const char* const* l, int m) override
    {
        noteList("setData", list(d, n) + " " + list(l, m));
    }
    void setPyramidSides(int n) override { note("setPyramidSides", n); }
    void setViewAngle(double e, double r, double t) override { note("setViewAngle", e, r, t); }
    void setGradientShading(double a, double b) override { note("setGradientShading", a, b); }
    void setLighting(double a, double d, double s, double n) override { note("setLighting", a, d, s, n); }
    pv::PyramidLayer* getLayer(int n) override { return note("getLayer", n), &level; }
};

// Stands in for a pointer without drawing or freeing anything. An empty destroy fits its use here:
// the object is a member of a meter double and goes away together with it.
struct RecordingPointer : pv::MeterPointer {
    void destroy() override {}
    void paint(pv::DrawArea*) override {}
    void setColor(uint32_t f, uint32_t e) override { note("setColor", f, e); }
    void setPos(double v) override { note("setPos", v); }
    void setShape2(const int* p, int n, double l, double w) override
    {
        noteList("setShape2", list(p, n) + " " + arg(l) + " " + arg(w));
    }
    void setShape(int t, double l, double w) override { note("setShape", t, l, w); }
};

// The operations every meter shares, recorded alike for both kinds.
template <class Meter>
struct RecordingMeter : Meter {
    // Both meter classes take the same five constructor arguments, so one constructor serves both.
    // The size and colors have no bearing on the rows, which look at recorded calls and not at
    // pixels.
    RecordingMeter() : Meter(100, 100, 0xFFFFFF, 0, 0) {}
    // Each meter double has its own pointer. The handle used for the pointer rows is the one
    // inside the angular double, so the row for addPointer must run on that same meter to get " ->
    // pointer".
    RecordingPointer hand;
    pv::MeterPointer* addPointer(double v, uint32_t f, uint32_t e) override { return note("addPointer", v, f, e), &hand; }
    void setScale3(double a, double b, const double* v, int n, const char* f) override
    {
        noteList("setScale3", arg(a) + " " + arg(b) + " " + list(v, n) + " " + arg(f));
    }
    void setScale2(double a, double b, const char* const* l, int n) override
    {
        noteList("setScale2", arg(a) + " " + arg(b) + " " + list(l, n));
    }
    void setScale(double a, double b, double m, double n, double u) override { note("setScale", a, b, m, n, u); }
    void addLabel(double v, const char* l) override { note("addLabel", v, l); }
    const char* getLabel(double v) override { return note("getLabel", v), kText; }
    // The operation returns count and address in one value, which the export has to split over two
    // out-parameters. The array is a constant at namespace scope, so its address stays valid after
    // the call.
    pv::CountedArray<const double> getTicks() override { return note("getTicks"), pv::CountedArray<const double>{2, kTicks}; }
    pv::TextBox* setLabelStyle(const char* f, double s, uint32_t c, double a) override
    {
        return note("setLabelStyle", f, s, c, a), kBox;
    }
    void setLabelPos(bool i, int o) override { note("setLabelPos", i, o); }
    void setLabelFormat(const char* f) override { note("setLabelFormat", f); }
    void setTickLength(int a, int b, int c) override { note("setTickLength", a, b, c); }
    void setLineWidth(int a, int b, int c, int d) override { note("setLineWidth", a, b, c, d); }
    void setMeterColors(uint32_t a, uint32_t l, uint32_t t) override { note("setMeterColors", a, l, t); }
    // A fixed answer that does not depend on the value passed in, so the row can check the
    // argument and the returned number separately.
    int getCoor(double v) override { return note("getCoor", v), 77; }
};

// The dial-only operations. setMeter is here and not in the shared template because its parameters
// differ: the dial takes a radius and two angles, the linear meter below a width, a height and a
// flag.
struct RecordingAngular : RecordingMeter<pv::AngularMeterImpl> {
    void addRing(int a, int b, uint32_t f, uint32_t e) override { note("addRing", a, b, f, e); }
    void addRingSector(int a, int b, double c, double d, uint32_t f, uint32_t e) override
    {
        note("addRingSector", a, b, c, d, f, e);
    }
    void setCap(int r, uint32_t f, uint32_t e) override { note("setCap", r, f, e); }
    void setMeter(int x, int y, int r, double a, double b) override { note("setMeter", x, y, r, a, b); }
    void addZone2(double a, double b, uint32_t f, uint32_t e) override { note("addZone2", a, b, f, e); }
    void addZone(double a, double b, int r1, int r2, uint32_t f, uint32_t e) override
    {
        note("addZone", a, b, r1, r2, f, e);
    }
};

struct RecordingLinear : RecordingMeter<pv::LinearMeterImpl> {
    void setMeter(int x, int y, int w, int h, int p, bool r) override { note("setMeter", x, y, w, h, p, r); }
    void setRail(uint32_t c, int w, int o) override { note("setRail", c, w, o); }
    // Unlike the zones of the dial, a zone of the linear meter hands back a text box, so its row
    // also expects " -> box".
    pv::TextBox* addZone(double a, double b, uint32_t c, const char* l) override { return note("addZone", a, b, c, l), kBox; }
};

// The objects an export acts on: the doubles, or all null.
struct Handles {
    // The handles are borrowed: the doubles live on the stack of the test that fills them in.
    // Filled in by position there, the fields must keep this order.
    PieChart* pie;
    Sector* sector;
    PyramidChart* pyramid;
    PyramidLayer* layer;
    // In the test this is the angular double seen as its base class, so the rows for shared meter
    // operations run on the same object as the dial rows. The linear double gets one shared call
    // of its own after the loop.
    BaseMeter* meter;
    AngularMeter* dial;
    LinearMeter* bar;
    MeterPointer* pointer;
};

// Compares addresses only. The made-up address behind kBox does not point to an object and must
// not be dereferenced, neither here nor by an export.
std::string returned(const void* p) { return p == kBox ? " -> box" : (p ? " -> other" : " -> null"); }
// A separate overload for text: a const char* picks it as the exact match, where it would
// otherwise convert to const void* and be compared with the box.
std::string returned(const char* s) { return s == kText ? " -> text" : (s ? " -> other" : " -> null"); }

struct ExportCase {
    // Printed when a check fails, and also matched against the export list at the end of the test,
    // so it must be spelled exactly like the exported function.
    const char* name;
    // Calls the export; returns what it gave back, told as text.
    std::function<std::string(const Handles&)> call;
    // The single entry that the call must leave in the record, in the format that note() and
    // noteList() write.
    const char* recorded;
    // Stays empty for exports that return nothing. Their lambdas end in a comma and "", which
    // gives them a value to return as text.
    const char* result = "";
};

// Longer than what some rows pass: with count 2 the third value must not turn up in the record,
// which shows that the count was handed on.
const double kD[] = {1.5, -2, 3};
const char* const kL[] = {"a", "b"};
const int kP[] = {-50, 0, 50};

// One row for each export. Neighboring arguments of one type have different values, so a swap
// changes the text: setPieSize with 11, 12, 13 could otherwise pass with x and y exchanged. A -1
// given as a color is expected as 0xFFFFFFFF, which shows the conversion to unsigned. To add a
// row, keep to both habits.
const ExportCase kCases[] = {
    // Pie chart and sectors.
    {"CPieChart_setPieSize", [](const Handles& h) { return CPieChart_setPieSize(h.pie, 11, 12, 13), ""; },
     "setPieSize 11 12 13"},
    {"CPieChart_setDonutSize", [](const Handles& h) { return CPieChart_setDonutSize(h.pie, 11, 12, 13, 14), ""; },
     "setDonutSize 11 12 13 14"},
    {"CPieChart_set3D2", [](const Handles& h) { return CPieChart_set3D2(h.pie, kD, 2, 30.5, true), ""; },
     "set3D2 [1.5,-2] 30.5 true"},
    {"CPieChart_set3D", [](const Handles& h) { return CPieChart_set3D(h.pie, 7, 30.5, true), ""; },
     "set3D 7 30.5 true"},
    {"CPieChart_setSectorStyle", [](const Handles& h) { return CPieChart_setSectorStyle(h.pie, 3, -1, 4), ""; },
     "setSectorStyle 3 0xFFFFFFFF 4"},
    {"CPieChart_setStartAngle", [](const Handles& h) { return CPieChart_setStartAngle(h.pie, 90.5, false), ""; },
     "setStartAngle 90.5 false"},
    {"CPieChart_setExplode", [](const Handles& h) { return CPieChart_setExplode(h.pie, 2, 9), ""; },
     "setExplode 2 9"},
    {"CPieChart_setExplodeGroup", [](const Handles& h) { return CPieChart_setExplodeGroup(h.pie, 1, 2, 9), ""; },
     "setExplodeGroup 1 2 9"},
    {"CPieChart_setLabelFormat", [](const Handles& h) { return CPieChart_setLabelFormat(h.pie, "{label}"), ""; },
     "setLabelFormat \"{label}\""},
    {"CPieChart_setLabelStyle",
     [](const Handles& h) { return returned(CPieChart_setLabelStyle(h.pie, "bold", 9.5, 0x123456)); },
     "setLabelStyle \"bold\" 9.5 0x123456", " -> box"},
    {"CPieChart_setLabelPos", [](const Handles& h) { return CPieChart_setLabelPos(h.pie, 15, 0xABCDEF), ""; },
     "setLabelPos 15 0xABCDEF"},
    {"CPieChart_setLabelLayout", [](const Handles& h) { return CPieChart_setLabelLayout(h.pie, 1, 2, 3, 4), ""; },
     "setLabelLayout 1 2 3 4"},
    {"CPieChart_setJoinLine", [](const Handles& h) { return CPieChart_setJoinLine(h.pie, 0x112233, 3), ""; },
     "setJoinLine 0x112233 3"},
    {"CPieChart_setLineColor", [](const Handles& h) { return CPieChart_setLineColor(h.pie, 0x111111, 0x222222), ""; },
     "setLineColor 0x111111 0x222222"},
    {"CPieChart_setData", [](const Handles& h) { return CPieChart_setData(h.pie, kD, 3, kL, 1), ""; },
     "setData [1.5,-2,3] [\"a\"]"},
    {"CPieChart_sector",
     [](const Handles& h) {
         Sector* s = CPieChart_sector(h.pie, 4);
         // The first test for null matters: with the empty handles both s and h.sector are null,
         // and comparing them alone would report a match.
         return std::string(s && s == h.sector ? " -> sector" : (s ? " -> other" : " -> null"));
     },
     "sector 4", " -> sector"},
    {"CSector_setExplode", [](const Handles& h) { return CSector_setExplode(h.sector, 6), ""; }, "setExplode 6"},
    {"CSector_setLabelFormat", [](const Handles& h) { return CSector_setLabelFormat(h.sector, "{value}"), ""; },
     "setLabelFormat \"{value}\""},
    {"CSector_setLabelStyle",
     [](const Handles& h) { return returned(CSector_setLabelStyle(h.sector, "italic", 7.5, 0x654321)); },
     "setLabelStyle \"italic\" 7.5 0x654321", " -> box"},
    {"CSector_setLabelPos", [](const Handles& h) { return CSector_setLabelPos(h.sector, -8, 0x0000FF), ""; },
     "setLabelPos -8 0xFF"},
    {"CSector_setLabelLayout", [](const Handles& h) { return CSector_setLabelLayout(h.sector, 1, 40), ""; },
     "setLabelLayout 1 40"},
    {"CSector_setJoinLine", [](const Handles& h) { return CSector_setJoinLine(h.sector, 0x00FF00, 2), ""; },
     "setJoinLine 0xFF00 2"},
    {"CSector_setColor", [](const Handles& h) { return CSector_setColor(h.sector, 0x010203, 0x040506, -2), ""; },
     "setColor 0x10203 0x40506 0xFFFFFFFE"},
    {"CSector_setStyle", [](const Handles& h) { return CSector_setStyle(h.sector, 5, 0x070809, 6), ""; },
     "setStyle 5 0x70809 6"},
    {"CSector_getImageCoor", [](const Handles& h) { return returned(CSector_getImageCoor(h.sector, 3, 4)); },
     "getImageCoor 3 4", " -> text"},
    {"CSector_getLabelCoor", [](const Handles& h) { return returned(CSector_getLabelCoor(h.sector, 5, 6)); },
     "getLabelCoor 5 6", " -> text"},
    // Pyramid chart and layers.
    {"CPyramidChart_setPyramidSize",
     [](const Handles& h) { return CPyramidChart_setPyramidSize(h.pyramid, 21, 22, 23, 24), ""; },
     "setPyramidSize 21 22 23 24"},
    {"CPyramidChart_setConeSize",
     [](const Handles& h) { return CPyramidChart_setConeSize(h.pyramid, 21, 22, 23, 24), ""; },
     "setConeSize 21 22 23 24"},
    {"CPyramidChart_setFunnelSize",
     [](const Handles& h) { return CPyramidChart_setFunnelSize(h.pyramid, 21, 22, 23, 24, 0.25, 0.5), ""; },
     "setFunnelSize 21 22 23 24 0.25 0.5"},
    {"CPyramidChart_setData", [](const Handles& h) { return CPyramidChart_setData(h.pyramid, kD, 2, kL, 2), ""; },
     "setData [1.5,-2] [\"a\",\"b\"]"},
    {"CPyramidChart_setCenterLabel",
     [](const Handles& h) { return returned(CPyramidChart_setCenterLabel(h.pyramid, "{label}", "bold", 9, 0x10)); },
     "setCenterLabel \"{label}\" \"bold\" 9 0x10", " -> box"},
    {"CPyramidChart_setRightLabel",
     [](const Handles& h) { return returned(CPyramidChart_setRightLabel(h.pyramid, "{value}", "", 10, 0x20)); },
     "setRightLabel \"{value}\" \"\" 10 0x20", " -> box"},
    {"CPyramidChart_setLeftLabel",
     [](const Handles& h) { return returned(CPyramidChart_setLeftLabel(h.pyramid, "{percent}", nullptr, 11, 0x30)); },
     "setLeftLabel \"{percent}\" null 11 0x30", " -> box"},
    {"CPyramidChart_setJoinLineGap",
     [](const Handles& h) { return CPyramidChart_setJoinLineGap(h.pyramid, 1, 2, 3), ""; },
     "setJoinLineGap 1 2 3"},
    {"CPyramidChart_setPyramidSides",
     [](const Handles& h) { return CPyramidChart_setPyramidSides(h.pyramid, 5), ""; }, "setPyramidSides 5"},
    {"CPyramidChart_setViewAngle",
     [](const Handles& h) { return CPyramidChart_setViewAngle(h.pyramid, 10.5, 20.5, 30.5), ""; },
     "setViewAngle 10.5 20.5 30.5"},
    {"CPyramidChart_setGradientShading",
     [](const Handles& h) { return CPyramidChart_setGradientShading(h.pyramid, 0.25, 0.75), ""; },
     "setGradientShading 0.25 0.75"},
    {"CPyramidChart_setLighting",
     [](const Handles& h) { return CPyramidChart_setLighting(h.pyramid, 0.1, 0.2, 0.3, 4), ""; },
     "setLighting 0.1 0.2 0.3 4"},
    {"CPyramidChart_setJoinLine", [](const Handles& h) { return CPyramidChart_setJoinLine(h.pyramid, 0x40, 2), ""; },
     "setJoinLine 0x40 2"},
    {"CPyramidChart_setLayerGap", [](const Handles& h) { return CPyramidChart_setLayerGap(h.pyramid, 0.125), ""; },
     "setLayerGap 0.125"},
    {"CPyramidChart_setLayerBorder",
     [](const Handles& h) { return CPyramidChart_setLayerBorder(h.pyramid, 0x50, 3), ""; }, "setLayerBorder 0x50 3"},
    {"CPyramidChart_getLayer",
     [](const Handles& h) {
         PyramidLayer* l = CPyramidChart_getLayer(h.pyramid, 2);
         // As for the sector, the address must be that of the layer inside the pyramid double, and
         // a null is never taken for a match.
         return std::string(l && l == h.layer ? " -> layer" : (l ? " -> other" : " -> null"));
     },
     "getLayer 2", " -> layer"},
    {"CPyramidLayer_setCenterLabel",
     [](const Handles& h) { return returned(CPyramidLayer_setCenterLabel(h.layer, "c", "f", 6, 0x60)); },
     "setCenterLabel \"c\" \"f\" 6 0x60", " -> box"},
    {"CPyramidLayer_setRightLabel",
     [](const Handles& h) { return returned(CPyramidLayer_setRightLabel(h.layer, "r", "g", 7, 0x70)); },
     "setRightLabel \"r\" \"g\" 7 0x70", " -> box"},
    {"CPyramidLayer_setLeftLabel",
     [](const Handles& h) { return returned(CPyramidLayer_setLeftLabel(h.layer, "l", "h", 8, 0x80)); },
     "setLeftLabel \"l\" \"h\" 8 0x80", " -> box"},
    {"CPyramidLayer_setColor", [](const Handles& h) { return CPyramidLayer_setColor(h.layer, 0x90), ""; },
     "setColor 0x90"},
    {"CPyramidLayer_setJoinLine", [](const Handles& h) { return CPyramidLayer_setJoinLine(h.layer, 0xA0, 4), ""; },
     "setJoinLine 0xA0 4"},
    {"CPyramidLayer_setJoinLineGap",
     [](const Handles& h) { return CPyramidLayer_setJoinLineGap(h.layer, 4, 5, 6), ""; }, "setJoinLineGap 4 5 6"},
    {"CPyramidLayer_setLayerGap", [](const Handles& h) { return CPyramidLayer_setLayerGap(h.layer, 0.375), ""; },
     "setLayerGap 0.375"},
    {"CPyramidLayer_setLayerBorder",
     [](const Handles& h) { return CPyramidLayer_setLayerBorder(h.layer, 0xB0, 5), ""; }, "setLayerBorder 0xB0 5"},
    // Meters.
    {"CBaseMeter_addPointer",
     [](const Handles& h) {
         MeterPointer* p = CBaseMeter_addPointer(h.meter, 4.5, 0xC0, 0xD0);
         return std::string(p && p == h.pointer ? " -> pointer" : (p ? " -> other" : " -> null"));
     },
     "addPointer 4.5 0xC0 0xD0", " -> pointer"},
    {"CBaseMeter_setScale3",
     [](const Handles& h) { return CBaseMeter_setScale3(h.meter, 1, 9, kD, 3, "{value}"), ""; },
     "setScale3 1 9 [1.5,-2,3] \"{value}\""},
    {"CBaseMeter_setScale2", [](const Handles& h) { return CBaseMeter_setScale2(h.meter, 2, 8, kL, 2), ""; },
     "setScale2 2 8 [\"a\",\"b\"]"},
    {"CBaseMeter_setScale", [](const Handles& h) { return CBaseMeter_setScale(h.meter, 0, 100, 10, 5, 1), ""; },
     "setScale 0 100 10 5 1"},
    {"CBaseMeter_addLabel", [](const Handles& h) { return CBaseMeter_addLabel(h.meter, 2.5, "mid"), ""; },
     "addLabel 2.5 \"mid\""},
    {"CBaseMeter_getLabel", [](const Handles& h) { return returned(CBaseMeter_getLabel(h.meter, 3.5)); },
     "getLabel 3.5", " -> text"},
    {"CBaseMeter_getTicks",
     [](const Handles& h) {
         // Both out-parameters start with values that the export has to replace. Left untouched,
         // they would be told as "null", not as the two expected ticks.
         const double* data = nullptr;
         int count = -1;
         CBaseMeter_getTicks(h.meter, &data, &count);
         return std::string(" -> ").append(list(data, count));
     },
     "getTicks", " -> [1.5,2.5]"},
    {"CBaseMeter_setLabelStyle",
     [](const Handles& h) { return returned(CBaseMeter_setLabelStyle(h.meter, "mono", 12, 0xE0, 45)); },
     "setLabelStyle \"mono\" 12 0xE0 45", " -> box"},
    {"CBaseMeter_setLabelPos", [](const Handles& h) { return CBaseMeter_setLabelPos(h.meter, true, -3), ""; },
     "setLabelPos true -3"},
    {"CBaseMeter_setLabelFormat", [](const Handles& h) { return CBaseMeter_setLabelFormat(h.meter, "{value|1}"), ""; },
     "setLabelFormat \"{value|1}\""},
    {"CBaseMeter_setTickLength", [](const Handles& h) { return CBaseMeter_setTickLength(h.meter, 9, 8, 7), ""; },
     "setTickLength 9 8 7"},
    {"CBaseMeter_setLineWidth", [](const Handles& h) { return CBaseMeter_setLineWidth(h.meter, 1, 2, 3, 4), ""; },
     "setLineWidth 1 2 3 4"},
    {"CBaseMeter_setMeterColors",
     [](const Handles& h) { return CBaseMeter_setMeterColors(h.meter, 0x01, 0x02, 0x03), ""; },
     "setMeterColors 0x1 0x2 0x3"},
    {"CBaseMeter_getCoor", [](const Handles& h) { return std::string(" -> ").append(std::to_string(CBaseMeter_getCoor(h.meter, 6.5))); },
     "getCoor 6.5", " -> 77"},
    {"CAngularMeter_addRing", [](const Handles& h) { return CAngularMeter_addRing(h.dial, 10, 20, 0x11, 0x22), ""; },
     "addRing 10 20 0x11 0x22"},
    {"CAngularMeter_addRingSector",
     [](const Handles& h) { return CAngularMeter_addRingSector(h.dial, 10, 20, 30.5, 60.5, 0x11, 0x22), ""; },
     "addRingSector 10 20 30.5 60.5 0x11 0x22"},
    {"CAngularMeter_setCap", [](const Handles& h) { return CAngularMeter_setCap(h.dial, 5, 0x33, 0x44), ""; },
     "setCap 5 0x33 0x44"},
    {"CAngularMeter_setMeter",
     [](const Handles& h) { return CAngularMeter_setMeter(h.dial, 50, 60, 40, -135.5, 135.5), ""; },
     "setMeter 50 60 40 -135.5 135.5"},
    {"CAngularMeter_addZone2",
     [](const Handles& h) { return CAngularMeter_addZone2(h.dial, 1.5, 2.5, 0x55, 0x66), ""; },
     "addZone2 1.5 2.5 0x55 0x66"},
    {"CAngularMeter_addZone",
     [](const Handles& h) { return CAngularMeter_addZone(h.dial, 1.5, 2.5, 30, 40, 0x55, 0x66), ""; },
     "addZone 1.5 2.5 30 40 0x55 0x66"},
    {"CLinearMeter_setMeter",
     [](const Handles& h) { return CLinearMeter_setMeter(h.bar, 10, 20, 30, 40, 6, true), ""; },
     "setMeter 10 20 30 40 6 true"},
    {"CLinearMeter_setRail", [](const Handles& h) { return CLinearMeter_setRail(h.bar, 0x77, 3, 9), ""; },
     "setRail 0x77 3 9"},
    {"CLinearMeter_addZone",
     [](const Handles& h) { return returned(CLinearMeter_addZone(h.bar, 3.5, 4.5, 0x88, "zone")); },
     "addZone 3.5 4.5 0x88 \"zone\"", " -> box"},
    {"CMeterPointer_setColor", [](const Handles& h) { return CMeterPointer_setColor(h.pointer, 0x99, -1), ""; },
     "setColor 0x99 0xFFFFFFFF"},
    {"CMeterPointer_setPos", [](const Handles& h) { return CMeterPointer_setPos(h.pointer, 7.25), ""; },
     "setPos 7.25"},
    {"CMeterPointer_setShape2",
     [](const Handles& h) { return CMeterPointer_setShape2(h.pointer, kP, 3, 0.5, 0.25), ""; },
     "setShape2 [-50,0,50] 0.5 0.25"},
    {"CMeterPointer_setShape", [](const Handles& h) { return CMeterPointer_setShape(h.pointer, 3, 0.5, 0.25), ""; },
     "setShape 3 0.5 0.25"},
};

// Runs each row twice, first on the doubles and then on null handles, and afterwards compares the
// row names with the export list, so an export cannot be added without being tested here.
TEST(ChartTypeExports, EveryExportReachesItsOperationInOrder)
{
    RecordingPie pie;
    RecordingPyramid pyramid;
    RecordingAngular dial;
    RecordingLinear bar;
    // The meter and dial fields both come from the angular double, each converted to its own type,
    // and the sector, layer and pointer are members of the doubles above. The doubles must outlive
    // the loop.
    const Handles doubles{&pie, &pie.slice, &pyramid, &pyramid.level, &dial, &dial, &bar, &dial.hand};
    // The empty braces set each handle to null.
    const Handles none{};
    std::vector<std::string> names;
    for (const ExportCase& c : kCases) {
        names.push_back(c.name);
        // The record is shared by the whole file, so it has to be emptied before each call, or
        // entries from the call before would be compared too.
        calls.clear();
        const std::string result = c.call(doubles);
        // Comparing the whole vector with a one-element one also fails when an export reaches no
        // operation, or reaches one twice.
        EXPECT_EQ(calls, std::vector<std::string>{c.recorded}) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        calls.clear();
        // The returned text is dropped. What counts is that the call comes back and that no
        // operation was recorded.
        c.call(none);
        EXPECT_TRUE(calls.empty()) << c.name << " on null";
    }
    // The linear meter shares the meter operations: they reach it too.
    calls.clear();
    // The handle for the shared operations came from the dial in the loop; here it comes from the
    // cast function for the linear meter, so the cast is tested along with the call.
    CBaseMeter_setScale(LinearMeter2BaseMeter(&bar), 0, 10, 2, 1, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"setScale 0 10 2 1 0"});
    // Each export of these chart types in the export list, but the
    // factories, has its row, once.
    std::vector<std::string> listed;
    // The path is joined from two string literals, so PV_SOURCE_DIR has to be defined as a quoted
    // string. The list is read from the source tree when the test runs, not when it is built.
    std::ifstream list(PV_SOURCE_DIR "/chartlib/capi/exports.txt");
    // Stops here if the list cannot be opened, before the comparison below can report every row as
    // a difference.
    ASSERT_TRUE(list);
    for (std::string name; list >> name;) {
        // rfind with position 0 can match only at the start, so this is a test for a prefix. Cast
        // functions such as PieChart2BaseChart have none of these prefixes and are left out.
        const bool ours = name.rfind("CPieChart_", 0) == 0 || name.rfind("CSector_", 0) == 0 ||
                          name.rfind("CPyramidChart_", 0) == 0 || name.rfind("CPyramidLayer_", 0) == 0 ||
                          name.rfind("CBaseMeter_", 0) == 0 || name.rfind("CAngularMeter_", 0) == 0 ||
                          name.rfind("CLinearMeter_", 0) == 0 || name.rfind("CMeterPointer_", 0) == 0;
        if (ours && name.find("_create") == std::string::npos) listed.push_back(name);
    }
    // Table and list may be in different orders, so both are sorted before they are compared.
    // Sorting keeps duplicates, and a row entered twice still makes the two differ.
    std::sort(names.begin(), names.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(names, listed);
    // A fixed number also catches an export that was dropped from both the table and the list.
    // Adding one means changing three places: the list, the table and this count.
    EXPECT_EQ(names.size(), 77u);
}

using pv::testing::kFontPathSet;
// The value is too large for a positive int, hence the cast; as an int it is -2147483647. It is
// passed below for all three join line gaps.
constexpr int kUnset = static_cast<int>(0x80000001u);

// Asks the chart for its drawing surface and reads one point. The mask drops the top byte, so the
// tests compare only the 24 bits of red, green and blue.
int pixel(BaseChart* c, int x, int y) { return CDrawArea_getPixel(CBaseChart_makeChart3(c), x, y) & 0xFFFFFF; }

TEST(ChartTypeExports, PieChartAndSectors)
{
    // The charts below have text labels, so the test ends here, before a chart is created, if the
    // fonts have not been set up.
    ASSERT_TRUE(kFontPathSet);
    PieChart* pie = CPieChart_create(200, 200, kWhite, kTransparent, 0);
    BaseChart* base = PieChart2BaseChart(pie);
    EXPECT_EQ(PieChart2BaseChart(nullptr), nullptr);
    // Shares of 1 and 3 make the first sector 1/4 of the circle, or 90 degrees.
    const double data[] = {1, 3};
    const char* const labels[] = {"a", "b"};
    CPieChart_setData(pie, data, 2, labels, 2);
    CPieChart_setPieSize(pie, 100, 100, 80);
    CPieChart_setLabelFormat(pie, "{label}{percent|0}");
    Sector* first = CPieChart_sector(pie, 0);
    ASSERT_NE(first, nullptr);
    // With two values the valid indexes are 0 and 1, so the first one past the end gives null.
    EXPECT_EQ(CPieChart_sector(pie, 2), nullptr);
    CSector_setColor(first, 0x0000FF, -1, -1);
    CSector_setLabelPos(first, -30, -1);
    CPieChart_setSectorStyle(pie, 1, kTransparent, -1);
    // Sector 0 is the first quarter, clockwise from 12 o'clock.
    EXPECT_EQ(pixel(base, 150, 50), 0x0000FF);
    // EXPECT_STREQ with a null pointer passes only if the other side is null as well, so this
    // expects no map at all, not an empty one.
    EXPECT_STREQ(CBaseChart_getHTMLImageMap(base, "{disable}", "", "", 0, 0), nullptr);
    // Needs a non-null result, since a std::string must not be built from a null pointer.
    const std::string coords = CSector_getImageCoor(first, 1, 2);
    EXPECT_EQ(coords.rfind("shape=\"poly\" coords=\"101,19,", 0), 0u) << coords;
    EXPECT_NE(CSector_getLabelCoor(CPieChart_sector(pie, 1), 0, 0), nullptr);
    // Null objects and arrays do nothing.
    CPieChart_setData(nullptr, data, 2, labels, 2);
    // The count says 5 but there is no array, so nothing may be read. The check on sector 1 below
    // shows that the data set earlier is still there.
    CPieChart_setData(pie, nullptr, 5, nullptr, 0);
    CSector_setExplode(nullptr, 3);
    EXPECT_EQ(CSector_getImageCoor(nullptr, 0, 0), nullptr);
    EXPECT_EQ(CPieChart_sector(pie, 1) != nullptr, true);
    CBaseChart_destroy(base);
}

TEST(ChartTypeExports, PyramidChartAndLayers)
{
    ASSERT_TRUE(kFontPathSet);
    PyramidChart* pyramid = CPyramidChart_create(200, 200, kWhite, kTransparent, 0);
    BaseChart* base = PyramidChart2BaseChart(pyramid);
    const double data[] = {1, 1};
    // Labels are optional: a null array with count 0 leaves the layers without names, which shows
    // as the empty label in the image map below.
    CPyramidChart_setData(pyramid, data, 2, nullptr, 0);
    CPyramidChart_setPyramidSize(pyramid, 100, 100, 80, 160);
    PyramidLayer* top = CPyramidChart_getLayer(pyramid, 1);
    ASSERT_NE(top, nullptr);
    // Checks both sides of the valid range: with two values, 2 is one past the end and -1 is one
    // before the start.
    EXPECT_EQ(CPyramidChart_getLayer(pyramid, 2), nullptr);
    EXPECT_EQ(CPyramidChart_getLayer(pyramid, -1), nullptr);
    CPyramidLayer_setColor(top, 0x00FF00);
    // With both values at 1 the face is expected to keep the exact color of its layer, which the
    // pixel check below relies on.
    CPyramidChart_setGradientShading(pyramid, 1, 1);
    TextBox* label = CPyramidChart_setCenterLabel(pyramid, "{index}", "", -1, -1);
    EXPECT_NE(label, nullptr);
    CPyramidLayer_setJoinLineGap(top, kUnset, kUnset, kUnset);
    // The upper layer's face sits above the axis middle.
    EXPECT_EQ(pixel(base, 100, 60), 0x00FF00);
    const std::string map = CBaseChart_getHTMLImageMap(base, "p", "", "", 0, 0);
    // Layer 1 has no name, its value is 1, and its share is 1 of 1 + 1, written with two decimals
    // as 50.00.
    EXPECT_NE(map.find("href=\"p?index=1&label=&value=1&percent=50.00\""), std::string::npos) << map;
    CPyramidLayer_setColor(nullptr, 1);
    CBaseChart_destroy(base);
}

TEST(ChartTypeExports, MetersAndPointers)
{
    ASSERT_TRUE(kFontPathSet);
    AngularMeter* dial = CAngularMeter_create(200, 200, kWhite, kTransparent, 0);
    BaseMeter* meter = AngularMeter2BaseMeter(dial);
    BaseChart* base = BaseMeter2BaseChart(meter);
    EXPECT_EQ(AngularMeter2BaseMeter(nullptr), nullptr);
    EXPECT_EQ(BaseMeter2BaseChart(nullptr), nullptr);
    // The scale set next runs from 0 to 10 over these angles, -90 to 90, so the value 10 falls at
    // 90 degrees, which is what getCoor returns for it further down.
    CAngularMeter_setMeter(dial, 100, 100, 80, -90, 90);
    CBaseMeter_setScale(meter, 0, 10, 5, 0, 0);
    const double* ticks = nullptr;
    int count = -1;
    CBaseMeter_getTicks(meter, &ticks, &count);
    // An ASSERT, because the next line reads the third tick. A range of 0 to 10 in steps of 5 has
    // ticks at 0, 5 and 10.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(ticks[2], 10);
    EXPECT_STREQ(CBaseMeter_getLabel(meter, 5), "^");
    // No tick lies at 4, so there is no label, and the result is null, not an empty string.
    EXPECT_EQ(CBaseMeter_getLabel(meter, 4), nullptr);
    EXPECT_EQ(CBaseMeter_getCoor(meter, 10), 90);
    // Three values spread evenly over 0 to 10 land at 0, 5 and 10, so the label asked for at 5 is
    // that of the middle entry.
    const double values[] = {1, -1.7e308, 3};
    CBaseMeter_setScale3(meter, 0, 10, values, 3, nullptr);
    EXPECT_STREQ(CBaseMeter_getLabel(meter, 5), "-");
    MeterPointer* pointer = CBaseMeter_addPointer(meter, 10, 0xFF0000, -1);
    // Both sides are compared as untyped addresses, so the cast must not move the pointer.
    EXPECT_EQ(static_cast<void*>(MeterPointer2DrawObj(pointer)), static_cast<void*>(pointer));
    const int shape[] = {-50, 0, 50, 0, 0, 1000};
    // The count is that of the ints in the array, 6.
    CMeterPointer_setShape2(pointer, shape, 6, 1.7e308, 1.7e308);
    CBaseMeter_setMeterColors(meter, kTransparent, kTransparent, kTransparent);
    // The pointer stands at 10, which is 90 degrees and points right, so a spot 60 right of the
    // center, within the radius of 80, must have its color. The meter colors were made transparent
    // just before.
    EXPECT_EQ(pixel(base, 100 + 60, 100), 0xFF0000);
    // Even with a null meter both out-parameters are written: they still hold the earlier ticks
    // and the count 3, and must come back as null and 0.
    CBaseMeter_getTicks(nullptr, &ticks, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ticks, nullptr);
    CMeterPointer_setShape2(pointer, nullptr, 4, 1, 1);
    CBaseChart_destroy(base);

    LinearMeter* bar = CLinearMeter_create(200, 100, kWhite, kTransparent, 0);
    BaseMeter* barMeter = LinearMeter2BaseMeter(bar);
    // The scale area starts at x 20 and is 160 wide, from y 30 to y 50. These numbers give the
    // positions checked below.
    CLinearMeter_setMeter(bar, 20, 30, 160, 20, 2, false);
    CBaseMeter_setScale(barMeter, 0, 100, 0, 0, 0);
    TextBox* zone = CLinearMeter_addZone(bar, 50, 100, 0x00FF00, nullptr);
    // A zone without a label text still returns a text box.
    EXPECT_NE(zone, nullptr);
    // Halfway along the scale of 0 to 100: 20 + 160 * 50 / 100 = 100.
    EXPECT_EQ(CBaseMeter_getCoor(barMeter, 50), 100);
    // The zone from 50 to 100 covers x 100 to 180, so the point at 150, 40 lies inside it, in the
    // middle of the height.
    EXPECT_EQ(pixel(BaseMeter2BaseChart(barMeter), 150, 40), 0x00FF00);
    CBaseChart_destroy(BaseMeter2BaseChart(barMeter));
}

}  // namespace
