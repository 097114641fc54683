#pragma once
// A list of texts packed into large character blocks: a logger column holds
// millions of short values, and a separate string object for each would cost
// several times the text itself. Texts are appended and may be replaced; a
// replacement that does not fit where the old text stood goes to the end, and
// the list repacks itself once more than half of its bytes are dead.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/dataset/BlockList.h"

class TextList {
 public:
  size_t size() const { return lengths_.size(); }
  void push_back(std::string_view text);
  // Unchecked: the caller keeps index below size().
  std::string_view operator[](size_t index) const { return {starts_[index], lengths_[index]}; }
  void Replace(size_t index, std::string_view text);

 private:
  // A copy of the text in the blocks.
  char* Store(std::string_view text);
  void Repack();

  std::vector<std::unique_ptr<char[]>> blocks_;     // shared; the last one is open
  size_t blockFree_ = 0;                            // bytes left in the open block
  std::vector<std::unique_ptr<char[]>> ownBlocks_;  // one long text each
  BlockList<char*> starts_;
  BlockList<uint32_t> lengths_;
  size_t liveBytes_ = 0;
  size_t deadBytes_ = 0;
};
