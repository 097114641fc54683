#pragma once
// ProbeChart: a chart type for tests of the chart base. It records the
// chart protocol's calls and the paint order of its own drawable objects,
// paints a marker pixel as its body, and can report a plot area.

#include <string>
#include <vector>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/surface/DrawObj.h"

namespace pv::test {

class ProbeChart : public BaseChartImpl {
public:
    void destroy() override { delete this; }
    void addLegendEntries() override { log.push_back("legendEntries"); }
    void layoutChart() override { log.push_back("layoutChart"); }
    void drawChart() override {
        log.push_back("body");
        for (int limit : bodyLimits) paintObjectsUpTo(limit);
    }
    const char* writeImageMap(const char* url, const char*, const char*, int offsetX, int offsetY) override {
        mapOffsets.push_back({offsetX, offsetY});
        mapText = "<area href=\"" + std::string(url ? url : "") + "\" coords=\"" + std::to_string(offsetX) + "," +
                  std::to_string(offsetY) + "\">";
        return mapText.c_str();
    }
    double getFrameMetric(int code) override {
        if (hasPlotArea && (code & ~0xFF) == 0x200) {
            switch (code) {
                case 0x202: return plotBottom;
                case 0x204: return plotLeft;
                case 0x206: return plotRight;
                case 0x208: return plotTop;
                default: return 0;
            }
        }
        return BaseChartImpl::getFrameMetric(code);
    }

    std::vector<std::string> log;
    std::vector<int> bodyLimits;
    std::vector<std::pair<int, int>> mapOffsets;
    std::string mapText;
    bool hasPlotArea = false;
    int plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
};

// A drawable object that writes its name to a log when painted.
class LoggingObj : public DrawObj {
public:
    LoggingObj(std::vector<std::string>* log, std::string name, int z) : log_(log), name_(std::move(name)) {
        setZOrder(z);
    }
    void destroy() override { delete this; }
    void paint(DrawArea*) override { log_->push_back(name_); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

struct ChartReleaser {
    void operator()(BaseChart* c) const { c->destroy(); }
};
template <class Chart>
using OwnedChart = std::unique_ptr<Chart, ChartReleaser>;

inline OwnedChart<ProbeChart> newProbe() { return OwnedChart<ProbeChart>(new ProbeChart()); }

}  // namespace pv::test
