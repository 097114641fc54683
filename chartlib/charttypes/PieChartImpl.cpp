/*
 * Turns a data series into pie sectors, their labels, legend entries and image-map areas. The
 * setters mostly record wishes, with -1 or kUnsetPieColor left standing until layout.
 * addLegendEntries computes the fractions first, then layoutChart resolves the unset settings,
 * gives the sectors their angles and centres and measures the labels, and drawChart paints sorted
 * faces and then the labels. Legend, labels and image map share formatSectorTemplate, which
 * answers template fields from the sector through resolveField.
 */
#include "chartlib/charttypes/PieChartImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/chart/LegendText.h"
#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/SectorSurface.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"
#include "chartlib/text/TemplateSubstitution.h"

namespace pv {

using namespace charttypes;

namespace {

// The field names must be ones that resolveField knows, as each area's link is expanded through
// it.
constexpr const char* kDefaultSectorQuery = "sector={sector}&label={label}&value={value}&percent={percent}";

// The legend entry of one sector: the legend's template expanded for it.
class SectorLegend : public LegendText {
public:
    SectorLegend(PieChartImpl* chart, int index) : chart_(chart), index_(index) {}
    const char* getText(const char* tmpl, int escapeMode) override {
        // The result is kept in text_ so that the returned pointer outlives this call; the next
        // call replaces it.
        text_ = chart_->formatSectorTemplate(index_, tmpl, escapeMode);
        return text_.c_str();
    }

private:
    PieChartImpl* chart_;
    int index_;
    std::string text_;
};

class SectorFields : public TemplateFieldResolver {
public:
    SectorFields(PieChartImpl& chart, int index) : chart_(chart), index_(index) {}
    bool resolveField(TemplateExpander& expander, const FormatSettings*, const char*) override {
        return chart_.resolveField(expander, index_);
    }

private:
    PieChartImpl& chart_;
    int index_;
};

// A view angle that is not a finite number is taken as the default one:
// it would give no ellipse and no depth direction.
double finiteAngleOr(double angle, double fallback) { return std::isfinite(angle) ? angle : fallback; }

}  // namespace

PieChart* createPieChart(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect) {
    auto* chart = new PieChartImpl();
    // The constructor has run before the size is known, so it asks for depth 0 and not for the
    // depth derived from the height.
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

PieChartImpl::PieChartImpl() {
    setDonutSize(150, 100, 70, 0);
    // Depth 0 with the default angle gives tilt 0, a flat round pie.
    set3D(0, -1, false);
    startAngle = 0;
    // The label background is resolved at layout, by the label layout.
    labelPrototype.setBackground(kUnsetPieColor);
}

PieChartImpl::~PieChartImpl() = default;

void PieChartImpl::setDonutSize(int x, int y, int r, int r2) {
    centerX = x;
    centerY = y;
    // The order of r and r2 does not matter, and a radius below 1 is raised to 1: 40 and 70 give
    // radius 70 with a hole of 40.
    radius = std::max(std::max(r, r2), 1);
    innerRadius = std::max(std::min(r, r2), 0);
}

// A null or empty array drops the per-sector depths. The common depth is left as it is, and
// layoutSectors adds the two together.
void PieChartImpl::set3D2(const double* depths, int count, double angle, bool shadow) {
    sectorDepths.assign(depths && count > 0 ? depths : nullptr, depths && count > 0 ? depths + count : nullptr);
    tiltAngle = angle == -1 ? 45 : finiteAngleOr(angle, 45);
    shadowMode = shadow;
}

void PieChartImpl::set3D(int d, double angle, bool shadow) {
    shadowMode = shadow;
    // The height is read now, so a later change of size does not alter the depth: height 480 gives
    // 24.
    depth = d == -1 ? std::max(height / 20, 1) : d;
    // The test is on the argument, so -1 counts as having depth and tilts by 45 degrees.
    const double fallback = d != 0 ? 45 : 0;
    tiltAngle = angle == -1 ? fallback : finiteAngleOr(angle, fallback);
}

void PieChartImpl::setSectorStyle(int shading, uint32_t edge, int width) {
    if (shading != -1) shadingMethod = shading;
    if (edge != kUnsetPieColor) edgeColor = edge;
    if (width != -1) edgeWidth = width;
}

void PieChartImpl::setStartAngle(double angle, bool clockWise) {
    const double a = std::isfinite(angle) ? positiveFmod(angle, 360) : 0;
    // The sign carries the direction: clockwise angles are stored from 0 up, the others below 0.
    // So 90 counterclockwise becomes -270, and 0 becomes -360, which layoutSectors can still tell
    // from a clockwise 0.
    startAngle = clockWise ? a : a - 360;
}

TextBox* PieChartImpl::setLabelStyle(const char* font, double fontSize, uint32_t fontColor) {
    return styleLabelBox(labelPrototype, font, fontSize, fontColor);
}

void PieChartImpl::setLabelPos(int pos, uint32_t color) {
    // The side layout is packed into the position: 0x8014 means side layout at 20, while plain 20
    // means circle layout at 20.
    if (pos > 0x7FFF) {
        labelPos = pos & 0x7FFF;
        labelLayout = kSideLayout;
    } else {
        labelPos = pos;
        labelLayout = kCircleLayout;
    }
    // Assigned even when unset, which returns the colour to the default that layoutChart picks for
    // the layout.
    joinLineColor = color;
}

void PieChartImpl::setLabelLayout(int layoutMethod, int pos, int top, int bottom) {
    labelLayout = layoutMethod;
    labelPos = pos;
    topBound = top;
    bottomBound = bottom;
}

void PieChartImpl::setLineColor(uint32_t edge, uint32_t joinColor) {
    if (edge != kUnsetPieColor) edgeColor = edge;
    if (joinColor != kUnsetPieColor) joinLineColor = joinColor;
}

void PieChartImpl::setData(const double* data, int count, const char* const* labels, int labelCount) {
    // Destroys the old sectors along with their own styles, so pointers from getSector end here.
    // Explosions asked of the chart are kept apart in explodes and apply to the new sectors too.
    sectors.clear();
    if (!data || count <= 0) return;
    sectors.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto s = std::make_unique<SectorImpl>(i);
        // An infinite value has no share of the pie either: it is missing.
        s->value = std::isfinite(data[i]) ? data[i] : kNoValue;
        if (labels && i < labelCount && labels[i]) s->label = labels[i];
        sectors.push_back(std::move(s));
    }
}

// Equal requests share one entry with a counter, so asking twice moves the sectors twice as far
// without growing the list. Nothing moves until layoutSectors runs.
void PieChartImpl::setExplodeGroup(int startSector, int endSector, int distance) {
    // Past 2^32 repeats any move of a pixel or more reaches the end of the
    // pixel range already: the count stops there, and so cannot overflow.
    int64_t& repeats = explodes[{startSector, endSector, distance}];
    if (repeats < (int64_t{1} << 32)) ++repeats;
}

Sector* PieChartImpl::getSector(int index) {
    if (index < 0 || index >= static_cast<int>(sectors.size())) return nullptr;
    return sectors[static_cast<size_t>(index)].get();
}

// Shares are taken of the absolute values: 1, -1 and 2 give 0.25, 0.25 and 0.5. If the total is 0,
// the sectors are drawn equal, four zeros as four quarters, and zeroTotal makes resolveField
// report 0 percent for them.
void PieChartImpl::computeFractions() {
    double total = 0;
    for (const auto& s : sectors)
        if (s->value != kNoValue) total += std::fabs(s->value);
    const double equal = sectors.empty() ? 0 : 1.0 / static_cast<double>(sectors.size());
    for (const auto& s : sectors) {
        s->zeroTotal = total == 0;
        if (total != 0)
            s->fraction = s->value == kNoValue ? 0 : std::fabs(s->value) / total;
        else
            s->fraction = equal;
    }
}

// Takes the start angle in radians, its sign giving the direction, and needs the fractions from
// computeFractions. Sectors are laid one after another from that angle, then the explosions shift
// their centres.
void PieChartImpl::layoutSectors(double s) {
    int vr, vir;
    double e;
    // In shadow mode the face stays round and the depth runs off in the direction of the tilt
    // angle. Otherwise the face is flattened, radius 100 at 60 degrees becoming 50 high, and the
    // angle of pi makes the depth purely vertical.
    if (shadowMode) {
        vr = radius;
        vir = innerRadius;
        e = degreesToRadians(tiltAngle);
    } else {
        const double c = std::fabs(std::cos(degreesToRadians(tiltAngle)));
        vr = truncPx(radius * c);
        vir = truncPx(innerRadius * c);
        e = kPi;
    }
    const int mx = roundPx(depth * std::sin(e)), my = roundPx(depth * std::cos(e));
    const double S = std::fabs(s);
    double t = 0;
    for (size_t i = 0; i < sectors.size(); ++i) {
        SectorImpl& sec = *sectors[i];
        // A whole turn or an empty span would normalize to equal start and end angles, so a full
        // sector falls just short of a turn and an empty one keeps a sliver.
        const double span = sec.fraction >= 1 ? kTwoPi - 1e-11 : sec.fraction <= 0 ? 1e-11 : sec.fraction * kTwoPi;
        const double from = t, to = t + span;
        t = to;
        int bx = 0, by = 0;
        if (i < sectorDepths.size()) {
            // A sector's own depth shifts its face and lengthens its depth vector by the same
            // amount, so sectors of different depths still share one base.
            bx = roundPx(sectorDepths[i] * std::sin(e));
            by = roundPx(sectorDepths[i] * std::cos(e));
        }
        // Start to end must run in the direction of growing angles, so a counterclockwise pie
        // swaps the two ends. With -270 degrees a first quarter runs from 0 to 90.
        const double start = s >= 0 ? normalizeAngle(S + from) : normalizeAngle(-S - to);
        const double end = s >= 0 ? normalizeAngle(S + to) : normalizeAngle(-S - from);
        sec.setGeometry(addPx(centerX, -int64_t{bx}), addPx(centerY, by), radius, vr, innerRadius, vir, start, end,
                        addPx(mx, bx), addPx(my, by), e, !sectorDepths.empty());
    }
    // The explosion code needs at least one sector: it clamps to the last index and divides by the
    // count.
    if (sectors.empty()) return;
    const double ratio = radius == 0 ? 1 : static_cast<double>(vr) / radius;
    for (const auto& [range, repeats] : explodes) {
        const auto [first, last, asked] = range;
        // The default is worked out here so that it follows the final radius: 70 gives 17.
        const int distance = asked == -1 ? radius / 4 : asked;
        if (distance <= 0) continue;
        // The pair -1, -1 moves each sector along its own middle; passed on as a range it would be
        // clamped to sector 0.
        if (first == -1 && last == -1) {
            for (int j = 0; j < static_cast<int>(sectors.size()); ++j)
                explodeSectorRange(j, j, distance, ratio, repeats);
        } else {
            explodeSectorRange(first, last, distance, ratio, repeats);
        }
    }
}

// Moves the sectors from first to last together along the middle of their arc. A first above last
// wraps past the end of the list. Shifts add to the centres already set, so overlapping ranges add
// up.
void PieChartImpl::explodeSectorRange(int first, int last, int distance, double ratio, int64_t repeats) {
    const int n = static_cast<int>(sectors.size());
    first = std::clamp(first, 0, n - 1);
    last = std::clamp(last, 0, n - 1);
    // A range that covers the whole pie has no direction to move in, also when it wraps: with five
    // sectors, 3 to 2 takes in all of them.
    if ((first == 0 && last == n - 1) || first - last == 1) return;
    const double a = sectors[static_cast<size_t>(first)]->startAngle;
    const double b = sectors[static_cast<size_t>(last)]->endAngle;
    double m = (a + b) / 2;
    // A sector from 300 to 60 degrees crosses zero and averages 180, the opposite side; the half
    // turn brings its middle to 0.
    if (b <= a) m = normalizeAngle(m + kPi);
    // Each repeat moves by the same whole pixels: the step is rounded once.
    const int64_t dx = int64_t{roundPx(std::sin(m) * distance)} * repeats;
    // The vertical move is flattened like the ellipse, so exploded sectors stay in the tilted
    // plane.
    const int64_t dy = int64_t{roundPx(std::cos(m) * distance * ratio)} * repeats;
    // With five sectors, 4 to 1 becomes 4 to 6, which the remainder below maps to 4, 0 and 1.
    if (last < first) last += n;
    for (int i = first; i <= last; ++i) {
        SectorImpl& s = *sectors[static_cast<size_t>(i % n)];
        s.centerX = addPx(s.centerX, dx);
        // Angle 0 points up while pixel rows grow downwards, hence the minus.
        s.centerY = addPx(s.centerY, -dy);
    }
}

void PieChartImpl::addLegendEntries() {
    // Comes before the legend test because layoutSectors needs the fractions even when the chart
    // has no legend.
    computeFractions();
    if (!legend) return;
    for (size_t i = 0; i < sectors.size(); ++i) {
        const SectorImpl& s = *sectors[i];
        if (s.value == kNoValue || s.label.empty()) continue;
        legend->addDrawAreaEntry(10000 * static_cast<int>(i + 1), new SectorLegend(this, static_cast<int>(i)), s.color,
                                 0, nullptr);
    }
}

// Fills in the unset chart settings first, as resolveSector copies them into the sectors. The
// resolved values are written back to the fields, so a later layout finds them set.
void PieChartImpl::layoutChart() {
    if (edgeColor == kUnsetPieColor) edgeColor = kSameAsMainColor;
    const bool side = labelLayout == kSideLayout;
    if (!*labelPrototype.getText())
        labelPrototype.setText(side ? "{label} ({percent}%)" : "&label&\n&percent&%");
    // Radius 70 puts side labels at 24 and circle labels at 7.
    if (labelPos == -1) labelPos = side ? truncPx(radius * 0.35) : radius / 10;
    if (joinLineColor == kUnsetPieColor) joinLineColor = side ? kLineColor : kTransparent;
    if (labelPrototype.backgroundColor() == kUnsetPieColor)
        labelPrototype.setBackground(side ? kSameAsMainColor : kTransparent, labelPrototype.edgeColorSetting(),
                                     labelPrototype.getRaisedEffect());
    layoutSectors(degreesToRadians(startAngle));
    for (size_t i = 0; i < sectors.size(); ++i)
        if (sectors[i]->value != kNoValue) resolveSector(*sectors[i], static_cast<int>(i));
    if (topBound == -1) topBound = 0;
    if (bottomBound == -1) bottomBound = height;
    arrangeSideLabels();
}

void PieChartImpl::resolveSector(SectorImpl& s, int index) {
    // Stores the sector's colour under the index in the low 16 bits of kSameAsMainColor, the code
    // that the default edge and side label background use. It is set anew for each sector.
    setColor(static_cast<int>(kSameAsMainColor & 0xFFFF), s.color);
    if (s.joinLineColor == kUnsetPieColor) s.joinLineColor = joinLineColor;
    if (s.joinLineWidth == -1) s.joinLineWidth = joinLineWidth;
    if (s.edgeColor == kUnsetPieColor) s.edgeColor = edgeColor;
    if (s.edgeWidth == -1) s.edgeWidth = edgeWidth;
    if (s.shadingMethod == -1) s.shadingMethod = shadingMethod;
    if (s.labelPos == -1) s.labelPos = labelPos;
    if (s.labelLayout == -1) s.labelLayout = labelLayout;
    // A negative font size marks a label box that was never styled: it takes the chart's style but
    // keeps a text of its own.
    if (s.labelBox.fontSizeSetting() < 0) {
        const std::string own = s.labelBox.getText();
        s.labelBox.assign(labelPrototype);
        s.labelBox.setText(own.c_str());
    }
    if (!*s.labelBox.getText()) s.labelBox.setText(labelPrototype.getText());
    // Replaces the template in the box by its expanded text, so the fallback to the chart's
    // template must come first.
    s.labelBox.setText(formatSectorTemplate(index, s.labelBox.getText(), TemplateExpander::kAmpersandFields).c_str());
    s.layoutLabel(drawArea);
    // Only the measures are kept until drawing: a pie of many labelled
    // values would otherwise hold every label's glyphs at once.
    s.labelBox.releaseText();
}

SectorSurfaceList PieChartImpl::sortedSurfaces() {
    SectorSurfaceList faces;
    faces.reserve(sectors.size() * 5);
    SectorImpl* only = nullptr;
    int valued = 0;
    for (const auto& s : sectors)
        if (s->value != kNoValue) {
            only = s.get();
            ++valued;
        }
    if (valued == 1) {
        // A lone sector is a whole ring, without radial edges.
        only->buildFullCircleSurfaces(drawArea, faces);
    } else {
        for (const auto& s : sectors) s->buildSurfaces(drawArea, faces);
    }
    // Sorts nearest first, since drawChart walks the list backwards. The stable sort keeps faces
    // that compare equal in the order they were built.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const auto& a, const auto& b) { return compareSurfaces(*a, *b); });
    return faces;
}

void PieChartImpl::drawChart() {
    SectorSurfaceList faces = sortedSurfaces();
    // Farthest first: nearer faces cover what lies behind them.
    for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
        (*it)->paint(drawArea);
        // Each face is freed as soon as it is painted, so memory falls as drawing goes on.
        it->reset();
    }
    // Labels come after all faces so that no sector covers them.
    for (const auto& s : sectors) {
        s->drawLabel(drawArea);
        s->labelBox.releaseText();
    }
}

