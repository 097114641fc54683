/*
 * Asks the user for a file through a modal toolkit dialog and wraps the chosen path in a
 * FolderItem. Both public functions build a request and pass it to Show, which prefers an
 * installed handler over the real dialog. FileDialogRecorder swaps its own handler into that
 * shared slot while it lives.
 */
#include "framework/gui/FileDialogs.h"

#include <QFileDialog>

#include "framework/gui/Application.h"

namespace fw {

namespace {

using Handler = std::function<std::string(const FileDialogRequest&)>;

Handler& Answering() {
  static Handler handler;
  return handler;
}

std::string Show(const FileDialogRequest& request) {
  if (Answering()) return Answering()(request);
  EnsureApplication();
  // Once quitting was requested no dialog opens; the empty path reads as a cancel.
  if (QuitRequested()) return "";
  // The toolkit's own dialog looks and behaves the same on every desktop.
  const auto options = QFileDialog::DontUseNativeDialog;
  QString path;
  if (request.save) {
    path = QFileDialog::getSaveFileName(nullptr, "Save", QString::fromStdString(request.defaultName), QString(),
                                        nullptr, options);
  } else {
    path = QFileDialog::getOpenFileName(nullptr, "Open", QString(), QString(), nullptr, options);
  }
  return path.toStdString();
}

Ref<FolderItem> ItemOf(const std::string& path) {
  if (path.empty()) return nullptr;
  return New<FolderItem>(path);
}

}  // namespace

Ref<FolderItem> GetOpenFolderItem(const std::string& fileTypes) {
  return ItemOf(Show({false, fileTypes, ""}));
}

Ref<FolderItem> GetSaveFolderItem(const std::string& fileTypes, const std::string& defaultName) {
  return ItemOf(Show({true, fileTypes, defaultName}));
}

FileDialogRecorder::FileDialogRecorder()
    : previous_(std::exchange(Answering(), [this](const FileDialogRequest& request) {
        // WhileShown may still add to Answers, since the queue is read only after it returns.
        Requests.push_back(request);
        if (WhileShown) WhileShown(request);
        if (Answers.empty()) return std::string();
        std::string answer = Answers.front();
        Answers.pop_front();
        return answer;
      })) {}

// Nested recorders must go in reverse order of creation, since each puts back the handler it
// found.
FileDialogRecorder::~FileDialogRecorder() { Answering() = std::move(previous_); }

}  // namespace fw
