// Every gallery page (the raster scenes, the text, text-box and table pages
// and every chart page) as SVG is well-formed, renders, and looks like its
// PNG: rsvg-convert's rendering of the SVG, set beside the raster drawing,
// differs by no more than the page's reviewed figures allow.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/chartgallery/GalleryPage.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/GalleryScenes.h"
#include "tools/rastergallery/ImageAgreement.h"
#include "tools/textgallery/TableGalleryPage.h"
#include "tools/textgallery/TextGalleryPage.h"

namespace {

// What each page measured when it was reviewed: the blurred difference over
// the whole page and over its worst tile (ImageAgreement.h). Each pair was
// looked at side by side; the pages look alike, and the figures come from
// what the two renderers do differently:
//  - glyphs: rsvg lays the SVG's text out again from the font's names with
//    unhinted advances, so words drift by a pixel or two along a line; text
//    dense tiles (titles, tables, legends, axis labels) measure most, and a
//    glyph the font lacks is rsvg's own sign, not the raster's box;
//  - strokes: SVG strokes end in square caps half a width beyond the
//    raster's flat ends ("lines", "joins"), and plain lines are drawn
//    smooth in SVG ("lines_plain");
//  - a brush the chart registers itself (a texture with no vector form) is
//    left unpainted in SVG (the "gradients" scene);
//  - smooth-shaded cones, funnels and surfaces are many touching triangles,
//    whose shared edges rsvg anti-aliases on their own, so faint seams show
//    ("pyramid_cone_gaps", "pyramid_funnel_labels", the "surface_" pages).
// A page passes while both figures stay below 1.5 times the reviewed ones
// plus 0.005: a shape missing, misplaced or painted in the wrong colour
// across a tile exceeds that (a turned text block's background left
// uncut measures 0.12 in its tile against the text page's 0.089 bound). A
// page that is not in the table fails: look at it (the pictures stay in the
// output folder) before adding it.
struct Reviewed {
    const char* page;
    double blurred, worstTile;
};
constexpr Reviewed kReviewed[] = {
    {"lines", 0.0645, 0.1472},
    {"lines_plain", 0.0667, 0.1457},
    {"joins", 0.0224, 0.0940},
    {"boxes", 0.0035, 0.0092},
    {"frames", 0.0017, 0.0094},
    {"arcs", 0.0019, 0.0142},
    {"gradients", 0.0641, 0.2027},
    {"patterns", 0.0045, 0.0238},
    {"curves", 0.0013, 0.0049},
    {"triangles", 0.0143, 0.0315},
    {"textgallery", 0.0170, 0.0562},
    {"textboxes", 0.0153, 0.0876},
    {"tablegallery", 0.0109, 0.0554},
    {"area_gaps_broken", 0.0025, 0.0103},
    {"area_percentage", 0.0060, 0.0194},
    {"area_separate_3d", 0.0021, 0.0099},
    {"area_stacked", 0.0028, 0.0099},
    {"axes_rows", 0.0096, 0.0259},
    {"axes_sides", 0.0070, 0.0196},
    {"bar_horizontal", 0.0043, 0.0163},
    {"bar_overlap", 0.0036, 0.0191},
    {"bar_percentage", 0.0055, 0.0191},
    {"bar_shapes_2d", 0.0039, 0.0191},
    {"bar_shapes_3d", 0.0038, 0.0191},
    {"bar_side_by_side", 0.0044, 0.0191},
    {"bar_stacked_3d", 0.0051, 0.0191},
    {"box_whisker", 0.0054, 0.0134},
    {"candlestick", 0.0041, 0.0125},
    {"contour_grid", 0.0040, 0.0191},
    {"contour_scattered", 0.0072, 0.0253},
    {"data_symbols", 0.0061, 0.0270},
    {"finance_year", 0.0074, 0.0627},
    {"frame_backgrounds", 0.0060, 0.0213},
    {"frame_border_raised", 0.0057, 0.0178},
    {"frame_drop_shadow", 0.0066, 0.0145},
    {"frame_palette", 0.0089, 0.0343},
    {"frame_rounded_clamped", 0.0062, 0.0198},
    {"frame_rounded_corners", 0.0038, 0.0124},
    {"frame_texts_lines_table", 0.0074, 0.0254},
    {"frame_titles", 0.0093, 0.0364},
    {"hloc_up_down", 0.0064, 0.0142},
    {"interline_fill", 0.0021, 0.0092},
    {"legend_columns", 0.0073, 0.0219},
    {"legend_flow", 0.0105, 0.0413},
    {"legend_keys", 0.0072, 0.0221},
    {"line_3d", 0.0027, 0.0120},
    {"line_basic", 0.0044, 0.0120},
    {"line_gaps", 0.0030, 0.0137},
    {"line_labels", 0.0037, 0.0124},
    {"line_legend", 0.0050, 0.0149},
    {"line_scatter", 0.0034, 0.0107},
    {"line_swapped", 0.0030, 0.0121},
    {"meter_angular_full", 0.0045, 0.0175},
    {"meter_angular_half", 0.0054, 0.0127},
    {"meter_linear_horizontal", 0.0111, 0.0165},
    {"meter_linear_vertical", 0.0117, 0.0186},
    {"multichart_two_charts", 0.0035, 0.0156},
    {"pie_3d_side_labels", 0.0066, 0.0348},
    {"pie_circle_labels", 0.0101, 0.0380},
    {"pie_donut_legend", 0.0059, 0.0317},
    {"pie_shadings", 0.0057, 0.0237},
    {"polar_line_spline_area", 0.0070, 0.0500},
    {"polar_radar", 0.0057, 0.0299},
    {"polar_wind_rose", 0.0053, 0.0328},
    {"polar_zones", 0.0070, 0.0398},
    {"pyramid_cone_gaps", 0.0274, 0.0916},
    {"pyramid_flat", 0.0071, 0.0246},
    {"pyramid_funnel_labels", 0.0235, 0.0772},
    {"pyramid_side_labels", 0.0069, 0.0341},
    {"spline_gap", 0.0036, 0.0122},
    {"spline_modes", 0.0021, 0.0092},
    {"step_alignments", 0.0057, 0.0150},
    {"surface_contours", 0.0196, 0.1043},
    {"surface_from_below", 0.0126, 0.0509},
    {"surface_holes", 0.0085, 0.0440},
    {"surface_scattered", 0.0103, 0.0618},
    {"surface_wireframe", 0.0154, 0.0886},
    {"trend_exponential", 0.0073, 0.0290},
    {"trend_linear_bands", 0.0073, 0.0299},
    {"trend_log_axis", 0.0062, 0.0259},
    {"trend_polynomial", 0.0058, 0.0203},
    {"vector_end_points", 0.0057, 0.0253},
    {"vector_field", 0.0059, 0.0216},
    {"xy_added_axes", 0.0070, 0.0234},
    {"xy_log_date_axes", 0.0068, 0.0226},
    {"xy_origin_axes", 0.0048, 0.0205},
    {"xy_packed_two_y_axes", 0.0077, 0.0198},
    {"xy_plotarea_bands", 0.0056, 0.0193},
    {"xy_plotarea_quadrants", 0.0050, 0.0196},
    {"xy_swapped_axes", 0.0060, 0.0170},
    {"xy_workbench_tab", 0.0090, 0.0193},
};

constexpr double kSlack = 1.5, kFloor = 0.005;

struct Page {
    std::string name;
    // Writes base.png from the raster drawing and base.svg from a drawing
    // with vector output; false when either cannot be written.
    std::function<bool(const std::string& base)> write;
};

using SurfacePtr = std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)>;

