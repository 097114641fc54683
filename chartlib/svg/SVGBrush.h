#pragma once
// SVGBrush: the SVG form of one dynamic colour. A brush registers under the
// colour's code with its writer; painting a geometry with that code lets the
// brush paint it, usually by a use element whose fill or stroke names a
// gradient or pattern definition.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/svg/SvgStops.h"

namespace pv {

class DrawSVGImpl;
class SvgXmlWriter;
class SplitLine;
class DynamicGradient;
class TransformableGradient;

// Names the gradient definitions share.
inline constexpr const char* kLinear = "linearGradient";
inline constexpr const char* kGradientTransform = "gradientTransform";

class SVGBrush {
public:
    SVGBrush();
    virtual ~SVGBrush() = default;
    SVGBrush(const SVGBrush&) = delete;
    SVGBrush& operator=(const SVGBrush&) = delete;

    int64_t getId() const { return id_; }
    // The definition holds colours that let what lies under them show (a
    // translucent stop or pixel): a veil over it would show through.
    void setTranslucent() { translucent_ = true; }
    // A definition that depends on the finished canvas, made when the
    // document is written; false when the brush has none.
    virtual bool getDefinition(DrawSVGImpl& writer, std::string& text);
    // Paints the geometry with this colour; transform may be null.
    virtual void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry,
                             const char* transform) = 0;
    // Paints the brightness the writer holds over it (DrawSVGImpl::
    // brightened) into its own colours, or hands it on to the colours it
    // paints: a chain of brightness colours is then one paint, not a layer
    // per brightness.
    virtual bool takesBrightness() const { return false; }

protected:
    // A use painted through this brush's definition, through a transformed
    // copy of it when a transform is given.
    void paintReference(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry,
                        const char* transform, const char* element, const char* attribute);
    // The same through another definition of this brush (its colours
    // changed).
    void paintReference(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, int64_t id,
                        const char* transform, const char* element, const char* attribute);
    // The id of a copy of definition id seen through transform (an element
    // of that name whose attribute holds it); id itself without a transform.
    static int64_t transformedCopy(DrawSVGImpl& writer, int64_t id, const char* transform,
                                   const char* element, const char* attribute);

private:
    int64_t id_;
    bool translucent_ = false;
};

// The stops of a gradient definition, kept so that a brightness over it
// (DrawSVGImpl::brightened) paints through a copy with its stops
// brightened: the copy takes the definition's layout by reference, and its
// stops are made once per chain, the copy shared by every paint in it.
class BrightenedStops {
public:
    // Colour stops (position 0-256, colour); a stop may be another brush's
    // code, which the gradient writes clear (its blends take its numbers).
    void keepColours(int count, const int stops[]);
    void keepColours(std::vector<SvgStop> stops);
    // A veil's brightness profile (position, brightness x 1024): under a
    // brightness its black and white are brightened, its opacity kept, as
    // the pixels brighten the lit colour under it.
    void keepProfile(int count, const int profile[]);
    bool kept() const { return !stops_.empty(); }
    // The definition id (an element of that name) to paint with now.
    int64_t paintedId(DrawSVGImpl& writer, int64_t id, const char* element);

private:
    std::string stopsText(const DrawSVGImpl& writer) const;

    std::vector<SvgStop> stops_;
    bool veil_ = false;
    // The factors of the last copy's stops, and their text.
    std::vector<int> factors_;
    std::string text_;
};

// Makers of the brush classes; each writes its fixed definition (if any)
// into writer at once. Stops and profiles are (position 0-256, value) pairs,
// count the number of ints.
std::unique_ptr<SVGBrush> makeBrightnessBrush(uint32_t base, double factor);
std::unique_ptr<SVGBrush> makeDashLineBrush(uint32_t colour, int dash);
std::unique_ptr<SVGBrush> makeMetalTextureBrush(uint32_t colour);
std::unique_ptr<SVGBrush> makeTransformedBrush(uint32_t base, const double c[6]);
std::unique_ptr<SVGBrush> makePatternBrush(DrawSVGImpl& writer, int count, const uint32_t pixels[],
                                           int width, int height, int x, int y);
// The file's own bytes make the picture; the tile the pixels decoded from
// it (width x height colours) makes it under a brightness.
std::unique_ptr<SVGBrush> makePatternFileBrush(DrawSVGImpl& writer, const char* fileName,
                                               const uint32_t tile[], int width, int height, int x,
                                               int y);
std::unique_ptr<SVGBrush> makeGradientBrush(DrawSVGImpl& writer, double x1, double y1, double x2,
                                            double y2, int count, const int stops[],
                                            bool periodic);
std::unique_ptr<SVGBrush> makeRadialGradientBrush(DrawSVGImpl& writer, int cx, int cy, int rx,
                                                  int ry, int count, const int stops[],
                                                  bool periodic);
// The relative brushes shade the whole canvas of writer as the raster's
// surface-wide brushes do: angle is the raster brush's step angle t in
// radians (the shading runs along (sin t, cos t)), offset the fraction of a
// period at the origin; both repeat.
std::unique_ptr<SVGBrush> makeRelativeGradientBrush(const DrawSVGImpl& writer, int count,
                                                    const int stops[], double angle, double scale,
                                                    double offset);
std::unique_ptr<SVGBrush> makeLightingBrush(DrawSVGImpl& writer, int count, const int profile[],
                                            uint32_t base, double x1, double y1, double x2,
                                            double y2, bool periodic);
std::unique_ptr<SVGBrush> makeRadialLightingBrush(DrawSVGImpl& writer, int count,
                                                  const int profile[], uint32_t base, int cx,
                                                  int cy, int rx, int ry);
std::unique_ptr<SVGBrush> makeRelativeLightingBrush(const DrawSVGImpl& writer, int count,
                                                    const int profile[], uint32_t base,
                                                    double angle, double scale, double offset);
std::unique_ptr<SVGBrush> makeZoneBrush(SplitLine* boundary, uint32_t a, uint32_t b);
std::unique_ptr<SVGBrush> makeZColorBrush(DynamicGradient* scale);
std::unique_ptr<SVGBrush> makeTransformedZColorBrush(uint32_t code, TransformableGradient* scale);

// The inverted matrix of a transform brush's coefficients (units of 1/4096)
// as an SVG transform, empty when it is singular.
std::string invertedMatrix(const double c[6]);

}  // namespace pv
