/*
 * Reads a file in chunks of 64 KiB and hands it out as lines or as one text, byte for byte or as
 * UTF-8 decoded from UTF-16. Reading goes through Fill, which calls ReadChunk until buffer_ has an
 * unread byte at position_ or the file has ended. The first chunk settles the encoding for the
 * rest. Halves of UTF-16 units and pairs are carried from chunk to chunk, so chunks must be
 * decoded in file order.
 */
#include "framework/core/TextInputStream.h"

#include <cstring>

#include "framework/core/RuntimeException.h"

namespace fw {

namespace {

constexpr size_t kChunk = 1 << 16;
constexpr uint32_t kReplacement = 0xFFFD;

// For U+20AC the third branch gives E2 82 AC: the top 4 bits, then twice 6 bits.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool StartsWith(const std::string& text, const char* prefix, size_t length) {
  return text.size() >= length && std::memcmp(text.data(), prefix, length) == 0;
}

}  // namespace

TextInputStream::TextInputStream(std::FILE* file) : file_(file) {}

TextInputStream::~TextInputStream() { Close(); }

bool TextInputStream::Fill() {
  // A chunk may decode to nothing (a mark alone, half a UTF-16 unit): read on.
  while (position_ >= buffer_.size()) {
    if (atEnd_ || file_ == nullptr) return false;
    ReadChunk();
  }
  return true;
}

void TextInputStream::ReadChunk() {
  // The room of the chunk before, not fresh zeroed memory for every read.
  std::string raw = std::move(raw_);
  raw.resize(kChunk);
  const size_t got = std::fread(raw.data(), 1, kChunk, file_);
  raw.resize(got);
  // A short read means the end or an error, and ferror tells which. atEnd_ has to be set before
  // DecodeUtf16 runs, which flushes its leftovers by it.
  if (got < kChunk) {
    if (std::ferror(file_)) throw IOException("Read failed");
    atEnd_ = true;
  }
  position_ = 0;
  if (!started_) {
    started_ = true;
    buffer_ = std::move(raw);
    TakeByteOrderMark();
    if (encoding_ == Encoding::Bytes) return;
    raw = std::move(buffer_);
  } else if (encoding_ == Encoding::Bytes) {
    // The strings trade places, so the room of the used buffer serves the next read.
    raw_ = std::move(buffer_);
    buffer_ = std::move(raw);
    return;
  }
  buffer_.clear();
  DecodeUtf16(raw);
  raw_ = std::move(raw);
}

void TextInputStream::TakeByteOrderMark() {
  if (StartsWith(buffer_, "\xEF\xBB\xBF", 3)) {
    position_ = 3;
  } else if (StartsWith(buffer_, "\xFF\xFE", 2)) {
    encoding_ = Encoding::Utf16LE;
    // Erased, not stepped over like the UTF-8 mark, because the decoder takes its input from the
    // first byte.
    buffer_.erase(0, 2);
  } else if (StartsWith(buffer_, "\xFE\xFF", 2)) {
    encoding_ = Encoding::Utf16BE;
    buffer_.erase(0, 2);
  }
}

void TextInputStream::DecodeUtf16(const std::string& raw) {
  std::string bytes = std::move(pendingByte_) + raw;
  pendingByte_.clear();
  const size_t units = bytes.size() / 2;
  buffer_.reserve(bytes.size() * 3 / 2);
  for (size_t i = 0; i < units; ++i) {
    const auto b0 = static_cast<unsigned char>(bytes[2 * i]);
    const auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
    const uint32_t unit = encoding_ == Encoding::Utf16LE ? (b0 | (b1 << 8)) : ((b0 << 8) | b1);
    if (highSurrogate_ != 0) {
      const uint32_t high = highSurrogate_;
      highSurrogate_ = 0;
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(buffer_, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        continue;
      }
      // The high half stood alone. The unit at hand is still handled below, and may itself start a
      // pair.
      AppendUtf8(buffer_, kReplacement);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      AppendUtf8(buffer_, kReplacement);
    } else {
      AppendUtf8(buffer_, unit);
    }
  }
  if (bytes.size() % 2 != 0) pendingByte_ = bytes.substr(bytes.size() - 1);
  if (atEnd_) {
    if (highSurrogate_ != 0) AppendUtf8(buffer_, kReplacement);
    if (!pendingByte_.empty()) AppendUtf8(buffer_, kReplacement);
    highSurrogate_ = 0;
    pendingByte_.clear();
  }
}

std::string TextInputStream::ReadLine() {
  std::string line;
  ReadLine(line);
  return line;
}

void TextInputStream::ReadLine(std::string& line) {
  line.clear();
  lineEnd_ = {};
  while (Fill()) {
    const char* start = buffer_.data() + position_;
    const size_t available = buffer_.size() - position_;
    // The first CR or LF in the buffered bytes.
    const void* lf = std::memchr(start, '\n', available);
    const size_t lfAt = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : available;
    // Searching only up to the LF finds the earlier of the two: in "a\r\nb" lfAt is 2 and end is
    // 1.
    const void* cr = std::memchr(start, '\r', lfAt);
    const size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - start) : lfAt;
    line.append(start, end);
    position_ += end;
    if (end == available) continue;  // no line end yet: read on
    const char ending = buffer_[position_++];
    lineEnd_ = ending == '\n' ? "\n" : "\r";
    // When the CR was the last buffered byte, Fill replaces the buffer to show whether an LF
    // follows; line and ending were copied out before that.
    if (ending == '\r' && Fill() && buffer_[position_] == '\n') {
      ++position_;
      lineEnd_ = "\r\n";
    }
    return;
  }
}

std::string TextInputStream::ReadAll() {
  std::string text;
  while (Fill()) {
    text.append(buffer_, position_, std::string::npos);
    position_ = buffer_.size();
  }
  return text;
}

bool TextInputStream::IsEOF() { return !Fill(); }

// Leaves a state in which Fill returns false without touching the file. A second call, such as the
// destructor's, finds file_ null and closes nothing.
void TextInputStream::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  buffer_.clear();
  position_ = 0;
  atEnd_ = true;
}

}  // namespace fw
