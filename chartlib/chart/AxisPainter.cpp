#include "chartlib/chart/AxisPainter.h"

#include "chartlib/chart/AxisImpl.h"

#include <cmath>

namespace pv {

AxisPainter::AxisPainter(AxisImpl& axis, DrawArea* surface, bool colorAxis)
    : noAxisLine(colorAxis),
      hasData(colorAxis),
      axisWidth(colorAxis ? 15 : 1),
      labelGap(colorAxis ? 3 : 1),
      labelStyle(surface),
      title(surface),
      axis_(axis),
      surface_(surface)
{
    title.setFontStyle("bold");
    title.setFontSize(8);
}

int AxisPainter::defaultTickSpacing()
{
    const double a = std::fmod(std::fabs(labelStyle.getFontAngle()), 180.0);
    const bool nearVertical = isVertical() || (sideCode == 5 && (angle <= 60 || angle >= 300 ||
                                                                 (angle >= 120 && angle <= 240)));
    if (nearVertical) return a >= 75.1 && a <= 104.9 ? 50 : 20;
    return a >= 15 && a <= 165 ? 20 : 50;
}

int AxisPainter::thickness()
{
    const AxisBox box = measure();
    switch (sideCode) {
    case 2: return std::max(0, box.maxY);
    case 4: return std::max(0, -box.minX);
    case 6: return std::max(0, box.maxX);
    case 8: return std::max(0, -box.minY);
    default: return 0;
    }
}

MarkImpl* AxisPainter::addMark(double value, uint32_t lineColor, const std::string& text, const std::string& font,
                               double fontSize)
{
    auto mark = std::make_unique<MarkImpl>(&axis_, surface_);
    mark->setValue(value);
    mark->setMarkColor(lineColor);
    mark->setText(text.c_str());
    mark->setFontStyle(font.c_str(), 0);
    mark->setFontSize(fontSize);
    marks_.push_back(std::move(mark));
    return marks_.back().get();
}

MarkImpl* AxisPainter::mark(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= marks_.size()) return nullptr;
    return marks_[static_cast<std::size_t>(index)].get();
}

AxisBox AxisPainter::paint(DrawArea*, bool vertical)
{
    AxisBox box;
    const int length = axis_.getLength();
    if (vertical) box.grow(0, 0, 0, -length);
    else box.grow(0, 0, length, 0);
    return box;
}

void AxisPainter::drawVerticalAxisMarks(DrawArea*, int, int, int, int, int, bool, bool) {}
void AxisPainter::drawHorizontalAxisMarks(DrawArea*, int, int, int, int, int, bool, bool) {}
void AxisPainter::drawVerticalAxisZones(DrawArea*, int, int, int, int, int) {}
void AxisPainter::drawHorizontalAxisZones(DrawArea*, int, int, int, int, int) {}
void AxisPainter::drawRadialMarks(DrawArea*, int, int, int, const double*, bool) {}
void AxisPainter::drawRadialZones(DrawArea*, int, int, int, const double*) {}

const char* AxisPainter::axisImageMap(int, int, const std::string&, const std::string&, const std::string&, int, int)
{
    mapOut_.clear();
    return mapOut_.c_str();
}

const char* AxisPainter::htmlImageMap(const std::string&, const std::string&, const std::string&, int, int)
{
    mapOut_.clear();
    return mapOut_.c_str();
}

}  // namespace pv
