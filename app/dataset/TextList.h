#pragma once
// A list of texts packed into large character blocks: a logger column holds
// millions of short values, and a separate string object for each would cost
// several times the text itself. Texts are appended and may be replaced; a
// replacement that does not fit where the old text stood goes to the end, and
// the list repacks itself once more than half of its bytes are dead.
//
// Each text is found by a 32-bit place: a shared block and the offset in it,
// or (top bit set) a block of its own for a long text. Its length takes one
// byte; the rare text of 254 bytes or more has its length in a side table.
// A list holds up to 2 GB of short texts; beyond, appending raises
// fw::OutOfBoundsException.
//
// A list that has only ever been appended to keeps one place per group of
// kGroup texts: the group's texts in the shared blocks lie back to back in
// one block, so each one's place is the group's plus the lengths before it.
// A logger column of millions of values of a few bytes then spends a byte
// and a quarter per value beside its text instead of five, and an import
// that writes a third fewer pages of fresh memory takes a fifth less time.
// The first replacement, or a piece, gives every text its own place for
// good.
//
// A reader of a long reply can keep its values where they stand in the reply
// rather than copy them: pieces (offset and length in a source text) that the
// list finds in the source once it has it. A text replaced later goes to the
// list's own blocks, never into the source, which other lists may share.
//
// The list also knows its texts as numbers (what its reading rule, fw::CDbl
// unless the owner sets another, reads from each):
// asked once, it reads them all and keeps them beside the texts, so that a
// recomputation that reads millions of values parses each only once. And a
// text can be given as a number with the rule that writes it: the text is
// then written only when it is read, and its number needs no parsing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/dataset/BlockList.h"
#include "app/dataset/LargeBlock.h"
#include "app/dataset/LongLengths.h"
#include "framework/core/Text.h"

namespace marvist {

class TextList {
 public:
  // The rule that writes a text from its number.
  using NumberText = std::string (*)(double);
  // The rule that reads a text's number.
  using TextNumber = double (*)(std::string_view);

  // Sets the reading rule; before any number is read.
  void SetNumberRule(TextNumber read) { numberOf_ = read; }

  size_t size() const { return lengths_.size(); }
  void push_back(std::string_view text);
  // Appends text(number), written only when it is read; number must be what
  // the reading rule reads from it. The rule is the list's one rule (see
  // ReplaceByNumber).
  void push_back_number(double number, NumberText text);
  // The longest source a list takes its pieces from.
  static constexpr size_t kMaxSourceBytes = size_t{1} << 30;
  // Appends the text that stands at [offset, offset + length) of the source
  // the list is given before any of its texts is read (SetSource). Only for
  // a list that holds no copied texts yet, and within kMaxSourceBytes;
  // otherwise fw::OutOfBoundsException.
  void push_back_piece(size_t offset, size_t length);
  // The text the pieces stand in: it must hold every piece, and the list
  // keeps it for as long as it needs it.
  void SetSource(std::shared_ptr<const std::string> source);
  // Unchecked: the caller keeps index below size().
  std::string Text(size_t index) const;
  // The same without a copy: a view of the stored text, or of `scratch`
  // for a text written from its number. Valid until the list changes.
  std::string_view TextView(size_t index, std::string& scratch) const;
  // What the reading rule reads from the text. Unchecked as Text.
  double Number(size_t index) const {
    if (index >= numbers_.size()) ReadNumbers();
    return numbers_[index];
  }
  // The numbers of count texts from index first on. Unchecked as Text.
  void Numbers(size_t first, size_t count, double* out) const;
  void Replace(size_t index, std::string_view text);
  // Replaces the text by text(number), written when it is read. number must
  // be what the reading rule reads from text(number). One rule serves a list: a
  // different one first writes out the texts the last one would give.
  void ReplaceByNumber(size_t index, double number, NumberText text);
  // The same for count texts from index first on; a NaN leaves its text.
  void ReplaceByNumbers(size_t first, size_t count, const double* numbers, NumberText text);

 private:
  static constexpr uint8_t kLongText = 255;  // the length is in longLengths_
  static constexpr uint8_t kNumberText = 254;  // written from numbers_ when read
  static constexpr size_t kGroup = 16;  // texts per place while appended only

  size_t Length(size_t index) const {
    const uint8_t length = lengths_[index];
    if (length == kNumberText) return 0;  // nothing stored
    return length == kLongText ? longLengths_.At(index) : length;
  }
  void SetLength(size_t index, size_t length);
  // Appends a text stored nowhere: empty, or (kNumberText) held as a number.
  void AppendUnstored(uint8_t length);
  // The place of a copy of the text in the blocks. The `keep` bytes stored
  // last (an open group's texts) go along into a new block, so that the
  // text follows them in the same block.
  uint32_t Store(std::string_view text, size_t keep = 0);
  // Makes the open block resident up to `end` bytes.
  void MakeResident(size_t end);
  // The place in the open block at this offset.
  uint32_t OpenBlockPlace(size_t offset) const;
  // Where the text stands among its group's texts in the shared blocks:
  // the group's place and the lengths of those before it (appended only).
  uint32_t RunPlace(size_t index) const;
  // The place of the text, found from its group's while appended only.
  uint32_t PlaceOf(size_t index) const;
  // visit(index, place) for every text from `from` on, in order.
  template <class Visit>
  void EachPlace(size_t from, Visit visit) const;
  // Gives every text its own place, before a text moves or a piece comes.
  void PlaceEach();
  char* At(uint32_t place) const;
  // Reads the numbers of the texts not read yet.
  void ReadNumbers() const;
  void WriteOutNumberTexts();
  void Repack();

  // Places below sourceBlocks_ << 21 are offsets in the source; blocks of
  // the list's own follow them.
  std::shared_ptr<const std::string> source_;
  size_t sourceBlocks_ = 0;
  size_t piecesEnd_ = 0;  // where the last piece ends, at the most
  std::vector<LargeBlockPtr<char>> blocks_;     // shared; the last one is open
  size_t blockBytes_ = 0;                       // size of the open block
  size_t blockFree_ = 0;                        // bytes left in it
  size_t blockPopulated_ = 0;                   // bytes of it made resident
  std::vector<LargeBlockPtr<char>> ownBlocks_;  // one long text each
  // One place per text, or (placeEach_ false) one per group of kGroup texts:
  // where the group's first text in the shared blocks stands. The texts in
  // blocks of their own then have their places in ownPlaces_.
  BlockList<uint32_t> places_;
  bool placeEach_ = false;
  std::unordered_map<size_t, uint32_t> ownPlaces_;
  uint32_t groupPlace_ = 0;  // the open group's place
  size_t groupBytes_ = 0;    // and the bytes of its texts in the shared blocks
  BlockList<uint8_t> lengths_;
  LongLengths longLengths_;
  size_t liveBytes_ = 0;
  size_t deadBytes_ = 0;
  // The numbers of the first numbers_.size() texts.
  mutable BlockList<double> numbers_;
  NumberText numberText_ = nullptr;
  TextNumber numberOf_ = fw::CDbl;
  size_t numberTexts_ = 0;  // texts held as numbers
};

}  // namespace marvist
