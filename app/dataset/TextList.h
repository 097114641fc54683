#pragma once
// A list of texts packed into large character blocks: a logger column holds
// millions of short values, and a separate string object for each would cost
// several times the text itself. Texts are appended and may be replaced; a
// replacement that does not fit where the old text stood goes to the end, and
// the list repacks itself once more than half of its bytes are dead.
//
// Each text is found by a 32-bit place: a shared block and the offset in it,
// or (top bit set) a block of its own for a long text. Its length takes one
// byte; the rare text of 255 bytes or more has its length in a side table.
// A list holds up to 2 GB of short texts; beyond, appending raises
// fw::OutOfBoundsException.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/dataset/BlockList.h"
#include "app/dataset/LargeBlock.h"

namespace marvist {

class TextList {
 public:
  size_t size() const { return lengths_.size(); }
  void push_back(std::string_view text);
  // Unchecked: the caller keeps index below size().
  std::string_view operator[](size_t index) const { return {At(places_[index]), Length(index)}; }
  void Replace(size_t index, std::string_view text);

 private:
  static constexpr uint8_t kLongText = 255;  // the length is in longLengths_

  size_t Length(size_t index) const {
    const uint8_t length = lengths_[index];
    return length == kLongText ? longLengths_.at(index) : length;
  }
  void SetLength(size_t index, size_t length);
  // The place of a copy of the text in the blocks.
  uint32_t Store(std::string_view text);
  char* At(uint32_t place) const;
  void Repack();

  std::vector<LargeBlockPtr<char>> blocks_;     // shared; the last one is open
  size_t blockBytes_ = 0;                       // size of the open block
  size_t blockFree_ = 0;                        // bytes left in it
  size_t blockPopulated_ = 0;                   // bytes of it made resident
  std::vector<LargeBlockPtr<char>> ownBlocks_;  // one long text each
  BlockList<uint32_t> places_;
  BlockList<uint8_t> lengths_;
  std::unordered_map<size_t, uint32_t> longLengths_;
  size_t liveBytes_ = 0;
  size_t deadBytes_ = 0;
};

}  // namespace marvist
