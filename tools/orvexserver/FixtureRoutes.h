#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvexserver {

// Maps request targets to reply files of a fixture folder (format: README.md).
class FixtureRoutes {
 public:
  struct Route {
    bool exact = true;
    std::string target;
    std::string file;  // relative to the folder
    int status = 200;
  };
  struct Answer {
    int status = 404;
    // Shared with the routes while the file stays as it is.
    std::shared_ptr<const std::string> body;
  };

  FixtureRoutes() = default;
  // Reads folder/routes.txt; throws std::runtime_error naming the line at fault.
  explicit FixtureRoutes(std::filesystem::path folder);

  // Parses the text of a routes file; throws std::runtime_error on a bad line.
  static std::vector<Route> Parse(const std::string& text);

  // The route that answers a request target, or none.
  const Route* Find(const std::string& target) const;
  // The reply for a request target: the route's file, or 404. A file is
  // read when it is first asked for and again once its size or time of last
  // change is another: a reply of hundreds of megabytes read anew for every
  // request costs the server, which shares the machine with its client,
  // more than the client's work.
  Answer AnswerFor(const std::string& target) const;

 private:
  struct Kept;

  std::filesystem::path folder_;
  std::vector<Route> routes_;
  std::shared_ptr<Kept> kept_;
};

}  // namespace orvexserver
