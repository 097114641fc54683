// Template fields of a polar layer: its data, angles and names for labels,
// legend texts and links; the chart's extra fields for the rest.

#include "chartlib/charttypes/PolarLayerImpl.h"

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

#include <string_view>

namespace pv {

void PolarLayerImpl::appendNumber(TemplateExpander& expander, double value)
{
    expander.appendFormatted(formatSettings_, value);
}

// The loop runs until setEscapeMode returns null, resolving each field name it hands out for the
// item. The resolver is virtual, so a kind's override sees every name first. The final
// expandTemplate call must come after the loop.
void PolarLayerImpl::formatTemplate(TemplateExpander& expander, int item)
{
    while (const char* name = expander.setEscapeMode()) resolvePolarLayerField(expander, name, item);
    expander.expandTemplate(formatSettings_);
}

std::string PolarLayerImpl::expandTemplate(const std::string& tmpl, int item, int escapeMode)
{
    TemplateExpander expander(TemplateExpander::BorrowedText{tmpl}, escapeMode);
    formatTemplate(expander, item);
    return expander.releaseText();
}

// Names are tried in order: indexed or plain value, layer name, per-item fields, then the chart's
// own fields.
bool PolarLayerImpl::resolvePolarLayerField(TemplateExpander& expander, const char* field, int item)
{
    const std::string_view f(field);
    const int indexed = parseIndexedName(f, "value");
    // An explicit index wins over the item being expanded; one beyond the data appends kNoValue
    // through dataAt.
    if (indexed >= 0) {
        appendNumber(expander, dataAt(indexed));
        return true;
    }
    if (indexed == -1) {
        // The whole layer (item -1) has no single value, so the missing value is formatted.
        appendNumber(expander, item < 0 ? kNoValue : dataAt(item));
        return true;
    }
    if (f == "dataSetName" || f == "name") {
        expander.appendEscaped(std::string_view(name_));
        return true;
    }
    // For the whole layer these names are not answered here but fall through to the chart.
    if (item >= 0) {
        if (f == "radius") {
            appendNumber(expander, dataAt(item));
            return true;
        }
        if (f == "x" || f == "angle") {
            // Without an angle array, item 3 gives 3.
            appendNumber(expander, angleAt(item));
            return true;
        }
        if (f == "dataItem" || f == "i") {
            appendNumber(expander, item);
            return true;
        }
        if (f == "xLabel" || f == "label") {
            AngularAxis* axis = chart_ ? chart_->angularAxis() : nullptr;
            expander.appendEscaped(axis ? axis->getLabelText(angleAt(item)) : nullptr);
            return true;
        }
        if (f == "z") {
            // The cast is sound because item is not negative here; items past the scale array give
            // 0.
            const bool within = static_cast<std::size_t>(item) < symbolScale_.size();
            appendNumber(expander, within ? symbolScale_[static_cast<std::size_t>(item)] : 0);
            return true;
        }
    }
    // The chart comes last, so the layer's names take precedence over its own; an unattached layer
    // returns false.
    return chart_ && chart_->resolveLayerField(expander, formatSettings_, this, item, field);
}

}  // namespace pv
