#pragma once
// Writes a text file. A failed write raises IOException.

#include <cstdio>
#include <string>

namespace fw {

class TextOutputStream {
 public:
  // Takes ownership of an open file.
  explicit TextOutputStream(std::FILE* file) : file_(file) {}
  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  void Write(const std::string& text);
  // The text followed by the platform's line end.
  void WriteLine(const std::string& text);
  // Flushes and closes; a failure raises IOException.
  void Close();

 private:
  std::FILE* file_;
};

}  // namespace fw
