/*
 * Writes text to a C file that the stream owns until Close, and raises IOException when a write or
 * an explicit close fails.
 */
#include "framework/core/TextOutputStream.h"

#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"

namespace fw {

TextOutputStream::~TextOutputStream() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextOutputStream::Write(const std::string& text) {
  if (file_ == nullptr) throw IOException("Write on a closed stream");
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    throw IOException("Write failed");
  }
}

void TextOutputStream::WriteLine(const std::string& text) {
  Write(text);
  Write(EndOfLine());
}

void TextOutputStream::Close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  // Cleared before fclose, which gives up the file even when it fails, so the destructor cannot
  // close it twice.
  file_ = nullptr;
  if (std::fclose(file) != 0) throw IOException("Close failed");
}

}  // namespace fw
