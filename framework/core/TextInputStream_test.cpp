/*
 * Checks line ends, encodings and chunk borders by writing exact bytes to a file under
 * PV_BINARY_DIR and reading them back through FolderItem. Most input cases go through ReadLines,
 * which reuses one file name, so its calls must not overlap. The last tests cover paths that
 * cannot be opened and the writing, appending and closing of an output stream.
 */
#include "framework/core/TextInputStream.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/FolderItem.h"
#include "framework/core/TextOutputStream.h"

namespace fw {
namespace {

std::string TempPath(const std::string& name) {
  return std::string(PV_BINARY_DIR) + "/fw_textstream_" + name;
}

// The lines of the content; `ended` gets for each the line end it came with.
std::vector<std::string> ReadLines(const std::string& content, bool& endedClean,
                                   std::vector<std::string>* ended = nullptr) {
  const std::string path = TempPath("lines.txt");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened for reading. Binary mode keeps CR and LF as given.
  std::ofstream(path, std::ios::binary) << content;
  Ref<TextInputStream> stream = FolderItem(path).OpenAsTextFile();
  std::vector<std::string> lines;
  // IsEOF has to be asked before each read, since an empty line and the end of the file both give
  // "".
  while (!stream->IsEOF()) {
    lines.push_back(stream->ReadLine());
    EXPECT_EQ(stream->LineEnded(), !stream->LineEnd().empty()) << content;
    if (ended != nullptr) ended->push_back(std::string(stream->LineEnd()));
  }
  // One read past the end must give "" and also forget the line end of the line before it.
  endedClean = stream->ReadLine().empty() && !stream->LineEnded();
  stream->Close();
  return lines;
}

TEST(TextInputStream, ReadLineEndsAtLfCrLfAndCr) {
  using V = std::vector<std::string>;
  using E = std::vector<std::string>;
  struct Case { std::string content; V lines; E ended; };
  // In "a\r\r\nb" the first CR ends "a" and the second joins the LF to end an empty line. The
  // content with a NUL needs its length spelled out, or the string would stop at the NUL.
  const Case cases[] = {
      {"", {}, {}},
      {"a", {"a"}, {""}},
      {"a\nb\n", {"a", "b"}, {"\n", "\n"}},
      {"a\r\nb\r\n", {"a", "b"}, {"\r\n", "\r\n"}},
      {"a\rb\r", {"a", "b"}, {"\r", "\r"}},
      {"a\n\nb", {"a", "", "b"}, {"\n", "\n", ""}},
      {"a\r\r\nb", {"a", "", "b"}, {"\r", "\r\n", ""}},
      {"a\r\nb\r", {"a", "b"}, {"\r\n", "\r"}},
      {"a\n\rb\r\n\n", {"a", "", "b", ""}, {"\n", "\r", "\r\n", "\n"}},
      {"\n", {""}, {"\n"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}, {"\n"}},
  };
  for (const Case& c : cases) {
    bool clean = false;
    E ended;
    EXPECT_EQ(ReadLines(c.content, clean, &ended), c.lines) << c.content;
    EXPECT_EQ(ended, c.ended) << c.content;
    EXPECT_TRUE(clean);
  }
}

TEST(TextInputStream, CrLfSplitAcrossTheReadBufferIsOneLineEnd) {
  // With 65535 the CR is the last byte of the first 65536-byte chunk and the LF opens the second;
  // with 65536 both fall in the second; with 65534 both just fit in the first.
  for (size_t pad : {65535u, 65536u, 65534u}) {
    std::string content(pad, 'x');
    content += "\r\nnext\r\n";
    bool clean = false;
    std::vector<std::string> ended;
    const auto lines = ReadLines(content, clean, &ended);
    ASSERT_EQ(lines.size(), 2u) << pad;
    EXPECT_EQ(lines[0].size(), pad);
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(ended, (std::vector<std::string>{"\r\n", "\r\n"})) << pad;
  }
}

TEST(TextInputStream, ALongLineComesWhole) {
  // 48 full chunks and 7 bytes, so ReadLine has to join the line from 49 pieces.
  std::string content(3 * 1024 * 1024 + 7, 'v');
  bool clean = false;
  const auto lines = ReadLines(content + "\nend", clean);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], content);
}

