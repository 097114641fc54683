/*
 * Runs shell commands silently for a yes or no, and reads ImageMagick's printed difference between
 * two picture files back through a pipe.
 */
#include "tools/rastergallery/ImageRmse.h"

#include <cstdio>
#include <cstdlib>

namespace gallery {

bool runQuiet(const std::string& command) { return std::system(("( " + command + " ) >/dev/null 2>&1").c_str()) == 0; }

// compare writes "absolute (normalised)" to stderr.
double imageRmse(const std::string& a, const std::string& b)
{
    const std::string command = "compare -metric RMSE '" + a + "' '" + b + "' null: 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char text[256] = {};
    const size_t n = fread(text, 1, sizeof text - 1, pipe);
    pclose(pipe);
    double absolute = 0, normalised = -1;
    // The text decides, not the exit status, which is non-zero for pictures that merely differ:
    // "1234.5 (0.0188)" gives 0.0188.
    if (n == 0 || std::sscanf(text, "%lf (%lf)", &absolute, &normalised) != 2) return -1;
    return normalised;
}

}  // namespace gallery
