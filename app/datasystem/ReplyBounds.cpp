/*
 * Turns the machine's memory into a limit for raw replies and keeps a running count of what a
 * parser builds, raising the size fault when the count passes its bound.
 */
#include "app/datasystem/ReplyBounds.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/datasystem/DataSystemFault.h"
#include "framework/core/SystemMemory.h"

namespace marvist::ReplyBounds {

int64_t RawReplyBytes() {
  const int64_t physical = fw::System::PhysicalMemoryBytes();
  if (physical <= 0) return kRawContentBytes;
  // With 16 GiB physical and 1 GiB resident the room is 7 GiB, which divided by 5 allows a reply
  // of about 1.4 GiB.
  const int64_t room = physical / 2 - fw::System::ResidentMemoryBytes();
  // The room is negative once the process holds more than half the memory; the lower limit then
  // yields 1 instead of a negative bound.
  return std::clamp<int64_t>(room / kRawMemoryPerReplyByte, 1, kRawContentBytes);
}

void RaiseTooLarge(int64_t bound, bool onceRead) {
  DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Servlet reply larger than " + std::to_string(bound) +
                                                           " bytes" + (onceRead ? " once read." : "."));
}

// A negative bound counts as 0, because the cast to size_t would otherwise make it huge.
Budget::Budget(int64_t bound, size_t replyBytes)
    : bound_(static_cast<size_t>(std::max<int64_t>(bound, 0))), used_(replyBytes) {
  if (used_ > bound_) RaiseTooLarge(bound);
}

void Budget::Add(size_t bytes) {
  used_ += bytes;
  if (used_ > bound_) RaiseTooLarge(static_cast<int64_t>(bound_), true);
}

size_t Budget::EntryBytes(const fw::Variant& key, const fw::Variant& value) {
  return 2 * sizeof(std::pair<fw::Variant, fw::Variant>) + key.HeapBytes() + value.HeapBytes();
}

size_t Budget::DictionaryBytes(const fw::Dictionary& dictionary) {
  // The shared block of fw::New holds the dictionary and two counts behind
  // the allocator's header; the list's place may stand half empty too.
  constexpr size_t kSharedBlock = 16 + 16;
  constexpr size_t kListPlace = 2 * sizeof(fw::Ref<fw::Dictionary>);
  return dictionary.MemoryBytes() + kSharedBlock + kListPlace;
}

}  // namespace marvist::ReplyBounds
