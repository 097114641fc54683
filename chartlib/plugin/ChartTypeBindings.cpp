/*
 * Clears the engine pointers that bindings hold and leaves the bindings themselves alive.
 * constructChart calls cutOffViews on the old chart's binding and only then destroys that chart.
 * The pie and pyramid overrides run the inherited step first, then empty their own sector or layer
 * list.
 */
#include "chartlib/plugin/ChartTypeBindings.h"

namespace pv::plugin {

void cutOffDrawables(const OwnedObjectList& owned)
{
    owned.forEach([](BindingBase* binding) {
        if (auto* surface = dynamic_cast<DrawAreaBinding*>(binding)) {
            // A surface the binding made is its own; the chart's is not.
            if (!surface->owns) surface->drawArea = nullptr;
            return;
        }
        auto* drawable = dynamic_cast<DrawObjBinding*>(binding);
        if (!drawable) return;
        // The same engine object is held once per class level, and live() tests the pointer of one
        // level only, so the base and derived pointers both have to go.
        drawable->drawObj = nullptr;
        if (auto* box = dynamic_cast<BoxBinding*>(drawable)) box->box = nullptr;
        if (auto* text = dynamic_cast<TextBoxBinding*>(drawable)) text->textBox = nullptr;
        if (auto* legend = dynamic_cast<LegendBoxBinding*>(drawable)) legend->legendBox = nullptr;
        if (auto* mark = dynamic_cast<MarkBinding*>(drawable)) mark->mark = nullptr;
        if (auto* line = dynamic_cast<LineBinding*>(drawable)) line->line = nullptr;
        if (auto* pointer = dynamic_cast<MeterPointerBinding*>(drawable)) pointer->pointer = nullptr;
        if (auto* table = dynamic_cast<VxMLTableBinding*>(drawable)) {
            table->table = nullptr;
            cutOffDrawables(table->owned);
        }
    });
}

void PieChartBinding::cutOffSectors()
{
    for (SectorBinding* sector : sectors) sector->cutOff();
    // Drops only the raw pointers; no binding is deleted here.
    sectors.clear();
}

void PieChartBinding::cutOffViews()
{
    ChartTypeBinding::cutOffViews();
    cutOffSectors();
}

void PyramidChartBinding::cutOffLayers()
{
    for (PyramidLayerBinding* layer : layers) layer->cutOff();
    layers.clear();
}

void PyramidChartBinding::cutOffViews()
{
    ChartTypeBinding::cutOffViews();
    cutOffLayers();
}

} // namespace pv::plugin
