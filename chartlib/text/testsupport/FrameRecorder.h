#pragma once
// A raster surface that records its rounded-rectangle calls, so tests can
// check where and how a box painted its frame.

#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv::testing {

class FrameRecorder : public DrawAreaImpl {
public:
    struct Call {
        int x1, y1, x2, y2, r[4];
        uint32_t edge, fill;
        int raised;
    };
    void roundRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, uint32_t edge, uint32_t fill,
                   int raised) override {
        calls.push_back({x1, y1, x2, y2, {r1, r2, r3, r4}, edge, fill, raised});
        DrawAreaImpl::roundRect(x1, y1, x2, y2, r1, r2, r3, r4, edge, fill, raised);
    }
    std::vector<Call> calls;
};

}  // namespace pv::testing
