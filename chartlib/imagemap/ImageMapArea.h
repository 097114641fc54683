#pragma once
// The "<area" elements of HTML image maps, written into a text stream:
//   <area shape="rect" coords="l,t,r,b" EXTRA href="LINK">
// An outline of exactly 4 values is a rectangle by two opposite corners;
// others are polygons. An outline is usable with at least 3 values not all 0.
// The link is expected URL-escaped and the extra attributes HTML-escaped
// (TemplateExpander does both); a double quote left in a link is written as
// "&#34;" so that it cannot end the attribute.

#include <string>
#include <string_view>

#include "chartlib/engine/OStream.h"

namespace pv {

// Writes the shape and coords attributes moved by the offsets; false,
// writing nothing, for an unusable outline. An odd last value is ignored.
bool writeAreaCoords(::qtz::ostream& out, int count, const int* values, int offsetX, int offsetY);
// One complete element; nothing for an unusable outline.
void writeAreaTag(::qtz::ostream& out, int count, const int* values, int offsetX, int offsetY, std::string_view href,
                  std::string_view extraAttributes);
// One complete element around a coordinates text made beforehand.
void writeAreaTagCoords(::qtz::ostream& out, std::string_view coordsText, std::string_view href,
                        std::string_view extraAttributes);
// What writeAreaCoords would write; empty for an unusable outline.
std::string areaCoordsText(int count, const int* values, int offsetX, int offsetY);

}  // namespace pv