TEST(TextInputStream, ByteOrderMarksChooseTheEncoding) {
  using V = std::vector<std::string>;
  struct Case { const char* name; std::string content; V lines; };
  // Contents with NUL bytes carry their length. Literals are split before an "a" or "b" that a hex
  // escape would otherwise take in as another digit. A lone surrogate costs only itself: the "a"
  // between two of them survives.
  const Case cases[] = {
      {"UTF-8 mark skipped", "\xEF\xBB\xBFTime,a\n1\n", {"Time,a", "1"}},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", {}},
      {"mark later stays", "a\n\xEF\xBB\xBF\n", {"a", "\xEF\xBB\xBF"}},
      {"UTF-16LE, CR LF", std::string("\xFF\xFET\0i\0\r\0\n\0x\0", 12), {"Ti", "x"}},
      {"UTF-16BE", std::string("\xFE\xFF\0T\0i\0\n\0x", 10), {"Ti", "x"}},
      {"UTF-16LE e-acute, euro, pair", std::string("\xFF\xFE\xE9\0\xAC\x20\x3D\xD8\x00\xDE", 10),
       {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"}},
      {"UTF-16LE lone surrogates", std::string("\xFF\xFE\x3D\xD8" "a\0\x00\xDE", 8),
       {"\xEF\xBF\xBD" "a\xEF\xBF\xBD"}},
      {"UTF-16LE odd last byte", std::string("\xFF\xFE" "a\0b", 5), {"a\xEF\xBF\xBD"}},
      {"UTF-16LE NUL unit", std::string("\xFF\xFE" "a\0\0\0b\0", 8), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    bool clean = false;
    EXPECT_EQ(ReadLines(c.content, clean), c.lines) << c.name;
  }
}

TEST(TextInputStream, SurrogatePairSplitAcrossTheReadBufferIsOneCharacter) {
  // The mark and 32,766 units fill the first 64 kB read but its last unit.
  std::string content("\xFF\xFE");
  // The mark and these units take 2 + 65532 = 65534 bytes, so D83D fills the first chunk and DE00
  // starts the second.
  for (int i = 0; i < 32766; ++i) content += std::string("x\0", 2);
  content += std::string("\x3D\xD8\x00\xDE\n\0", 6);
  bool clean = false;
  const auto lines = ReadLines(content, clean);
  ASSERT_EQ(lines.size(), 1u);
  // The two surrogates become one character of four UTF-8 bytes, not two replacements of three
  // bytes each.
  EXPECT_EQ(lines[0].size(), 32766u + 4);
  EXPECT_EQ(lines[0].find_first_not_of('x'), 32766u);
  EXPECT_EQ(lines[0].substr(32766), "\xF0\x9F\x98\x80");
}

// A path that cannot be opened gives a null Ref, not an exception, so a caller has to test for it.
TEST(TextInputStream, MissingFilesAndFoldersDoNotOpen) {
  EXPECT_EQ(FolderItem(TempPath("does-not-exist")).OpenAsTextFile(), nullptr);
  EXPECT_EQ(FolderItem(PV_BINARY_DIR).OpenAsTextFile(), nullptr);
  EXPECT_EQ(FolderItem("/no/such/folder/file.txt").CreateAsTextFile(), nullptr);
}

TEST(TextOutputStream, WritesAndAppends) {
  const FolderItem file(TempPath("out.txt"));
  Ref<TextOutputStream> out = file.CreateAsTextFile();
  out->WriteLine("one");
  out->Close();
  // The first stream is closed by now, so "one" and its line end are in the file before "two" is
  // added.
  out = file.AppendToTextFile();
  out->Write("two");
  out->Close();
  EXPECT_THROW(out->Write("late"), IOException);
  // Also shows that "late" never reached the file. The expected text has a bare LF, so EndOfLine()
  // must give that here.
  EXPECT_EQ(file.OpenAsTextFile()->ReadAll(), "one\ntwo");
  EXPECT_EQ(file.Name(), "fw_textstream_out.txt");
  EXPECT_TRUE(file.Exists());
}

}  // namespace
}  // namespace fw
