// Pyramid charts: a four-sided pyramid seen from above with side labels, a
// cone with centre labels and layer gaps, and a funnel with a layer across
// its neck, labelled on both sides.
#include "chartlib/charttypes/PyramidChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// Stacks five layers into a pyramid, a cone, a funnel and a flat pyramid, taking sizes from the
// data and names by index. Three pages share these arrays, while the funnel has its own. The
// shared values add up to 100, so a percentage label repeats its value, as in "40 (40%)".
const double kStock[] = {40, 25, 18, 10, 7};
const char* const kStages[] = {"Deployed", "Calibrated", "Logging", "Recovered", "Archived"};

}  // namespace

PV_GALLERY_PAGE(pyramid_side_labels) {
    auto* c = keep(pv::createPyramidChart(480, 330, 0xFFFFFF));
    c->addTitle("Probe life cycle", "bold", 11);
    c->setPyramidSize(240, 175, 100, 220);
    c->setViewAngle(15, 30);
    c->setData(kStock, 5, kStages, 5);
    c->setLeftLabel("{label}");
    c->setRightLabel("{value} ({percent|0}%)");
    c->setLayerBorder(0x404040, 1);
    return c;
}

PV_GALLERY_PAGE(pyramid_cone_gaps) {
    auto* c = keep(pv::createPyramidChart(360, 320, 0xF8F8FF));
    c->addTitle("Cone with gaps", "bold", 11);
    c->setConeSize(180, 170, 100, 230);
    // One angle is enough here, since turning a cone about its axis changes nothing, while the
    // four-sided pyramid also takes a rotation.
    c->setViewAngle(20);
    c->setLayerGap(0.02);
    c->setData(kStock, 5, kStages, 5);
    c->setCenterLabel("{label}", "bold", 8, 0xFFFFFF);
    return c;
}

PV_GALLERY_PAGE(pyramid_funnel_labels) {
    auto* c = keep(pv::createPyramidChart(460, 320, 0xFFFFFF));
    c->addTitle("Quality-control funnel", "bold", 11);
    c->setFunnelSize(230, 170, 110, 240, 0.2, 0.3);
    c->setViewAngle(10);
    // These add up to 245, and the percentage is a share of that sum, not of the first stage:
    // Samples shows 41% and Screened 25%, not 100% and 62%.
    const double data[] = {100, 62, 40, 25, 18};
    const char* const labels[] = {"Samples", "Screened", "Valid", "Calibrated", "Published"};
    c->setData(data, 5, labels, 5);
    c->setLeftLabel("{label}");
    c->setRightLabel("{value}");
    c->setCenterLabel("{percent|0}%", "bold", 8, 0xFFFFFF);
    // Layers are numbered from zero in data order, so this recolours "Valid". It comes after
    // setData because the layers stand for its items.
    c->getLayer(2)->setColor(0xCC6633);
    return c;
}

PV_GALLERY_PAGE(pyramid_flat) {
    auto* c = keep(pv::createPyramidChart(360, 260, 0xFFFFFF));
    c->addTitle("Flat view", "bold", 11);
    // The centre sits left of the middle: the base ends at x = 240, which leaves 120 pixels for
    // the labels on the right.
    c->setPyramidSize(140, 140, 100, 190);
    c->setData(kStock, 5, kStages, 5);
    c->setRightLabel("{label}");
    return c;
}
