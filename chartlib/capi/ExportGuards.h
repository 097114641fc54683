#pragma once
// Shared steps of the exports: the checks that make a null object or a null
// array with a non-zero count a no-op, factories that give null instead of
// throwing, and the split of a returned array into two out-parameters.

#include "chartlib/utility/CountedArray.h"

#include <new>

namespace pv::capi {

inline bool badArray(const void* data, int count) { return !data && count > 0; }

// Calls make() and returns its result, or an empty one (null) when memory
// runs out: no exception may cross the C interface.
template <typename Make>
auto orNull(Make make) -> decltype(make())
{
    try {
        return make();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// Calls act(), which returns nothing; when memory runs out the object
// stays as far as the operation got.
template <typename Act>
void orNothing(Act act)
{
    try {
        act();
    } catch (const std::bad_alloc&) {
    }
}

template <typename T, typename Data>
void writeArray(CountedArray<T> array, Data** data, int* count)
{
    if (data) *data = array.count > 0 ? array.data : nullptr;
    if (count) *count = array.count > 0 ? array.count : 0;
}

}  // namespace pv::capi