// Returns false for an index without a sector; names not handled here go on to lookupTemplateField
// with the sector index.
bool PieChartImpl::resolveField(TemplateExpander& e, int index) {
    if (index < 0 || index >= static_cast<int>(sectors.size())) return false;
    const SectorImpl& s = *sectors[static_cast<size_t>(index)];
    const std::string& name = e.getName();
    const FormatSettings* fs = &formatSettings;
    if (name == "label" || name == "dataSetName") {
        e.appendEscaped(s.label);
    } else if (name == "value") {
        e.appendFormatted(fs, s.value);
    } else if (name == "percent") {
        const double percent = s.zeroTotal ? 0 : s.fraction * 100;
        if (e.getFormat().empty())
            e.appendEscaped(pv::formatValue(fs, "2", percent));
        else
            e.appendFormatted(fs, percent);
    } else if (name == "sector" || name == "dataSet") {
        e.appendFormatted(fs, index);
    } else {
        return lookupTemplateField(e, fs, -1, index, name.c_str());
    }
    return true;
}

std::string PieChartImpl::formatSectorTemplate(int index, const char* text, int escapeMode) {
    SectorFields fields(*this, index);
    return expandTemplateFields(text ? text : "", escapeMode, fields, &formatSettings);
}

const char* PieChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                        int offsetX, int offsetY) {
    // Null means no map at all, while an empty string is returned when the text could not be
    // completed.
    if (sectors.empty() || (url && std::strcmp(url, "{disable}") == 0)) return nullptr;
    const std::string query = substituteDefault(queryFormat ? queryFormat : "", kDefaultSectorQuery);
    // The link still holds its fields here; they are expanded for each sector below, with URL
    // escaping for the link and HTML escaping for the extra attributes.
    const std::string link = substituteQueryParam(url ? url : "", query);
    textOut.reset();
    for (size_t i = 0; i < sectors.size(); ++i) {
        SectorImpl& s = *sectors[i];
        const char* coords = s.getImageCoor(offsetX, offsetY);
        // A sector without an area gets no label area either.
        if (!coords) continue;
        const int index = static_cast<int>(i);
        const std::string href = formatSectorTemplate(index, link.c_str(), TemplateExpander::kEscapeURL);
        const std::string extra = formatSectorTemplate(index, extraAttr, TemplateExpander::kEscapeHTML);
        // Written before getLabelCoor is called, as coordinate strings last only until the next
        // call.
        writeAreaTagCoords(textOut, coords, href, extra);
        if (const char* labelCoords = s.getLabelCoor(offsetX, offsetY))
            writeAreaTagCoords(textOut, labelCoords, href, extra);
    }
    // Without room for the closing zero the buffer is no string to hand out.
    if (!textOut.terminate() || !textOut.data()) return "";
    // Points into textOut, so the next call that gets as far as the reset overwrites it.
    return reinterpret_cast<const char*>(textOut.data());
}

}  // namespace pv
