#pragma once
// UserLegendText: the text of a key the caller added to the legend. It shows
// as given, whatever the legend's entry template; links and attributes
// expand their templates with {label} and {dataSetName} standing for it.

#include <string>

#include "chartlib/chart/LegendText.h"

namespace pv {

class UserLegendText : public LegendText {
public:
    // Null is kept as an empty text.
    explicit UserLegendText(const char* text) : text_(text ? text : "") {}
    const char* getText(const char* tmpl, int escapeMode) override;

private:
    std::string text_;
    std::string expanded_;
};

}  // namespace pv
