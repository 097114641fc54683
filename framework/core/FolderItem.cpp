/*
 * Wraps a path and asks the file system afresh on each call, so an answer can be outdated as soon
 * as it is given. The open methods turn a failed fopen into nil and hand an opened file to a new
 * stream.
 */
#include "framework/core/FolderItem.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"

namespace fw {

std::string FolderItem::Name() const {
  // Trailing slashes go first, so "/a/b//" gives "b"; the root "/" keeps its slash in the loop and
  // yields an empty name.
  std::string path = path_;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FolderItem::Exists() const {
  struct stat info {};
  // stat follows symbolic links, so a link whose target is gone counts as missing.
  return ::stat(path_.c_str(), &info) == 0;
}

bool FolderItem::Directory() const {
  struct stat info {};
  return ::stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Ref<FolderItem> FolderItem::Child(const std::string& name) const {
  if (path_.empty() || path_.back() == '/') return New<FolderItem>(path_ + name);
  return New<FolderItem>(path_ + "/" + name);
}

Ref<TextInputStream> FolderItem::OpenAsTextFile() const {
  // On Linux fopen can open a directory for reading and only the reads fail, so folders are turned
  // away here.
  if (Directory()) return nullptr;
  std::FILE* file = std::fopen(path_.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return New<TextInputStream>(file);
}

Ref<TextOutputStream> FolderItem::CreateAsTextFile() const {
  std::FILE* file = std::fopen(path_.c_str(), "wb");
  if (file == nullptr) return nullptr;
  return New<TextOutputStream>(file);
}

Ref<TextOutputStream> FolderItem::AppendToTextFile() const {
  std::FILE* file = std::fopen(path_.c_str(), "ab");
  if (file == nullptr) return nullptr;
  return New<TextOutputStream>(file);
}

Ref<FolderItem> DesktopFolder() {
  std::string path;
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DESKTOP_DIR"); xdg != nullptr && *xdg != '\0') {
    path = xdg;
  } else {
    const char* home = std::getenv("HOME");
    path = std::string(home != nullptr ? home : ".") + "/Desktop";
  }
  mkdir(path.c_str(), 0755);  // fails harmlessly when it exists or cannot be made
  return New<FolderItem>(path);
}

}  // namespace fw
