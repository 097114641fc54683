#pragma once
// What an angular axis asks of the chart it belongs to: the radial axis its
// zones are measured on, the plot centre and radius its rim map is laid
// round, and the chart-wide template fields of its links. The polar chart
// implements it; the axis never sees the chart type itself.

namespace pv {

class Axis;
class FormatSettings;
class TemplateExpander;

class AngularAxisHost {
public:
    virtual ~AngularAxisHost() = default;
    virtual Axis* radialAxis() = 0;
    virtual int getCenterX() = 0;
    virtual int getCenterY() = 0;
    virtual int getRadius() = 0;
    // A link field the axis does not know, at an item of the first data set.
    virtual bool lookupAxisField(TemplateExpander& expander, const FormatSettings* settings, int item,
                                 const char* field) = 0;
};

}  // namespace pv
