#pragma once
// PieChartImpl: the pie chart on the chart base. It keeps the settings and
// the sectors, computes the shares and the geometry, and runs the chart
// protocol: legend entries, layout (geometry, resolved settings, labels,
// label columns), drawing (faces in depth order, then labels) and the
// image map.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/charttypes/PieChart.h"
#include "chartlib/charttypes/SectorImpl.h"
#include "chartlib/text/TextBoxImpl.h"

namespace pv {

class TemplateExpander;

class PieChartImpl : public PieChart, public BaseChartImpl {
public:
    PieChartImpl();
    ~PieChartImpl() override;

    void destroy() override { delete this; }

    // PieChart
    void setPieSize(int x, int y, int r) override { setDonutSize(x, y, r, 0); }
    void setDonutSize(int x, int y, int r, int r2) override;
    void set3D2(const double* depths, int count, double angle = -1, bool shadowMode = false) override;
    void set3D(int depth = -1, double angle = -1, bool shadowMode = false) override;
    void setSectorStyle(int shadingMethod, uint32_t edgeColor = kUnsetPieColor, int edgeWidth = -1) override;
    void setStartAngle(double startAngle, bool clockWise = true) override;
    void setExplode(int sectorNo, int distance = -1) override { setExplodeGroup(sectorNo, sectorNo, distance); }
    void setExplodeGroup(int startSector, int endSector, int distance = -1) override;
    void setLabelFormat(const char* formatString) override { labelPrototype.setText(formatString); }
    TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, uint32_t fontColor = 0xFFFF0002u) override;
    void setLabelPos(int pos, uint32_t joinLineColor = kUnsetPieColor) override;
    void setLabelLayout(int layoutMethod, int pos = -1, int topBound = -1, int bottomBound = -1) override;
    void setJoinLine(uint32_t color, int width = 1) override {
        joinLineColor = color;
        joinLineWidth = width;
    }
    void setLineColor(uint32_t edgeColor, uint32_t joinLineColor = kUnsetPieColor) override;
    void setData(const double* data, int count, const char* const* labels = nullptr, int labelCount = 0) override;
    void setDataAndLabels(const double* data, const char* const* labels, int count) override {
        setData(data, count, labels, labels ? count : 0);
    }
    Sector* sector(int sectorNo) override { return getSector(sectorNo); }
    Sector* getSector(int index) override;

    // Chart protocol.
    void addLegendEntries() override;
    void layoutChart() override;
    void drawChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    // The faces of every sector in paint order reversed: the first lies
    // nearest to the viewer and is painted last.
    SectorSurfaceList sortedSurfaces();
    // Fills one field of a sector template; false for a name nobody knows.
    bool resolveField(TemplateExpander& expander, int sectorIndex);
    // The template expanded for one sector.
    std::string formatSectorTemplate(int sectorIndex, const char* text, int escapeMode);

    std::vector<std::unique_ptr<SectorImpl>> sectors;
    // The explode requests, {first sector, last sector, distance}, each with
    // the number of times it was made. Requests add up, so a repeated one
    // moves its sectors again; counting the repeats keeps a chart that is
    // asked the same thing over and over at one entry. The moves of
    // different requests only add, so their order does not matter short
    // of the pixel range's end, where a sector stops wherever it gets to.
    std::map<std::array<int, 3>, int64_t> explodes;
    int centerX = 150, centerY = 100;
    int radius = 70, innerRadius = 0;
    // Clockwise in [0, 360); anticlockwise stored minus 360, in [-360, 0).
    double startAngle = 0;
    double tiltAngle = 0;
    double depth = 0;
    std::vector<double> sectorDepths;
    bool shadowMode = false;
    TextBoxImpl labelPrototype;
    int labelPos = -1;
    int labelLayout = kCircleLayout;
    int topBound = -1, bottomBound = -1;
    uint32_t joinLineColor = kUnsetPieColor;
    int joinLineWidth = 1;
    uint32_t edgeColor = kUnsetPieColor;
    int edgeWidth = 1;
    int shadingMethod = kDefaultShading;

private:
    void computeFractions();
    void layoutSectors(double startRadians);
    // Moves the sectors first to last (clamped, wrapping) repeats times by
    // distance along their common middle angle.
    void explodeSectorRange(int first, int last, int distance, double ratio, int64_t repeats);
    void resolveSector(SectorImpl& s, int index);
    void arrangeSideLabels();
};

// Pushes the overlapping labels of one side column (top to bottom) apart
// within the bounds: half of an overlap up, half down.
void stackLabels(std::vector<SectorImpl*> column, int topBound, int bottomBound);

}  // namespace pv
