#include "app/dataset/TextList.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"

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
// Texts of 1 to this many bytes are copied by CopyShort.
constexpr size_t kShortTextBytes = 16;

// Copies length bytes, 1 to kShortTextBytes, as two fixed-size copies that
// overlap in the middle: no call and no loop for a value of a few bytes,
// and no byte read or written outside the two ranges.
inline void CopyShort(char* to, const char* from, size_t length) {
  if (length >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + length - 8, from + length - 8, 8);
  } else if (length >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + length - 4, from + length - 4, 4);
  } else {
    to[0] = from[0];
    to[length / 2] = from[length / 2];
    to[length - 1] = from[length - 1];
  }
}
}  // namespace

char* TextList::At(uint32_t place) const {
  if (place & kOwnBlock) return ownBlocks_[place & ~kOwnBlock].get();
  const size_t block = place >> kOffsetBits;
  if (block < sourceBlocks_) return const_cast<char*>(source_->data()) + place;  // only ever read there
  if (blocks_.empty()) return nullptr;  // only empty texts so far
  return blocks_[block - sourceBlocks_].get() + (place & kOffsetMask);
}

void TextList::push_back_piece(size_t offset, size_t length) {
  if (!blocks_.empty() || offset + length > kMaxSourceBytes || length > std::numeric_limits<uint32_t>::max()) {
    throw fw::OutOfBoundsException("A piece of a source in a list of copied texts, or beyond the source's bound");
  }
  PlaceEach();
  places_.push_back(length == 0 ? 0 : static_cast<uint32_t>(offset));
  if (length < kNumberText) {
    lengths_.push_back(static_cast<uint8_t>(length));
  } else {
    lengths_.push_back(kLongText);
    longLengths_.Set(lengths_.size() - 1, static_cast<uint32_t>(length));
  }
  liveBytes_ += length;
  if (length > 0) piecesEnd_ = std::max(piecesEnd_, offset + length);
}

void TextList::SetSource(std::shared_ptr<const std::string> source) {
  if (source == nullptr || source->size() < piecesEnd_ || !blocks_.empty()) {
    throw fw::OutOfBoundsException("A source that does not hold the list's pieces");
  }
  sourceBlocks_ = (source->size() + kLargeBlockBytes - 1) / kLargeBlockBytes;
  source_ = std::move(source);
}

void TextList::MakeResident(size_t end) {
  while (blockPopulated_ < end) {
    const size_t bytes = std::min(PopulateStep(liveBytes_), blockBytes_ - blockPopulated_);
    PopulateAhead(blocks_.back().get() + blockPopulated_, bytes);
    blockPopulated_ += bytes;
  }
}

uint32_t TextList::Store(std::string_view text, size_t keep) {
  // A group of texts of a shared block each fits the first block after a full one.
  static_assert(kGroup * kOwnBlockBytes <= kSecondBlockBytes);
  if (text.size() > std::numeric_limits<uint32_t>::max()) throw fw::OutOfBoundsException("Text too long");
  if (text.empty()) return 0;
  if (text.size() > kOwnBlockBytes) {
    if (ownBlocks_.size() >= kOwnBlock) throw fw::OutOfBoundsException("Too many long texts");
    ownBlocks_.push_back(MakeLargeBlock<char>(text.size()));
    std::memcpy(ownBlocks_.back().get(), text.data(), text.size());
    return kOwnBlock | static_cast<uint32_t>(ownBlocks_.size() - 1);
  }
  if (blockFree_ < text.size()) {
    if (sourceBlocks_ + blocks_.size() >= kMaxSharedBlocks) throw fw::OutOfBoundsException("Column too large");
    const size_t bytes = blocks_.empty() ? kFirstBlockBytes : (blocks_.size() == 1 ? kSecondBlockBytes : kLargeBlockBytes);
    const char* kept = keep > 0 ? blocks_.back().get() + (blockBytes_ - blockFree_ - keep) : nullptr;
    bool fresh = true;
    blocks_.push_back(MakeLargeBlock<char>(bytes, &fresh));
    // Only now that the block is there: a failed allocation leaves the list as it was.
    blockBytes_ = bytes;
    blockFree_ = bytes;
    // Small blocks come from the heap; kept blocks are resident already.
    blockPopulated_ = blockBytes_ < kPopulateBytes || !fresh ? blockBytes_ : 0;
    if (keep > 0) {
      MakeResident(keep);
      std::memcpy(blocks_.back().get(), kept, keep);
      blockFree_ -= keep;
    }
  }
  const size_t offset = blockBytes_ - blockFree_;
  MakeResident(offset + text.size());
  std::memcpy(blocks_.back().get() + offset, text.data(), text.size());
  blockFree_ -= text.size();
  return OpenBlockPlace(offset);
}

