#pragma once
// Bindings: the small plug-in objects that hold the engine handles behind one
// host object, one handle per interface level (the derived handle converted
// to each base with the C interface's casts). A binding that hands out
// sub-objects keeps their bindings on its OwnedObjectList, which deletes them
// newest first when the binding dies; a chart binding destroys its engine
// chart before that. Bindings are made with new(std::nothrow): a failed
// allocation is a null binding, which the factories turn into nil.

#include <new>
#include <utility>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

// Every binding kept on a list is deleted through this base.
struct BindingBase {
    virtual ~BindingBase() = default;
};

// The bindings one binding handed out, newest first. Every call of a
// sub-object getter adds one, also for an engine object handed out before.
class OwnedObjectList {
public:
    OwnedObjectList() = default;
    OwnedObjectList(const OwnedObjectList&) = delete;
    OwnedObjectList& operator=(const OwnedObjectList&) = delete;
    ~OwnedObjectList();

    // Keeps a new binding made from the arguments; null (and nothing kept)
    // when it cannot be made.
    template <class B, class... Args> B* make(Args&&... args)
    {
        B* binding = new (std::nothrow) B(std::forward<Args>(args)...);
        if (binding && !push(binding)) {
            delete binding;
            return nullptr;
        }
        return binding;
    }
    // Keeps a new binding over an engine handle; null (and nothing kept) for
    // a null handle: a missing engine object is never wrapped.
    template <class B, class H> B* keep(H* handle) { return handle ? make<B>(handle) : nullptr; }
    // Takes over a binding made elsewhere; false (the binding not taken) when
    // no list node can be made.
    bool push(BindingBase* binding);
    int count() const;
    // Calls f(binding) for every binding kept, newest first.
    template <class F> void forEach(F&& f) const
    {
        for (const Node* node = head_; node; node = node->next) f(node->binding);
    }

private:
    struct Node {
        BindingBase* binding;
        Node* next;
    };
    Node* head_ = nullptr;
};

// ---- charts ----

struct BaseChartBinding : BindingBase {
    explicit BaseChartBinding(BaseChart* chart) : baseChart(chart) { }
    // The engine chart goes first, then the bindings of what it handed out.
    ~BaseChartBinding() override { CBaseChart_destroy(baseChart); }
    OwnedObjectList owned;
    BaseChart* baseChart;
};

struct XYChartBinding : BaseChartBinding {
    explicit XYChartBinding(XYChart* chart) : BaseChartBinding(XYChart2BaseChart(chart)), xyChart(chart) { }
    XYChart* xyChart;
};

// A multi chart refers to the charts placed in it without owning them: it
// keeps their host objects locked until its engine chart is gone.
struct MultiChartBinding : BaseChartBinding {
    explicit MultiChartBinding(MultiChart* chart) : BaseChartBinding(MultiChart2BaseChart(chart)), multiChart(chart) { }
    ~MultiChartBinding() override;
    // Locks the chart object for the multi chart's life; false when it cannot be kept.
    bool hold(PluginObject chart);
    MultiChart* multiChart;

private:
    std::vector<PluginObject> held_;
};

struct SurfaceChartBinding : BaseChartBinding {
    explicit SurfaceChartBinding(SurfaceChart* chart) : BaseChartBinding(SurfaceChart2BaseChart(chart)), surfaceChart(chart) { }
    SurfaceChart* surfaceChart;
};

struct PolarChartBinding : BaseChartBinding {
    explicit PolarChartBinding(PolarChart* chart) : BaseChartBinding(PolarChart2BaseChart(chart)), polarChart(chart) { }
    PolarChart* polarChart;
};

// ---- drawables ----

struct DrawObjBinding : BindingBase {
    explicit DrawObjBinding(DrawObj* object) : drawObj(object) { }
    DrawObj* drawObj;
};

struct BoxBinding : DrawObjBinding {
    explicit BoxBinding(Box* b) : DrawObjBinding(Box2DrawObj(b)), box(b) { }
    Box* box;
};

struct TextBoxBinding : BoxBinding {
    explicit TextBoxBinding(TextBox* text) : BoxBinding(TextBox2Box(text)), textBox(text) { }
    TextBox* textBox;
};

