/*
 * Turns the marker prefix of a label into flags, testing from the first character on, and returns
 * what is left as the text.
 */
#include "chartlib/chart/LabelMarkers.h"

#include "chartlib/chart/LabelEntry.h"

namespace pv {

std::string parseLabelText(std::string_view label, int& flags)
{
    flags |= kLabelTextFixed;
    if (label.empty()) {
        flags |= kLabelNoTick;
        return {};
    }
    const char first = label[0];
    if (first == '-' || first == '~') {
        flags |= first == '-' ? kLabelMinorTick : kLabelNoTick;
        if (label.size() == 1) return {};
        if (label[1] == '~') {
            flags |= kLabelNoText;
            return std::string(label.substr(2));
        }
        // A backslash also protects a tilde after a first marker: "-\~5" gives a minor tick with
        // the text "~5".
        if (label[1] == '\\' && label.size() > 2 && label[2] == '~') return std::string(label.substr(2));
        return std::string(label.substr(1));
    }
    if (first == '\\' && label.size() > 1 && (label[1] == '-' || label[1] == '~')) return std::string(label.substr(1));
    return std::string(label);
}

}  // namespace pv
