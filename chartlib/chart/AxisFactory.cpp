/*
 * Ties each factory to one concrete axis class, so that callers can work with the abstract Axis
 * alone.
 */
#include "chartlib/chart/AxisFactory.h"

#include "chartlib/chart/RadialAxisImpl.h"


namespace pv {

Axis* createAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
{
    return new AxisImpl(chart, surface, settings);
}

Axis* createRadialAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
{
    return new RadialAxisImpl(chart, surface, settings);
}

}  // namespace pv