struct LegendBoxBinding : TextBoxBinding {
    explicit LegendBoxBinding(LegendBox* legend) : TextBoxBinding(LegendBox2TextBox(legend)), legendBox(legend) { }
    LegendBox* legendBox;
};

struct MarkBinding : TextBoxBinding {
    explicit MarkBinding(Mark* m) : TextBoxBinding(Mark2TextBox(m)), mark(m) { }
    Mark* mark;
};

struct LineBinding : DrawObjBinding {
    explicit LineBinding(Line* l) : DrawObjBinding(Line2DrawObj(l)), line(l) { }
    Line* line;
};

struct VxMLTableBinding : DrawObjBinding {
    explicit VxMLTableBinding(VxMLTable* t) : DrawObjBinding(VxMLTable2DrawObj(t)), table(t) { }
    OwnedObjectList owned;
    VxMLTable* table;
};

// ---- plot area, axes, data sets, surfaces ----

struct PlotAreaBinding : BindingBase {
    explicit PlotAreaBinding(PlotArea* area) : plotArea(area) { }
    PlotArea* plotArea;
};

struct AxisBinding : BindingBase {
    explicit AxisBinding(Axis* a) : axis(a) { }
    OwnedObjectList owned;
    Axis* axis;
};

struct ColorAxisBinding : AxisBinding {
    explicit ColorAxisBinding(ColorAxis* a) : AxisBinding(ColorAxis2Axis(a)), colorAxis(a) { }
    ColorAxis* colorAxis;
};

struct DataSetBinding : BindingBase {
    explicit DataSetBinding(DataSet* d) : dataSet(d) { }
    OwnedObjectList owned;
    DataSet* dataSet;
};

// A drawing surface; destroyed with the binding only when the binding made it.
struct DrawAreaBinding : BindingBase {
    DrawAreaBinding(DrawArea* area, bool ownsArea) : drawArea(area), owns(ownsArea) { }
    ~DrawAreaBinding() override
    {
        if (owns) CDrawArea_destroy(drawArea);
    }
    DrawArea* drawArea;
    bool owns;
};

// ---- layers ----

struct LayerBinding : BindingBase {
    explicit LayerBinding(Layer* l) : layer(l) { }
    OwnedObjectList owned;
    Layer* layer;
};

struct BarLayerBinding : LayerBinding {
    explicit BarLayerBinding(BarLayer* l) : LayerBinding(BarLayer2Layer(l)), barLayer(l) { }
    BarLayer* barLayer;
};

struct LineLayerBinding : LayerBinding {
    explicit LineLayerBinding(LineLayer* l) : LayerBinding(LineLayer2Layer(l)), lineLayer(l) { }
    LineLayer* lineLayer;
};

struct SplineLayerBinding : LineLayerBinding {
    explicit SplineLayerBinding(SplineLayer* l) : LineLayerBinding(SplineLayer2LineLayer(l)), splineLayer(l) { }
    SplineLayer* splineLayer;
};

struct StepLineLayerBinding : LineLayerBinding {
    explicit StepLineLayerBinding(StepLineLayer* l) : LineLayerBinding(StepLineLayer2LineLayer(l)), stepLineLayer(l) { }
    StepLineLayer* stepLineLayer;
};

struct AreaLayerBinding : LayerBinding {
    explicit AreaLayerBinding(AreaLayer* l) : LayerBinding(AreaLayer2Layer(l)), areaLayer(l) { }
    AreaLayer* areaLayer;
};

struct InterLineLayerBinding : LayerBinding {
    explicit InterLineLayerBinding(InterLineLayer* l) : LayerBinding(InterLineLayer2Layer(l)), interLineLayer(l) { }
    InterLineLayer* interLineLayer;
};

struct TrendLayerBinding : LayerBinding {
    explicit TrendLayerBinding(TrendLayer* l) : LayerBinding(TrendLayer2Layer(l)), trendLayer(l) { }
    TrendLayer* trendLayer;
};

struct VectorLayerBinding : LayerBinding {
    explicit VectorLayerBinding(VectorLayer* l) : LayerBinding(VectorLayer2Layer(l)), vectorLayer(l) { }
    VectorLayer* vectorLayer;
};

