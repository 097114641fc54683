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

std::vector<std::string> ReadLines(const std::string& content, bool& endedClean) {
  const std::string path = TempPath("lines.txt");
  std::ofstream(path, std::ios::binary) << content;
  Ref<TextInputStream> stream = FolderItem(path).OpenAsTextFile();
  std::vector<std::string> lines;
  while (!stream->IsEOF()) lines.push_back(stream->ReadLine());
  endedClean = stream->ReadLine().empty();
  stream->Close();
  return lines;
}

TEST(TextInputStream, ReadLineEndsAtLfCrLfAndCr) {
  using V = std::vector<std::string>;
  struct Case { std::string content; V lines; };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
  };
  for (const Case& c : cases) {
    bool clean = false;
    EXPECT_EQ(ReadLines(c.content, clean), c.lines) << c.content;
    EXPECT_TRUE(clean);
  }
}

TEST(TextInputStream, CrLfSplitAcrossTheReadBufferIsOneLineEnd) {
  for (size_t pad : {65535u, 65536u, 65534u}) {
    std::string content(pad, 'x');
    content += "\r\nnext\r\n";
    bool clean = false;
    const auto lines = ReadLines(content, clean);
    ASSERT_EQ(lines.size(), 2u) << pad;
    EXPECT_EQ(lines[0].size(), pad);
    EXPECT_EQ(lines[1], "next");
  }
}

TEST(TextInputStream, ALongLineComesWhole) {
  std::string content(3 * 1024 * 1024 + 7, 'v');
  bool clean = false;
  const auto lines = ReadLines(content + "\nend", clean);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], content);
}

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
  out = file.AppendToTextFile();
  out->Write("two");
  out->Close();
  EXPECT_THROW(out->Write("late"), IOException);
  EXPECT_EQ(file.OpenAsTextFile()->ReadAll(), "one\ntwo");
  EXPECT_EQ(file.Name(), "fw_textstream_out.txt");
  EXPECT_TRUE(file.Exists());
}

}  // namespace
}  // namespace fw
