#pragma once
// The label style of an axis: every tick label is drawn in a copy of it.
// Its maximum width is the first one set along its style chain, else its
// width setting, else unlimited.

#include "chartlib/text/TextBoxImpl2.h"

#include <climits>

namespace pv {

class AxisLabelPrototype : public TextBoxImpl2 {
public:
    explicit AxisLabelPrototype(DrawArea* surface) : TextBoxImpl2(surface) {}

    void setAlignment(int alignment) override
    {
        alignmentSet_ = true;
        TextBoxImpl2::setAlignment(alignment);
    }
    // Unset: the painter chooses the alignment from the side and angle.
    bool hasAlignment() const { return alignmentSet_; }

    int getMaxWidth() override
    {
        const int chain = TextBoxImpl2::getMaxWidth();
        if (chain > 0 && chain != kUnsetInt && chain != INT_MAX) return chain;
        const int width = getWidthSetting();
        return width > 0 ? width : INT_MAX;
    }

private:
    bool alignmentSet_ = false;
};

}  // namespace pv
