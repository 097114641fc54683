// Hot spots of a polar layer: a rectangle around each plotted item, the
// size of its symbol (or the hot-spot size), written as image-map areas.

#include "chartlib/charttypes/PolarLayerImpl.h"

#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateSubstitution.h"

namespace pv {

// These texts are only stored, null as empty; getHTMLImageMap combines them with its own arguments
// at each call.
void PolarLayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr)
{
    imageMapUrl_ = url ? url : "";
    imageMapQuery_ = queryFormat ? queryFormat : "";
    imageMapExtra_ = extraAttr ? extraAttr : "";
}

bool PolarLayerImpl::hotSpot(int item, int rect[4])
{
    if (!chart_ || item < 0) return false;
    const double r = dataAt(item), a = angleAt(item);
    // An item past the end of the data or angles also reads as kNoValue, so it has no hot spot.
    if (r == kNoValue || a == kNoValue) return false;
    const long long px = chart_->getXCoor(r, a), py = chart_->getYCoor(r, a);
    int w, h;
    symbolSize(item, w, h);
    // Each side falls back by itself, and the wide type keeps the sums below from overflowing
    // before they are clamped.
    const long long sw = w == 0 ? hotSpotSize_ : w, sh = h == 0 ? hotSpotSize_ : h;
    // Odd sizes put the extra pixel right and below: at px 100, sw 7 spans 97 to 104 and sw 10
    // spans 95 to 105.
    rect[0] = clampPixel(static_cast<double>(px - sw / 2));
    rect[1] = clampPixel(static_cast<double>(py - sh / 2));
    rect[2] = clampPixel(static_cast<double>(px + (sw + 1) / 2));
    rect[3] = clampPixel(static_cast<double>(py + (sh + 1) / 2));
    return true;
}

const char* PolarLayerImpl::getImageCoor(int dataItem, int offsetX, int offsetY)
{
    int rect[4];
    if (!hotSpot(dataItem, rect)) return nullptr;
    textOut_.reset();
    if (!writeAreaCoords(textOut_, 4, rect, offsetX, offsetY) || !textOut_.terminate() || !textOut_.data())
        return nullptr;
    return reinterpret_cast<const char*>(textOut_.data());
}

const char* PolarLayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY)
{
    std::string link = substituteDefault(imageMapUrl_, url ? url : "");
    // Returning before the reset leaves the previously returned text intact.
    if (link == "{disable}") return nullptr;
    std::string query = substituteDefault(imageMapQuery_, queryFormat ? queryFormat : "");
    // The second pass brings in the template of the layer's kind, which a kind can override.
    query = substituteDefault(query, getDefaultImageMapTemplate());
    std::string extra = substituteDefault(imageMapExtra_, extraAttr ? extraAttr : "");
    // Removal must follow the default steps: done sooner, a text of just {none} would reach them
    // empty.
    link = replaceAll(link, "{none}", "");
    query = replaceAll(query, "{none}", "");
    extra = replaceAll(extra, "{none}", "");
    // Link and query are joined while still templates, so one expansion per item fills both.
    link = substituteQueryParam(link, query);
    textOut_.reset();
    // The loop covers all data; with 5 values and 3 angles, hotSpot rejects items 3 and 4.
    for (int i = 0; i < itemCount(); ++i) {
        int rect[4];
        if (!hotSpot(i, rect)) continue;
        writeAreaTag(textOut_, 4, rect, offsetX, offsetY, expandTemplate(link, i, TemplateExpander::kEscapeURL),
                     expandTemplate(extra, i, TemplateExpander::kEscapeHTML));
    }
    if (!textOut_.terminate() || !textOut_.data()) return "";
    return reinterpret_cast<const char*>(textOut_.data());
}

}  // namespace pv
