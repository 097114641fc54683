#pragma once
// AreaLayerImpl: the area layer. Paints each data set separately (front to
// back, shifted in depth) or stacked, bridging or breaking at missing values,
// then edge lines and labels; keeps a hot-spot record per data set and drawn
// item. Of a run of items crowded on one pixel column, a data set painted on
// its own draws only the first, lowest, highest and last; stacked bands keep
// those of every band, alike in all bands.

#include <functional>
#include <vector>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/layers/AreaHotSpot.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/AreaSegmentBuilder.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {

class AreaLayerImpl : public virtual AreaLayer, public LayerImpl {
public:
    // ---- AreaLayer ----
    void setMinLabelSize(int s) override { minLabelSize_ = s; }
    void setGapColor(uint32_t fillColor) override { gapColor_ = fillColor; }

    // ---- Layer ----
    void drawLayer() override;

    // ---- LayerProtocol ----
    AreaOutline getItemOutline(int dataSet, int item) override;

private:
    struct Point {
        int x, y, item;
        bool gapAfter;
    };
    using Points = std::vector<Point>;

    void paintSeparately();
    void paintStacked();
    void recordHalves(int dataSet, int item, int previousItem, const AreaQuad& q);
    void drawEdgeLines(const Points& points, uint32_t edge, int width);
    void drawAreaLabels(const Points& points, const Points* below, int dataSet,
                        const std::function<double(int)>& valueOf, int baseY, bool stacked, int dx, int dy);

    // The record of an item, found among or added after the last few kept.
    AreaHotSpot& hotSpotOf(int dataSet, int item);

    // Per data set, the records of the items drawn, in drawing order (so
    // sorted by item, ascending or, on a reversed x axis, descending): a
    // series far denser than the pixels keeps records for the items it
    // draws only.
    struct ItemHotSpot {
        int item;
        AreaHotSpot spot;
    };
    std::vector<std::vector<ItemHotSpot>> hotSpots_;
    int polygon_[12] = {};
    int minLabelSize_ = -1;
    uint32_t gapColor_ = kSameAsMainColor;
};

}  // namespace pv
