#include "app/dataset/TextList.h"

#include <cstring>
#include <limits>

#include "framework/core/RuntimeException.h"

namespace marvist {

namespace {
// Shared blocks: 16 kB, 256 kB, then 2 MB large blocks.
constexpr size_t kFirstBlockBytes = 16 * 1024;
constexpr size_t kSecondBlockBytes = 256 * 1024;
constexpr unsigned kOffsetBits = 21;
static_assert(kLargeBlockBytes == size_t{1} << kOffsetBits);
constexpr uint32_t kOffsetMask = (uint32_t{1} << kOffsetBits) - 1;
constexpr uint32_t kOwnBlock = uint32_t{1} << 31;
constexpr size_t kMaxSharedBlocks = size_t{1} << (31 - kOffsetBits);
// Longer texts get a block of their own, so that little room is lost.
constexpr size_t kOwnBlockBytes = 16 * 1024;
}  // namespace

char* TextList::At(uint32_t place) const {
  if (place & kOwnBlock) return ownBlocks_[place & ~kOwnBlock].get();
  if (blocks_.empty()) return nullptr;  // only empty texts so far
  return blocks_[place >> kOffsetBits].get() + (place & kOffsetMask);
}

uint32_t TextList::Store(std::string_view text) {
  if (text.size() > std::numeric_limits<uint32_t>::max()) throw fw::OutOfBoundsException("Text too long");
  if (text.empty()) return 0;
  if (text.size() > kOwnBlockBytes) {
    if (ownBlocks_.size() >= kOwnBlock) throw fw::OutOfBoundsException("Too many long texts");
    ownBlocks_.push_back(MakeLargeBlock<char>(text.size()));
    std::memcpy(ownBlocks_.back().get(), text.data(), text.size());
    return kOwnBlock | static_cast<uint32_t>(ownBlocks_.size() - 1);
  }
  if (blockFree_ < text.size()) {
    if (blocks_.size() >= kMaxSharedBlocks) throw fw::OutOfBoundsException("Column too large");
    const size_t bytes = blocks_.empty() ? kFirstBlockBytes : (blocks_.size() == 1 ? kSecondBlockBytes : kLargeBlockBytes);
    bool fresh = true;
    blocks_.push_back(MakeLargeBlock<char>(bytes, &fresh));
    // Only now that the block is there: a failed allocation leaves the list as it was.
    blockBytes_ = bytes;
    blockFree_ = bytes;
    // Small blocks come from the heap; kept blocks are resident already.
    blockPopulated_ = blockBytes_ < kPopulateBytes || !fresh ? blockBytes_ : 0;
  }
  const size_t offset = blockBytes_ - blockFree_;
  while (blockPopulated_ < offset + text.size()) {
    PopulateAhead(blocks_.back().get() + blockPopulated_);
    blockPopulated_ += kPopulateBytes;
  }
  std::memcpy(blocks_.back().get() + offset, text.data(), text.size());
  blockFree_ -= text.size();
  return static_cast<uint32_t>(((blocks_.size() - 1) << kOffsetBits) | offset);
}

void TextList::SetLength(size_t index, size_t length) {
  if (length >= kLongText) {
    lengths_[index] = kLongText;
    longLengths_[index] = static_cast<uint32_t>(length);
  } else {
    if (lengths_[index] == kLongText) longLengths_.erase(index);
    lengths_[index] = static_cast<uint8_t>(length);
  }
}

void TextList::push_back(std::string_view text) {
  const uint32_t place = Store(text);
  places_.push_back(place);
  if (text.size() < kLongText) {
    lengths_.push_back(static_cast<uint8_t>(text.size()));
  } else {
    lengths_.push_back(kLongText);
    longLengths_[lengths_.size() - 1] = static_cast<uint32_t>(text.size());
  }
  liveBytes_ += text.size();
}

void TextList::Replace(size_t index, std::string_view text) {
  const size_t old = Length(index);
  if (text.size() <= old) {
    if (!text.empty()) std::memmove(At(places_[index]), text.data(), text.size());
    deadBytes_ += old - text.size();
  } else {
    places_[index] = Store(text);
    deadBytes_ += old;
  }
  SetLength(index, text.size());
  liveBytes_ = liveBytes_ - old + text.size();
  if (deadBytes_ > liveBytes_ && deadBytes_ > kLargeBlockBytes) Repack();
}

void TextList::Repack() {
  TextList packed;
  for (size_t i = 0; i < size(); ++i) packed.push_back((*this)[i]);
  *this = std::move(packed);
}

}  // namespace marvist
