#pragma once
// Shared by the SVG tests: a writer over a real surface with fixed ids, the
// document text, and the checks of independent tools.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/raster/SplitLine.h"
#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SvgId.h"

namespace pv::test {

// The fixed parts of every document, written out by hand.
inline const std::string kHeader =
    "<?xml version='1.0' encoding='UTF-8' standalone='no'?>"
    "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 20010904//EN' "
    "'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>";
inline const std::string kNamespaces =
    " xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' xml:space='preserve'>";
inline const std::string kStyle =
    "<g font-family='Arial' font-size='11px' fill='none' fill-rule='evenodd' stroke-linecap='square'>";

// True when xmllint reads text as well-formed XML.
inline bool wellFormedXml(const std::string& text)
{
    char path[] = "/tmp/pv-svg-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return false;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    const bool parsed =
        written && std::system(("xmllint --noout --nonet '" + std::string(path) + "' >/dev/null 2>&1").c_str()) == 0;
    unlink(path);
    return parsed;
}

// Every document a test reads is parsed first: a malformed one fails the
// test that made it.
inline std::string checkedDocument(std::string text)
{
    EXPECT_TRUE(wellFormedXml(text)) << "not well-formed (or no xmllint): " << text.substr(0, 4000);
    return text;
}

// A line from (x1, y1) to (x2, y2), width pixels wide: a case of a table.
struct LineCase {
    double x1, y1, x2, y2;
    int width;
};

// A transparent colour.
inline constexpr uint32_t kClear = 0xFF000000;

// A surface that writes vector output, destroyed with its owner.
struct SurfaceReleaser {
    void operator()(DrawArea* s) const { s->destroy(); }
};
using VectorSurface = std::unique_ptr<DrawAreaImpl, SurfaceReleaser>;

// A surface of that size and background whose drawing reaches its SVG
// twin, ids from 0.
inline VectorSurface vectorSurface(int w, int h, uint32_t bg)
{
    resetSvgIdCounterForTesting(0);
    VectorSurface s(createDrawArea());
    s->enableVectorOutput();
    s->setSize(w, h, bg);
    return s;
}

// A zone boundary at a pixel position; changed by the test at will.
class Split : public SplitLine {
public:
    Split(bool vertical, bool keep, double at) : at(at), vertical_(vertical), keep_(keep) {}
    bool isVertical() override { return vertical_; }
    bool keepsOrder() override { return keep_; }
    double splitPosition() override { return at; }

    double at;

private:
    bool vertical_, keep_;
};

// A continuous colour scale of the value a x over the canvas, levels 0 and
// top, its colours those colourOf gives (a surface chart's scale, its
// plane fixed).
class AlongXScale : public ColorBrush, public TransformableGradient {
public:
    AlongXScale(double a, double top, std::function<uint32_t(double)> colourOf)
        : a_(a), levels_{0, top}, colourOf_(std::move(colourOf))
    {
    }
    uint32_t getColor(int x, int) override { return colourOf_(a_ * x); }
    void levels(LevelList& out) override { out = {2, levels_}; }
    uint32_t colorOf(double value) override { return colourOf_(value); }
    bool isContinuous() override { return true; }
    bool mapping(double& a, double& b, double& c, double& brightness) override
    {
        a = a_, b = 0, c = 0, brightness = 1024;
        return std::exchange(changed_, false);
    }

private:
    double a_;
    double levels_[2];
    std::function<uint32_t(double)> colourOf_;
    bool changed_ = true;
};

struct SvgFixture {
    struct Releaser {
        void operator()(DrawAreaImpl* s) const { s->destroy(); }
    };
    std::unique_ptr<DrawAreaImpl, Releaser> surface{createDrawArea()};
    std::unique_ptr<DrawSVGImpl> svg;

    // Ids start at 0 with the writer's own.
    explicit SvgFixture(int width = 100, int height = 50, uint32_t bg = 0x00FFFFFF)
    {
        resetSvgIdCounterForTesting(0);
        svg = std::make_unique<DrawSVGImpl>(*surface);
        svg->setSize(width, height, bg);
    }

    std::string document()
    {
        ::qtz::ostrstream out;
        svg->writeSvgDocument(out);
        return checkedDocument(
            std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(out.size())));
    }
    // The style group's content, between the fixed opening and the closing tags.
    std::string body()
    {
        std::string doc = document();
        std::size_t at = doc.find(kStyle);
        if (at == std::string::npos)
            return doc;
        at += kStyle.size();
        return doc.substr(at, doc.size() - at - std::string("</g></svg>").size());
    }
};

// The SVG document of a surface with vector output.
inline std::string documentOf(DrawAreaImpl& s)
{
    MemBlock block = s.outSVGMem();
    return checkedDocument(
        std::string(reinterpret_cast<const char*>(block.data), static_cast<std::size_t>(block.length)));
}

inline bool runQuiet(const std::string& command)
{
    return std::system(("( " + command + " ) >/dev/null 2>&1").c_str()) == 0;
}

// How many elements of that name the text holds.
inline std::ptrdiff_t elementCount(const std::string& text, const std::string& name)
{
    const std::regex tag("<" + name + "[ />]");
    return std::distance(std::sregex_iterator(text.begin(), text.end(), tag), std::sregex_iterator());
}

// The surface's SVG document as rsvg-convert renders it; empty, and a
// failure, where the tools are missing.
inline DecodedImage renderedDocument(DrawAreaImpl& s)
{
    ScratchDir dir;
    const std::string svg = dir.file("run.svg"), png = dir.file("run.png"), pam = dir.file("run.pam");
    const std::string document = documentOf(s);
    writeFile(svg, std::vector<uint8_t>(document.begin(), document.end()));
    if (!run("rsvg-convert -o '" + png + "' '" + svg + "' && pngtopam -alphapam '" + png + "' > '" + pam + "'")) {
        ADD_FAILURE() << "rsvg-convert and pngtopam are needed";
        return {};
    }
    return readPnm(pam);
}

}  // namespace pv::test
