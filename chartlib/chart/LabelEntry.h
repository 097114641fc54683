#pragma once
// One tick or label of an axis, stored in the axis's label map under the
// position where it is drawn.

#include "chartlib/engine/EngineMath.h"

#include <memory>
#include <string>
#include <utility>

namespace pv {

struct DrawnLabel;

enum LabelFlags {
    kLabelMinorTick = 1,   // drawn with the minor tick length
    kLabelNoTick = 2,
    kLabelNoText = 4,
    kLabelScaleTick = 8,   // entered by a scale; its label may be skipped on overlap
    kLabelTextFixed = 0x10 // the label generator leaves its text alone
};

struct LabelEntry {
    LabelEntry() = default;
    LabelEntry(double v, std::string t, int f) : value(v), text(std::move(t)), flags(f) {}

    double value = kNoValue;  // the number the label stands for; kNoValue for a text-only label
    std::string text;         // empty: to be generated from the value
    int flags = 0;
    // The label the last draw painted for this entry (for the image map);
    // released by the next paint.
    std::shared_ptr<const DrawnLabel> drawn;
};

}  // namespace pv