Page surfacePage(const std::string& name, std::function<pv::DrawAreaImpl*(bool vector)> render)
{
    return {name, [render](const std::string& base) {
                const SurfacePtr raster(render(false), [](pv::DrawAreaImpl* s) { s->destroy(); });
                const SurfacePtr vector(render(true), [](pv::DrawAreaImpl* s) { s->destroy(); });
                return gallery::writePng(base + ".png", gallery::toRgba(*raster)) &&
                       vector->outSVG((base + ".svg").c_str(), nullptr);
            }};
}

std::vector<Page> everyPage()
{
    std::vector<Page> pages;
    for (const gallery::Scene& scene : gallery::scenes())
        pages.push_back(surfacePage(scene.name, [&scene](bool vector) { return gallery::renderScene(scene, vector); }));
    pages.push_back(surfacePage(gallery::kTextPageName, gallery::renderTextPage));
    pages.push_back(surfacePage(gallery::kTextBoxPageName, gallery::renderTextBoxPage));
    pages.push_back(surfacePage(gallery::kTablePageName, gallery::renderTablePage));
    for (const pv::gallery::Page& chart : pv::gallery::registeredPages()) {
        pages.push_back({chart.name, [chart](const std::string& base) {
                             for (const char* kind : {"png", "svg"}) {
                                 pv::gallery::ChartKeeper keep(std::string(kind) == "svg");
                                 pv::BaseChart* c = chart.build(keep);
                                 if (!c || !c->makeChart((base + "." + kind).c_str())) return false;
                             }
                             return true;
                         }});
    }
    return pages;
}

