// Font specifications and the search list, built from the engine's two font
// settings and an injected environment.
#include <gtest/gtest.h>

#include <map>

#include "chartlib/text/FontSearchPath.h"
#include "chartlib/text/FontSpec.h"

namespace pv {
namespace {

TEST(FontSpec, FileIndexAndStyleWords) {
    struct Case {
        const char* spec;
        const char* name;
        uint32_t flags;
        int index;
    } cases[] = {
        {"arial.ttf|2 bold", "arial.ttf", kStyleBold, 2},
        {"arial.ttf bold|1", "arial.ttf bold", 0, 1},  // file, then |index, then style words
        {"Arial.TTF Bold ITALIC", "Arial.TTF", kStyleBold | kStyleItalic, 7},
        {"arial.ttf italic bold  ", "arial.ttf", kStyleBold | kStyleItalic, 7},
        {"cour.ttf  bold", "cour.ttf ", kStyleBold, 7},  // an empty word ends the scan
        {"bold", "bold", 0, 7},                         // the first word is the file
        {"x.ttc|0x10", "x.ttc", 0, 1},                  // at most three characters after "|"
        {"x.ttc|010", "x.ttc", 0, 8},                   // leading zero: octal
        {"x.ttc|", "x.ttc", 0, 0},
        {"|5", "|5", 0, 7},                             // "|" must follow the first character
        {"a|b.ttf|3", "a|b.ttf", 0, 3},                 // the last "|"
        {"boldface.ttf bolder", "boldface.ttf bolder", 0, 7},
    };
    for (const Case& c : cases) {
        FontSpec spec = parseFontSpec(c.spec, 7);
        EXPECT_EQ(spec.name, c.name) << c.spec;
        EXPECT_EQ(spec.styleFlags, c.flags) << c.spec;
        EXPECT_EQ(spec.faceIndex, c.index) << c.spec;
    }
    EXPECT_EQ(parseFontSpec(std::string(2000, 'a'), 0).name.size(), 1023u);
}

TEST(FontSearchPath, ListsForTheEngineSettings) {
    const std::string sys = "/usr/share/fonts/", home = "/home/u/.local/share/fonts/";
    struct Case {
        const char* searchPath;
        const char* fontPath;  // null: unset
        std::vector<std::string> prefixes;
    } cases[] = {
        {"", nullptr, {"", sys, home, "/lib/fonts/"}},
        {"", "/a;;/b/", {"/a/", "/b/", "", "/lib/fonts/"}},  // FONTPATH replaces the system folders
        {"", ";;", {"", sys, home, "/lib/fonts/"}},          // ... only when it names a folder
        {"C:/myfonts;%PATH%", "/f", {"C:/myfonts/", "/f/", "", "/lib/fonts/"}},
        {"%PATH%:D:/more", nullptr, {"", sys, home, "/lib/fonts/", "D:/more/"}},
        {"D:\\fonts", "/f", {"D:\\fonts/"}},  // no %PATH%: only what is given
        {"x;%PATH%;%PATH%", "/f", {"x/", "/f/", "", "/lib/fonts/", "%PATH%/"}},
        {"%path%", "/f", {"%path%/"}},  // matched with case
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> env{{"HOME", "/home/u"}};
        if (c.fontPath) env["FONTPATH"] = c.fontPath;
        FontSearchPath path;
        path.build("/lib/fonts", c.searchPath, [&](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        });
        std::vector<std::string> prefixes;
        for (const auto& entry : path.entries()) prefixes.push_back(entry.prefix);
        EXPECT_EQ(prefixes, c.prefixes) << c.searchPath << " FONTPATH " << (c.fontPath ? c.fontPath : "unset");
        for (const auto& entry : path.entries())
            EXPECT_EQ(entry.tree, entry.prefix == sys || entry.prefix == home) << entry.prefix;
    }
}

}  // namespace
}  // namespace pv
