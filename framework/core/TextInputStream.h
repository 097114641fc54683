#pragma once
// Reads a text file line by line. A line ends at LF, CR LF or CR; ReadLine
// gives it without its end. The text is taken byte for byte, except for a
// byte-order mark at the start of the file: a UTF-8 mark is skipped, and a
// file that starts with a UTF-16 mark (little- or big-endian, as Windows
// tools write) is read as UTF-16 and handed out as UTF-8 (a broken surrogate
// or an odd last byte becomes U+FFFD). A failed read raises IOException.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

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
  // The same into `line`, whose room is used again: a file of millions of
  // lines then allocates nothing per line.
  void ReadLine(std::string& line);
  // Whether the line read last came with its line end: false only for a
  // last line that runs to the end of the file, which a writer may not have
  // finished.
  bool LineEnded() const { return !lineEnd_.empty(); }
  // The line end that ended the line read last ("\n", "\r\n" or "\r"; ""
  // without one): a reader that keeps a line break inside a value keeps it
  // as the file wrote it.
  std::string_view LineEnd() const { return lineEnd_; }
  // Everything not read yet.
  std::string ReadAll();
  // The framework's EOF: true when nothing is left to read (also after
  // Close). Named IsEOF because EOF is a macro of the C library.
  bool IsEOF();
  void Close();

 private:
  enum class Encoding { Bytes, Utf16LE, Utf16BE };

  // Makes sure at least one unread byte is buffered, if the file has one.
  bool Fill();
  // Reads the next chunk of the file into buffer_, as UTF-8 text.
  void ReadChunk();
  // Skips a byte-order mark at the start of the first chunk.
  void TakeByteOrderMark();
  // Decodes the UTF-16 bytes of raw into buffer_, keeping an unfinished unit
  // or surrogate pair for the next chunk.
  void DecodeUtf16(const std::string& raw);

  std::FILE* file_;
  std::string buffer_;
  std::string raw_;  // the chunk read last, its room kept for the next
  size_t position_ = 0;
  bool atEnd_ = false;
  bool started_ = false;
  std::string_view lineEnd_;
  Encoding encoding_ = Encoding::Bytes;
  std::string pendingByte_;     // the odd byte of a UTF-16 unit cut by the chunk
  uint32_t highSurrogate_ = 0;  // the first half of a pair cut by the chunk
};

}  // namespace fw
