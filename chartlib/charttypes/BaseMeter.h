#pragma once
// BaseMeter: a chart that shows values against a scale, a dial (AngularMeter)
// or a bar (LinearMeter). It keeps the scale range, a table of tick
// positions with their labels, the tick and label style, and pointers.
// MeterPointer: one pointer of a meter, a drawable object of its chart.
//
// Label table texts: "^" a major tick labelled by the main label format;
// "-" + text a minor tick, ":" + text a micro tick, "~" + text a label
// without a tick; "\" escapes a leading "-", "~" or ":"; anything else a
// major tick with that text. Texts are templates of the field {value}.

#include <cstdint>

#include "chartlib/chart/BaseChart.h"
#include "chartlib/draw/surface/DrawObj.h"
#include "chartlib/engine/EngineMath.h"  // kMinorTickOnly
#include "chartlib/utility/CountedArray.h"

namespace pv {

class MeterPointer;

// Pointer shapes.
inline constexpr int kDiamondPointer = 0;
inline constexpr int kTriangularPointer = 1;
inline constexpr int kArrowPointer = 2;
inline constexpr int kArrowPointer2 = 3;
inline constexpr int kLinePointer = 4;
inline constexpr int kPencilPointer = 5;

// Values of setScale3 that put a tick without a label: kMinorTickOnly, shared
// with the axes, and
inline constexpr double kMicroTickOnly = -1.6e308;

// A tick length left out (setTickLength).
inline constexpr int kTickLengthUnset = static_cast<int>(0x80000001u);

class BaseMeter : public virtual BaseChart {
public:
    // A new pointer owned by the chart; edgeColor -1 means fillColor.
    virtual MeterPointer* addPointer(double value, uint32_t fillColor = 0xFFFF0001u,
                                     uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    // Ticks at equal steps labelled by formatted values (kMinorTickOnly and
    // kMicroTickOnly put bare ticks, kNoValue nothing).
    virtual void setScale3(double lowerLimit, double upperLimit, const double* values, int count,
                           const char* formatString = nullptr) = 0;
    // Ticks at equal steps labelled by the texts (an empty text puts nothing).
    virtual void setScale2(double lowerLimit, double upperLimit, const char* const* labels, int count) = 0;
    // Generated ticks; without a major step only the range changes.
    virtual void setScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0,
                          double microTickInc = 0) = 0;
    // An empty or null label removes the entry at v.
    virtual void addLabel(double v, const char* label) = 0;
    // The text stored for exactly v, or null; valid until the table changes.
    virtual const char* getLabel(double v) = 0;
    // Every table position, ascending; valid until the next call.
    virtual CountedArray<const double> getTicks() = 0;
    // Returns the label style box, owned by the chart; a negative size keeps it.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = -1,
                                   uint32_t fontColor = 0xFFFF0002u, double fontAngle = 0) = 0;
    virtual void setLabelPos(bool labelInside, int labelOffset = 0) = 0;
    virtual void setLabelFormat(const char* mainLabelFormat) = 0;
    // kTickLengthUnset: 0.6 of the major length (minor), 0.5 of the minor (micro).
    virtual void setTickLength(int majorLen, int minorLen = kTickLengthUnset, int microLen = kTickLengthUnset) = 0;
    virtual void setLineWidth(int axisWidth, int majorTickWidth = 1, int minorTickWidth = 1,
                              int microTickWidth = 1) = 0;
    // labelColor and tickColor -1 leave those colours.
    virtual void setMeterColors(uint32_t axisColor, uint32_t labelColor = 0xFFFFFFFFu,
                                uint32_t tickColor = 0xFFFFFFFFu) = 0;
    // The position of v: degrees on a dial, pixels on a bar, rounded.
    virtual int getCoor(double v) = 0;
};

class MeterPointer : public DrawObj {
public:
    virtual void setColor(uint32_t fillColor, uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void setPos(double value) = 0;
    // A shape of count integers, x and y alternating (count 0: the shape
    // code again). A ratio of kNoValue keeps that ratio.
    virtual void setShape2(const int* pointerCoor, int count, double lengthRatio = 1.7e308,
                           double widthRatio = 1.7e308) = 0;
    virtual void setShape(int pointerType, double lengthRatio = 1.7e308, double widthRatio = 1.7e308) = 0;
};

}  // namespace pv
