/*
 * Passes size and draw requests on to the source surface it holds but does not own; with no source
 * the icon measures 0 by 0 and drawing does nothing.
 */
#include "chartlib/chart/DrawAreaShape.h"

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TTFText.h"

namespace pv {

namespace {
constexpr int kCopyFilter = 1;
constexpr double kCopyBlur = 1.0;
}  // namespace

int DrawAreaShape::getWidth() { return source_ ? source_->getWidth() : 0; }

int DrawAreaShape::getHeight() { return source_ ? source_->getHeight() : 0; }

void DrawAreaShape::draw(DrawArea* surface, int x, int y) {
    if (!source_ || !surface) return;
    source_->clone(surface, x, y, kTopLeft, source_->getWidth(), source_->getHeight(), kCopyFilter, kCopyBlur);
}

}  // namespace pv
