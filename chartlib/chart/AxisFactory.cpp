#include "chartlib/chart/AxisFactory.h"

#include "chartlib/chart/RadialAxisImpl.h"

#include <new>

namespace pv {

Axis* createAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
{
    return new (std::nothrow) AxisImpl(chart, surface, settings);
}

Axis* createRadialAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
{
    return new (std::nothrow) RadialAxisImpl(chart, surface, settings);
}

}  // namespace pv
