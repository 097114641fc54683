#pragma once
// Conversions between the C interface's arguments and the engine's own
// types: texts where null means empty, (pointer, count) arrays as vectors
// and array views, and results that need a home until the caller copies
// them.

#include "chartlib/utility/CountedArray.h"

#include <optional>
#include <string>
#include <vector>

namespace pv::capi {

inline std::string text(const char* s) { return s ? s : ""; }

// A negative count is an empty array; the caller guarantees count items
// behind a non-null pointer (a null pointer with items is refused earlier).
inline std::vector<std::string> texts(const char* const* items, int count)
{
    std::vector<std::string> out;
    if (!items || count <= 0) return out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.emplace_back(text(items[i]));
    return out;
}

template <typename T>
std::vector<T> values(const T* items, int count)
{
    if (!items || count <= 0) return {};
    return std::vector<T>(items, items + count);
}

// Where a text or array result that the engine hands back by value lives
// until the same export is called again on this thread.
inline const char* heldText(std::optional<std::string> value)
{
    thread_local std::string held;
    if (!value) return nullptr;
    held = std::move(*value);
    return held.c_str();
}

}  // namespace pv::capi
