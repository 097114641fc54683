#pragma once
// LayerProtocol: what differs between layer kinds, as the layer base, the
// legend box and the image-map writer reach it: value folds, legend entries
// and icons, label boxes, default templates, hot-spot outlines and template
// fields. LayerImpl gives every operation a default; the kinds override some.

#include <cstddef>
#include <string>

#include "chartlib/imagemap/HotSpotOutline.h"

namespace pv {

class Axis;
class TemplateExpander;
class TextBoxImpl2;

// The four folds of the range queries. Each starts from its neutral value
// and skips kNoValue.
enum class ValueFold { Min, Max, MinPositive, MaxNegative };

// kNoValue for Min and MinPositive, -kNoValue for Max and MaxNegative.
double foldNeutral(ValueFold f);
// One step of the fold; MinPositive ignores values <= 0, MaxNegative >= 0.
double foldValue(ValueFold f, double r, double v);
// Min and Max of count values in one pass, as the steps above would leave
// them in order.
void foldMinMax(const double* values, std::size_t count, double& lowest, double& highest);

class LayerProtocol {
public:
    virtual ~LayerProtocol() = default;

    virtual double reduceXValues(ValueFold f) = 0;
    virtual double reduceYValues(Axis* axis, ValueFold f) = 0;
    // kNoValue outside the data sets or their values.
    virtual double getValue(int dataSet, int item) = 0;
    virtual int getLegendOrder(int dataSet) = 0;
    virtual void addLegendEntries() = 0;
    virtual void addDataSetLegend(int dataSet) = 0;
    // A hidden entry that gives the legend box the key style of an icon.
    virtual void addUnnamedLegendEntry(int dataSet) = 0;
    // Registers the data set's icon with the drawing surface; its number.
    virtual int makeLegendIcon(int dataSet) = 0;
    // The box a label is drawn with, or null when labels are off.
    virtual TextBoxImpl2* getDataLabelBox(int dataSet, int item) = 0;
    virtual std::string getDefaultImageMapTemplate() = 0;
    virtual std::string getDefaultLabelTemplate() = 0;
    // True: image-map areas per data set and item.
    virtual bool usesDataSetHotSpots(const std::string& templateText) = 0;
    // Outline of an item in image pixels: 4 values a rectangle by two
    // corners, 8 or 12 a polygon, 0 none. The values live in the layer
    // until the next call.
    virtual AreaOutline getItemOutline(int dataSet, int item) = 0;
    virtual std::string expandItemTemplate(const std::string& templateText, int dataSet, int item, double value,
                                           int escapeMode) = 0;
    // Fills one field into the expander; false for a field nobody knows.
    virtual bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                                   double value) = 0;
    virtual bool reverseHotSpotOrder() = 0;
};

}  // namespace pv