TEST(RasterVectorAgreement, EveryGalleryPageAsSvgLooksLikeItsPng)
{
    gallery::pinGalleryFonts();
    const std::string folder = PV_GALLERY_OUT;
    ASSERT_TRUE(gallery::runQuiet("rm -rf '" + folder + "' && mkdir -p '" + folder + "'"));
    const std::vector<Page> pages = everyPage();
    std::map<std::string, gallery::Rgba> rasters;
    std::string jobs;
    for (const Page& page : pages) {
        const std::string base = folder + "/" + page.name;
        ASSERT_TRUE(page.write(base)) << page.name;
        gallery::Rgba& raster = rasters[page.name];
        ASSERT_TRUE(gallery::readPng(base + ".png", raster)) << page.name;
        jobs += std::to_string(raster.width) + " " + std::to_string(raster.height) + " " + base + "\n";
    }
    // xmllint and rsvg-convert on every page, three at a time.
    {
        std::FILE* list = std::fopen((folder + "/jobs.txt").c_str(), "w");
        ASSERT_NE(list, nullptr);
        std::fputs(jobs.c_str(), list);
        std::fclose(list);
    }
    gallery::runQuiet("xargs -P 3 -n 3 sh -c 'xmllint --noout --nonet \"$2.svg\" && "
                      "rsvg-convert -w \"$0\" -h \"$1\" -b white -o \"$2.svg.png\" \"$2.svg\"' < '" +
                      folder + "/jobs.txt'");

    std::map<std::string, const Reviewed*> reviewed;
    for (const Reviewed& r : kReviewed) reviewed[r.page] = &r;
    std::printf("%-28s %8s %8s   worst tile at\n", "page", "blurred", "tile");
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        const std::string base = folder + "/" + page.name;
        gallery::Rgba rendered;
        ASSERT_TRUE(gallery::readPng(base + ".svg.png", rendered)) << "xmllint or rsvg-convert failed on " << base;
        const gallery::Agreement a = gallery::compareRenderings(rasters[page.name], rendered);
        ASSERT_TRUE(a.comparable);
        std::printf("%-28s %8.4f %8.4f   %d,%d\n", page.name.c_str(), a.blurred, a.worstTile, a.worstX, a.worstY);
        const auto it = reviewed.find(page.name);
        if (it == reviewed.end()) {
            ADD_FAILURE() << "not reviewed yet: look at " << base << ".png beside " << base << ".svg.png";
            continue;
        }
        EXPECT_LE(a.blurred, it->second->blurred * kSlack + kFloor);
        EXPECT_LE(a.worstTile, it->second->worstTile * kSlack + kFloor)
            << "worst tile at " << a.worstX << "," << a.worstY;
        reviewed.erase(it);
    }
    for (const auto& [name, r] : reviewed) ADD_FAILURE() << "reviewed page " << name << " is gone";
}

}  // namespace
