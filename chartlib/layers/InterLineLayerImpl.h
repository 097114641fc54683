#pragma once
// InterLineLayerImpl: fills the span between two lines column by column in
// one of two colours, with separate colours where a line crosses missing
// values. It has no data, no legend entries and no hot spots. Either line
// may belong to another chart that dies first: then nothing is filled.

#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/LineObj.h"

namespace pv {

class InterLineLayerImpl : public virtual InterLineLayer, public LayerImpl {
public:
    InterLineLayerImpl(LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21);

    void setGapColor(uint32_t gapColor12, uint32_t gapColor21 = 0xFFFFFFFFu) override;
    void drawLayer() override;

    uint32_t color12() const { return color12_; }
    uint32_t color21() const { return color21_; }
    uint32_t gapColor12() const { return gapColor12_; }
    uint32_t gapColor21() const { return gapColor21_; }

private:
    HeldLine line1_;
    HeldLine line2_;
    uint32_t color12_, color21_;
    uint32_t gapColor12_, gapColor21_;
};

}  // namespace pv
