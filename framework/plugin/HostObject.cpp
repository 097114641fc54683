/*
 * Creates, counts, destroys and reads the host's values. The Make functions allocate a record,
 * whose count starts at 1, and hand that first reference to a HostObject through Adopt. Copies add
 * references with Lock and destructors drop them with Unlock, which destroys the record when the
 * last one goes. The readers reach a record through As, which checks its kind before casting, so
 * nil or another kind of value gives an empty result instead of a misread record.
 */
#include "framework/plugin/HostObject.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "framework/plugin/HostRecords.h"

namespace fw::plugin {

void DestroyInstance(InstanceRecord* instance);  // PluginHost.cpp

// Must run after a vector changes size, because growth can move its storage and leave the cached
// pointer stale. String and object arrays share the default branch, as both keep record pointers.
void ArrayRecord::SyncElements() {
  switch (elementKind) {
    case kPluginDoubleElements:
      api.arrayElements = doubles.data();
      count = static_cast<int32_t>(doubles.size());
      break;
    case kPluginIntegerElements:
      api.arrayElements = integers.data();
      count = static_cast<int32_t>(integers.size());
      break;
    default:
      api.arrayElements = references.data();
      count = static_cast<int32_t>(references.size());
      break;
  }
}

void Lock(HostRecord* record) {
  // Relaxed order is enough: the caller already relies on a live reference, and adding one
  // publishes no other data.
  if (record) record->references.fetch_add(1, std::memory_order_relaxed);
}

void Unlock(HostRecord* record) {
  if (!record) return;
  // fetch_sub returns the count before the decrement, so 1 means this was the last reference. The
  // acquire-release order makes what other threads wrote before dropping theirs visible to the
  // destruction below.
  if (record->references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  // HostRecord has no virtual destructor, so the delete has to go through the real type, which the
  // kind selects.
  switch (record->kind) {
    case RecordKind::Instance:
      DestroyInstance(static_cast<InstanceRecord*>(record));
      return;
    case RecordKind::String:
      delete static_cast<StringRecord*>(record);
      return;
    case RecordKind::Array: {
      auto* array = static_cast<ArrayRecord*>(record);
      // The array owns one reference per entry. Null entries pass through harmlessly, and a number
      // array has none to drop.
      for (HostRecord* element : array->references) Unlock(element);
      delete array;
      return;
    }
    case RecordKind::Date:
      delete static_cast<DateRecord*>(record);
      return;
    case RecordKind::FolderItem:
      delete static_cast<FolderItemRecord*>(record);
      return;
    case RecordKind::Picture:
      delete static_cast<PictureRecord*>(record);
      return;
    case RecordKind::MemoryBlock:
      delete static_cast<MemoryBlockRecord*>(record);
      return;
  }
}

HostObject::HostObject(const HostObject& other) : raw_(other.raw_) { Lock(RecordOf(raw_)); }

// The parameter already holds its own reference when the swap happens, and it carries the old one
// away to be dropped on return. Self-assignment therefore cannot destroy the object midway.
HostObject& HostObject::operator=(HostObject other) noexcept {
  std::swap(raw_, other.raw_);
  return *this;
}

HostObject::~HostObject() { Unlock(RecordOf(raw_)); }

HostObject HostObject::Retain(PluginObject raw) {
  Lock(RecordOf(raw));
  return HostObject(raw);
}

int32_t HostObject::ReferenceCount() const {
  HostRecord* record = RecordOf(raw_);
  // Another thread may change the count right after the load, so the result is only a snapshot.
  return record ? record->references.load(std::memory_order_relaxed) : 0;
}

HostObject MakeString(std::string_view bytes, uint32_t encoding) {
  auto* record = new StringRecord;
  record->bytes.assign(bytes.data(), bytes.size());
  record->encoding = encoding;
  return HostObject::Adopt(ApiOf(record));
}

namespace {

ArrayRecord* NewArray(int32_t elementKind) {
  auto* record = new ArrayRecord;
  record->elementKind = elementKind;
  return record;
}

template <class T>
T* As(const HostObject& object, RecordKind kind) {
  HostRecord* record = RecordOf(object.Raw());
  return record && record->kind == kind ? static_cast<T*>(record) : nullptr;
}

}  // namespace

HostObject MakeDoubleArray(std::span<const double> values) {
  ArrayRecord* record = NewArray(kPluginDoubleElements);
  record->doubles.assign(values.begin(), values.end());
  record->SyncElements();
  return HostObject::Adopt(ApiOf(record));
}

HostObject MakeIntegerArray(std::span<const int32_t> values) {
  ArrayRecord* record = NewArray(kPluginIntegerElements);
  record->integers.assign(values.begin(), values.end());
  record->SyncElements();
  return HostObject::Adopt(ApiOf(record));
}

HostObject MakeStringArray(std::span<const std::optional<std::string>> texts) {
  ArrayRecord* record = NewArray(kPluginStringElements);
  // Adopted before the loop, so that the array and the strings already stored in it are released
  // if a later allocation throws.
  HostObject array = HostObject::Adopt(ApiOf(record));
  for (const auto& text : texts) {
    HostRecord* element = nullptr;
    if (text) {
      // The new record's initial reference passes to the array, so no Lock is needed here.
      auto* string = new StringRecord;
      string->bytes = *text;
      element = string;
    }
    record->references.push_back(element);
  }
  record->SyncElements();
  return array;
}

HostObject MakeObjectArray(std::span<const HostObject> objects) {
  ArrayRecord* record = NewArray(kPluginObjectElements);
  for (const HostObject& object : objects) {
    // The caller's objects keep their own references, so the array takes one for each entry. An
    // object listed twice is locked twice, matching the Unlock per entry at destruction.
    Lock(RecordOf(object.Raw()));
    record->references.push_back(RecordOf(object.Raw()));
  }
  record->SyncElements();
  return HostObject::Adopt(ApiOf(record));
}

HostObject MakeDate(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  auto* record = new DateRecord;
  record->year = year;
  record->month = month;
  record->day = day;
  record->hour = hour;
  record->minute = minute;
  record->second = second;
  return HostObject::Adopt(ApiOf(record));
}

HostObject MakeFolderItem(std::string path) {
  auto* record = new FolderItemRecord;
  record->path = std::move(path);
  return HostObject::Adopt(ApiOf(record));
}

HostObject MakePicture(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return nullptr;
  // Pictures larger than this many pixels are refused rather than attempted.
  constexpr int64_t kMaxPixels = int64_t{1} << 28;
  // Widened before multiplying, since 65536 x 65536 is 2^32 and would overflow 32 bits. 16384 x
  // 16384 is exactly 2^28 and still passes.
  if (int64_t{width} * height > kMaxPixels) return nullptr;
  auto* record = new (std::nothrow) PictureRecord;
  if (!record) return nullptr;
  // From here on the early returns free the record, and any pixels it has, through this reference.
  HostObject picture = HostObject::Adopt(ApiOf(record));
  // Has to come from the malloc family, because PictureRecord releases the pixels with std::free.
  record->pixels = static_cast<uint32_t*>(std::calloc(static_cast<size_t>(width) * static_cast<size_t>(height), 4));
  if (!record->pixels) return nullptr;
  try {
    record->rows.resize(static_cast<size_t>(height));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  record->width = width;
  record->height = height;
  // Rows lie end to end without padding: at width 100, row 2 starts at pixel 200.
  for (int32_t y = 0; y < height; ++y) record->rows[y] = record->pixels + static_cast<size_t>(y) * width;
  return picture;
}

HostObject MakeMemoryBlock(int32_t size) {
  // Size 0 is allowed and gives an empty block, not nil.
  if (size < 0) return nullptr;
  auto* record = new (std::nothrow) MemoryBlockRecord;
  if (!record) return nullptr;
  HostObject block = HostObject::Adopt(ApiOf(record));
  try {
    record->bytes.assign(static_cast<size_t>(size), 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return block;
}

std::optional<std::string> StringBytes(const HostObject& string) {
  auto* record = As<StringRecord>(string, RecordKind::String);
  if (!record) return std::nullopt;
  return record->bytes;
}

uint32_t StringEncoding(const HostObject& string) {
  auto* record = As<StringRecord>(string, RecordKind::String);
  return record ? record->encoding : 0;
}

int32_t ArrayUBound(const HostObject& array) {
  auto* record = As<ArrayRecord>(array, RecordKind::Array);
  // Three elements give 2.
  return record ? record->Count() - 1 : -1;
}

std::vector<double> DoubleElements(const HostObject& array) {
  auto* record = As<ArrayRecord>(array, RecordKind::Array);
  // Elements are not converted: an integer array read as doubles gives an empty vector.
  if (!record || record->elementKind != kPluginDoubleElements) return {};
  return record->doubles;
}

std::vector<int32_t> IntegerElements(const HostObject& array) {
  auto* record = As<ArrayRecord>(array, RecordKind::Array);
  if (!record || record->elementKind != kPluginIntegerElements) return {};
  return record->integers;
}

int32_t PictureWidth(const HostObject& picture) {
  auto* record = As<PictureRecord>(picture, RecordKind::Picture);
  return record ? record->width : 0;
}

int32_t PictureHeight(const HostObject& picture) {
  auto* record = As<PictureRecord>(picture, RecordKind::Picture);
  return record ? record->height : 0;
}

const uint32_t* PictureRow(const HostObject& picture, int32_t y) {
  auto* record = As<PictureRecord>(picture, RecordKind::Picture);
  // Valid rows run from 0 to height - 1. The returned pointer leads into the record's own pixels,
  // so it holds only while the picture is referenced.
  if (!record || y < 0 || y >= record->height) return nullptr;
  return record->rows[y];
}

std::vector<unsigned char> MemoryBlockBytes(const HostObject& block) {
  auto* record = As<MemoryBlockRecord>(block, RecordKind::MemoryBlock);
  return record ? record->bytes : std::vector<unsigned char>{};
}

std::string ExceptionMessage(const HostObject& exception) {
  auto* record = As<InstanceRecord>(exception, RecordKind::Instance);
  // Plug-in objects share the Instance kind with exceptions, so the message can be null and is
  // tested first.
  return record && record->message ? record->message->bytes : std::string();
}

}  // namespace fw::plugin
