#include "chartlib/plugin/ChartTypeBindings.h"

namespace pv::plugin {

ViewTextBoxBinding* TextBoxViews::keep(OwnedObjectList& owned, TextBox* box)
{
    ViewTextBoxBinding* binding = owned.make<ViewTextBoxBinding>(box);
    if (binding) views_.push_back(binding);
    return binding;
}

void TextBoxViews::cutOff()
{
    for (ViewTextBoxBinding* view : views_) view->cutOff();
}

void PieChartBinding::cutOffSectors()
{
    for (SectorBinding* sector : sectors) sector->cutOff();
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

void BaseMeterBinding::cutOffViews()
{
    ChartTypeBinding::cutOffViews();
    for (MeterPointerBinding* pointer : pointers) pointer->cutOff();
    pointers.clear();
}

} // namespace pv::plugin
