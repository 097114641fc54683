#include "app/dataset/TextList.h"

#include <cstring>
#include <limits>

#include "framework/core/RuntimeException.h"

namespace {
constexpr size_t kBlockBytes = 256 * 1024;
// Longer texts get a block of their own, so that little room is lost.
constexpr size_t kOwnBlockBytes = 16 * 1024;
}  // namespace

char* TextList::Store(std::string_view text) {
  if (text.size() > std::numeric_limits<uint32_t>::max()) throw fw::OutOfBoundsException("Text too long");
  if (text.empty()) return nullptr;
  char* place = nullptr;
  if (text.size() > kOwnBlockBytes) {
    ownBlocks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
    place = ownBlocks_.back().get();
  } else {
    if (blockFree_ < text.size()) {
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
      blockFree_ = kBlockBytes;
    }
    place = blocks_.back().get() + (kBlockBytes - blockFree_);
    blockFree_ -= text.size();
  }
  std::memcpy(place, text.data(), text.size());
  return place;
}

void TextList::push_back(std::string_view text) {
  char* place = Store(text);
  starts_.push_back(place);
  lengths_.push_back(static_cast<uint32_t>(text.size()));
  liveBytes_ += text.size();
}

void TextList::Replace(size_t index, std::string_view text) {
  const size_t old = lengths_[index];
  if (text.size() <= old) {
    if (!text.empty()) std::memmove(starts_[index], text.data(), text.size());
    deadBytes_ += old - text.size();
  } else {
    starts_[index] = Store(text);
    deadBytes_ += old;
  }
  lengths_[index] = static_cast<uint32_t>(text.size());
  liveBytes_ = liveBytes_ - old + text.size();
  if (deadBytes_ > liveBytes_ && deadBytes_ > kBlockBytes) Repack();
}

void TextList::Repack() {
  TextList packed;
  for (size_t i = 0; i < size(); ++i) packed.push_back((*this)[i]);
  *this = std::move(packed);
}
