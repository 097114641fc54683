/*
 * Keeps one shared application object and appends timestamped lines to its log file. App makes a
 * plain AppServices when none is set, so SetApp belongs before the first call if that default
 * should not be built.
 */
#include "app/services/AppServices.h"

#include "framework/core/Date.h"
#include "framework/core/FolderItem.h"
#include "framework/core/Format.h"
#include "framework/core/TextOutputStream.h"

namespace marvist {

namespace {

std::shared_ptr<AppServices>& TheApp() {
  static std::shared_ptr<AppServices> app;
  return app;
}

}  // namespace

AppServices::AppServices() : logFile(fw::DesktopFolder()->Child("Marvist.log")->NativePath()) {}

void AppServices::WriteLog(const std::string& message) {
  fw::Ref<fw::TextOutputStream> out = fw::FolderItem(logFile).AppendToTextFile();
  fw::Date now;
  // Text and seconds come from the same Date, so they cannot disagree.
  out->WriteLine(now.SQLDateTime() + "," + fw::Format(now.TotalSeconds(), "#") + "," + message);
  out->Close();
}

AppServices& App() {
  auto& app = TheApp();
  if (!app) app = std::make_shared<AppServices>();
  return *app;
}

void SetApp(std::shared_ptr<AppServices> app) { TheApp() = std::move(app); }

}  // namespace marvist
