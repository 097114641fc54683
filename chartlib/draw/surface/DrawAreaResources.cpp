// Resources a surface carries for the text and images drawn on it: the
// font table, the image search path, the image cache and the registry of
// objects the text mark-up embeds by number. The font driver sees only the
// file names resolveFont hands out.
#include "chartlib/draw/surface/DrawAreaImpl.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace pv {

namespace {

constexpr int kMaxFontTableIndex = 255;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads a decimal number like atoi (leading blanks and a sign allowed,
// stops at the first non-digit), saturating instead of overflowing.
long readNumber(const char* text) {
    while (isBlank(*text))
        ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value < INT_MAX)
            value = value * 10 + (*text - '0');
    return negative ? -value : value;
}

}  // namespace

void DrawAreaImpl::setSearchPath(const char* path) {
    searchPath_ = path ? path : "";
}

const char* DrawAreaImpl::getSearchPath() const {
    return searchPath_.empty() ? nullptr : searchPath_.c_str();
}

std::FILE* DrawAreaImpl::openFile(const char* name, const char* mode) {
    if (!name || !mode)
        return nullptr;
    while (isBlank(*name))
        ++name;
    bool absolute = name[0] == '/' || name[0] == '\\' || std::strchr(name, ':');
    if (!absolute) {
        size_t start = 0;
        while (start <= searchPath_.size()) {
            size_t end = searchPath_.find(';', start);
            if (end == std::string::npos)
                end = searchPath_.size();
            std::string candidate = searchPath_.substr(start, end - start);
            start = end + 1;
            if (candidate.empty())
                continue;
            if (candidate.back() != '/' && candidate.back() != '\\')
                candidate += '/';
            candidate += name;
            if (std::FILE* file = std::fopen(candidate.c_str(), mode))
                return file;
        }
    }
    return std::fopen(name, mode);
}

void DrawAreaImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                   const char* boldItalic) {
    const char* files[4] = {normal, bold, italic, boldItalic};
    for (int i = 0; i < 4; ++i)
        if (files[i] && *files[i])
            fontTable_[size_t(i)] = files[i];
}

void DrawAreaImpl::setFontTable(int index, const char* file) {
    if (index < 0 || index > kMaxFontTableIndex)
        return;
    if (fontTable_.size() < size_t(index) + 1)
        fontTable_.resize(size_t(index) + 1);
    fontTable_[size_t(index)] = file ? file : "";
}

const char* DrawAreaImpl::resolveFont(const char* name) {
    if (!name || !*name)
        return fontTable_[0].c_str();
    if (std::strchr(name, '.'))
        return name;
    // Each comparison works on the result of the one before; a style's entry
    // may itself be a table reference ("font" + n).
    const char* result = name;
    if (std::strcmp(result, "normal") == 0) {
        result = fontTable_[0].c_str();
    } else {
        if (std::strcmp(result, "bold") == 0)
            result = fontTable_[1].c_str();
        if (std::strcmp(result, "italic") == 0)
            result = fontTable_[2].c_str();
        if (std::strcmp(result, "boldItalic") == 0)
            result = fontTable_[3].c_str();
    }
    if (std::strncmp(result, "font", 4) != 0)
        return result;
    long n = readNumber(result + 4);
    if (n == 0 && result[4] != '0')
        return result;
    if (n < 0 || n >= long(fontTable_.size()))
        return fontTable_[0].c_str();
    return fontTable_[size_t(n)].c_str();
}

DrawArea* DrawAreaImpl::findCachedImage(const char* key) {
    if (!key)
        return nullptr;
    for (const auto& entry : imageCache_)
        if (entry.first == key)
            return entry.second.get();
    return nullptr;
}

void DrawAreaImpl::cacheImage(const char* key, DrawArea* image) {
    if (!key || !image)
        return;
    imageCache_.emplace_back(key, OwnedSurface(image));
}

int DrawAreaImpl::registerImage(DrawArea* object) {
    if (!object)
        return -1;
    registeredImages_.emplace_back(object);
    return int(registeredImages_.size()) - 1;
}

DrawArea* DrawAreaImpl::getRegisteredImage(int number) {
    if (number < 0 || size_t(number) >= registeredImages_.size())
        return nullptr;
    return registeredImages_[size_t(number)].get();
}

}  // namespace pv
