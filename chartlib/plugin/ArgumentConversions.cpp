/*
 * Turns host strings, arrays, dates and folder items into plain C memory for the engine. An array
 * conversion takes the element count, allocates a block of that size, obtains an element getter
 * and fills the block in index order. Results travel in move-only holders whose destructors free
 * the block and unlock the converted strings, so a text pointer must not outlive its holder. Host
 * elements fetched along the way are unlocked in the same loop pass, once their content has been
 * converted.
 */
#include "chartlib/plugin/ArgumentConversions.h"

#include <cstdlib>
#include <cstring>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/HostCallbacks.h"

namespace pv::plugin {

namespace {

const char kEmptyText[] = "";

// The array's element count; 0 for nil or an empty array.
int32_t elementCount(PluginArray array)
{
    const int32_t upperBound = hostUBound(array);
    // An upper bound of 4 means 5 elements, and -1 means none. INT32_MAX is refused because adding
    // 1 would overflow.
    return upperBound < 0 || upperBound == INT32_MAX ? 0 : upperBound + 1;
}

// The typed element getter, asked of the resolver anew for each conversion.
PluginElementProc typedGetter(PluginArray array)
{
    // A null result sends the callers to their fallbacks: direct-read callbacks for integers and
    // strings, the raw storage for doubles, no-value markers for dates and null paths for folder
    // items.
    if (!hostOffersNow("RuntimeArrayDirectGetGetProc")) return nullptr;
    auto getGetter = hostCallback<RuntimeArrayDirectGetGetProcProc>(HostService::RuntimeArrayDirectGetGetProc);
    return getGetter ? getGetter(array) : nullptr;
}

template <class T> T* zeroFilled(int32_t count)
{
    // Null means either a count of 0 or a failed allocation; callers end up with an empty copy in
    // both cases.
    return count > 0 ? static_cast<T*>(std::calloc(static_cast<size_t>(count), sizeof(T))) : nullptr;
}

// The converted UTF-8 string of a host string, or null.
PluginString utf8Of(PluginString string, const char** text)
{
    *text = nullptr;
    // On success the converted string is returned still locked and the caller must unlock it when
    // done with the text. On failure nothing is left to unlock. The input string stays the
    // caller's to release.
    PluginString converted = convertHostString(string, kPluginEncodingUTF8);
    if (!converted) return nullptr;
    int32_t length = 0;
    *text = hostStringData(converted, &length);
    if (!*text) {
        unlockHostString(converted);
        return nullptr;
    }
    return converted;
}

// Each element costs a call into the host. Unrolled, four calls share the
// loop's own steps, and kept out of line the loop holds everything it needs
// in registers that the calls preserve.
template <class T>
[[gnu::noinline]] void readInto(T* values, int32_t count, PluginArray array, T (*readOne)(PluginArray, int32_t))
{
#pragma GCC unroll 4
    for (int32_t i = 0; i < count; ++i) values[i] = readOne(array, i);
}

// Reads elements one by one through an element procedure (double or int32_t).
// A block that is read into is written whole before anything reads it, so it
// is not zeroed first: for a chart's long series that pass costs about as
// much as the reading.
template <class T> ArrayCopy<T> readElements(PluginArray array, T (*readOne)(PluginArray, int32_t), bool fromStorage)
{
    const int32_t count = elementCount(array);
    // Only convertDoubleArray permits the storage copy, and only when no getter was found.
    const bool fromElements = !readOne && fromStorage && array->arrayElements;
    // An array of 3 elements that cannot be read still gives 3 zeros, so its length stays in step
    // with parallel series.
    if (count <= 0 || (!readOne && !fromElements)) return ArrayCopy<T>(zeroFilled<T>(count), count);
    const size_t bytes = static_cast<size_t>(count) * sizeof(T);
    T* values = static_cast<T*>(std::malloc(bytes));
    if (!values) return {};
    if (fromElements) {
        std::memcpy(values, array->arrayElements, bytes);
    } else {
        readInto(values, count, array, readOne);
    }
    return ArrayCopy<T>(values, count);
}

} // namespace

Utf8TextHolder::~Utf8TextHolder() { unlockHostString(holder_); }

Utf8TextHolder toUtf8Text(PluginString string)
{
    const char* text = nullptr;
    PluginString holder = string ? utf8Of(string, &text) : nullptr;
    // The fallback text has static storage, so it needs no holder to keep it valid.
    return Utf8TextHolder(holder, holder ? text : kEmptyText);
}

Utf8TextHolder toUtf8TextOrNull(PluginString string)
{
    const char* text = nullptr;
    PluginString holder = string ? utf8Of(string, &text) : nullptr;
    if (holder && !*text) {
        // The returned holder will be null, so its destructor could not release this string later.
        unlockHostString(holder);
        holder = nullptr;
    }
    return Utf8TextHolder(holder, holder ? text : nullptr);
}

template <class T> ArrayCopy<T>::~ArrayCopy() { std::free(values_); }
// The destructor is defined only in this file, so an ArrayCopy of another element type needs its
// own instantiation here to link.
template class ArrayCopy<double>;
template class ArrayCopy<int32_t>;

DoubleArrayCopy convertDoubleArray(PluginArray array)
{
    if (!array) return {};
    // The getter comes back untyped; the cast must match the array's element type.
    auto getter = reinterpret_cast<double (*)(PluginArray, int32_t)>(typedGetter(array));
    return readElements<double>(array, getter, true);
}

IntegerArrayCopy convertIntegerArray(PluginArray array)
{
    if (!array) return {};
    auto getter = reinterpret_cast<int32_t (*)(PluginArray, int32_t)>(typedGetter(array));
    if (!getter) getter = hostCallback<RuntimeDirectReadIntArrayProc>(HostService::RuntimeDirectReadIntArray);
    return readElements<int32_t>(array, getter, false);
}

StringArrayCopy::StringArrayCopy(StringArrayCopy&& other) noexcept
    : count_(other.count_), texts_(other.texts_), holders_(other.holders_)
{
    // The emptied source then has nothing to unlock or free in its destructor.
    other.count_ = 0;
    other.texts_ = nullptr;
    other.holders_ = nullptr;
}

StringArrayCopy::~StringArrayCopy()
{
    for (int32_t i = 0; holders_ && i < count_; ++i) unlockHostString(holders_[i]);
    std::free(holders_);
    std::free(texts_);
}

StringArrayCopy convertStringArray(PluginArray array)
{
    StringArrayCopy copy;
    if (!array) return copy;
    const int32_t count = elementCount(array);
    if (count <= 0) return copy;
    auto* holders = zeroFilled<PluginString>(count);
    auto* texts = zeroFilled<const char*>(count);
    // Both blocks are needed. If only one was allocated it is freed here, and freeing the null one
    // does nothing.
    if (!holders || !texts) {
        std::free(holders);
        std::free(texts);
        return copy;
    }
    copy.count_ = count;
    copy.holders_ = holders;
    copy.texts_ = texts;
    auto getter = reinterpret_cast<PluginString (*)(PluginArray, int32_t)>(typedGetter(array));
    if (!getter) getter = hostCallback<RuntimeDirectReadStringArrayProc>(HostService::RuntimeDirectReadStringArray);
    for (int32_t i = 0; i < count; ++i) {
        PluginString element = getter ? getter(array, i) : nullptr;
        const char* text = nullptr;
        holders[i] = element ? utf8Of(element, &text) : nullptr;
        texts[i] = holders[i] ? text : kEmptyText;
        // The text belongs to the converted string kept in holders, not to the element, so the
        // element can go now.
        unlockHostString(element);
    }
    return copy;
}

DoubleArrayCopy convertDateArray(PluginArray array)
{
    if (!array) return {};
    const int32_t count = elementCount(array);
    double* times = zeroFilled<double>(count);
    if (!times) return {};
    auto getter = reinterpret_cast<PluginObject (*)(PluginArray, int32_t)>(typedGetter(array));
    auto property = hostCallback<getHostIntegerPropertyProc>(HostService::getHostIntegerProperty);
    static constexpr const char* kFields[] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};
    for (int32_t i = 0; i < count; ++i) {
        // Written first, so that each failure below leaves the marker in place.
        times[i] = kNoValue;
        PluginObject date = getter ? getter(array, i) : nullptr;
        int32_t fields[6] = {};
        bool complete = date && property;
        // Stops at the first field that cannot be read: if Hour fails, the Year, Month and Day
        // already read are discarded.
        for (int k = 0; complete && k < 6; ++k) complete = property(date, kFields[k], &fields[k]) != 0;
        if (complete) times[i] = CChart_chartTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
        unlockHostObject(date);
    }
    return DoubleArrayCopy(times, count);
}

