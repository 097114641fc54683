// Data labels of a layer: label styles and custom labels, finding the box
// of a label, drawing it, and the template fields a layer resolves.

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "chartlib/chart/Axis.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/layers/LayerChart.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

namespace {

constexpr const char* kUndefined = "[undef]";
// Escape mode of label text.
constexpr int kLabelEscapeMode = 4;

// Custom labels are keyed by the label's data set (-1: aggregate, -2 - g:
// group g) and the item. Both are kept whole, so an item past a million or a
// data set past two thousand never lands on another label's key.
std::pair<int, int> customLabelKey(int dataSet, int item)
{
    return {dataSet, item};
}

// Setting a format also turns the labels on, since getDataLabelBox() takes a transparent font
// colour as "labels off". A colour chosen earlier is kept. Null becomes empty text, for which
// drawDataLabel() uses the default template.
void switchOn(TextBoxImpl2& box, const char* text)
{
    box.setText(text ? text : "");
    if (box.getFontColor() == kTransparent) box.setFontColor(kTextColor);
}

void setStyle(TextBoxImpl2& box, const char* font, double fontSize, uint32_t fontColor, double fontAngle)
{
    box.setFontStyle(font ? font : "");
    box.setFontSize(fontSize, 0);
    box.setFontColor(fontColor);
    box.setFontAngle(fontAngle);
}

// A number with the field's format, or the default format when it has none.
void appendNumber(TemplateExpander& e, const FormatSettings* settings, double value, const char* defaultFormat)
{
    if (defaultFormat && e.getFormat().empty())
        e.appendEscaped(formatValue(settings, defaultFormat, value));
    else
        e.appendFormatted(settings, value);
}

// Collects the layer's fields for one item.
class ItemFieldResolver : public TemplateFieldResolver {
public:
    // Holds the layer by reference, so it must not outlive the layer; expandItemTemplate() creates
    // one on the stack for a single expansion.
    ItemFieldResolver(LayerProtocol& layer, int dataSet, int item, double value)
        : layer_(layer), dataSet_(dataSet), item_(item), value_(value)
    {
    }
    bool resolveField(TemplateExpander& expander, const FormatSettings*, const char* name) override
    {
        // The format settings passed in are not needed: resolveLayerField() reads the layer's own
        // formatSettings_.
        return layer_.resolveLayerField(expander, name, dataSet_, item_, value_);
    }

private:
    LayerProtocol& layer_;
    int dataSet_, item_;
    double value_;
};

}  // namespace

// ---- styles ----

void LayerImpl::setDataLabelFormat(const char* formatString) { switchOn(*dataLabelStyle_, formatString); }
void LayerImpl::setAggregateLabelFormat(const char* formatString) { switchOn(*aggregateLabelStyle_, formatString); }

TextBox* LayerImpl::setDataLabelStyle(const char* font, double fontSize, uint32_t fontColor, double fontAngle)
{
    setStyle(*dataLabelStyle_, font, fontSize, fontColor, fontAngle);
    return dataLabelStyle_.get();
}

TextBox* LayerImpl::setAggregateLabelStyle(const char* font, double fontSize, uint32_t fontColor, double fontAngle)
{
    setStyle(*aggregateLabelStyle_, font, fontSize, fontColor, fontAngle);
    return aggregateLabelStyle_.get();
}

TextBox* LayerImpl::addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font,
                                       double fontSize, uint32_t fontColor, double fontAngle)
{
    // A new key starts with an empty pointer and gets its box below. A repeated call for the same
    // key reuses the box and overwrites its text and style, so a pointer returned earlier still
    // refers to the current label.
    auto& box = customLabels_[customLabelKey(dataSet, dataItem)];
    if (!box) box = makeLabelStyle();
    box->setText(label ? label : "");
    setStyle(*box, font, fontSize, fontColor, fontAngle);
    // -1 means no alignment chosen yet. getDataLabelBox() fills it in unless the caller sets one
    // on the returned box first.
    box->setAlignment(-1);
    return box.get();
}

TextBox* LayerImpl::addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font,
                                        double fontSize, uint32_t fontColor, double fontAngle)
{
    // Group g is stored as data set -2 - g, so group 0 becomes -2 and group 3 becomes -5, clear of
    // the aggregate's -1. The upper bound keeps that subtraction within int.
    if (dataGroup < 0 || dataGroup > INT_MAX - 2) return nullptr;
    return addCustomDataLabel(-2 - dataGroup, dataItem, label, font, fontSize, fontColor, fontAngle);
}

// ---- finding and drawing a label ----

