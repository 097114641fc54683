// marvist: the workbench.
//   marvist                        the main window, with the start-up query of
//                                  2010-11-01 00:00:00 to 01:23:20 GMT; File ›
//                                  Quit (or closing the window) ends it
//   marvist --screenshot FILE.png  runs the start-up query, writes a picture
//                                  of the main window and ends: no one is
//                                  there to answer, so message boxes go to
//                                  standard error
// MARVIST_ORVEX_SERVER=host:port names the data system (the sample server).

#include <cstdio>
#include <cstring>
#include <string>

#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/Startup.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/Application.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"

namespace {

int Screenshot(const std::string& file) {
  fw::EnsureApplication();
  fw::SetMsgBoxHandler([](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
  try {
    marvist::shell::_Startup();
  } catch (const fw::RuntimeException& e) {
    std::fprintf(stderr, "message: %s\n", e.Message.c_str());
    return 1;
  }
  marvist::shell::App::Instance().Open();
  marvist::shell::MainWindow& window = marvist::shell::MainWindow::Instance();
  fw::test::ShowAndActivate(window);
  fw::test::ProcessEvents(200);
  std::printf("title: %s\ntabs:", window.Title().c_str());
  for (int32_t i = 0; i < window.TabPanel1->PanelCount(); ++i) {
    std::printf("%s %s", i > 0 ? "," : "", window.TabPanel1->Caption(i).c_str());
  }
  std::printf("\n");
  const bool saved = fw::test::Grab(window)->SavePNG(file);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", file.c_str());
  marvist::shell::_Shutdown();
  return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return marvist::shell::_Main();
  if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) return Screenshot(argv[2]);
  std::fprintf(stderr, "usage: %s [--screenshot file.png]\n", argv[0]);
  return 2;
}
