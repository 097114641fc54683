#pragma once
// Number conversions of the framework. A Double converted to an integer is
// truncated toward zero and saturates at the integer's limits; NaN gives 0
// (never the undefined behaviour of a plain cast).

#include <cstdint>

namespace fw {

int32_t ToInt32(double value);
int64_t ToInt64(double value);

// Round half away from zero, as the framework's Round does.
double Round(double value);
double Floor(double value);
double Ceil(double value);
// -1, 0 or 1.
int32_t Sign(double value);

}  // namespace fw
