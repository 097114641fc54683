#pragma once
// The table gallery page: mark-up tables with row, column and table styles,
// spans across rows and columns, empty positions and alignment anchors.

namespace pv {
class DrawAreaImpl;
}

namespace gallery {

inline constexpr const char* kTablePageName = "tablegallery";

// Renders the page on a fresh white surface (fonts pinned first with
// pinGalleryFonts), recorded as SVG as well when vector is set; the caller
// owns the result.
pv::DrawAreaImpl* renderTablePage(bool vector = false);

}  // namespace gallery