TextBoxImpl2* LayerImpl::findLabelBox(int dataSet, int item)
{
    // A custom label wins over every style, even when its colour is transparent; getDataLabelBox()
    // then returns null, which hides the label of this item alone.
    if (auto it = customLabels_.find(customLabelKey(dataSet, item)); it != customLabels_.end()) return it->second.get();
    if (dataSet < 0) {
        // A group without its own label falls back to the item's aggregate label.
        auto agg = customLabels_.find(customLabelKey(-1, item));
        return agg != customLabels_.end() ? agg->second.get() : aggregateLabelStyle_.get();
    }
    // A data set's own style counts only once it has a visible colour; until then the layer's
    // common style applies.
    if (DataSetImpl* ds = dataSetAt(dataSet); ds && ds->labelStyle()->getFontColor() != kTransparent) {
        TextBoxImpl2* box = ds->labelStyle();
        // The layer's text is written into the data set's box, not just used for this call. Once
        // filled, the box keeps that text even if the layer's format is changed later.
        if (box->getText()[0] == '\0') box->setText(dataLabelStyle_->getText());
        return box;
    }
    return dataLabelStyle_.get();
}

TextBoxImpl2* LayerImpl::getDataLabelBox(int dataSet, int item)
{
    TextBoxImpl2* box = findLabelBox(dataSet, item);
    // The choice is stored in the shared box, so it is made once, from the orientation at the
    // first call, and holds for every later item that uses the box.
    if (box->getAlignment() == -1) box->setAlignment(swapXY_ ? 4 : 2);
    return box->getFontColor() == kTransparent ? nullptr : box;
}

void LayerImpl::drawDataLabel(int dataSet, int item, double value, TextBoxImpl2* box, int x, int y, int alignment,
                              int availableHeight, int availableWidth)
{
    if (!box || !drawArea_) return;
    // Work on a copy: the expanded text and the anchor belong to this item, while the shared box
    // must keep its template for the next one.
    TextBoxImpl2 label(*box);
    std::string templateText = box->getText();
    if (templateText.empty()) templateText = getDefaultLabelTemplate();
    const std::string text = expandItemTemplate(templateText, dataSet, item, value, kLabelEscapeMode);
    label.setText(text.c_str());
    label.setAnchor(x, y, alignment);
    TTFText* laidOut = label.getLayout();
    if (!laidOut) return;
    // A negative limit means no limit. A label that does not fit is left out, not shrunk. The
    // height may fill its space exactly but the width may not: with 20 available both ways, a
    // height of 20 passes and a width of 20 does not.
    if (availableHeight >= 0 && laidOut->getHeight() > availableHeight) return;
    if (availableWidth >= 0 && laidOut->getWidth() >= availableWidth) return;
    label.paint(drawArea_);
}

std::string LayerImpl::getDefaultLabelTemplate()
{
    return dataCombineMethod_ == kPercentage ? "{percent}%" : "{value}";
}

std::string LayerImpl::getDefaultImageMapTemplate()
{
    std::string t = "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
    if (dataCombineMethod_ == kPercentage) t += "&percent={percent}";
    return t;
}

// ---- templates ----

std::string LayerImpl::expandItemTemplate(const std::string& templateText, int dataSet, int item, double value,
                                          int escapeMode)
{
    ItemFieldResolver resolver(*this, dataSet, item, value);
    return expandTemplateFields(templateText, escapeMode, resolver, formatSettings_);
}

std::string LayerImpl::formatTemplate(TemplateExpander& expander, int dataSet)
{
    // Here setEscapeMode() hands out the name of the next field, or null when none is left. Each
    // field is filled before the next is asked for, and expandTemplate() then builds the text.
    while (const char* name = expander.setEscapeMode()) {
        const std::string field = name;
        // Item -1 makes the fields that need an item fail their tests below, while {value} yields
        // the 0 passed here.
        resolveLayerField(expander, field.c_str(), dataSet, -1, 0);
    }
    return expander.expandTemplate(formatSettings_);
}

