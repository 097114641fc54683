// Axes drawn directly on a chart's surface, without a plot area: the four
// sides around a frame (log, reversed with inward ticks, a label table and
// a date scale, each titled), then rows of horizontal axes with marks, a
// rotated date scale and title positions.
#include <cstdint>
#include <memory>
#include <vector>

#include "chartlib/chart/AxisFactory.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/chart/MultiChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// Chart time of 2010-11-01 00:00.
constexpr double kNov1st2010 = 63424166400;

// A drawable that owns a few axes and paints them, with the frame of the
// region they surround and the zones and marks of its left and bottom axes.
class AxisPanel : public pv::DrawObj {
public:
    // The chart must really be a BaseChartImpl: the cast gives null for any other type, and add()
    // uses chart_ without a test.
    explicit AxisPanel(pv::BaseChart* chart)
        : chart_(dynamic_cast<pv::BaseChartImpl*>(chart)), surface_(chart->getDrawAreaField())
    {
    }
    // The panel owns its axes, so the pointers that add() returns are valid only while the panel
    // lives.
    ~AxisPanel() override
    {
        for (pv::Axis* a : axes_) a->destroy();
    }
    // The object deletes itself, so a panel must be created with new and never placed on the
    // stack.
    void destroy() override { delete this; }

    // Side codes follow the keypad: 4 left, 6 right, 8 top, 2 bottom. A vertical axis is placed by
    // its lower end and a horizontal one by its left end, with length counted from there. The
    // panel keeps the axis and returns it for the caller to scale and title.
    pv::Axis* add(int side, int x, int y, int length)
    {
        pv::Axis* a = pv::createAxis(chart_, surface_, chart_->getFormatSettings());
        a->setSide(side);
        a->setPosition(x, y);
        a->setLength(length);
        // There is no data layer on this chart to feed the axis, so the flag is set by hand.
        a->setHasData(true);
        axes_.push_back(a);
        return a;
    }
    // The region the first four axes surround: left, bottom, width, height.
    void setRegion(int x, int y, int w, int h, pv::Axis* left, pv::Axis* bottom)
    {
        // Here y is the bottom edge, and paint() takes the region upwards from it to y - h.
        region_[0] = x;
        region_[1] = y;
        region_[2] = w;
        region_[3] = h;
        left_ = left;
        bottom_ = bottom;
    }

    void paint(pv::DrawArea* surface) override
    {
        // A panel whose setRegion() was never called, as in axes_rows, skips this block and paints
        // its axes alone.
        if (left_ && bottom_) {
            const int x = region_[0], y = region_[1], w = region_[2], h = region_[3];
            // The filled frame has to come first or it would cover the zones and marks. The axes
            // follow after the block, so their lines lie over the frame's edges.
            surface->rect(x, y - h, x + w, y, 0xC0C0C0, 0xF8F8FF);
            left_->drawVerticalAxisZones(x, y, w, 0, 0);
            left_->drawVerticalAxisMarks(x, y, w, 0, 0, true, false);
            bottom_->drawHorizontalAxisMarks(x, y, h, 0, 0, true, false);
        }
        for (pv::Axis* a : axes_) a->drawAxis();
    }

private:
    pv::BaseChartImpl* chart_;
    // Passed to each axis when it is created. drawAxis() takes no surface of its own, while the
    // frame, zones and marks are handled in paint().
    pv::DrawArea* surface_;
    std::vector<pv::Axis*> axes_;
    int region_[4] = {0, 0, 0, 0};
    pv::Axis* left_ = nullptr;
    pv::Axis* bottom_ = nullptr;
};

}  // namespace

