#pragma once
// FontSearchPath: the ordered folders a relative font name is looked up in,
// built once when the font driver is made.
//
// Entries are prefixes: a non-empty prefix ends in "/" or "\", the empty one
// stands for the bare name (relative to the working folder). The system font
// folders are trees: a name is found anywhere below them.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pv {

class FontSearchPath {
public:
    struct Entry {
        std::string prefix;
        bool tree = false;  // searched recursively
    };

    // Reads an environment variable; null when unset.
    using Environment = std::function<const char*(const char*)>;

    // The list for the engine's two font settings: the search path replaces
    // the default list, "%PATH%" inside it stands for that list.
    void build(const std::string& libraryFontFolder, const std::string& fontSearchPath,
               const Environment& env);

    // Appends the ";"-separated folders of text, skipping empty pieces.
    void addDirectories(const std::string& text);

    const std::vector<Entry>& entries() const { return entries_; }

    // Candidate paths for a relative name, in search order.
    std::vector<std::string> candidates(const std::string& name);

private:
    void addDefaultList(const std::string& libraryFontFolder, const Environment& env);
    // Full path of a file named name somewhere below root, or "".
    const std::string& findInTree(const std::string& root, const std::string& name);

    std::vector<Entry> entries_;
    // File name -> first path found, per tree root; filled on first use.
    std::map<std::string, std::map<std::string, std::string>> treeIndex_;
};

}  // namespace pv
