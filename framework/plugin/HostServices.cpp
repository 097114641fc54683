// The host services a plug-in reaches through the resolver, as plain C
// functions over the host records. None throws: a service that cannot do what
// it is asked answers null, 0 or false.

#include <cstring>
#include <new>
#include <string_view>

#include "framework/plugin/HostRecords.h"
#include "framework/plugin/PluginHost.h"

namespace fw::plugin {

// Hands a plug-in function pointers by name and carries out the calls it makes through them.
// PluginHost::Serve finds the name in a table of HostServices functions; those that work on an
// object turn the reference back into its host record, mostly through Record, which also tests the
// kind. Array elements take two steps: the plug-in asks for the procedure that fits an array, then
// calls that procedure once per element. String conversion goes through code points, with the
// encoders trusting what the decoders let through. A raised exception waits in the thread's
// pendingException, which TakePending and RestorePending empty and refill.
InstanceRecord* NewInstanceRecord(const HostClass& cls);  // PluginHost.cpp

namespace {


// Arrays the plug-in asks for hold at most this many elements.
constexpr int64_t kMaxArrayElements = int64_t{1} << 27;

// References of different kinds share one C type, so a plug-in can pass a string where an array is
// expected. The kind tag is therefore tested before the downcast, and a mismatch gives null just
// as a missing record does, which lets callers test one pointer for both.
template <class T>
T* Record(PluginObject object, RecordKind kind) {
  HostRecord* record = RecordOf(object);
  return record && record->kind == kind ? static_cast<T*>(record) : nullptr;
}

// ---- strings and their encodings ----

// A character any of the encodings can hold: surrogate code points stand for
// nothing on their own, and UTF-16 reaches no further than U+10FFFF.
bool IsCharacter(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c < 0xE000); }

// Decodes the bytes of one encoding into code points; false for bytes that
// are no text in it.
bool Decode(const std::string& bytes, uint32_t encoding, std::u32string& out) {
  out.clear();
  if (encoding == kPluginEncodingUTF16) {
    // An odd byte would be half a unit, and the loop below reads bytes in pairs.
    if (bytes.size() % 2) return false;
    for (size_t i = 0; i < bytes.size(); i += 2) {
      // Units are little-endian: the bytes 3D D8 give 0xD83D.
      char32_t unit = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
      if (unit >= 0xD800 && unit < 0xDC00) {
        // A high surrogate needs its partner, so four bytes must be left from i on.
        if (i + 3 >= bytes.size()) return false;
        char32_t low = static_cast<unsigned char>(bytes[i + 2]) | static_cast<unsigned char>(bytes[i + 3]) << 8;
        if (low < 0xDC00 || low >= 0xE000) return false;
        // Each half carries ten bits. 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600. The largest pair gives 0x10FFFF, so the result needs no IsCharacter test.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        // Skips the low surrogate; the loop's own step skips the high one.
        i += 2;
      } else if (unit >= 0xDC00 && unit < 0xE000) {
        return false;
      }
      out.push_back(unit);
    }
    return true;
  }
  if (encoding == kPluginEncodingUTF32) {
    if (bytes.size() % 4) return false;
    for (size_t i = 0; i < bytes.size(); i += 4) {
      char32_t c = 0;
      // Little-endian, so the highest byte is shifted in first: AC 20 00 00 gives 0x20AC.
      for (int k = 3; k >= 0; --k) c = c << 8 | static_cast<unsigned char>(bytes[i + k]);
      if (!IsCharacter(c)) return false;
      out.push_back(c);
    }
    return true;
  }
  return false;
}

// Does not check its input: surrogates and values past U+10FFFF must have been refused by the
// decoder before. As an example of the three-byte form, 0x20AC splits into 0x2, 0x02 and 0x2C and
// is written as E2 82 AC.
std::string EncodeUTF8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Well-formed UTF-8 only. An overlong form, an encoded surrogate or a value
// past U+10FFFF is refused: written into UTF-16 or UTF-32 it would make text
// that is no text there.
bool DecodeUTF8(const std::string& bytes, std::u32string& out) {
  static constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};  // by continuation bytes
  out.clear();
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // The lead byte tells how many continuation bytes follow. -1 marks a byte that cannot start a
    // character: a continuation byte (0x80 to 0xBF) or 0xF8 and above. 0xC0 and 0xF7 still pass
    // here and fail at the test of the finished value.
    const int extra = b < 0x80 ? 0 : b < 0xC0 ? -1 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : b < 0xF8 ? 3 : -1;
    // The lead byte itself counts too, so extra + 1 bytes must be left. The test for -1 comes
    // first because the cast would turn it into a huge number.
    if (extra < 0 || bytes.size() - i <= static_cast<size_t>(extra)) return false;
    // The shift leaves just the lead byte's payload bits: mask 0x1F for one continuation byte,
    // 0x0F for two, 0x07 for three. E2 82 AC starts with 0x2, then becomes 0x82 and finally
    // 0x20AC.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 that a two-byte form must reach, and is refused as
    // overlong.
    if (c < kShortest[extra] || !IsCharacter(c)) return false;
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// Writes little-endian units without a byte order mark. Any encoding other than UTF-32 is written
// as UTF-16, so callers must pass one of the two wide encodings.
std::string EncodeUnits(const std::u32string& text, uint32_t encoding) {
  std::string out;
  auto put16 = [&](char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8 & 0xFF);
  };
  for (char32_t c : text) {
    if (encoding == kPluginEncodingUTF32) {
      for (int k = 0; k < 4; ++k) out += static_cast<char>(c >> (8 * k) & 0xFF);
    } else if (c >= 0x10000) {
      // The reverse of the pair in Decode: 0x1F600 less 0x10000 is 0xF600, whose upper ten bits
      // 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
      put16(0xD800 + ((c - 0x10000) >> 10));
      put16(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put16(c);
    }
  }
  return out;
}

}  // namespace

