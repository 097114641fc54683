#pragma once
// A file or folder by path. Opening a text file gives a stream, or nil when
// the file cannot be opened.

#include <string>

#include "framework/core/Ref.h"

namespace fw {

class TextInputStream;
class TextOutputStream;

class FolderItem {
 public:
  explicit FolderItem(std::string path) : path_(std::move(path)) {}

  const std::string& NativePath() const { return path_; }
  // The last component of the path.
  std::string Name() const;
  bool Exists() const;
  bool Directory() const;
  // The item of that name inside this folder.
  Ref<FolderItem> Child(const std::string& name) const;

  // Nil when the item is no readable file.
  Ref<TextInputStream> OpenAsTextFile() const;
  // A new empty file (an existing one is emptied); nil when it cannot be made.
  Ref<TextOutputStream> CreateAsTextFile() const;
  // The file opened for writing at its end (made when missing); nil on failure.
  Ref<TextOutputStream> AppendToTextFile() const;

 private:
  std::string path_;
};

// The user's desktop folder: $XDG_DESKTOP_DIR, else ~/Desktop. A desktop
// always exists where the workbench comes from, and files such as its log are
// written there without asking, so a missing one is made (a folder only).
Ref<FolderItem> DesktopFolder();

}  // namespace fw
