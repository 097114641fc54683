#pragma once
// BarLayerImpl: the bar layer. Decides where bars stand (widths from the
// gaps or fixed widths, joined bars, sub-bars of an x position), arranges the
// data sets of a sub-bar into segments (stack, percentage, overlay), and
// hands them to the bar shapes, which it creates and owns; then places data
// and aggregate labels, and answers hot spots and legend icons.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "chartlib/layers/Bar.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/BarPaintContext.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {

class DenseSlot;
class Shape;

class BarLayerImpl : public virtual BarLayer, public LayerImpl {
public:
    BarLayerImpl();
    ~BarLayerImpl() override;

    // ---- BarLayer ----
    void setBarGap(double barGap, double subBarGap = kNoValue) override;
    void setBarWidth(int barWidth, int subBarWidth = -1) override;
    void setMinLabelSize(int s) override { minLabelSize_ = s; }
    void setMinImageMapSize(int s) override { paint_.minImageMapSize = s; }
    void setBarShape2(const int* shape, int count, int dataGroup = -1, int dataItem = -1) override;
    void setBarShape(int shape, int dataGroup = -1, int dataItem = -1) override;
    void setIconSize(int height, int width = -1) override;
    void setOverlapRatio(double overlapRatio, bool firstOnTop = true) override;

    // ---- Layer ----
    DataSet* addDataSet(const double* data, int count, uint32_t colorvalue = 0xFFFFFFFFu,
                        const char* name = nullptr) override;
    int getAlignOffset(int dataSet) override;
    void prepareDataSets() override;
    // One data set per item of data, holding only that item's value, in
    // the colour and with the name of the item: one coloured bar per x
    // position, each with its own legend entry and hot spot. Each data set
    // has the array's length but stores one value.
    void addItemDataSets(const double* data, int count, const uint32_t* colors, int colorsCount,
                         const char* const* names, int namesCount);
    void drawLayer() override { drawBars(); }

    // ---- LayerProtocol ----
    void addDataSetLegend(int dataSet) override;
    void addUnnamedLegendEntry(int dataSet) override;
    int makeLegendIcon(int dataSet) override;
    AreaOutline getItemOutline(int dataSet, int item) override;
    bool reverseHotSpotOrder() override { return !firstOnTop_ != swapXY_; }

    // Draws every bar; once per render.
    void drawBars();
    // The polygon that applies to an item: (count, points).
    std::pair<int, const int*> lookupBarShape(int dataSet, int item) const;
    // The legend key shape of a data set, or null for the plain colour box;
    // the caller owns it.
    Shape* makeBarIcon(int dataSet);

    // The segment each item became in the last drawing.
    const BarItemRecord* itemRecord(int dataSet, int item) const;
    static long long recordKey(int dataSet, int item)
    {
        return static_cast<long long>(dataSet) << 32 | static_cast<unsigned>(item);
    }
    const std::vector<std::unique_ptr<Bar>>& bars() const { return bars_; }
    BarPaintContext& paintContext() { return paint_; }

private:
    struct Segment {
        double value;
        double coordinate;
        int dataSet;
    };
    // Where the sub-bars of an x position stand.
    struct Layout {
        int barWidth = 1;       // W
        int subBars = 0;        // d
        int subBarWidth = 1;    // S
        int subBarStep = 0;     // G
        bool joined = false;
        bool subJoined = false;
    };
    Layout computeLayout();
    void layoutSubBars(Layout& l, int width) const;
    double xSpan();
    // Hands every item with an x value to the slot, in drawing order, with
    // its pixel position and how far its bar reaches up and down from the
    // base (stacked and percentage bars: the sums of its values of each
    // sign); the slot passes the items to draw on to draw(item, position).
    void slotItems(DenseSlot& slot, bool reversed, const std::function<void(int, int)>& draw);
    void drawStackedGroup(int first, int end, int item, int left, int width);
    void drawPercentageGroup(int first, int end, int item, int left, int width);
    void drawOverlaidGroup(int first, int end, int item, int left, int width);
    Bar* buildBar(int first, int item, int left, int width, const std::vector<Segment>& segments);
    Bar* newBar(int left, int right, int dataSet, int item);
    void drawAggregateLabel(Bar* bar, int first, int item, double coordinate, double value);
    Axis* axisOf(int dataSet) const;

    double barGap_ = 0.25;
    double subBarGap_ = 0.2;
    bool firstOnTop_ = false;
    int barWidth_ = 0;
    int subBarWidth_ = 0;
    int minLabelSize_ = -1;
    int iconWidth_ = -1;
    int iconHeight_ = -1;
    std::map<int, std::vector<int>> barShapes_;
    // The records of the drawn items, by recordKey: a crowd of items on one
    // pixel draws few of them, so a long series keeps no record for every
    // item. Drawing only appends; the first look-up after a drawing sorts
    // them by key (hot spots are asked for after drawing, if at all), the
    // record drawn last winning among equal keys. The data sets' item
    // counts when drawn.
    struct KeyedRecord {
        long long key;
        BarItemRecord record;
    };
    mutable std::vector<KeyedRecord> itemRecords_;
    mutable bool recordsSorted_ = true;
    std::vector<int> recordedCounts_;
    BarPaintContext paint_;
    std::vector<std::unique_ptr<Bar>> bars_;
    std::vector<int> outline_;
};

}  // namespace pv