// Static members take no this pointer, so their addresses can be handed out as the plain functions
// that the Proc types in PluginApi.h describe. A change to a signature here must be made there
// too, since the table casts the type away.
struct HostServices {
  // The C signatures carry no context, so services that need the host fetch the active one on each
  // call and must cope with there being none.
  static PluginHost* Host() { return PluginHost::Active(); }

  static void RegisterPluginVersion(int32_t version) {
    if (PluginHost* host = Host()) host->pluginVersion_ = version;
  }
  static double getHostVersion() {
    PluginHost* host = Host();
    return host ? host->options_.hostVersion : 0;
  }
  static PluginBoolean hostInRuntime() {
    PluginHost* host = Host();
    return host && host->options_.inRuntime ? 1 : 0;
  }
  static void PluginRegisterClass(PluginClassDefinition* definition) {
    if (PluginHost* host = Host()) host->Register(definition);
  }
  // Null covers a missing host, a null name, an unknown class and a record that could not be made;
  // the plug-in cannot tell these apart.
  static PluginObject PluginNewInstance(const char* className) {
    PluginHost* host = Host();
    if (!host || !className) return nullptr;
    const HostClass* cls = host->FindClass(className);
    if (!cls) return nullptr;
    InstanceRecord* record = NewInstanceRecord(*cls);
    return record ? ApiOf(record) : nullptr;
  }
  static void lockHostObject(PluginObject object) { Lock(RecordOf(object)); }
  static void unlockHostObject(PluginObject object) { Unlock(RecordOf(object)); }
  static void RuntimeRaiseException(PluginObject exception) {
    // The raise takes over the caller's reference.
    HostRecord* older = pendingException;
    // The slot gets the new exception before the older one is dropped. Dropping a last reference
    // can run a plug-in destructor, which then finds the slot already pointing at a live record.
    pendingException = RecordOf(exception);
    Unlock(older);
  }
  static void setHostStringProperty(PluginObject object, const char* name, PluginString value) {
    auto* instance = Record<InstanceRecord>(object, RecordKind::Instance);
    // Only the "Message" of an exception instance can be set; any other object or name is ignored
    // without a sign to the plug-in.
    if (!instance || !name || std::strcmp(name, "Message") != 0 || !instance->cls->IsException()) return;
    StringRecord* message = Record<StringRecord>(value, RecordKind::String);
    // Locked before the old message is dropped, because both may be the same string: with one
    // reference left, the other order would destroy it before it is stored again.
    Lock(message);
    Unlock(instance->message);
    instance->message = message;
  }
  static PluginBoolean getHostIntegerProperty(PluginObject object, const char* name, int32_t* value) {
    auto* date = Record<DateRecord>(object, RecordKind::Date);
    if (!date || !name || !value) return 0;
    // Names are compared exactly, so "year" finds nothing. The caller's variable is written only
    // on a match and otherwise keeps its old content.
    const std::string_view field(name);
    const int32_t* source = field == "Year"     ? &date->year
                            : field == "Month"  ? &date->month
                            : field == "Day"    ? &date->day
                            : field == "Hour"   ? &date->hour
                            : field == "Minute" ? &date->minute
                            : field == "Second" ? &date->second
                                                : nullptr;
    if (!source) return 0;
    *value = *source;
    return 1;
  }

