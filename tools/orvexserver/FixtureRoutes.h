#pragma once

#include <filesystem>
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
    std::string body;
  };

  FixtureRoutes() = default;
  // Reads folder/routes.txt; throws std::runtime_error naming the line at fault.
  explicit FixtureRoutes(std::filesystem::path folder);

  // Parses the text of a routes file; throws std::runtime_error on a bad line.
  static std::vector<Route> Parse(const std::string& text);

  // The route that answers a request target, or none.
  const Route* Find(const std::string& target) const;
  // The reply for a request target: the route's file, or 404.
  Answer AnswerFor(const std::string& target) const;

 private:
  std::filesystem::path folder_;
  std::vector<Route> routes_;
};

}  // namespace orvexserver
