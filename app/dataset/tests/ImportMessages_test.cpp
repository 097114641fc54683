#include "app/dataset/ImportMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dataset/tests/LogRecorder.h"
#include "framework/core/MsgBox.h"

namespace marvist {
namespace {

// Each message is one line of the log, whatever line ends (LF, CR LF or a
// lone CR) its text or the file's name holds; the box shows them as they are.
TEST(ImportMessages, EachMessageIsOneLogLine) {
  struct Case { std::string file, text, logged; };
  const Case cases[] = {
      {"tank 1.csv", "a\rb\nc\r\nd", "tank 1.csv: a b c d"},
      {"tank\r1.csv", "in \"tank\r1.csv\"\r", "tank 1.csv: in \"tank 1.csv\" "},
      {"tank\n1\r\n.csv", "x", "tank 1 .csv: x"},
  };
  for (const Case& c : cases) {
    LogRecorder log;
    fw::MsgBoxRecorder boxes;
    ImportMessages messages(c.file);
    messages.Report("kind", c.text);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.logged}) << c.logged;
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{c.text}) << c.logged;
  }
}

}  // namespace
}  // namespace marvist
