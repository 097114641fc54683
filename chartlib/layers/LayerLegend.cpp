/*
 * Expands the legend's template through the layer and stores the result, keeping the returned
 * pointer valid until the next call.
 */
#include "chartlib/layers/LayerLegend.h"

#include "chartlib/layers/LayerImpl.h"
#include "chartlib/text/TemplateExpander.h"

namespace pv {

const char* LayerLegend::getText(const char* tmpl, int escapeMode)
{
    TemplateExpander expander(tmpl, escapeMode);
    text_ = layer_->formatTemplate(expander, dataSet_);
    return text_.c_str();
}

}  // namespace pv
