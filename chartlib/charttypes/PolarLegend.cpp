/*
 * Expands a template, null taken as empty, into a member string whose pointer the next call may
 * invalidate.
 */
#include "chartlib/charttypes/PolarLegend.h"

#include "chartlib/charttypes/PolarLayerImpl.h"

namespace pv {

const char* PolarLegend::getText(const char* tmpl, int escapeMode)
{
    text_ = layer_.expandTemplate(tmpl ? tmpl : "", -1, escapeMode);
    return text_.c_str();
}

}  // namespace pv
