#include "framework/core/TextInputStream.h"

#include <cstring>

#include "framework/core/RuntimeException.h"

namespace fw {

namespace {
constexpr size_t kChunk = 1 << 16;
}

TextInputStream::TextInputStream(std::FILE* file) : file_(file) {}

TextInputStream::~TextInputStream() { Close(); }

bool TextInputStream::Fill() {
  if (position_ < buffer_.size()) return true;
  if (atEnd_ || file_ == nullptr) return false;
  buffer_.resize(kChunk);
  const size_t got = std::fread(buffer_.data(), 1, kChunk, file_);
  buffer_.resize(got);
  position_ = 0;
  if (got < kChunk) {
    if (std::ferror(file_)) throw IOException("Read failed");
    atEnd_ = true;
  }
  return got > 0;
}

std::string TextInputStream::ReadLine() {
  std::string line;
  while (Fill()) {
    const char* start = buffer_.data() + position_;
    const size_t available = buffer_.size() - position_;
    // The first CR or LF in the buffered bytes.
    const void* lf = std::memchr(start, '\n', available);
    const size_t lfAt = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : available;
    const void* cr = std::memchr(start, '\r', lfAt);
    const size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - start) : lfAt;
    line.append(start, end);
    position_ += end;
    if (end == available) continue;  // no line end yet: read on
    const char ending = buffer_[position_++];
    if (ending == '\r' && Fill() && buffer_[position_] == '\n') ++position_;
    return line;
  }
  return line;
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

void TextInputStream::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  buffer_.clear();
  position_ = 0;
  atEnd_ = true;
}

}  // namespace fw
