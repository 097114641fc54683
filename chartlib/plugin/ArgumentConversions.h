#pragma once
// Host arguments as the engine takes them: UTF-8 texts, counted copies of
// arrays, chart times of dates, native paths of folder items. Each copy lives
// for one method call and frees itself (holders unlock their host strings).
// A conversion that cannot be made gives the empty copy: count 0 and no
// values, which the engine reads as no data.

#include <cstdint>

#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

// The engine's missing value, as a date that cannot be converted becomes.
inline constexpr double kNoValue = 1.7E+308;

// A host string converted to UTF-8, kept locked while the holder lives.
class Utf8TextHolder {
public:
    Utf8TextHolder() = default;
    Utf8TextHolder(PluginString holder, const char* text) : holder_(holder), text_(text) { }
    Utf8TextHolder(Utf8TextHolder&& other) noexcept : holder_(other.holder_), text_(other.text_)
    {
        other.holder_ = nullptr;
        other.text_ = nullptr;
    }
    Utf8TextHolder& operator=(Utf8TextHolder&&) = delete;
    ~Utf8TextHolder();

    const char* text() const { return text_; }

private:
    PluginString holder_ = nullptr;
    const char* text_ = nullptr;
};

// Where the engine needs a text (titles, labels, templates): nil and failed
// conversions give the empty text; never null.
Utf8TextHolder toUtf8Text(PluginString string);
// Where null selects the engine's default (fonts, names): nil, an empty
// text and a failed conversion give null.
Utf8TextHolder toUtf8TextOrNull(PluginString string);

// A counted copy of array elements; elements the host gives no way to read are 0.
template <class T> class ArrayCopy {
public:
    ArrayCopy() = default;
    ArrayCopy(T* values, int32_t count) : values_(values), count_(values ? count : 0) { }
    ArrayCopy(ArrayCopy&& other) noexcept : values_(other.values_), count_(other.count_)
    {
        other.values_ = nullptr;
        other.count_ = 0;
    }
    ArrayCopy& operator=(ArrayCopy&&) = delete;
    ~ArrayCopy();

    T* values() const { return values_; }
    int32_t count() const { return count_; }

private:
    T* values_ = nullptr;
    int32_t count_ = 0;
};

using DoubleArrayCopy = ArrayCopy<double>;
using IntegerArrayCopy = ArrayCopy<int32_t>;

// UTF-8 texts of a string array; a nil element is the empty text.
class StringArrayCopy {
public:
    StringArrayCopy() = default;
    StringArrayCopy(StringArrayCopy&& other) noexcept;
    StringArrayCopy& operator=(StringArrayCopy&&) = delete;
    ~StringArrayCopy();

    const char** texts() const { return texts_; }
    int32_t count() const { return count_; }

private:
    friend StringArrayCopy convertStringArray(PluginArray array);
    int32_t count_ = 0;
    const char** texts_ = nullptr;
    PluginString* holders_ = nullptr;
};

// Native paths of a folder-item array; null for a nil item or an empty path.
class PathArrayCopy {
public:
    PathArrayCopy() = default;
    PathArrayCopy(PathArrayCopy&& other) noexcept;
    PathArrayCopy& operator=(PathArrayCopy&&) = delete;
    ~PathArrayCopy();

    const char** paths() const { return const_cast<const char**>(paths_); }
    int32_t count() const { return count_; }

private:
    friend PathArrayCopy convertFolderItemArray(PluginArray array);
    int32_t count_ = 0;
    char** paths_ = nullptr;
};

// A folder item's native path in UTF-8; frees itself. Null for nil, no path or an empty one.
class PathHolder {
public:
    explicit PathHolder(char* path) : path_(path) { }
    PathHolder(PathHolder&& other) noexcept : path_(other.path_) { other.path_ = nullptr; }
    PathHolder& operator=(PathHolder&&) = delete;
    ~PathHolder();
    const char* path() const { return path_; }

private:
    char* path_;
};

DoubleArrayCopy convertDoubleArray(PluginArray array);
IntegerArrayCopy convertIntegerArray(PluginArray array);
StringArrayCopy convertStringArray(PluginArray array);
// Chart times of the dates, in the array's order; a nil element, or one whose
// date fields cannot all be read, keeps its place as the no-value marker.
DoubleArrayCopy convertDateArray(PluginArray array);
PathArrayCopy convertFolderItemArray(PluginArray array);
// A zero-filled block holding the path (caller frees); null for none.
char* folderItemToUtf8Path(PluginObject folderItem);
PathHolder folderItemPath(PluginObject folderItem);

// The engine's boolean of the host's boolean byte.
inline bool toBool(PluginBoolean value) { return value != 0; }

} // namespace pv::plugin
