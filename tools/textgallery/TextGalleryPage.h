#pragma once
// The text gallery page: turned text, mark-up with fonts, colours, sizes,
// sub- and superscripts, underlines, an embedded picture, aligned multi-line
// blocks, and the same words anti-aliased and monochrome.

namespace pv {
class DrawAreaImpl;
}

namespace gallery {

inline constexpr const char* kTextPageName = "textgallery";

// Points FONTPATH at the build's fonts folder; call before the first text.
void pinGalleryFonts();

// Renders the page on a fresh white surface, recorded as SVG as well when
// vector is set; the caller owns the result.
pv::DrawAreaImpl* renderTextPage(bool vector = false);

inline constexpr const char* kTextBoxPageName = "textboxes";

// The text-box page: backgrounds, borders, raised and sunken effects,
// rounded corners, turned and truncated text (recorded as SVG as well when
// vector is set). Owned by the caller.
pv::DrawAreaImpl* renderTextBoxPage(bool vector = false);

}  // namespace gallery
