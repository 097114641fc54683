#pragma once
// The records behind host references. A PluginObject points at a HostRecord;
// the kind tells which record it heads. Records live on the heap and die with
// their last reference (Unlock). The host runtime's own; HostObject.h reads
// an object's class from it inline, on every member call.

#include <atomic>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/plugin/PluginApi.h"

namespace fw::plugin {

class HostClass;

enum class RecordKind : uint8_t { Instance, String, Array, Date, FolderItem, Picture, MemoryBlock };

struct HostRecord {
  explicit HostRecord(RecordKind k) : kind(k) {}
  PluginRecord api{nullptr};  // first: what the plug-in sees
  std::atomic<int32_t> references{1};
  RecordKind kind;
  // The plug-in or exception class of an instance, null for every other
  // kind: a member call tells its object's class with one load.
  const HostClass* cls = nullptr;
};

struct StringRecord : HostRecord {
  StringRecord() : HostRecord(RecordKind::String) {}
  std::string bytes;
  uint32_t encoding = kPluginEncodingUTF8;
};

// Elements are kept in one of the vectors, by element kind; api.arrayElements
// points at the live vector's storage and count holds its size, both
// following every change of size (SyncElements). The element getters read
// only these two, the kinds and the index: one bound test per element.
struct ArrayRecord : HostRecord {
  ArrayRecord() : HostRecord(RecordKind::Array) {}
  int32_t elementKind = kPluginDoubleElements;
  int32_t count = 0;
  std::vector<double> doubles;
  std::vector<int32_t> integers;
  std::vector<HostRecord*> references;  // strings or objects, locked; null for nil

  int32_t Count() const { return count; }
  void SyncElements();
};

struct DateRecord : HostRecord {
  DateRecord() : HostRecord(RecordKind::Date) {}
  int32_t year = 1904, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

struct FolderItemRecord : HostRecord {
  FolderItemRecord() : HostRecord(RecordKind::FolderItem) {}
  std::string path;
};

struct PictureRecord : HostRecord {
  PictureRecord() : HostRecord(RecordKind::Picture) {}
  ~PictureRecord() { std::free(pixels); }
  int32_t width = 0, height = 0;
  // 0x00RRGGBB, rows top down; zero-filled by the system when made, so a
  // picture that is written whole is touched once.
  uint32_t* pixels = nullptr;
  std::vector<uint32_t*> rows;
  PluginImageRecord image{};
  bool described = false;
  int32_t changes = 0;  // times the plug-in said the pixels changed
};

struct MemoryBlockRecord : HostRecord {
  MemoryBlockRecord() : HostRecord(RecordKind::MemoryBlock) {}
  std::vector<unsigned char> bytes;
};

// An object of a plug-in class or of one of the host's exception classes.
// The plug-in's data follows the record at kInstanceDataOffset.
struct InstanceRecord : HostRecord {
  InstanceRecord() : HostRecord(RecordKind::Instance) {}
  StringRecord* message = nullptr;  // exceptions: the "Message" property
  bool dying = false;
};

inline constexpr size_t kInstanceDataOffset = (sizeof(InstanceRecord) + 15) / 16 * 16;

inline HostRecord* RecordOf(PluginObject object) { return reinterpret_cast<HostRecord*>(object); }

// The exception a plug-in raised during the current call, if any.
extern thread_local constinit HostRecord* pendingException;
inline PluginObject ApiOf(HostRecord* record) { return reinterpret_cast<PluginObject>(record); }

void Lock(HostRecord* record);
void Unlock(HostRecord* record);  // destroys the record with its last reference

}  // namespace fw::plugin
