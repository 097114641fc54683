#include "app/dataset/ImportMessages.h"

#include "app/services/AppServices.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"

namespace marvist {

namespace {

// The text with each line end (CR LF, LF or CR) a blank.
std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line.push_back(text[i] == '\r' || text[i] == '\n' ? ' ' : text[i]);
  }
  return line;
}

}  // namespace

void ImportMessages::Report(const std::string& kind, const std::string& text) {
  try {
    // One log line per message: the box's line ends, and those of a column
    // name that a quoted header cell broke or of the file's name, become
    // blanks.
    App().WriteLog(OneLine(fileName_ + ": " + text));
  } catch (const fw::RuntimeException&) {
    // A log that cannot be written must not end the import; the box still shows.
  }
  for (Kind& known : kinds_) {
    if (known.name == kind) {
      ++known.heldBack;
      return;
    }
  }
  kinds_.push_back({kind, 0});
  fw::MsgBox(text);
}

void ImportMessages::Finish() {
  std::string counts;
  for (const Kind& kind : kinds_) {
    if (kind.heldBack > 0) counts += fw::EndOfLine() + kind.name + ": " + fw::Str(kind.heldBack);
  }
  if (!counts.empty()) fw::MsgBox("pHReader: more lines of these kinds, written to the log only:" + counts);
  for (Kind& kind : kinds_) kind.heldBack = 0;
}

}  // namespace marvist