  static PluginString buildHostString(const char* bytes, int32_t length) {
    // A null pointer is accepted with length 0 and makes an empty string. The length alone decides
    // how much is copied, so the bytes may contain zeros and need no terminator.
    if (length < 0 || (!bytes && length > 0)) return nullptr;
    auto* record = new (std::nothrow) StringRecord;
    if (!record) return nullptr;
    try {
      record->bytes.assign(bytes ? bytes : "", static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
      delete record;
      return nullptr;
    }
    return ApiOf(record);
  }
  // Changes the label only; the bytes stay as they are. The label decides how convertHostString
  // reads them, so it has to be set before a conversion.
  static void setHostStringEncoding(PluginString string, uint32_t encoding) {
    if (auto* record = Record<StringRecord>(string, RecordKind::String)) record->encoding = encoding;
  }
  static PluginString convertHostString(PluginString string, uint32_t encoding) {
    auto* source = Record<StringRecord>(string, RecordKind::String);
    if (!source) return nullptr;
    try {
      std::string bytes;
      std::u32string text;
      // Text in a single-byte or unknown encoding passes its bytes unchanged.
      // Wide text is decoded also for a copy in its own encoding, so that
      // text which is none in it is refused whatever it is converted to.
      const bool wide = source->encoding == kPluginEncodingUTF16 || source->encoding == kPluginEncodingUTF32;
      // For a source that is not wide, a wide target means its bytes are read as UTF-8 whatever
      // the label says. C3 A9 converted to UTF-16 becomes 0xE9 and is stored as E9 00, while bytes
      // that are not well-formed UTF-8 give null.
      const bool toWide = encoding == kPluginEncodingUTF16 || encoding == kPluginEncodingUTF32;
      if (wide) {
        if (!Decode(source->bytes, source->encoding, text)) return nullptr;
      } else if (toWide) {
        if (!DecodeUTF8(source->bytes, text)) return nullptr;
      }
      if (toWide) {
        bytes = EncodeUnits(text, encoding);
      } else {
        bytes = wide ? EncodeUTF8(text) : source->bytes;
      }
      // The last step that can throw: the move and the assignment after it cannot, so the raw
      // pointer is not lost on the way to the catch.
      auto* record = new StringRecord;
      record->bytes = std::move(bytes);
      record->encoding = encoding;
      return ApiOf(record);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  static void unlockHostString(PluginString string) { Unlock(RecordOf(string)); }
  // The pointer leads into the record itself, so it holds only while the plug-in keeps a reference
  // to the string. For anything but a string the length is set to 0 and null is returned.
  static const char* getHostStringData(PluginString string, int32_t* length) {
    auto* record = Record<StringRecord>(string, RecordKind::String);
    if (length) *length = record ? static_cast<int32_t>(record->bytes.size()) : 0;
    return record ? record->bytes.c_str() : nullptr;
  }
  static PluginString getFolderItemPath(PluginObject folderItem) {
    auto* item = Record<FolderItemRecord>(folderItem, RecordKind::FolderItem);
    if (!item) return nullptr;
    return buildHostString(item->path.data(), static_cast<int32_t>(item->path.size()));
  }

  // ---- arrays ----
  static int32_t RuntimeUBound(PluginArray array) {
    // An array of ten elements answers 9. An empty array and a reference that is no array both
    // answer -1.
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    return record ? record->Count() - 1 : -1;
  }
  static bool InRange(ArrayRecord* record, int32_t index) { return record && index >= 0 && index < record->Count(); }
  // Plug-ins read whole arrays through these one element at a time, so each
  // tests the kinds and then the index against the count with one unsigned
  // compare (a negative index widens past every count).
  template <class T>
  static T ElementAt(const ArrayRecord* record, int32_t elementKind, int32_t index) {
    if (!record || record->elementKind != elementKind ||
        static_cast<uint32_t>(index) >= static_cast<uint32_t>(record->count))
      return T{};
    // Reads through the element address in the record instead of the vector, which is why
    // SyncElements has to follow whatever resizes or reallocates the vector.
    return static_cast<const T*>(record->api.arrayElements)[index];
  }
  static double GetDouble(PluginArray array, int32_t index) {
    return ElementAt<double>(Record<ArrayRecord>(array, RecordKind::Array), kPluginDoubleElements, index);
  }
  static int32_t GetInteger(PluginArray array, int32_t index) {
    return ElementAt<int32_t>(Record<ArrayRecord>(array, RecordKind::Array), kPluginIntegerElements, index);
  }
  static PluginObject GetReference(PluginArray array, int32_t index) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    // Strings and objects share the references vector, so every kind but the two numeric ones is
    // served here.
    if (!InRange(record, index) || record->elementKind == kPluginDoubleElements ||
        record->elementKind == kPluginIntegerElements)
      return nullptr;
    HostRecord* element = record->references[index];
    // The caller gets a reference of its own, which it must drop; the array keeps its own.
    Lock(element);
    return ApiOf(element);
  }
  static void SetDouble(PluginArray array, int32_t index, double value) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    if (InRange(record, index) && record->elementKind == kPluginDoubleElements) record->doubles[index] = value;
  }
  static void SetInteger(PluginArray array, int32_t index, int32_t value) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    if (InRange(record, index) && record->elementKind == kPluginIntegerElements) record->integers[index] = value;
  }
  static void SetReference(PluginArray array, int32_t index, PluginObject value) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    if (!InRange(record, index) || record->elementKind == kPluginDoubleElements ||
        record->elementKind == kPluginIntegerElements)
      return;
    // Locking first matters when an element is stored over itself: if the array holds the last
    // reference, unlocking first would destroy the record about to be stored.
    Lock(RecordOf(value));
    Unlock(record->references[index]);
    record->references[index] = RecordOf(value);
  }
  template <class T, class Vector>
  static void InsertInto(ArrayRecord* record, Vector& items, int32_t index, T value) {
    if (record->Count() >= kMaxArrayElements) return;
    // An index outside 0 to Count() appends. With three elements, index 3, 7 and -1 all insert at
    // the end.
    if (index < 0 || index > record->Count()) index = record->Count();
    try {
      items.insert(items.begin() + index, value);
    } catch (const std::bad_alloc&) {
      return;
    }
    // Inserting may move the vector's storage, which would leave the element address used by
    // ElementAt and by the plug-in pointing at freed memory.
    record->SyncElements();
  }
  static void InsertDouble(PluginArray array, int32_t index, double value) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    if (record && record->elementKind == kPluginDoubleElements) InsertInto(record, record->doubles, index, value);
  }
  static void InsertInteger(PluginArray array, int32_t index, int32_t value) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    if (record && record->elementKind == kPluginIntegerElements) InsertInto(record, record->integers, index, value);
  }
  static void InsertReference(PluginArray array, int32_t index, PluginObject value) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    if (!record || record->elementKind == kPluginDoubleElements || record->elementKind == kPluginIntegerElements)
      return;
    // InsertInto gives no result when the array is full or memory runs out, so the size tells
    // whether the element went in. Only then is the array's reference added; otherwise it would
    // never be dropped.
    size_t before = record->references.size();
    InsertInto(record, record->references, index, RecordOf(value));
    if (record->references.size() != before) Lock(RecordOf(value));
  }
  // The procedures differ in signature and are cast to one type, so the plug-in must cast back to
  // the one for the array's element kind. Each procedure tests the kind again, so use on an array
  // of another kind has no effect or gives zero or null.
  static PluginElementProc Pick(PluginArray array, PluginElementProc forDouble, PluginElementProc forInteger,
                                PluginElementProc forReference) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    if (!record) return nullptr;
    if (record->elementKind == kPluginDoubleElements) return forDouble;
    if (record->elementKind == kPluginIntegerElements) return forInteger;
    return forReference;
  }
  static PluginElementProc RuntimeArrayDirectGetGetProc(PluginArray array) {
    return Pick(array, reinterpret_cast<PluginElementProc>(&GetDouble), reinterpret_cast<PluginElementProc>(&GetInteger),
                reinterpret_cast<PluginElementProc>(&GetReference));
  }
  static PluginElementProc RuntimeArrayDirectGetSetProc(PluginArray array) {
    return Pick(array, reinterpret_cast<PluginElementProc>(&SetDouble), reinterpret_cast<PluginElementProc>(&SetInteger),
                reinterpret_cast<PluginElementProc>(&SetReference));
  }
  static PluginElementProc RuntimeArrayDirectGetInsertProc(PluginArray array) {
    return Pick(array, reinterpret_cast<PluginElementProc>(&InsertDouble),
                reinterpret_cast<PluginElementProc>(&InsertInteger),
                reinterpret_cast<PluginElementProc>(&InsertReference));
  }
  static int32_t RuntimeDirectReadIntArray(PluginArray array, int32_t index) { return GetInteger(array, index); }
  static PluginString RuntimeDirectReadStringArray(PluginArray array, int32_t index) {
    auto* record = Record<ArrayRecord>(array, RecordKind::Array);
    // GetReference would serve object arrays as well; this test keeps an object from being
    // returned as a string.
    if (!record || record->elementKind != kPluginStringElements) return nullptr;
    return GetReference(array, index);
  }
  static PluginArray RuntimeArrayCreateSingleDimBoundedArray(int32_t elementKind, int32_t upperBound) {
    // Relies on the element kinds being numbered without gaps from integers to objects.
    if (elementKind < kPluginIntegerElements || elementKind > kPluginObjectElements) return nullptr;
    // An upper bound of -1 asks for an empty array and 9 for ten elements. The sum is widened
    // because the largest int32_t plus one would overflow; once this test has passed, the plain
    // addition below is in range.
    if (upperBound < -1 || int64_t{upperBound} + 1 > kMaxArrayElements) return nullptr;
    auto* record = new (std::nothrow) ArrayRecord;
    if (!record) return nullptr;
    record->elementKind = elementKind;
    const auto count = static_cast<size_t>(upperBound + 1);
    try {
      if (elementKind == kPluginDoubleElements) {
        record->doubles.assign(count, 0.0);
      } else if (elementKind == kPluginIntegerElements) {
        record->integers.assign(count, 0);
      } else {
        record->references.assign(count, nullptr);
      }
    } catch (const std::bad_alloc&) {
      delete record;
      return nullptr;
    }
    record->SyncElements();
    return ApiOf(record);
  }

  // ---- pictures and memory blocks ----
  static PluginObject newPicture(int32_t width, int32_t height, int32_t depth) {
    if (depth != 32) return nullptr;
    HostObject picture = MakePicture(width, height);
    PluginObject raw = picture.Raw();
    // The local HostObject gives up its reference when the function returns, so the plug-in needs
    // one of its own.
    Lock(RecordOf(raw));
    return raw;
  }
  static void lockPictureDescription(PluginObject object, PluginPictureDescription* description) {
    auto* picture = Record<PictureRecord>(object, RecordKind::Picture);
    if (!description) return;
    *description = PluginPictureDescription{};
    if (!picture) return;
    // The description points at the image inside the picture record and that image at the record's
    // rows, so nothing is copied and the picture must outlive the description. For an object that
    // is no picture the description stays zeroed, with kind 0.
    picture->image = PluginImageRecord{0, 1, picture->rows.data()};
    picture->described = true;
    description->kind = kPluginPictureBuffer;
    description->image = &picture->image;
    description->width = static_cast<uintptr_t>(picture->width);
    description->height = static_cast<uintptr_t>(picture->height);
  }
  static void unlockPictureDescription(PluginObject object) {
    if (auto* picture = Record<PictureRecord>(object, RecordKind::Picture)) {
      // The mark is a flag and not a count: one unlock ends any number of locks. A plug-in that
      // kept the image pointer sees writable turn to 0.
      picture->described = false;
      picture->image.writable = 0;
    }
  }
  // Leaves the pixels alone and only advances the picture's change counter.
  static void clearHostPictureCache(PluginObject object) {
    if (auto* picture = Record<PictureRecord>(object, RecordKind::Picture)) ++picture->changes;
  }
  static PluginObject newMemoryBlock(int32_t size) {
    HostObject block = MakeMemoryBlock(size);
    PluginObject raw = block.Raw();
    Lock(RecordOf(raw));
    return raw;
  }
  static void* memoryBlockGetPtr(PluginObject object) {
    auto* block = Record<MemoryBlockRecord>(object, RecordKind::MemoryBlock);
    // Points into the block's own storage, so it is valid only while the block lives and its bytes
    // are not reallocated.
    return block ? block->bytes.data() : nullptr;
  }
};

