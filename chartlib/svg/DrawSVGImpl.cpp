// The writer's state, the document with its header, definitions and body,
// and the operations on the whole canvas: size, clipping, scaling, frame,
// shadow, pictures and the writers of other surfaces.
#include "chartlib/svg/DrawSVGImpl.h"

#include <algorithm>
#include <cstdio>

#include "chartlib/draw/image/PngCodec.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/svg/SvgId.h"
#include "chartlib/svg/SvgImageInfo.h"
#include "chartlib/svg/SvgNumber.h"

namespace pv {

namespace {

constexpr const char* kXmlDeclaration = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>";
constexpr const char* kDoctype =
    "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 20010904//EN' "
    "'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>";
// The leading quote closes the viewBox value that writeSvgDocument leaves open after the height,
// so this text has to follow that number directly.
constexpr const char* kNamespaces =
    "' xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
    "xml:space='preserve'>";
// Opened by writeBody around the background and the body. Text and shapes inside inherit these
// values, so geometry without paint of its own stays unfilled.
constexpr const char* kStyleGroup =
    "<g font-family='Arial' font-size='11px' fill='none' fill-rule='evenodd' "
    "stroke-linecap='square'>";


}  // namespace

// The caller gets a raw pointer and gives it back through destroy(), which deletes the object.
DrawSVG* createDrawSVG(DrawArea& surface) { return new DrawSVGImpl(surface); }

// documentId_ marks what exists once per writer: the shadow filter (s), the frame's clip path (p)
// and the symbol (g). Numbers from the same counter keep these ids apart when one document is
// embedded in another.
DrawSVGImpl::DrawSVGImpl(DrawArea& surface)
    : surface_(surface), documentId_(nextSvgId()), underlay_(kTransparent), shadowColour_(kTransparent)
{
}

DrawSVGImpl::~DrawSVGImpl() = default;

void DrawSVGImpl::destroy() { delete this; }

std::FILE* DrawSVGImpl::openFile(const char* name, const char* mode) { return surface_.openFile(name, mode); }

// Records the size without touching what is already drawn; resize() is the call that scales it.
void DrawSVGImpl::setSize(int width, int height, uint32_t bg)
{
    width_ = width;
    height_ = height;
    background_ = bg;
}

// The returned id can be that of an earlier, equal rectangle, because define() shares definitions.
// Refer to the result and not to n.
int64_t DrawSVGImpl::defineClipRect(double x, double y, double w, double h)
{
    const int64_t n = nextSvgId();
    SvgXmlWriter clip;
    clip.startElement("clipPath", "b", n);
    clip.startElement("rect");
    clip.boxAttributes(x, y, w, h);
    return define(clip, n);
}

// x2 and y2 are inclusive. At most one clip group is open at a time: a new clip closes the former
// one, and writeBody closes the last.
void DrawSVGImpl::setClipRect(int x1, int y1, int x2, int y2)
{
    if (clipGroupOpen_)
        appendBody("</g>");
    // A clip that covers the canvas needs no group. On a canvas 100 wide, x1 = 0 and x2 = 99 give
    // 100 < 100, which is false; x2 = 98 opens a group with a clip 99 wide.
    const bool open = x1 > 0 || y1 > 0 || x2 + 1 < width_ || y2 + 1 < height_;
    clipGroupOpen_ = open;
    if (!open)
        return;
    const int64_t n = defineClipRect(x1, y1, double(x2) + 1 - x1, double(y2) + 1 - y1);
    std::string group = "<g clip-path='url(#b";
    appendInt(group, n);
    group.append(")'>");
    appendBody(group);
}

void DrawSVGImpl::resize(int width, int height)
{
    // The old size is the divisor below, so an empty canvas is left as it is.
    if (width_ == 0 || height_ == 0)
        return;
    // The pending run was drawn at the old size and has to be in the body before the scaling group
    // is put around it.
    flushJoinedRun();
    SvgXmlWriter scale;
    scale.raw("<g transform='scale(");
    scale.rawGeneral(double(width) / width_, 6);
    scale.raw(",");
    scale.rawGeneral(double(height) / height_, 6);
    scale.raw(")'>");
    // Wraps what has been drawn so far: going from 200 x 100 to 100 x 100 gives scale(0.5,1). The
    // background is not in the body; writeBody draws it at the new size.
    body_.insert(0, scale.text());
    appendBody("</g>");
    width_ = width;
    height_ = height;
}

void DrawSVGImpl::roundedFrame(int r1, int r2, int r3, int r4, uint32_t outside)
{
    radii_[0] = r1;
    radii_[1] = r2;
    radii_[2] = r3;
    radii_[3] = r4;
    underlay_ = outside;
    // Ends the clip group that writeBody opens ahead of the body for a framed canvas. What was
    // drawn before this call is cut to the rounded corners, and what is drawn later lies outside
    // that clip. The tag is matched by that one group, so a second call with a positive radius
    // would unbalance the document.
    if (r1 > 0 || r2 > 0 || r3 > 0 || r4 > 0)
        appendBody("</g>");
}

// Stores values for writeBody and writeSvgDocument and draws nothing yet. underlay_ is shared with
// roundedFrame, so the later of the two calls decides it.
void DrawSVGImpl::dropShadow(uint32_t colour, int dx, int dy, int blur, uint32_t outside)
{
    shadowColour_ = colour;
    shadowDx_ = dx;
    shadowDy_ = dy;
    shadowBlur_ = blur;
    underlay_ = outside;
}

// The id -1 marks a definition that define() does not share and dropDefinitions() leaves in place.
void DrawSVGImpl::addDefinition(SvgXmlWriter& writer) { definitions_.push_back({writer.text(), -1}); }

namespace {

// The definition with its own id n left out wherever an element takes it.
std::string contentKey(const std::string& text, int64_t n)
{
    std::string key = text, digits;
    appendInt(digits, n);
    for (std::size_t at = key.find("id='"); at != std::string::npos; at = key.find("id='", at + 1)) {
        std::size_t from = at + 4;
        while (from < key.size() && key[from] >= 'a' && key[from] <= 'z')
            ++from;
        // The closing quote is checked so that a longer number is not cut: with n = 12, id='b12'
        // becomes id='b', while id='b123' stays. The second comparison runs after the first has
        // matched, which keeps its position within the string.
        if (key.compare(from, digits.size(), digits) == 0 && key.compare(from + digits.size(), 1, "'") == 0)
            key.erase(from, digits.size());
    }
    return key;
}

}  // namespace

int64_t DrawSVGImpl::define(SvgXmlWriter& writer, int64_t n)
{
    // The first definition with a given content keeps its id. For a repeat, the new text is
    // discarded and the older id returned, so callers must refer to the returned id.
    const auto [known, added] = sharedDefinitions_.try_emplace(contentKey(writer.text(), n), n);
    if (added)
        definitions_.push_back({writer.text(), n});
    return known->second;
}

void DrawSVGImpl::dropDefinitions(std::size_t mark)
{
    if (mark >= definitions_.size())
        return;
    // The map entries go first, while the texts that form their keys still exist. A stale entry
    // would make a later define() return the id of a definition that is no longer written.
    for (std::size_t i = mark; i < definitions_.size(); ++i)
        if (definitions_[i].sharedId >= 0)
            sharedDefinitions_.erase(contentKey(definitions_[i].text, definitions_[i].sharedId));
    definitions_.erase(std::remove_if(definitions_.begin() + static_cast<std::ptrdiff_t>(mark), definitions_.end(),
                                      [](const Definition& d) { return d.sharedId >= 0; }),
                       definitions_.end());
}

void DrawSVGImpl::appendBody(const std::string& text)
{
    // The pending run was drawn earlier, so it goes in first to stay beneath the new text.
    flushJoinedRun();
    body_.append(text);
}

// ---- The document ------------------------------------------------------------

bool DrawSVGImpl::writeSvgDocument(::qtz::ostream& out)
{
    flushJoinedRun();
    // Room the shadow needs on each side beyond the canvas. With dx = 5 and blur = 3, L is max(-2,
    // 0) = 0 and R is 8, so a canvas 100 wide gets a viewBox 108 wide. Without a shadow these are
    // 0.
    const int L = std::max(shadowBlur_ - shadowDx_, 0), T = std::max(shadowBlur_ - shadowDy_, 0);
    const int R = std::max(shadowBlur_ + shadowDx_, 0), B = std::max(shadowBlur_ + shadowDy_, 0);
    std::string head;
    head.append(kXmlDeclaration);
    head.append(kDoctype);
    head.append("<svg viewBox='0 0 ");
    appendInt(head, static_cast<long long>(width_) + L + R);
    head.push_back(' ');
    appendInt(head, static_cast<long long>(height_) + T + B);
    head.append(kNamespaces);
    if (!brushes_.empty() || !definitions_.empty()) {
        head.append("<defs>");
        std::string definition;
        // Brushes come before definitions_, so a definition added to this writer during
        // getDefinition is still written by the next loop.
        for (auto& brush : brushes_) {
            definition.clear();
            if (brush->getDefinition(*this, definition))
                head.append(definition);
        }
        for (const Definition& item : definitions_)
            head.append(item.text);
        head.append("</defs>");
    }
    out.writeText(head.c_str());
    std::string body;
    writeBody(body);
    body.append("</svg>");
    out.write(body.data(), static_cast<int>(body.size()));
    return !out.fail();
}

// Serves both the whole document and a symbol inside another one. From the outside in, it nests
// the shadow filter group, the style group, the frame's clip group and the body; the underlay
// comes before them, so it is neither shadowed nor clipped.
void DrawSVGImpl::writeBody(std::string& out)
{
    const bool shadow = shadowColour_ != kTransparent;
    const bool framed = radii_[0] > 0 || radii_[1] > 0 || radii_[2] > 0 || radii_[3] > 0;
    SvgXmlWriter w;
    if (framed || shadow) {
        if (underlay_ != kTransparent) {
            // The rectangle sits in a group without fill rather than
            // carrying fill='none' itself: an attribute of its own would
            // override the fill its use element hands down.
            const int64_t n = nextSvgId();
            out.append("<g fill='none'><rect id='b");
            appendInt(out, n);
            out.append("' x='0%' y='0%' width='100%' height='100%'/></g>");
            paintText(w, n, kTransparent, underlay_);
            out.append(w.text());
            w.reset();
        }
        if (shadow) {
            // The filter is written inline beside its use, not in the defs, so it travels with the
            // body when this becomes a symbol.
            writeShadowFilter(out);
            out.append("<g filter='url(#s");
            appendInt(out, documentId_);
            out.append(")'>");
        }
        if (framed) {
            w.startElement("clipPath", "p", documentId_);
            roundedRectPath(w, -1, 0, 0, width_, height_, radii_[0], radii_[1], radii_[2], radii_[3]);
            out.append(w.text());
            w.reset();
        }
    }
    out.append(kStyleGroup);
    if (framed) {
        out.append("<g clip-path='url(#p");
        appendInt(out, documentId_);
        out.append(")'>");
    }
    if (background_ != kTransparent) {
        const int64_t n = nextSvgId();
        // The background is drawn inside the frame's clip and beneath the body. Its geometry must
        // be complete before paintText adds the elements that refer to it by id.
        w.startElement("rect", "b", n);
        w.boxAttributes(0, 0, width_, height_);
        w.endElement();
        paintText(w, n, kTransparent, background_);
        out.append(w.text());
        w.reset();
    }
    out.append(body_);
    if (clipGroupOpen_)
        out.append("</g>");
    // Closes the style group. A framed canvas has no closing tag here for its clip group, because
    // roundedFrame already put that into the body.
    out.append("</g>");
    if (shadow)
        out.append("</g>");
}

void DrawSVGImpl::writeShadowFilter(std::string& out)
{
    // These must match the margins in writeSvgDocument. The picture moves right and down by L and
    // T so that a shadow to the left or above fits: with dx = -4 and blur = 3, L is 7, the
    // shadow's offset is 3, and its blur reaches back to 0.
    const int L = std::max(shadowBlur_ - shadowDx_, 0), T = std::max(shadowBlur_ - shadowDy_, 0);
    SvgXmlWriter w;
    w.startElement("filter", "s", documentId_);
    w.startElement("feOffset");
    w.attribute("result", "ofG");
    w.intAttribute("dx", L);
    w.intAttribute("dy", T);
    w.endElement();
    w.startElement("feOffset");
    w.attribute("result", "ofA");
    w.attribute("in", "SourceAlpha");
    w.intAttribute("dx", static_cast<long long>(L) + shadowDx_);
    w.intAttribute("dy", static_cast<long long>(T) + shadowDy_);
    w.endElement();
    const char* shadowResult = "ofA";
    if (shadowBlur_ != 0) {
        w.startElement("feGaussianBlur");
        w.attribute("result", "brR");
        w.attribute("in", "ofA");
        w.plainNumberAttribute("stdDeviation", shadowBlur_ * 0.5);
        w.endElement();
        shadowResult = "brR";
    }
    const uint32_t s = shadowColour_;
    // Zero is opaque black, which SourceAlpha already yields, so no recolouring is needed.
    if (s != 0) {
        // Filters compute in linear RGB by default, and squaring approximates the conversion from
        // sRGB: 0x80 becomes about 0.252.
        auto channel = [](uint32_t c) {
            const double v = c / 255.0;
            return v * v;
        };
        w.startElement("feColorMatrix");
        w.attribute("type", "matrix");
        w.attribute("result", "cmR");
        w.attribute("in", shadowResult);
        w.raw(" values='0 0 0 0 ");
        w.rawGeneral(channel(s >> 16 & 0xFF), 6);
        w.raw(" 0 0 0 0 ");
        w.rawGeneral(channel(s >> 8 & 0xFF), 6);
        w.raw(" 0 0 0 0 ");
        w.rawGeneral(channel(s & 0xFF), 6);
        w.raw(" 0 0 0 ");
        // The top byte is transparency, not opacity: 0 keeps the shadow's full alpha and 255
        // removes it.
        w.rawGeneral(1.0 - (s >> 24) / 255.0, 6);
        w.raw(" 0'");
        w.endElement();
        shadowResult = "cmR";
    }
    w.startElement("feBlend");
    w.attribute("in", "ofG");
    w.attribute("in2", shadowResult);
    out.append(w.text());
}

// ---- Pictures ------------------------------------------------------------------

void DrawSVGImpl::drawPixels(int count, const uint32_t pixels[], int rowWidth, int x, int y)
{
    if (!pixels || rowWidth <= 0 || count / rowWidth <= 0)
        return;
    // Integer division drops an incomplete last row: 10 pixels in rows of 4 give 2 rows, and the
    // last 2 pixels are not drawn.
    const int height = count / rowWidth;
    // The encoder gets a copy, so the caller's const pixels stay unchanged.
    std::vector<uint32_t> copy(pixels, pixels + static_cast<std::size_t>(rowWidth) * height);
    ::qtz::ostrstream png;
    if (!encodePngBuffer(png, copy.data(), rowWidth, height) || png.fail())
        return;
    SvgXmlWriter w;
    w.imageElement(x, y, rowWidth, height, "image/png", base64Text(png.data(), png.size()));
    appendBody(w.text());
}

void DrawSVGImpl::loadImage(int count, const unsigned char bytes[])
{
    // The pending run is discarded, not flushed; otherwise appendBody below would write it into
    // the new picture.
    run_.points.clear();
    body_.clear();
    width_ = 0;
    height_ = 0;
    background_ = kTransparent;
    underlay_ = kTransparent;
    const SvgImageSize size = imageSize(count, bytes);
    // The old content is already gone here, so an image whose size cannot be read leaves an empty
    // 0 x 0 canvas, on which resize() does nothing.
    if (size.width == 0 || size.height == 0)
        return;
    width_ = size.width;
    height_ = size.height;
    SvgXmlWriter w;
    w.imageElement(0, 0, size.width, size.height, imageMimeType(count, bytes), base64Text(bytes, count));
    appendBody(w.text());
}

// ---- Writers of other surfaces -------------------------------------------------------

void DrawSVGImpl::emitSymbol(DrawSVGImpl& source, SvgXmlWriter& out)
{
    // A symbol is written once per document; later placements of the same source just refer to it.
    // What is drawn on the source after its first placement therefore does not appear here.
    if (&source == this ||
        std::find(emittedSymbols_.begin(), emittedSymbols_.end(), source.documentId_) != emittedSymbols_.end())
        return;
    emittedSymbols_.push_back(source.documentId_);
    // The run has to be painted while the source still holds its brushes, and before its
    // definitions are moved, so that those it makes move along.
    source.flushJoinedRun();
    // Appending leaves the indices in this document's brushIndex_ valid. The source's colour codes
    // are not entered there; its brushes are taken over for their definitions.
    for (auto& brush : source.brushes_)
        brushes_.push_back(std::move(brush));
    source.brushes_.clear();
    source.brushIndex_.clear();
    // Kept whole: its ids are the source's, not this document's to share.
    for (auto& item : source.definitions_)
        definitions_.push_back({std::move(item.text), -1});
    source.definitions_.clear();
    source.sharedDefinitions_.clear();
    // The raster sub-surface holds only its own box, so whatever reached
    // beyond it (the background of a turned text block) was cut there:
    // the symbol cuts it too, as renderers do not all clip a symbol to its
    // viewport.
    const int64_t clip = defineClipRect(0, 0, source.width_, source.height_);
    std::string symbol = "<symbol id='g";
    appendInt(symbol, source.documentId_);
    symbol.append("' viewBox='0 0 ");
    appendInt(symbol, source.width_);
    symbol.push_back(' ');
    appendInt(symbol, source.height_);
    // Without a fixed aspect ratio, merge() can stretch the source: one of 50 x 20 placed at 100 x
    // 20 becomes twice as wide.
    symbol.append("' preserveAspectRatio='none'><g clip-path='url(#b");
    appendInt(symbol, clip);
    symbol.append(")'>");
    source.writeBody(symbol);
    symbol.append("</g></symbol>");
    out.raw(symbol);
}

void DrawSVGImpl::drawOnParent(DrawSVG* sourceWriter, int x, int y, double angle)
{
    // A null pointer or a writer of another type ends up null here and is ignored.
    auto* source = dynamic_cast<DrawSVGImpl*>(sourceWriter);
    if (!source || source == this)
        return;
    SvgXmlWriter w;
    emitSymbol(*source, w);
    w.startElement("use");
    w.boxAttributes(x, y, source->width_, source->height_);
    w.referenceAttribute("xlink:href", "g", source->documentId_);
    if (angle != 0) {
        w.raw(" transform='rotate(");
        // SVG turns clockwise for positive angles, so the negation makes a positive angle turn
        // counter-clockwise about (x, y).
        w.rawGeneral(-angle, 6);
        w.raw(",");
        w.rawGeneral(x, 6);
        w.raw(",");
        w.rawGeneral(y, 6);
        w.raw(")'");
    }
    appendBody(w.text());
}

void DrawSVGImpl::merge(DrawSVG* sourceWriter, int x, int y, int width, int height, int transparency)
{
    auto* source = dynamic_cast<DrawSVGImpl*>(sourceWriter);
    if (!source || source == this)
        return;
    SvgXmlWriter w;
    emitSymbol(*source, w);
    int64_t filter = -1;
    // Transparency runs from 0 (opaque) to 255 (clear): 51 gives an alpha factor of 0.8. Zero
    // needs no filter, and filter stays -1.
    if (transparency != 0) {
        filter = nextSvgId();
        SvgXmlWriter f;
        f.startElement("filter", "b", filter);
        f.startElement("feColorMatrix");
        f.attribute("type", "matrix");
        f.raw(" values='1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 ");
        f.rawGeneral(1.0 - transparency / 255.0, 4);
        f.raw(" 0'");
        // Sources merged with equal transparency share one filter, so the id may change here.
        filter = define(f, filter);
    }
    // A source placed across the canvas edge (the last row and column of a
    // tiled wallpaper) is cut to the canvas, as the raster merge cuts it:
    // renderers do not all clip a symbol to its box, and once this document
    // is itself a symbol in another, the overhang would show.
    const bool overhangs = x < 0 || y < 0 || int64_t{x} + width > width_ || int64_t{y} + height > height_;
    // A tile 30 wide at x = 90 on a canvas 100 wide reaches 120 and gets this clip; one that fits
    // is written without the extra group.
    if (overhangs) {
        const int64_t clip = defineClipRect(0, 0, width_, height_);
        w.startElement("g");
        w.urlAttribute("clip-path", "b", clip);
    }
    w.startElement("use");
    w.boxAttributes(x, y, width, height);
    w.referenceAttribute("xlink:href", "g", source->documentId_);
    if (filter >= 0)
        w.urlAttribute("filter", "b", filter);
    if (overhangs)
        w.closeAll();
    appendBody(w.text());
}

}  // namespace pv
