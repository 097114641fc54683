#pragma once
// One tick or label of an axis, stored in the axis's label map under the
// position where it is drawn.

#include "chartlib/engine/EngineMath.h"

#include <string>

namespace pv {

enum LabelFlags {
    kLabelMinorTick = 1,   // drawn with the minor tick length
    kLabelNoTick = 2,
    kLabelNoText = 4,
    kLabelScaleTick = 8,   // entered by a scale; its label may be skipped on overlap
    kLabelTextFixed = 0x10 // the label generator leaves its text alone
};

struct LabelEntry {
    double value = kNoValue;  // the number the label stands for; kNoValue for a text-only label
    std::string text;         // empty: to be generated from the value
    int flags = 0;
};

}  // namespace pv
