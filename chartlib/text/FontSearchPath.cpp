#include "chartlib/text/FontSearchPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pv {

namespace {

// Bounds on the walk of a system font tree, so a pathological folder
// (a link loop, a huge tree) cannot stall the first text drawn.
constexpr int kMaxTreeDepth = 8;
constexpr size_t kMaxTreeFiles = 50000;

const std::string kNone;

}  // namespace

void FontSearchPath::addDirectories(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        if (piece.back() != '/' && piece.back() != '\\') piece += '/';
        entries_.push_back({piece, false});
    }
}

void FontSearchPath::build(const std::string& libraryFontFolder,
                           const std::string& fontSearchPath, const Environment& env) {
    entries_.clear();
    if (fontSearchPath.empty()) {
        addDefaultList(libraryFontFolder, env);
        return;
    }
    size_t at = fontSearchPath.find("%PATH%");
    if (at == std::string::npos) {
        addDirectories(fontSearchPath);
        return;
    }
    addDirectories(fontSearchPath.substr(0, at));
    addDefaultList(libraryFontFolder, env);
    size_t rest = at + 6;
    if (rest < fontSearchPath.size() && (fontSearchPath[rest] == ';' || fontSearchPath[rest] == ':'))
        ++rest;
    addDirectories(fontSearchPath.substr(rest));
}

void FontSearchPath::addDefaultList(const std::string& libraryFontFolder, const Environment& env) {
    size_t before = entries_.size();
    if (const char* fontPath = env("FONTPATH")) addDirectories(fontPath);
    bool fontPathGaveFolders = entries_.size() != before;
    entries_.push_back({"", false});
    // Linux system font folders stand where the Windows fonts folder would:
    // the shared tree /usr/share/fonts and the user's ~/.local/share/fonts,
    // each searched recursively since fonts sit in per-package subfolders.
    if (!fontPathGaveFolders) {
        entries_.push_back({"/usr/share/fonts/", true});
        if (const char* home = env("HOME"); home && *home)
            entries_.push_back({std::string(home) + "/.local/share/fonts/", true});
    }
    addDirectories(libraryFontFolder);
}

std::vector<std::string> FontSearchPath::candidates(const std::string& name) {
    std::vector<std::string> result;
    for (const Entry& entry : entries_) {
        if (!entry.tree) {
            result.push_back(entry.prefix + name);
            continue;
        }
        const std::string& found = findInTree(entry.prefix, name);
        // A name not in the tree is still tried directly below its root, so
        // the attempt (and its message in a font test) is not lost.
        result.push_back(found.empty() ? entry.prefix + name : found);
    }
    return result;
}

const std::string& FontSearchPath::findInTree(const std::string& root, const std::string& name) {
    if (name.find('/') != std::string::npos) return kNone;
    auto indexed = treeIndex_.find(root);
    if (indexed == treeIndex_.end()) {
        std::map<std::string, std::string> files;
        std::vector<std::filesystem::path> paths;
        std::error_code ec;
        auto options = std::filesystem::directory_options::skip_permission_denied;
        std::filesystem::recursive_directory_iterator it(root, options, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            if (it.depth() >= kMaxTreeDepth) it.disable_recursion_pending();
            std::error_code fileEc;
            if (it->is_regular_file(fileEc)) paths.push_back(it->path());
            if (paths.size() >= kMaxTreeFiles) break;
        }
        // Sorted so that the file found does not depend on directory order.
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) files.emplace(path.filename().string(), path.string());
        indexed = treeIndex_.emplace(root, std::move(files)).first;
    }
    auto hit = indexed->second.find(name);
    return hit == indexed->second.end() ? kNone : hit->second;
}

}  // namespace pv
