#pragma once

#include <memory>
#include <string>

namespace marvist {

// What importers use of the application object: its log. The application
// class of the GUI derives from it; without a GUI a plain instance serves.
class AppServices {
 public:
  // logFile starts as "Marvist.log" in the user's desktop folder.
  AppServices();
  virtual ~AppServices() = default;

  // Appends one line to logFile: the current time as SQL date-time text, ",",
  // the same moment as whole framework seconds, ",", the message. The file is
  // opened and closed for every line. A file that cannot be opened raises the
  // framework's NilObjectException and the line is lost.
  virtual void WriteLog(const std::string& message);

  // The log file's path.
  std::string logFile;
};

// The application object's single implicit instance.
AppServices& App();

// The GUI installs its application object; nil goes back to a plain instance.
void SetApp(std::shared_ptr<AppServices> app);

}  // namespace marvist
