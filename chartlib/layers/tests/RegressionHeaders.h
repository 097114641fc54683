#pragma once
// The regression models and the trend layer, for their tests. The models
// live in pv::qtz, and once that is declared it hides the output streams'
// ::qtz from engine headers that name qtz::ostream inside pv. These tests
// share their program, and a translation unit, with tests of those headers,
// so the headers come first here and the models after them.

#include "chartlib/chart/AngularAxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/charttypes/PolarLayerImpl.h"
#include "chartlib/draw/image/BmpWriter.h"
#include "chartlib/draw/image/GifWriter.h"
#include "chartlib/draw/image/JpegCodec.h"
#include "chartlib/draw/image/PngCodec.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/svg/DrawSVGImpl.h"

#include "chartlib/layers/Quantiles.h"
#include "chartlib/layers/Regression.h"
#include "chartlib/layers/TrendLayerImpl.h"
