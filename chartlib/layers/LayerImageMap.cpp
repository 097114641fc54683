// The hot spots of a layer: area coordinates of one item and the layer's
// HTML image map.

#include <algorithm>
#include <climits>

#include "chartlib/chart/Axis.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateSubstitution.h"

namespace pv {

namespace {

// Escape modes of the two templates of an area.
constexpr int kAttributesEscapeMode = TemplateExpander::kEscapeHTML;
constexpr int kLinkEscapeMode = TemplateExpander::kEscapeURL;

// The pointer leads to the stream's own data. getImageCoor and getHTMLImageMap both reset and
// refill outputText_, so a caller has to copy the text before calling either of them again.
const char* finishedText(::qtz::ostrstream& out)
{
    out.terminate();
    return reinterpret_cast<const char*>(out.data());
}

}  // namespace

AreaOutline LayerImpl::getHotSpotOutline(int dataSet, int item)
{
    if (item == kNoDataItem) return {};
    const DataSetImpl* ds = dataSetAt(dataSet);
    // A negative data set stands for the layer as a whole, and its items are checked against the
    // longest series. An index past the last data set gives an empty outline.
    const bool inData = ds ? (item >= 0 && item < ds->count()) : (dataSet < 0 && item >= 0 && item < itemCount_);
    if (!inData) return {};
    AreaOutline outline = getItemOutline(dataSet, item);
    if (outline.count <= 2 || !outline.values) return outline;
    // The values alternate x and y, so the loop steps by pairs to find the bounding box.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (int i = 0; i + 1 < outline.count; i += 2) {
        minX = std::min(minX, outline.values[i]);
        maxX = std::max(maxX, outline.values[i]);
        minY = std::min(minY, outline.values[i + 1]);
        maxY = std::max(maxY, outline.values[i + 1]);
    }
    if (maxX == 0 && maxY == 0) return {};
    minX = std::max(minX, 0);
    minY = std::max(minY, 0);
    // Slivers are hard to hit: anything thinner than 3 pixels becomes its box.
    if (static_cast<long long>(maxX) - minX < 3 || static_cast<long long>(maxY) - minY < 3) {
        // An outline spanning x 10 to 12 and y 5 to 80 is only 2 wide, so it becomes the four
        // numbers 10, 5, 12, 80. They are written over the array that getItemOutline handed back.
        outline.values[0] = minX;
        outline.values[1] = minY;
        outline.values[2] = maxX;
        outline.values[3] = maxY;
        outline.count = 4;
    }
    return outline;
}

const char* LayerImpl::getImageCoor(int dataSet, int dataItem, int offsetX, int offsetY)
{
    outputText_.reset();
    const AreaOutline outline = getHotSpotOutline(dataSet, dataItem);
    if (!writeAreaCoords(outputText_, outline.count, outline.values, offsetX, offsetY)) return nullptr;
    return finishedText(outputText_);
}

void LayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr)
{
    imageMapUrl_ = url ? url : "";
    imageMapQuery_ = queryFormat ? queryFormat : "";
    imageMapExtra_ = extraAttr ? extraAttr : "";
}

const char* LayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                       int offsetY)
{
    std::string u = substituteDefault(imageMapUrl_, url ? url : "");
    // A disabled map returns null before outputText_ is reset, whereas a map that merely has no
    // areas returns an empty text.
    if (u == "{disable}") return nullptr;
    // Without a query from the caller, a stored "{default}" stands for the
    // layer's own default query rather than for nothing.
    const std::string stored = queryFormat && *queryFormat ? substituteDefault(imageMapQuery_, queryFormat)
                                                           : imageMapQuery_;
    std::string q = substituteDefault(stored, getDefaultImageMapTemplate());
    std::string e = substituteDefault(imageMapExtra_, extraAttr ? extraAttr : "");
    // The marker is removed after the defaults are filled in, so one that came in with the
    // caller's text goes too.
    u = replaceAll(u, "{none}", "");
    q = replaceAll(q, "{none}", "");
    e = replaceAll(e, "{none}", "");
    u = substituteQueryParam(u, q);
    // The query is already merged into u here, so it needs no test of its own.
    const bool perDataSet = usesDataSetHotSpots(u) || usesDataSetHotSpots(e);

    outputText_.reset();
    int n = 0;
    for (const auto& ds : dataSets_) n = std::max(n, ds->count());
    Axis* x = layerchart::xAxis(chart_);
    const bool reversed = x && x->isReversedRange();
    const bool reverseSets = reverseHotSpotOrder();
    // Per data set, only those that may hold a value at the item: one
    // without a value there has no hot spot.
    std::vector<int> sets;
    for (int k = 0; k < n; ++k) {
        // On a normal axis the items run from last to first: with n of 5, k = 0 is item 4. In HTML
        // the earlier of two overlapping areas takes the click, so this order decides which item
        // wins.
        const int item = reversed ? k : n - 1 - k;
        // -1 asks for a single area for the whole item, used when neither template needs a
        // particular data set.
        sets.assign(1, -1);
        if (perDataSet) {
            sets.clear();
            forEachHolder(0, dataSetCount(), item, [&](int d) { sets.push_back(d); });
            if (reverseSets) std::reverse(sets.begin(), sets.end());
        }
        for (const int d : sets) {
            const AreaOutline outline = getHotSpotOutline(d, item);
            // An item may lie past the end of a shorter series or have no outline; it then writes
            // no tag.
            if (outline.count <= 0) continue;
            const double v = getValue(d, item);
            const std::string attributes = expandItemTemplate(e, d, item, v, kAttributesEscapeMode);
            const std::string link = expandItemTemplate(u, d, item, v, kLinkEscapeMode);
            writeAreaTag(outputText_, outline.count, outline.values, offsetX, offsetY, link, attributes);
        }
    }
    return finishedText(outputText_);
}

}  // namespace pv
