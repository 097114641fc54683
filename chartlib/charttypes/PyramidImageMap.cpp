// The image map of a pyramid chart: one polygon per layer (two for a layer
// spanning a funnel's neck) round the layer's faces as the last drawing
// showed them, and a rectangle per shown side label; the link and
// attributes are templates expanded for the layer.
#include <cstring>
#include <vector>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/charttypes/Scene3D.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateSubstitution.h"

namespace pv {

using namespace charttypes;

namespace {

constexpr const char* kDefaultLayerQuery = "index={index}&label={label}&value={value}&percent={percent}";

}  // namespace

static void writeLayerArea(::qtz::ostream& out, const Projection3D& scene, const std::vector<Face3D*>& faces,
                           int offsetX, int offsetY, const std::string& href, const std::string& attributes) {
    const std::vector<Edge3D*> outline = scene.visibleOutline(faces);
    if (outline.empty()) return;
    std::vector<int> coords;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Point3D* p = sharedPoint(*outline[(i + n - 1) % n], *outline[i]);
        coords.push_back(roundPx(scene.toPixelX(p->x)));
        coords.push_back(roundPx(scene.toPixelY(p->y)));
    }
    writeAreaTag(out, static_cast<int>(coords.size()), coords.data(), offsetX, offsetY, href, attributes);
}

const char* PyramidChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    if (layers.empty() || !scene || total == 0 || (url && std::strcmp(url, "{disable}") == 0)) return nullptr;
    const std::string query = substituteDefault(queryFormat ? queryFormat : "", kDefaultLayerQuery);
    const std::string link = substituteQueryParam(url ? url : "", query);
    int firstValid = -1, lastValid = -1;
    for (const PyramidLayerImpl* layer : layers)
        if (layer->isValid()) {
            if (firstValid < 0) firstValid = layer->index;
            lastValid = layer->index;
        }
    textOut.reset();
    // The layers nearer to the eye first.
    const bool fromLast = upDirection && upDirection->z >= 0;
    const int count = static_cast<int>(layers.size());
    for (int k = 0; k < count; ++k) {
        PyramidLayerImpl& layer = *layers[static_cast<size_t>(fromLast ? count - 1 - k : k)];
        if (!layer.isValid()) continue;
        const std::string href = resolvePyramidField(link.c_str(), layer.index, TemplateExpander::kEscapeURL);
        const std::string attributes = resolvePyramidField(extraAttr, layer.index, TemplateExpander::kEscapeHTML);
        Face3D* startCap = layer.index == firstValid ? layer.startCap : nullptr;
        Face3D* endCap = layer.index == lastValid ? layer.endCap : nullptr;
        // A thinned drawing split its neck layer at the facets it drew.
        const size_t facets = static_cast<size_t>(facetsThinned ? drawnFacets : facetCount());
        // A layer spanning a funnel's neck has two areas: the tapering part
        // with the start cap after its faces, the tube with the end cap;
        // any other layer one, its start cap first.
        const bool split = layer.faces.size() == 2 * facets;
        std::vector<Face3D*> area;
        if (startCap && !split) area.push_back(startCap);
        for (size_t i = 0; i < layer.faces.size(); ++i) {
            if (split && i == facets) {
                if (startCap) area.push_back(startCap);
                writeLayerArea(textOut, *scene, area, offsetX, offsetY, href, attributes);
                area.clear();
            }
            area.push_back(layer.faces[i]);
        }
        if (endCap) area.push_back(endCap);
        writeLayerArea(textOut, *scene, area, offsetX, offsetY, href, attributes);
        for (TextBoxTemplate* box : {layer.leftLabel.get(), layer.rightLabel.get()}) {
            if (!isLabelVisible(*box)) continue;
            const std::vector<int> outline = box->getOutline();
            box->resetLayout();
            writeAreaTag(textOut, static_cast<int>(outline.size()), outline.data(), offsetX, offsetY, href, attributes);
        }
    }
    // Without room for the closing zero the buffer is no string to hand out.
    if (!textOut.terminate() || !textOut.data()) return "";
    return reinterpret_cast<const char*>(textOut.data());
}

}  // namespace pv
