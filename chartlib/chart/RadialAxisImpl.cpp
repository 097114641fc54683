/*
 * Presets an AxisImpl for use as a radius axis: the constructor sets label and scale defaults
 * once, and addMark lets the base class create the mark, then gives it the same box colours as the
 * axis labels.
 */
#include "chartlib/chart/RadialAxisImpl.h"


namespace pv {

RadialAxisImpl::RadialAxisImpl(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
    : AxisImpl(chart, surface, settings)
{
    setLabelGap(0);
    setLabelStyle("", 8, kTextColor);
    painter().labelStyle.setAlignment(5);
    painter().labelStyle.setBackground(kBackgroundColor, kLineColor, 0);
    // No extensions and full zero affinity: positive data starts at 0.
    setAutoScale(0, 0, 1);
}

Mark* RadialAxisImpl::addMark(double value, uint32_t lineColor, const std::string& text, const std::string& font,
                              double fontSize)
{
    Mark* mark = AxisImpl::addMark(value, lineColor, text, font, fontSize);
    mark->setBackground(kBackgroundColor, kLineColor, 0);
    return mark;
}

}  // namespace pv
