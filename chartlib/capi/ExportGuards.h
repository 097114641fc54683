#pragma once
// Shared steps of the exports: the checks that make a null object or a null
// array with a non-zero count a no-op, the neutral end of an export that
// fails, and the split of a returned array into two out-parameters.

#include "chartlib/utility/CountedArray.h"

// No exception may cross the C interface: every export's body is a
// function-try-block ending in PV_FAILS_WITH(neutral), so that a failure
// inside (memory running out, mostly) returns what a null object returns.
//   int CViewPortManager_getPlotAreaLeft(ViewPortManager* self) try { return self ? ... : 0; }
//   PV_FAILS_WITH(0)
#define PV_FAILS_WITH(...) \
    catch (...) { return __VA_ARGS__; }

namespace pv::capi {

inline bool badArray(const void* data, int count) { return !data && count > 0; }

// The neutral out-parameters of a failed export that hands back an array
// or a byte block: no data and a count of 0. Gives result for the return.
template <typename Data>
void failed(Data** data, int* count)
{
    if (data) *data = nullptr;
    if (count) *count = 0;
}
template <typename Data>
bool failed(Data** data, int* count, bool result)
{
    failed(data, count);
    return result;
}

// The neutral text of a failed export that fills a caller's buffer.
inline void failed(char* buffer)
{
    if (buffer) *buffer = '\0';
}
inline bool failed(char* buffer, bool result)
{
    failed(buffer);
    return result;
}

template <typename T, typename Data>
void writeArray(CountedArray<T> array, Data** data, int* count)
{
    if (data) *data = array.count > 0 ? array.data : nullptr;
    if (count) *count = array.count > 0 ? array.count : 0;
}

}  // namespace pv::capi
