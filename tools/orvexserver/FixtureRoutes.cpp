/*
 * Turns a text table of routes into replies: the constructor parses routes.txt once, and each
 * request target is then matched against the routes and answered from the reply file of the best
 * match. File texts are kept in a store guarded by its own mutex and handed out as shared
 * pointers, so a reply in progress keeps its text even when the file is read anew. Copies of an
 * object share that store. A bad table throws at construction, whereas a reply file that can't be
 * read becomes a 500 answer.
 */
#include "tools/orvexserver/FixtureRoutes.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace orvexserver {

namespace {

// In one read into a text of the file's size: a reply file of hundreds of
// megabytes streamed through a string stream costs three copies, and the
// server shares the machine with the client it serves.
std::string ReadWholeFile(const std::filesystem::path& path) {
  // Opened at its end, so tellg gives the size; a failed open takes the same error path as a size
  // of -1.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) throw std::runtime_error("cannot read " + path.string());
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return text;
}

// A reply file must stay inside the fixture folder.
bool IsSafeRelativePath(const std::string& file) {
  // Judges the path's text alone and compares whole components: "a/../b" is refused although it
  // would end inside the folder, while "a..b" passes.
  std::filesystem::path p(file);
  if (file.empty() || p.is_absolute()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

FixtureRoutes::FixtureRoutes(std::filesystem::path folder)
    : folder_(std::move(folder)), kept_(std::make_shared<Kept>()) {
  routes_ = Parse(ReadWholeFile(folder_ / "routes.txt"));
}

std::vector<FixtureRoutes::Route> FixtureRoutes::Parse(const std::string& text) {
  std::vector<Route> routes;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the file.
    ++number;
    std::istringstream fields(line);
    std::string kind;
    if (!(fields >> kind) || kind[0] == '#') continue;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error("routes.txt line " + std::to_string(number) + ": " + why);
    };
    Route route;
    if (kind == "exact") {
      route.exact = true;
    } else if (kind == "prefix") {
      route.exact = false;
    } else {
      fail("kind must be exact or prefix");
    }
    if (!(fields >> route.target >> route.file)) fail("needs a request target and a reply file");
    if (!IsSafeRelativePath(route.file)) fail("reply file must be a relative path inside the folder");
    std::string status;
    if (fields >> status) {
      try {
        route.status = std::stoi(status);
      } catch (const std::exception&) {
        fail("status must be a number");
      }
      // Stands after the try block: thrown inside it, this error would be caught and replaced by
      // "status must be a number".
      if (route.status < 100 || route.status > 999) fail("status must have three digits");
    }
    std::string extra;
    if (fields >> extra) fail("too many fields");
    routes.push_back(route);
  }
  return routes;
}

// An exact match wins wherever it stands in the table; otherwise the longest prefix does, and the
// earlier of two equal ones. With prefixes /a and /a/b, the target /a/b/c gets /a/b. The pointer
// refers into routes_.
const FixtureRoutes::Route* FixtureRoutes::Find(const std::string& target) const {
  const Route* best = nullptr;
  for (const Route& r : routes_) {
    if (r.exact) {
      if (r.target == target) return &r;
    } else if (target.compare(0, r.target.size(), r.target) == 0) {
      if (best == nullptr || r.target.size() > best->target.size()) best = &r;
    }
  }
  return best;
}

// The reply files read so far, each with the size and time of last change
// it had then.
struct FixtureRoutes::Kept {
  struct File {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    std::shared_ptr<const std::string> text;
  };
  std::mutex mutex;
  std::map<std::filesystem::path, File> files;
};

FixtureRoutes::Answer FixtureRoutes::AnswerFor(const std::string& target) const {
  auto text = [](std::string body) { return std::make_shared<const std::string>(std::move(body)); };
  const Route* route = Find(target);
  // Also covers a default-constructed object, which has no routes and no store: it returns here
  // before kept_ is used.
  if (route == nullptr) return {404, text("No fixture for this request")};
  try {
    const std::filesystem::path path = folder_ / route->file;
    // Size and time are taken before the read. If the file changes in between, the old stamp is
    // stored with the text and the next request reads again.
    const std::uintmax_t size = std::filesystem::file_size(path);
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(path);
    std::lock_guard lock(kept_->mutex);
    // A new entry has a null text, which forces the first read. If that read throws, the entry
    // stays as it was and the next request tries again.
    Kept::File& file = kept_->files[path];
    if (file.text == nullptr || file.size != size || file.changed != changed) {
      file = {size, changed, text(ReadWholeFile(path))};
    }
    return {route->status, file.text};
  } catch (const std::exception& e) {
    return {500, text(e.what())};
  }
}

}  // namespace orvexserver
