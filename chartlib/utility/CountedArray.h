#pragma once
// The value with which engine interfaces take and return arrays: the count
// comes first. The C interface builds one from a caller's (pointer, count)
// pair and splits returned ones into two out-parameters.

#include <cstdint>

namespace pv {

template <typename T>
struct CountedArray {
    int32_t count = 0;
    T* data = nullptr;
};

using DoubleArray = CountedArray<const double>;

// A null pointer or a negative count is an empty array: exports hand caller
// input straight through, and nothing downstream may read from it then.
template <typename T>
CountedArray<T> countedArray(T* data, int count)
{
    if (!data || count <= 0) return {};
    return {count, data};
}

}  // namespace pv
