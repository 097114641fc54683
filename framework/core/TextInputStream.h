#pragma once
// Reads a text file line by line. A line ends at LF, CR LF or CR; ReadLine
// gives it without its end. The text is taken byte for byte, without any
// conversion of encoding. A failed read raises IOException.

#include <cstdio>
#include <string>

namespace fw {

class TextInputStream {
 public:
  // Takes ownership of an open file.
  explicit TextInputStream(std::FILE* file);
  ~TextInputStream();
  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;

  // The next line without its line end; "" at the end of the file.
  std::string ReadLine();
  // Everything not read yet.
  std::string ReadAll();
  // The framework's EOF: true when nothing is left to read (also after
  // Close). Named IsEOF because EOF is a macro of the C library.
  bool IsEOF();
  void Close();

 private:
  // Makes sure at least one unread byte is buffered, if the file has one.
  bool Fill();

  std::FILE* file_;
  std::string buffer_;
  size_t position_ = 0;
  bool atEnd_ = false;
};

}  // namespace fw
