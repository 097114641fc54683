/*
 * Keeps a mark's label colours, alignment and image-map text in step with its axis, which supplies
 * the range check and pixel position.
 */
#include "chartlib/chart/MarkImpl.h"

#include "chartlib/chart/Axis.h"
#include "chartlib/imagemap/ImageMapArea.h"

namespace pv {

MarkImpl::MarkImpl(Axis* axis, DrawArea* surface) : TextBoxImpl2(surface), axis_(axis), line_(*this) {}

void MarkImpl::setMarkColor(uint32_t lineColor, uint32_t textColor, uint32_t tickColor)
{
    lineColor_ = lineColor;
    setFontColor(textColor == 0xFFFFFFFFu ? lineColor : textColor);
    tickColor_ = tickColor == 0xFFFFFFFFu ? lineColor : tickColor;
}

bool MarkImpl::markInRange() { return axis_ && axis_->isInRange(value_); }

void MarkImpl::setAlignment(int alignment)
{
    // -1 is remembered as a flag, and the text box gets the unset value instead of a real
    // alignment.
    defaultAlignment_ = alignment == -1;
    TextBoxImpl2::setAlignment(defaultAlignment_ ? kUnsetInt : alignment);
}

const char* MarkImpl::getImageCoor(int offsetX, int offsetY)
{
    if (markInRange()) return TextBoxImpl2::getImageCoor(offsetX, offsetY);
    const int zeros[4] = {0, 0, 0, 0};
    zeroCoor_ = areaCoordsText(4, zeros, offsetX, offsetY);
    return zeroCoor_.c_str();
}

double MarkImpl::markPositionCoor()
{
    if (!axis_) return 0;
    const int coor = axis_->getCoor(value_);
    // Vertical coordinates are turned round to count from the top: length 200 and coordinate 50
    // give 150.
    return axis_->isVertical() ? axis_->getLength() - coor : coor;
}

}  // namespace pv
