// Image maps of an axis: hot spots along the axis in equal segments, or one
// per label the last draw painted (or per cell of the label table).

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/DrawnLabel.h"
#include "chartlib/imagemap/HotSpotOutline.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateSubstitution.h"
#include "chartlib/text/VxMLTable.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pv {

namespace {

constexpr const char* kDefaultQuery = "value={value}&label={label}";
// Hot spots wider than this cover any image.
constexpr int kMaxMapWidth = 65536;

int roundInt(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

bool AxisPainter::linkTemplate(const std::string& url, const std::string& queryFormat, std::string& link)
{
    if (queryFormat == "{disable}") return false;
    link = substituteQueryParam(url, substituteDefault(queryFormat, kDefaultQuery));
    return true;
}

void AxisPainter::writeArea(const std::string& link, const std::string& extraAttr, double value, int count,
                            const int* outline, int offsetX, int offsetY)
{
    const std::string href = axis_.expandAxisTemplate(link, value, TemplateExpander::kEscapeURL);
    const std::string attr = axis_.expandAxisTemplate(extraAttr, value, TemplateExpander::kEscapeHTML);
    writeAreaTag(mapOut_, count, outline, offsetX, offsetY, href, attr);
}

const char* AxisPainter::mapText()
{
    if (!mapOut_.terminate() || !mapOut_.data()) return "";
    return reinterpret_cast<const char*>(mapOut_.data());
}

const char* AxisPainter::axisImageMap(int segments, int mapWidth, const std::string& url,
                                      const std::string& queryFormat, const std::string& extraAttr, int offsetX,
                                      int offsetY)
{
    std::string link;
    if (!linkTemplate(url, queryFormat, link)) return nullptr;
    mapOut_.reset();
    const int length = axis_.getLength();
    // More segments than pixels would only repeat the same hot spots; and
    // no page needs a map of more areas than this.
    constexpr int kMaxSegments = 65536;
    const int pixels = length == INT_MIN ? INT_MAX : std::abs(length);
    const int n = std::clamp(segments, 1, std::clamp(pixels, 1, kMaxSegments));
    const double span = std::fabs(axis_.getMaxValue() - axis_.getMinValue());
    const bool indexRange = axis_.getScaleState() == kScaleStateFixed;
    const double radians = angle * M_PI / 180;
    for (int i = 0; i < n; ++i) {
        // Held inside +-2e9 so that the outline's widening stays defined.
        const int start = clampPixel(static_cast<double>(static_cast<long long>(length) * i / n));
        const int end = clampPixel(static_cast<double>(static_cast<long long>(length) * (i + 1) / n));
        double value = axis_.getValueAtCoor((0.0 + start + end) / 2.0);
        // On an axis of text labels, a segment's middle near a label is it.
        if (indexRange) {
            const double nearest = std::floor(value + 0.5);
            if (std::fabs(value - nearest) <= span / (100.0 * n)) value = nearest;
        }
        int x1, y1, x2, y2;
        if (isVertical() || (sideCode == 5 && angle == 0)) {
            x1 = 0, y1 = -start, x2 = 0, y2 = -end;
        } else if (sideCode != 5 || angle == 90) {
            x1 = start, y1 = 0, x2 = end, y2 = 0;
        } else if (angle == 180) {
            x1 = 0, y1 = start, x2 = 0, y2 = end;
        } else if (angle == 270) {
            x1 = -start, y1 = 0, x2 = -end, y2 = 0;
        } else {
            x1 = roundInt(start * std::sin(radians)), y1 = roundInt(-start * std::cos(radians));
            x2 = roundInt(end * std::sin(radians)), y2 = roundInt(-end * std::cos(radians));
        }
        int storage[kThickLineCapacity];
        const AreaOutline outline = thickLinePolygon(storage, x1, y1, x2, y2, std::clamp(mapWidth, 0, kMaxMapWidth));
        writeArea(link, extraAttr, value, outline.count, outline.values, clampPixel(0.0 + offsetX + drawnX()),
                  clampPixel(0.0 + offsetY + drawnY()));
    }
    return mapText();
}

const char* AxisPainter::htmlImageMap(const std::string& url, const std::string& queryFormat,
                                      const std::string& extraAttr, int offsetX, int offsetY)
{
    std::string link;
    if (!linkTemplate(url, queryFormat, link)) return nullptr;
    mapOut_.reset();
    if (VxMLTable* table = axis_.getLabelTable()) {
        const bool vertical = isVertical();
        // The cells of the labels' line (a row, or a column on a vertical
        // axis), each for the value its column (row) style names.
        const int lines = vertical ? table->getColCount() : table->getRowCount();
        const int cells = vertical ? table->getRowCount() : table->getColCount();
        for (int line = 0; line < lines; ++line) {
            const char* lineStyle = (vertical ? table->getColStyle(line) : table->getRowStyle(line))->getText();
            if (!lineStyle || std::strncmp(lineStyle, "*!", 2) != 0) continue;
            for (int c = 0; c < cells; ++c) {
                const char* style = (vertical ? table->getRowStyle(c) : table->getColStyle(c))->getText();
                if (!style || std::strncmp(style, "*!", 2) != 0) continue;
                const double value = std::strtod(style + 2, nullptr);
                TextBox* cell = vertical ? table->getCell(line, c) : table->getCell(c, line);
                const std::vector<int> outline = cell->getOutline();
                writeArea(link, extraAttr, value, static_cast<int>(outline.size()), outline.data(), offsetX, offsetY);
            }
            break;
        }
        return mapText();
    }
    for (auto& [pos, entry] : axis_.labels_.entries()) {
        if (!entry.drawn) continue;
        const std::vector<int>& outline = entry.drawn->outline;
        writeArea(link, extraAttr, pos, static_cast<int>(outline.size()), outline.data(), offsetX, offsetY);
    }
    return mapText();
}

}  // namespace pv
