#pragma once
// A list of texts packed into large character blocks: a logger column holds
// millions of short values, and a separate string object for each would cost
// several times the text itself. Texts are appended and may be replaced; a
// replacement that does not fit where the old text stood goes to the end, and
// the list repacks itself once more than half of its bytes are dead.
//
// Each text is found by a 32-bit place: a shared block and the offset in it,
// or (top bit set) a block of its own for a long text. A list holds up to
// 2 GB of short texts; beyond, appending raises fw::OutOfBoundsException.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/dataset/BlockList.h"
#include "app/dataset/LargeBlock.h"

class TextList {
 public:
  size_t size() const { return lengths_.size(); }
  void push_back(std::string_view text);
  // Unchecked: the caller keeps index below size().
  std::string_view operator[](size_t index) const { return {At(places_[index]), lengths_[index]}; }
  void Replace(size_t index, std::string_view text);

 private:
  // The place of a copy of the text in the blocks.
  uint32_t Store(std::string_view text);
  char* At(uint32_t place) const;
  void Repack();

  std::vector<LargeBlockPtr<char>> blocks_;     // shared; the last one is open
  size_t blockBytes_ = 0;                       // size of the open block
  size_t blockFree_ = 0;                        // bytes left in it
  std::vector<LargeBlockPtr<char>> ownBlocks_;  // one long text each
  BlockList<uint32_t> places_;
  BlockList<uint32_t> lengths_;
  size_t liveBytes_ = 0;
  size_t deadBytes_ = 0;
};
