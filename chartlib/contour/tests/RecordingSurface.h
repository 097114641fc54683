#pragma once
// A drawing surface that records the joined-line calls of the contour
// drawing, so tests can check the polylines handed to the surface.

#include <cstdint>
#include <string>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv::testing {

struct JoinedSegment {
    double x1, y1, x2, y2;
    uint32_t colour;
    int width;
};

class RecordingSurface : public DrawAreaImpl {
public:
    // One entry per polyline: the join state it started with, then its segments.
    struct Polyline {
        bool joined = false;
        double joinX1 = 0, joinY1 = 0, joinX2 = 0, joinY2 = 0;
        std::vector<JoinedSegment> segments;
    };
    std::vector<Polyline> polylines;

    void setLineJoinState(double x1, double y1, double x2, double y2, int width) override
    {
        polylines.push_back({true, x1, y1, x2, y2, {}});
        DrawAreaImpl::setLineJoinState(x1, y1, x2, y2, width);
    }
    void clearLineJoinState() override
    {
        polylines.push_back({});
        DrawAreaImpl::clearLineJoinState();
    }
    void joinedLine(double x1, double y1, double x2, double y2, uint32_t colour, int width) override
    {
        if (polylines.empty()) polylines.push_back({});
        polylines.back().segments.push_back({x1, y1, x2, y2, colour, width});
        DrawAreaImpl::joinedLine(x1, y1, x2, y2, colour, width);
    }
};

}  // namespace pv::testing
