#pragma once
// The SVG-against-raster checks of the galleries, through independent tools:
// xmllint, rsvg-convert and ImageMagick's compare.

#include <string>

namespace gallery {

// Runs a shell command with its output discarded; true when it succeeded.
bool runQuiet(const std::string& command);

// ImageMagick's normalised RMSE (0-1) between two pictures; -1 when it fails.
double imageRmse(const std::string& a, const std::string& b);

}  // namespace gallery