char* folderItemToUtf8Path(PluginObject folderItem)
{
    auto pathOf = hostCallback<getFolderItemPathProc>(HostService::getFolderItemPath);
    PluginString path = folderItem && pathOf ? pathOf(folderItem) : nullptr;
    if (!path) return nullptr;
    char* block = nullptr;
    const char* text = nullptr;
    if (PluginString converted = utf8Of(path, &text)) {
        const size_t length = std::strlen(text);
        if (length > 0) {
            // A 6-byte path gets 10 bytes: the copy below writes the text and its terminator, 7 in
            // all, and the last 3 stay zero.
            block = static_cast<char*>(std::calloc(length + 4, 1));
            if (block) std::memcpy(block, text, length + 1);
        }
        unlockHostString(converted);
    }
    unlockHostString(path);
    return block;
}

PathHolder::~PathHolder() { std::free(path_); }

PathHolder folderItemPath(PluginObject folderItem) { return PathHolder(folderItemToUtf8Path(folderItem)); }

PathArrayCopy::PathArrayCopy(PathArrayCopy&& other) noexcept : count_(other.count_), paths_(other.paths_)
{
    other.count_ = 0;
    other.paths_ = nullptr;
}

PathArrayCopy::~PathArrayCopy()
{
    // Entries may be null, for a nil item or an empty path, and std::free ignores those.
    for (int32_t i = 0; paths_ && i < count_; ++i) std::free(paths_[i]);
    std::free(paths_);
}

PathArrayCopy convertFolderItemArray(PluginArray array)
{
    PathArrayCopy copy;
    if (!array) return copy;
    const int32_t count = elementCount(array);
    char** paths = zeroFilled<char*>(count);
    if (!paths) return copy;
    copy.count_ = count;
    copy.paths_ = paths;
    auto getter = reinterpret_cast<PluginObject (*)(PluginArray, int32_t)>(typedGetter(array));
    // Without a getter the loop is skipped and the copy keeps its full count, with each path null.
    for (int32_t i = 0; getter && i < count; ++i) {
        PluginObject item = getter(array, i);
        paths[i] = folderItemToUtf8Path(item);
        unlockHostObject(item);
    }
    return copy;
}

} // namespace pv::plugin