void TextList::SetLength(size_t index, size_t length) {
  if (lengths_[index] == kNumberText) --numberTexts_;
  if (length >= kNumberText) {
    lengths_[index] = kLongText;
    longLengths_.Set(index, static_cast<uint32_t>(length));
  } else {
    if (lengths_[index] == kLongText) longLengths_.Erase(index);
    lengths_[index] = static_cast<uint8_t>(length);
  }
}

void TextList::AppendUnstored(uint8_t length) {
  // With no place of its own, it adds nothing to those after it in its group.
  const size_t index = size();
  if (placeEach_ || index % kGroup == 0) places_.push_back(0);
  if (!placeEach_ && index % kGroup == 0) {
    groupPlace_ = 0;
    groupBytes_ = 0;
  }
  lengths_.push_back(length);
}

void TextList::push_back(std::string_view text) {
  if (text.empty()) return AppendUnstored(0);
  // The usual text, a short value with room in the open block, takes the
  // short way: a logger file appends tens of millions of them, and the
  // general Store and a library copy of a few bytes cost a fifth of its
  // import.
  const size_t length = text.size();
  const size_t index = size();
  const bool groupStarts = index % kGroup == 0;
  const bool shared = length > 0 && length <= kOwnBlockBytes;
  // The open group's texts go along into a new block.
  const size_t keep = placeEach_ || groupStarts ? 0 : groupBytes_;
  const size_t offset = blockBytes_ - blockFree_;
  uint32_t place = 0;
  if (length - 1 < kShortTextBytes && length <= blockFree_ && offset + length <= blockPopulated_) {
    CopyShort(blocks_.back().get() + offset, text.data(), length);
    blockFree_ -= length;
    place = OpenBlockPlace(offset);
  } else {
    place = Store(text, shared ? keep : 0);
  }
  if (placeEach_) {
    places_.push_back(place);
  } else if (groupStarts) {
    if (!shared && length > 0) ownPlaces_[index] = place;
    places_.push_back(shared ? place : 0);
    groupPlace_ = shared ? place : 0;
    groupBytes_ = shared ? length : 0;
  } else if (shared) {
    // The group's texts stand right before this one, in its block.
    const auto group = static_cast<uint32_t>(place - keep);
    if (group != groupPlace_) {
      places_[index / kGroup] = group;
      groupPlace_ = group;
    }
    groupBytes_ += length;
  } else if (length > 0) {
    ownPlaces_[index] = place;
  }
  if (length < kNumberText) {
    lengths_.push_back(static_cast<uint8_t>(text.size()));
  } else {
    lengths_.push_back(kLongText);
    longLengths_.Set(lengths_.size() - 1, static_cast<uint32_t>(text.size()));
  }
  liveBytes_ += text.size();
}

void TextList::push_back_number(double number, NumberText text) {
  if (text != numberText_) {
    WriteOutNumberTexts();
    numberText_ = text;
  }
  // Texts held as numbers lie below numbers_.size(), among texts read.
  if (numbers_.size() < size()) ReadNumbers();
  AppendUnstored(kNumberText);
  numbers_.push_back(number);
  ++numberTexts_;
}

uint32_t TextList::OpenBlockPlace(size_t offset) const {
  return static_cast<uint32_t>(((sourceBlocks_ + blocks_.size() - 1) << kOffsetBits) | offset);
}

uint32_t TextList::RunPlace(size_t index) const {
  uint32_t place = places_[index / kGroup];
  for (size_t i = index - index % kGroup; i < index; ++i) {
    const size_t before = Length(i);
    if (before <= kOwnBlockBytes) place += static_cast<uint32_t>(before);
  }
  return place;
}

uint32_t TextList::PlaceOf(size_t index) const {
  if (placeEach_) return places_[index];
  const size_t length = Length(index);
  if (length == 0) return 0;
  if (length > kOwnBlockBytes) return ownPlaces_.at(index);
  return RunPlace(index);
}

// In order, a group's texts in the shared blocks each stand where the one
// before ends: one pass, not the lengths before each text added up again.
template <class Visit>
void TextList::EachPlace(size_t from, Visit visit) const {
  uint32_t next = 0;  // the place of the group's next text in the shared blocks
  for (size_t i = from; i < size(); ++i) {
    if (placeEach_) {
      visit(i, places_[i]);
      continue;
    }
    if (i == from || i % kGroup == 0) next = RunPlace(i);
    const size_t length = Length(i);
    if (length == 0) {
      visit(i, uint32_t{0});
    } else if (length > kOwnBlockBytes) {
      visit(i, ownPlaces_.at(i));
    } else {
      visit(i, next);
      next += static_cast<uint32_t>(length);
    }
  }
}

void TextList::PlaceEach() {
  if (placeEach_) return;
  BlockList<uint32_t> places;
  EachPlace(0, [&places](size_t, uint32_t place) { places.push_back(place); });
  places_ = std::move(places);
  placeEach_ = true;
  ownPlaces_.clear();
}

std::string TextList::Text(size_t index) const {
  if (lengths_[index] == kNumberText) return numberText_(numbers_[index]);
  return std::string(At(PlaceOf(index)), Length(index));
}

