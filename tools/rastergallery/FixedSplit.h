#pragma once
// FixedSplit: the boundary of a zone colour at a fixed pixel position, in
// the colours' order, for compositions drawn without an axis.

#include "chartlib/draw/raster/SplitLine.h"

namespace gallery {

class FixedSplit : public pv::SplitLine {
public:
    FixedSplit(bool vertical, double at) : vertical_(vertical), at_(at) {}
    bool isVertical() override { return vertical_; }
    bool keepsOrder() override { return true; }
    double splitPosition() override { return at_; }

private:
    bool vertical_;
    double at_;
};

}  // namespace gallery