PV_GALLERY_PAGE(axes_sides) {
    auto* c = keep(pv::createMultiChart(560, 400));
    auto* panel = new AxisPanel(c);
    const int x = 110, y = 300, w = 320, h = 200;

    pv::Axis* left = panel->add(4, x, y, h);
    // Four decades over 200 pixels make 50 pixels per decade. The zone from 30 to 300 is thus 50
    // pixels high, and the mark at 2000 (log 3.3) lies about 165 pixels above the bottom.
    left->setLogScale(1, 10000, 0);
    left->autoScale(1, 10000);
    left->setTitle("Concentration (ppm)");
    left->addZone(30, 300, 0xD0F0D0);
    pv::Mark* limit = left->addMark(2000, 0xCC0000, "limit");
    limit->setLineWidth(2);
    pv::Mark* inside = left->addMark(5, 0x0000CC, "inside, alignment 7");
    inside->setAlignment(7);

    pv::Axis* right = panel->add(6, x + w, y, h);
    right->setLinearScale(-40, 40, 10);
    right->setReverse(true);
    right->setTickLength(-6);
    right->autoScale(-40, 40);
    right->setTitle("Reversed, ticks inward");

    pv::Axis* top = panel->add(8, x, y - h, w);
    top->setLabels({"Jan", "Feb", "Mar", "Apr", "May", "Jun"});
    top->makeLabelTable();
    top->setTitle("Label table");

    pv::Axis* bottom = panel->add(2, x, y, w);
    // Chart time counts seconds, so 30 * 86400 ends the scale at midnight on 1 December.
    bottom->setDateScale(kNov1st2010, kNov1st2010 + 30 * 86400.0, 0);
    bottom->autoScale(kNov1st2010, kNov1st2010 + 30 * 86400.0);
    bottom->setTitle("November 2010");
    // 12.5 days after 1 November is noon on the 13th, about 133 pixels along the 320-pixel axis.
    bottom->addMark(kNov1st2010 + 12.5 * 86400, 0x008000, "event");

    // The region needs both axis pointers, so it is set after they are made.
    panel->setRegion(x, y, w, h, left, bottom);
    c->addDrawObj(panel);
    c->addText(280, 12, "Axes on all four sides", "bold", 10, 0xFFFF0002u, 8);
    return c;
}

PV_GALLERY_PAGE(axes_rows) {
    auto* c = keep(pv::createMultiChart(560, 420));
    auto* panel = new AxisPanel(c);
    const int x = 60, w = 440;

    pv::Axis* linear = panel->add(2, x, 40, w);
    linear->autoScale(0, 173);
    linear->setTitle("Linear 0 to 173, title at the right end");
    linear->setTitlePos(3);

    pv::Axis* log = panel->add(2, x, 110, w);
    // Sets only the kind of scale; the range comes from autoScale() on the next line, whose lower
    // limit must stay above zero for a logarithm.
    log->setLogScaleMode(true);
    log->autoScale(0.02, 900);
    log->setTitle("Logarithmic, title on the left");
    log->setTitlePos(1);

    pv::Axis* hours = panel->add(2, x, 180, w);
    hours->autoScale(kNov1st2010, kNov1st2010 + 86400);
    hours->setTitle("One day: two-line date labels");

    pv::Axis* turned = panel->add(2, x, 260, w);
    turned->setLabelStyle("", 8, 0xFFFF0002u, 45);
    // 400 days run to 6 December 2011. Monthly labels get only about 33 pixels each on this axis,
    // which is why they are turned.
    turned->autoScale(kNov1st2010, kNov1st2010 + 400 * 86400.0);
    turned->setTitle("Monthly ticks, labels at 45 degrees");

    pv::Axis* above = panel->add(8, x, 380, w);
    // The scale runs downwards, so both steps are negative: labelled ticks at 100, 80 and so on to
    // 0, with minor ticks every 5.
    above->setLinearScale(100, 0, -20, -5);
    above->autoScale(0, 0);
    above->setColors(0x0000A0, 0x0000A0);
    above->setWidth(3);
    above->setTitle("Top side, 100 to 0 with minor ticks, 3-pixel line");

    c->addDrawObj(panel);
    return c;
}
