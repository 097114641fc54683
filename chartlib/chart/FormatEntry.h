#pragma once
// One entry of an axis's label-format list: a label format with the ticks
// it applies to, or a condition that switches the formats after it.

#include "chartlib/engine/EngineMath.h"

#include <string>

namespace pv {

struct FormatEntry {
    std::string text;          // a label format, or a condition keyword or operator
    int filter = 0;            // tick filter code (tag, margin fraction, step)
    int labelSpan = 1;         // neighbours a label keeps free of other labels
    bool promoteFirst = false; // the first label may take an earlier format
    double operand = kNoValue; // kNoValue: a format entry; else the condition's operand
    bool isCondition() const { return operand != kNoValue; }
};

}  // namespace pv