std::string_view TextList::TextView(size_t index, std::string& scratch) const {
  if (lengths_[index] == kNumberText) {
    scratch = numberText_(numbers_[index]);
    return scratch;
  }
  return {At(PlaceOf(index)), Length(index)};
}

void TextList::ReadNumbers() const {
  // Texts held as numbers all lie below numbers_.size(): only stored ones are left.
  const size_t from = numbers_.size();
  if (!placeEach_) {
    EachPlace(from, [this](size_t i, uint32_t place) {
      numbers_.push_back(numberOf_(std::string_view(At(place), Length(i))));
    });
    return;
  }
  // A reader's pieces: their places and lengths a block at a time, not looked up one by one.
  size_t i = from;
  places_.ForEachSpan(from, size() - from, [&](const uint32_t* places, size_t n) {
    lengths_.ForEachSpan(i, n, [&](const uint8_t* lengths, size_t m) {
      for (size_t k = 0; k < m; ++k, ++i) {
        const size_t length = lengths[k] == kLongText ? longLengths_.At(i) : lengths[k];
        numbers_.push_back(numberOf_(std::string_view(At(*places++), length)));
      }
    });
  });
}

void TextList::Numbers(size_t first, size_t count, double* out) const {
  if (first + count > numbers_.size()) ReadNumbers();
  numbers_.ForEachSpan(first, count, [&out](const double* numbers, size_t n) {
    std::memcpy(out, numbers, n * sizeof(double));
    out += n;
  });
}

void TextList::Replace(size_t index, std::string_view text) {
  PlaceEach();
  const size_t old = Length(index);
  // A text held as a number has no place of its own to write into, and the
  // source is not the list's to write.
  const uint32_t place = places_[index];
  const bool own = lengths_[index] != kNumberText && ((place & kOwnBlock) || (place >> kOffsetBits) >= sourceBlocks_);
  if (text.size() <= old && own) {
    if (!text.empty()) std::memmove(At(places_[index]), text.data(), text.size());
    deadBytes_ += old - text.size();
  } else {
    places_[index] = text.empty() ? 0 : Store(text);
    deadBytes_ += old;
  }
  SetLength(index, text.size());
  liveBytes_ = liveBytes_ - old + text.size();
  if (index < numbers_.size()) numbers_[index] = numberOf_(text);
  if (deadBytes_ > liveBytes_ && deadBytes_ > kLargeBlockBytes) Repack();
}

void TextList::ReplaceByNumber(size_t index, double number, NumberText text) {
  ReplaceByNumbers(index, 1, &number, text);
}

void TextList::ReplaceByNumbers(size_t first, size_t count, const double* numbers, NumberText text) {
  PlaceEach();
  if (text != numberText_) {
    WriteOutNumberTexts();
    numberText_ = text;
  }
  if (numbers_.size() < size()) ReadNumbers();
  // Texts held as numbers already (a recomputation once more): only the
  // numbers change.
  bool allNumbers = true;
  lengths_.ForEachSpan(first, count, [&allNumbers](const uint8_t* lengths, size_t n) {
    for (size_t i = 0; i < n; ++i) allNumbers &= lengths[i] == kNumberText;
  });
  if (allNumbers) {
    numbers_.ForEachSpan(first, count, [&numbers](double* kept, size_t n) {
      for (size_t i = 0; i < n; ++i) kept[i] = numbers[i] == numbers[i] ? numbers[i] : kept[i];
      numbers += n;
    });
    return;
  }
  for (size_t k = 0; k < count; ++k) {
    const double number = numbers[k];
    if (number != number) continue;
    const size_t index = first + k;
    uint8_t& length = lengths_[index];
    if (length != kNumberText) {
      const size_t old = Length(index);
      if (length == kLongText) longLengths_.Erase(index);
      length = kNumberText;
      ++numberTexts_;
      liveBytes_ -= old;
      deadBytes_ += old;
    }
    numbers_[index] = number;
  }
  if (deadBytes_ > liveBytes_ && deadBytes_ > kLargeBlockBytes) Repack();
}

void TextList::WriteOutNumberTexts() {
  for (size_t i = 0; numberTexts_ > 0 && i < size(); ++i) {
    if (lengths_[i] == kNumberText) Replace(i, numberText_(numbers_[i]));
  }
}

void TextList::Repack() {
  TextList packed;
  // Texts held as numbers have no place in any group.
  if (numberTexts_ > 0) packed.PlaceEach();
  for (size_t i = 0; i < size(); ++i) {
    if (lengths_[i] == kNumberText) {
      packed.places_.push_back(0);
      packed.lengths_.push_back(kNumberText);
    } else {
      packed.push_back(Text(i));
    }
  }
  packed.numbers_ = std::move(numbers_);
  packed.numberText_ = numberText_;
  packed.numberOf_ = numberOf_;
  packed.numberTexts_ = numberTexts_;
  *this = std::move(packed);
}

}  // namespace marvist