// The first matching name wins: the layer's own fields, then its extra fields, then the chart's. A
// built-in name whose condition fails, such as "x" with item -1, falls through to the later
// lookups. The returns use the comma operator to append the text and then report true.
bool LayerImpl::resolveLayerField(TemplateExpander& e, const char* field, int dataSet, int item, double value)
{
    const FormatSettings* fs = formatSettings_;
    const std::string_view name = field ? field : "";
    const bool validSet = dataSetAt(dataSet) != nullptr;
    // A data set gives its own group, a group label's -5 gives group 3, and the aggregate's -1
    // gives no group.
    const int g = validSet ? dataSetAt(dataSet)->group() : (dataSet <= -2 ? -2 - dataSet : -1);
    const int first = firstDataSetOfGroup(g), end = endOfGroup(g);
    const bool percentage = dataCombineMethod_ == kPercentage;

    if (name == "value") return appendNumber(e, fs, value, nullptr), true;
    if (const int n = parseIndexedName(name, "value"); n >= 0) return appendNumber(e, fs, getValue(n, item), nullptr), true;
    if (validSet && name == "dataSet") return appendNumber(e, fs, dataSet, nullptr), true;
    if (validSet && name == "dataSetName") return e.appendEscaped(dataSetAt(dataSet)->name()), true;
    if (validSet && item >= 0 && name == "accValue")
        return appendNumber(e, fs, sumValues(first, dataSet + 1, item), nullptr), true;
    // Running share of the group's total: for values 20, 30 and 50 the second data set gets 50.
    // When the total is 0, zero values share equally instead, so with four of them the second gets
    // 2 * 100.0 / 4 = 50.
    if (validSet && item >= 0 && name == "accPercent") {
        const double total = sumValues(first, end, item);
        if (total != 0) return appendNumber(e, fs, sumValues(first, dataSet + 1, item) / total * 100, "2"), true;
        const int zeros = countZeroValues(first, end, item);
        if (zeros < 0) return e.appendEscaped(kUndefined), true;
        if (zeros == 0) return appendNumber(e, fs, 100, "2"), true;
        return appendNumber(e, fs, countZeroValues(first, dataSet + 1, item) * 100.0 / zeros, "2"), true;
    }
    if (item >= 0) {
        if (name == "x") return appendNumber(e, fs, getXValue(item), nullptr), true;
        if (name == "dataItem") return appendNumber(e, fs, item, nullptr), true;
        if (name == "xLabel" || name == "x2Label") {
            // Without an axis or a label text the field still counts as resolved and appends an
            // empty string, so no later lookup is tried.
            Axis* axis = name == "xLabel" ? layerchart::xAxis(chart_) : layerchart::xAxis2(chart_);
            std::optional<std::string> text;
            if (axis) text = axis->getLabelText(e.getFormat(), getXValue(item));
            return e.appendEscaped(text ? *text : std::string()), true;
        }
        if (name == "totalValue") return appendNumber(e, fs, sumValues(first, end, item), nullptr), true;
        if (name == "percent" || name == "gpercent") {
            double total;
            int zeros = 0;
            if (name == "percent") {
                total = sumValues(first, end, item);
                zeros = countZeroValues(first, end, item);
            } else {
                // The sum over all data sets is computed on first use and kept, with kNoValue
                // meaning not computed yet; it is valid only while the values stay the same.
                // Percentage layers add magnitudes, so 3 and -1 give 4, not 2.
                if (grandTotal_ == kNoValue) {
                    grandTotal_ = 0;
                    for (const auto& ds : dataSets_)
                        for (double v : ds->values())
                            if (v != kNoValue) grandTotal_ += percentage ? std::fabs(v) : v;
                }
                total = grandTotal_;
                if (total == 0) return e.appendEscaped(kUndefined), true;
            }
            if (total != 0) {
                // A missing value is passed on as kNoValue, because dividing the mark would turn
                // it into an ordinary number.
                const double v = value == kNoValue ? kNoValue : (percentage ? std::fabs(value) : value) / total * 100;
                return appendNumber(e, fs, v, "2"), true;
            }
            // Only "percent" gets here, with a total of 0. A nonzero value then has no meaningful
            // share, as with 5 and -5.
            if (value != 0 || zeros < 0) return e.appendEscaped(kUndefined), true;
            if (zeros == 0 || dataSet < 0) return appendNumber(e, fs, 100, "2"), true;
            // Zero values split the whole evenly: four of them get 25 each.
            return appendNumber(e, fs, 100.0 / zeros, "2"), true;
        }
    }
    if (g >= 0 && g < dataGroupCount()) {
        if (name == "dataGroup") return appendNumber(e, fs, g, nullptr), true;
        if (name == "dataGroupName") return e.appendEscaped(dataGroupName(g)), true;
    }
    if (name == "layerId") return appendNumber(e, fs, layerIndex_, nullptr), true;
    // An aggregate or group label has no data set of its own, so the first nonempty name in the
    // layer stands in.
    if (!validSet && name == "dataSetName") {
        for (const auto& ds : dataSets_)
            if (!ds->name().empty()) return e.appendEscaped(ds->name()), true;
        return e.appendEscaped(""), true;
    }
    if (lookupTemplateField(extraFields_, e, fs, dataSet, item, field)) return true;
    return layerchart::lookupField(chart_, e, fs, dataSet, item, field);
}

}  // namespace pv
