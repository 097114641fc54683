#pragma once
// A counted reference to a host object as the framework's own code holds it:
// an object of a plug-in class, or a host string, array, date, folder item,
// picture or memory block. Copying adds a reference, destruction drops one;
// the object dies with its last reference (for a plug-in object after its
// Destructor and its class destructor ran). A default Object is nil.
//
// The Make... functions build the host values that members take; the readers
// below them look into the values that members return.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/plugin/HostRecords.h"
#include "framework/plugin/PluginApi.h"

namespace fw::plugin {

class HostClass;

class HostObject {
 public:
  HostObject() = default;
  HostObject(std::nullptr_t) {}  // NOLINT: nil converts implicitly
  HostObject(const HostObject& other);
  HostObject(HostObject&& other) noexcept : raw_(other.raw_) { other.raw_ = nullptr; }
  HostObject& operator=(HostObject other) noexcept;
  ~HostObject();

  // Takes over a reference the caller owns (a plug-in result).
  static HostObject Adopt(PluginObject raw) { return HostObject(raw); }
  // Adds a reference of its own.
  static HostObject Retain(PluginObject raw);

  bool IsNil() const { return raw_ == nullptr; }
  explicit operator bool() const { return raw_ != nullptr; }
  PluginObject Raw() const { return raw_; }
  bool operator==(const HostObject& other) const { return raw_ == other.raw_; }

  // The plug-in class (or host exception class) of an object; null for other values.
  const HostClass* Class() const { return raw_ ? RecordOf(raw_)->cls : nullptr; }
  // References held on the object, this one included; 0 for nil.
  int32_t ReferenceCount() const;

 private:
  explicit HostObject(PluginObject raw) : raw_(raw) {}
  PluginObject raw_ = nullptr;
};

HostObject MakeString(std::string_view bytes, uint32_t encoding = kPluginEncodingUTF8);
HostObject MakeDoubleArray(std::span<const double> values);
HostObject MakeIntegerArray(std::span<const int32_t> values);
// Each text becomes a UTF-8 host string; a nil element is a nullopt.
HostObject MakeStringArray(std::span<const std::optional<std::string>> texts);
HostObject MakeObjectArray(std::span<const HostObject> objects);
HostObject MakeDate(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                    int32_t second = 0);
HostObject MakeFolderItem(std::string path);
// A picture of width x height black pixels; nil for sizes below 1 or beyond 2^28 pixels.
HostObject MakePicture(int32_t width, int32_t height);
HostObject MakeMemoryBlock(int32_t size);

// A string's bytes (nothing for nil or another kind of value) and its encoding code.
std::optional<std::string> StringBytes(const HostObject& string);
uint32_t StringEncoding(const HostObject& string);

// An array's elements; empty for nil or an array of another element kind.
int32_t ArrayUBound(const HostObject& array);  // -1 when empty or not an array
std::vector<double> DoubleElements(const HostObject& array);
std::vector<int32_t> IntegerElements(const HostObject& array);

// A picture's size and pixels (0x00RRGGBB, top row first); 0 and null for other values.
int32_t PictureWidth(const HostObject& picture);
int32_t PictureHeight(const HostObject& picture);
const uint32_t* PictureRow(const HostObject& picture, int32_t y);

std::vector<unsigned char> MemoryBlockBytes(const HostObject& block);

// Objects of plug-in and exception classes alive now, in the whole process.
int64_t LiveInstances();

// The Message property of an exception object (empty when it has none).
std::string ExceptionMessage(const HostObject& exception);

}  // namespace fw::plugin
