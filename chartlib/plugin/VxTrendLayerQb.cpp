// VxTrendLayerQb: a fitted curve: its regression model, confidence and
// prediction bands, the fit's statistics and the engine line it draws (to be
// handed back to an inter-line layer).

#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Exposes a trend layer's regression settings, bands and statistics to scripts. trendLayerOf
// fetches the engine layer from the trend slot of the object's instance data, and forwarded joins
// that lookup to an engine function to form a complete handler. getLine is written by hand because
// its result is an engine line that must first be wrapped as a host object.
constexpr auto trendLayerOf = levelHandle<&LayerInstanceData::trendLayer, &TrendLayerBinding::trendLayer>;

// A forwarded entry names the lookup and the engine function and nothing else, so the parameters
// in its declaration string must match that function's parameters after the layer, in order and
// type.
PluginMethodDefinition VxTrendLayerQbMethods[] = {
    PV_METHOD("getCoefficient(index as integer) as double", forwarded<trendLayerOf, CTrendLayer_getCoefficient>),
    PV_METHOD("setRegressionType(regressionType as integer)", forwarded<trendLayerOf, CTrendLayer_setRegressionType>),
    PV_METHOD("addPredictionBand(confidence as double, upperFillColor as integer, upperEdgeColor as "
              "integer=&hFF000000, upperLineWidth as integer=-1, lowerFillColor as integer=-1, lowerEdgeColor as "
              "integer=-1, lowerLineWidth as integer=-1)",
        forwarded<trendLayerOf, CTrendLayer_addPredictionBand>),
    PV_METHOD("addConfidenceBand(confidence as double, upperFillColor as integer, upperEdgeColor as "
              "integer=&hFF000000, upperLineWidth as integer=-1, lowerFillColor as integer=-1, lowerEdgeColor as "
              "integer=-1, lowerLineWidth as integer=-1)",
        forwarded<trendLayerOf, CTrendLayer_addConfidenceBand>),
    PV_METHOD("setImageMapWidth(w as integer)", forwarded<trendLayerOf, CTrendLayer_setImageMapWidth>),
    PV_METHOD("getIntercept as double", forwarded<trendLayerOf, CTrendLayer_getIntercept>),
    PV_METHOD("getCorrelation as double", forwarded<trendLayerOf, CTrendLayer_getCorrelation>),
    PV_METHOD("getStdError as double", forwarded<trendLayerOf, CTrendLayer_getStdError>),
    PV_METHOD("getLine as VxLineObjQb",
        [](PluginObject self) -> PluginObject {
            TrendLayer* layer = trendLayerOf(self);
            // The line pointer is wrapped directly, with no binding put on an owned list as
            // VxXYChartQb does for its layers. self goes along so the line object is tied to this
            // layer object.
            return layer ? wrapLineObj(CTrendLayer_getLine(layer), self) : nullptr;
        }),
    PV_METHOD("getSlope as double", forwarded<trendLayerOf, CTrendLayer_getSlope>),
};

} // namespace

PluginClassDefinition VxTrendLayerQbDefinition = defineClass("VxTrendLayerQb", "VxLayerQb", 0, nullptr, VxTrendLayerQbMethods);

} // namespace pv::plugin