struct ContourLayerBinding : LayerBinding {
    explicit ContourLayerBinding(ContourLayer* l) : LayerBinding(ContourLayer2Layer(l)), contourLayer(l) { }
    ContourLayer* contourLayer;
};

struct BaseBoxLayerBinding : LayerBinding {
    explicit BaseBoxLayerBinding(BaseBoxLayer* l) : LayerBinding(BaseBoxLayer2Layer(l)), baseBoxLayer(l) { }
    BaseBoxLayer* baseBoxLayer;
};

struct HLOCLayerBinding : BaseBoxLayerBinding {
    explicit HLOCLayerBinding(HLOCLayer* l) : BaseBoxLayerBinding(HLOCLayer2BaseBoxLayer(l)), hlocLayer(l) { }
    HLOCLayer* hlocLayer;
};

struct CandleStickLayerBinding : BaseBoxLayerBinding {
    explicit CandleStickLayerBinding(CandleStickLayer* l)
        : BaseBoxLayerBinding(CandleStickLayer2BaseBoxLayer(l)), candleStickLayer(l)
    {
    }
    CandleStickLayer* candleStickLayer;
};

struct BoxWhiskerLayerBinding : BaseBoxLayerBinding {
    explicit BoxWhiskerLayerBinding(BoxWhiskerLayer* l)
        : BaseBoxLayerBinding(BoxWhiskerLayer2BaseBoxLayer(l)), boxWhiskerLayer(l)
    {
    }
    BoxWhiskerLayer* boxWhiskerLayer;
};

// ---- polar layers and the angular axis ----

// The handle of each level of a polar layer; an area layer has none of its
// own (its PolarLayer handle serves both of its slots).
struct PolarLayerBinding : BindingBase {
    explicit PolarLayerBinding(PolarLayer* l) : polarLayer(l) { }
    OwnedObjectList owned;
    PolarLayer* polarLayer;
};

struct PolarAreaLayerBinding : PolarLayerBinding {
    explicit PolarAreaLayerBinding(PolarAreaLayer* l) : PolarLayerBinding(PolarAreaLayer2PolarLayer(l)) { }
};

struct PolarSplineAreaLayerBinding : PolarAreaLayerBinding {
    explicit PolarSplineAreaLayerBinding(PolarSplineAreaLayer* l)
        : PolarAreaLayerBinding(PolarSplineAreaLayer2PolarAreaLayer(l)), polarSplineAreaLayer(l)
    {
    }
    PolarSplineAreaLayer* polarSplineAreaLayer;
};

struct PolarLineLayerBinding : PolarLayerBinding {
    explicit PolarLineLayerBinding(PolarLineLayer* l) : PolarLayerBinding(PolarLineLayer2PolarLayer(l)), polarLineLayer(l)
    {
    }
    PolarLineLayer* polarLineLayer;
};

struct PolarSplineLineLayerBinding : PolarLineLayerBinding {
    explicit PolarSplineLineLayerBinding(PolarSplineLineLayer* l)
        : PolarLineLayerBinding(PolarSplineLineLayer2PolarLineLayer(l)), polarSplineLineLayer(l)
    {
    }
    PolarSplineLineLayer* polarSplineLineLayer;
};

struct PolarVectorLayerBinding : PolarLayerBinding {
    explicit PolarVectorLayerBinding(PolarVectorLayer* l)
        : PolarLayerBinding(PolarVectorLayer2PolarLayer(l)), polarVectorLayer(l)
    {
    }
    PolarVectorLayer* polarVectorLayer;
};

struct AngularAxisBinding : BindingBase {
    explicit AngularAxisBinding(AngularAxis* a) : angularAxis(a) { }
    OwnedObjectList owned;
    AngularAxis* angularAxis;
};

// ---- cells of the stand-alone classes: the class destroys the engine object ----

struct ViewPortManagerBinding {
    ViewPortManager* viewPortManager;
};
struct ImageMapHandlerBinding {
    ImageMapHandler* imageMapHandler;
};
struct FinanceSimulatorBinding {
    FinanceSimulator* financeSimulator;
};
struct RanTableBinding {
    RanTable* ranTable;
};
struct TTFTextBinding {
    TTFText* ttfText;
};
struct ArrayMathBinding {
    ArrayMath* arrayMath;
};

} // namespace pv::plugin