// One slot per thread: an exception raised on one thread is not seen by a call running on another.
// The slot owns the reference it holds.
thread_local constinit HostRecord* pendingException = nullptr;

// Ownership moves to the caller, who must hand the record to RestorePending or drop it.
HostRecord* TakePending() {
  HostRecord* exception = pendingException;
  pendingException = nullptr;
  return exception;
}

// Takes over the reference passed in and drops whatever was raised in the meantime; null simply
// clears the slot.
void RestorePending(HostRecord* exception) {
  Unlock(pendingException);
  pendingException = exception;
}

void* PluginHost::Serve(const char* name) const {
  if (!name) return nullptr;
// The key is the function's own name, so renaming a function renames the service that plug-ins ask
// for. A new service also needs an entry in this table.
#define PV_SERVICE(service) \
  {#service, reinterpret_cast<void*>(&HostServices::service)}
  static const struct {
    std::string_view name;
    void* function;
  } kServices[] = {
      PV_SERVICE(RegisterPluginVersion),
      PV_SERVICE(getHostVersion),
      PV_SERVICE(hostInRuntime),
      PV_SERVICE(PluginRegisterClass),
      PV_SERVICE(PluginNewInstance),
      PV_SERVICE(lockHostObject),
      PV_SERVICE(unlockHostObject),
      PV_SERVICE(RuntimeRaiseException),
      PV_SERVICE(setHostStringProperty),
      PV_SERVICE(getHostIntegerProperty),
      PV_SERVICE(buildHostString),
      PV_SERVICE(setHostStringEncoding),
      PV_SERVICE(convertHostString),
      PV_SERVICE(unlockHostString),
      PV_SERVICE(getHostStringData),
      PV_SERVICE(getFolderItemPath),
      PV_SERVICE(RuntimeUBound),
      PV_SERVICE(RuntimeArrayDirectGetGetProc),
      PV_SERVICE(RuntimeArrayDirectGetSetProc),
      PV_SERVICE(RuntimeArrayDirectGetInsertProc),
      PV_SERVICE(RuntimeDirectReadIntArray),
      PV_SERVICE(RuntimeDirectReadStringArray),
      PV_SERVICE(RuntimeArrayCreateSingleDimBoundedArray),
      PV_SERVICE(newPicture),
      PV_SERVICE(lockPictureDescription),
      PV_SERVICE(unlockPictureDescription),
      PV_SERVICE(clearHostPictureCache),
      PV_SERVICE(newMemoryBlock),
      PV_SERVICE(memoryBlockGetPtr),
  };
#undef PV_SERVICE
  const std::string_view wanted(name);
  // Without a configured version the service is reported as unknown, so the plug-in sees a missing
  // service and not a version of 0.
  if (wanted == "getHostVersion" && !options_.hasHostVersion) return nullptr;
  for (const auto& service : kServices) {
    if (service.name == wanted) return service.function;
  }
  return nullptr;
}

}  // namespace fw::plugin
