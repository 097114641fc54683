// The host's string conversion as a plug-in calls it through the resolver:
// characters at the edges of each encoding's forms go every way between
// UTF-8, UTF-16 and UTF-32, and bytes that are no text in their encoding
// give no string, whatever they are converted to.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/plugin/PluginHost.h"

namespace {

using namespace std::string_literals;
using fw::plugin::HostObject;
using fw::plugin::PluginHost;

void NoClasses(PluginResolver) {}

class HostStringEncodings : public ::testing::Test {
 protected:
  // The bytes of the text converted, or nothing when the host gives no string.
  std::optional<std::string> Convert(const std::string& bytes, uint32_t from, uint32_t to) const {
    HostObject text = HostObject::Adopt(build_(bytes.data(), static_cast<int32_t>(bytes.size())));
    setEncoding_(text.Raw(), from);
    PluginString converted = convert_(text.Raw(), to);
    if (converted == nullptr) return std::nullopt;
    HostObject result = HostObject::Adopt(converted);
    EXPECT_EQ(fw::plugin::StringEncoding(result), to);
    return fw::plugin::StringBytes(result);
  }

  std::unique_ptr<PluginHost> host_ = PluginHost::FromEntry(&NoClasses);
  buildHostStringProc build_ = reinterpret_cast<buildHostStringProc>(host_->Serve("buildHostString"));
  setHostStringEncodingProc setEncoding_ =
      reinterpret_cast<setHostStringEncodingProc>(host_->Serve("setHostStringEncoding"));
  convertHostStringProc convert_ = reinterpret_cast<convertHostStringProc>(host_->Serve("convertHostString"));
};

constexpr uint32_t kEncodings[] = {kPluginEncodingUTF8, kPluginEncodingUTF16, kPluginEncodingUTF32};

TEST_F(HostStringEncodings, CharactersGoEveryWayBetweenTheEncodings) {
  struct Case {
    const char* name;
    std::string forms[3];  // UTF-8, UTF-16 and UTF-32, little-endian
  };
  const Case cases[] = {
      {"U+0041", {"\x41"s, "\x41\x00"s, "\x41\x00\x00\x00"s}},
      {"U+00E9", {"\xC3\xA9"s, "\xE9\x00"s, "\xE9\x00\x00\x00"s}},
      {"U+20AC", {"\xE2\x82\xAC"s, "\xAC\x20"s, "\xAC\x20\x00\x00"s}},
      {"U+D7FF", {"\xED\x9F\xBF"s, "\xFF\xD7"s, "\xFF\xD7\x00\x00"s}},
      {"U+E000", {"\xEE\x80\x80"s, "\x00\xE0"s, "\x00\xE0\x00\x00"s}},
      {"U+FFFF", {"\xEF\xBF\xBF"s, "\xFF\xFF"s, "\xFF\xFF\x00\x00"s}},
      {"U+10000", {"\xF0\x90\x80\x80"s, "\x00\xD8\x00\xDC"s, "\x00\x00\x01\x00"s}},
      {"U+103FF", {"\xF0\x90\x8F\xBF"s, "\x00\xD8\xFF\xDF"s, "\xFF\x03\x01\x00"s}},
      {"U+10400", {"\xF0\x90\x90\x80"s, "\x01\xD8\x00\xDC"s, "\x00\x04\x01\x00"s}},
      {"U+1F600", {"\xF0\x9F\x98\x80"s, "\x3D\xD8\x00\xDE"s, "\x00\xF6\x01\x00"s}},
      {"U+10FFFF", {"\xF4\x8F\xBF\xBF"s, "\xFF\xDB\xFF\xDF"s, "\xFF\xFF\x10\x00"s}},
  };
  for (const Case& c : cases) {
    for (size_t from = 0; from < 3; ++from) {
      for (size_t to = 0; to < 3; ++to) {
        EXPECT_EQ(Convert(c.forms[from], kEncodings[from], kEncodings[to]), c.forms[to])
            << c.name << " from form " << from << " to form " << to;
      }
    }
  }
}

TEST_F(HostStringEncodings, BytesThatAreNoTextGiveNoString) {
  struct Case {
    const char* name;
    size_t encoding;  // index into kEncodings
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-32 U+D800", 2, "\x00\xD8\x00\x00"s},
      {"UTF-32 U+DBFF", 2, "\xFF\xDB\x00\x00"s},
      {"UTF-32 U+DC00", 2, "\x00\xDC\x00\x00"s},
      {"UTF-32 U+DFFF after a letter", 2, "\x41\x00\x00\x00\xFF\xDF\x00\x00"s},
      {"UTF-32 past U+10FFFF", 2, "\x00\x00\x11\x00"s},
      {"UTF-32 of 0xFFFFFFFF", 2, "\xFF\xFF\xFF\xFF"s},
      {"UTF-32 of three bytes", 2, "\x41\x00\x00"s},
      {"UTF-16 high surrogate at the end", 1, "\x41\x00\x3D\xD8"s},
      {"UTF-16 low surrogate alone", 1, "\x00\xDC\x41\x00"s},
      {"UTF-16 high surrogate before a letter", 1, "\x3D\xD8\x41\x00"s},
      {"UTF-16 pair the wrong way round", 1, "\x00\xDE\x3D\xD8"s},
      {"UTF-16 of three bytes", 1, "\x41\x00\x42"s},
      {"UTF-8 encoded U+D800", 0, "\xED\xA0\x80"s},
      {"UTF-8 encoded U+DFFF", 0, "\xED\xBF\xBF"s},
      {"UTF-8 past U+10FFFF", 0, "\xF4\x90\x80\x80"s},
      {"UTF-8 five-byte form", 0, "\xF8\x88\x80\x80\x80"s},
      // F8 to FF lead no form; read as four-byte leads they would spell
      // U+10000, U+40000, U+80000, U+C0000 and U+100000.
      {"UTF-8 lead F8", 0, "\xF8\x90\x80\x80"s},
      {"UTF-8 lead F9", 0, "\xF9\x80\x80\x80"s},
      {"UTF-8 lead FA", 0, "\xFA\x80\x80\x80"s},
      {"UTF-8 lead FB", 0, "\xFB\x80\x80\x80"s},
      {"UTF-8 lead FC", 0, "\xFC\x80\x80\x80"s},
      {"UTF-8 lead FD", 0, "\xFD\x80\x80\x80"s},
      {"UTF-8 lead FE", 0, "\xFE\x80\x80\x80"s},
      {"UTF-8 lead FF", 0, "\xFF\x80\x80\x80"s},
      {"UTF-8 overlong NUL", 0, "\xC0\x80"s},
      {"UTF-8 overlong slash", 0, "\xE0\x80\xAF"s},
      {"UTF-8 overlong U+FFFF", 0, "\xF0\x8F\xBF\xBF"s},
      {"UTF-8 continuation byte alone", 0, "\x41\x80"s},
      {"UTF-8 cut before its last byte", 0, "\x41\xE2\x82"s},
  };
  for (const Case& c : cases) {
    for (size_t to = 0; to < 3; ++to) {
      // A UTF-8 string is copied as it is into UTF-8: it is checked only
      // when its characters are needed.
      if (c.encoding == 0 && to == 0) continue;
      EXPECT_EQ(Convert(c.bytes, kEncodings[c.encoding], kEncodings[to]), std::nullopt) << c.name << " to form " << to;
    }
  }
}

}  // namespace
