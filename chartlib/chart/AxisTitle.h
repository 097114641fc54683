#pragma once
// The title of an axis: a text box whose angle, while the user has not set
// one, is the default the painter chooses for the title's place (0 or 90).

#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

class AxisTitle : public TextBoxImpl2 {
public:
    explicit AxisTitle(DrawArea* surface) : TextBoxImpl2(surface) {}

    void setFontAngle(double angle, bool vertical = false) override
    {
        userAngle_ = true;
        TextBoxImpl2::setFontAngle(angle, vertical);
    }
    double getFontAngle() override { return userAngle_ ? TextBoxImpl2::getFontAngle() : defaultAngle_; }
    void setDefaultAngle(double angle)
    {
        if (angle != defaultAngle_ && !userAngle_) resetLayout();
        defaultAngle_ = angle;
    }
    bool hasUserAngle() const { return userAngle_; }
    // The title's place (an alignment code, or the 2-suffixed corner codes
    // 10 to 13); -1 until set: the painter decides.
    void setAlignment(int alignment) override
    {
        position_ = alignment;
        TextBoxImpl2::setAlignment(alignment);
    }
    int position() const { return position_; }

private:
    int position_ = -1;
    bool userAngle_ = false;
    double defaultAngle_ = 0;
};

}  // namespace pv
