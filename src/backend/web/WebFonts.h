#pragma once
// The fonts the browser build ships: the desktop's fonts for each script, cut at build time to
// the characters the game can show (the localisation table's, and ASCII for numbers and
// durations) and written beside the page as "fonts/<file>". The browser has no font
// configuration to ask, so the list is fixed: the first font is the primary one, each serves
// the languages listed with it.
#include <string>
#include <vector>

#include "renderer/text/FontFinder.h"

namespace backend {

struct WebFont {
    const char* file;  // the cut font's file name in the fonts directory
    std::vector<std::string> languageTags;
};

// The shipped fonts, primary first.
const std::vector<WebFont>& WebFonts();

// The fixed font list over the fonts in `directory` (where the page's file system holds them).
renderer::FixedFontList WebFontList(const std::string& directory);

}  // namespace backend
