#pragma once
// The build's fonts, where the engine looks for them (FONTPATH), for the
// tests that lay out real text. kFontPathSet is true once the path is set;
// those tests assert it, which keeps the setting from being left out.

#include <cstdlib>
#include <string>

namespace pv::testing {

inline const std::string kFonts = std::string(PV_BINARY_DIR) + "/chartlib/fonts";
inline const bool kFontPathSet = (setenv("FONTPATH", kFonts.c_str(), 1), true);

} // namespace pv::testing
