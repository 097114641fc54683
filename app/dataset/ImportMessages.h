#pragma once
// The messages of one import. A damaged file can hold the same fault on every
// line, and a modal box per line would make it impossible to work with, so:
//   1. Report shows the first message of each kind in a message box and
//      writes every message to the application's log (with the file's name);
//   2. Finish, at the end of the import, shows one closing box that counts
//      the messages of each kind that were only written to the log.

#include <cstdint>
#include <string>
#include <vector>

namespace marvist {

class ImportMessages {
 public:
  explicit ImportMessages(std::string fileName) : fileName_(std::move(fileName)) {}

  // kind names the kind in the closing message ("duplicate header").
  void Report(const std::string& kind, const std::string& text);
  void Finish();

 private:
  struct Kind {
    std::string name;
    int64_t heldBack = 0;
  };

  std::string fileName_;
  std::vector<Kind> kinds_;  // in the order they first occurred
};

}  // namespace marvist
