#pragma once
// The open-file and save-file dialogs. Each shows a modal dialog and gives
// the chosen file, or nil when the user cancels. Tests answer the dialogs
// with FileDialogRecorder instead.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/FolderItem.h"

namespace fw {

// fileTypes "????" (or empty) accepts a file of any type.
Ref<FolderItem> GetOpenFolderItem(const std::string& fileTypes);
// Proposes defaultName in the user's last folder; fileTypes names the kind
// of file written ("text/plain").
Ref<FolderItem> GetSaveFolderItem(const std::string& fileTypes, const std::string& defaultName);

// What a dialog was asked to show.
struct FileDialogRequest {
  bool save = false;
  std::string fileTypes;
  std::string defaultName;
};

// Answers every dialog shown while it lives from a queue of paths ("" is a
// cancel; an empty queue cancels) and records what each dialog was asked.
class FileDialogRecorder {
 public:
  FileDialogRecorder();
  ~FileDialogRecorder();
  FileDialogRecorder(const FileDialogRecorder&) = delete;
  FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

  std::deque<std::string> Answers;
  std::vector<FileDialogRequest> Requests;
  // Runs as each dialog shows, before it is answered: the moment a test
  // looks at what the windows show behind it.
  std::function<void(const FileDialogRequest&)> WhileShown;

 private:
  std::function<std::string(const FileDialogRequest&)> previous_;
};

}  // namespace fw
