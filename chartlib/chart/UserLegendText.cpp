/*
 * Hands back the stored text as it is for display, and otherwise expands the caller's template
 * into a member, so a returned expansion lasts until the next expanding call.
 */
#include "chartlib/chart/UserLegendText.h"

#include <cstring>

#include "chartlib/text/TemplateExpander.h"

namespace pv {

const char* UserLegendText::getText(const char* tmpl, int escapeMode) {
    if (escapeMode == kDisplayText) return text_.c_str();
    TemplateExpander expander(tmpl, escapeMode);
    while (const char* field = expander.setEscapeMode()) {
        if (std::strcmp(field, "label") == 0 || std::strcmp(field, "dataSetName") == 0) expander.appendEscaped(text_);
    }
    expander.expandTemplate(nullptr);
    expanded_ = expander.releaseText();
    return expanded_.c_str();
}

}  // namespace pv
