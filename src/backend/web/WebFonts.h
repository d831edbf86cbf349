#pragma once
// The fonts the browser build ships: the desktop's fonts for each script, cut at build time to
// the characters the game can show (the localisation table's, and ASCII for numbers and
// durations) and written beside the page as "fonts/<file>". The browser has no font
// configuration to ask, so the list is fixed: the first font is the primary one, each serves
// the languages listed with it.
//
// The page itself carries the fonts of the Latin, Cyrillic and Arabic languages. Each other
// script's font comes in a package of its own, fetched when a language of it is first shown;
// until then the page's cut of it to the languages' own names (in "names/") draws those names
// in the language choice.
#include <string>
#include <string_view>
#include <vector>

#include "renderer/text/FontFinder.h"

namespace backend {

struct WebFont {
    const char* file;  // the cut font's file name in the fonts directory
    std::vector<std::string> languageTags;
    // The page's package that brings the font (its "PACKAGE.js" and "PACKAGE.data"); null
    // when the page carries it.
    const char* package = nullptr;
};

// Where the fonts directory keeps the cuts to the languages' own names.
inline constexpr const char* kLanguageNamesFolder = "names";

// The shipped fonts, primary first.
const std::vector<WebFont>& WebFonts();

// The font that serves the language with this tag; null for none.
const WebFont* WebFontFor(std::string_view languageTag);

// The fixed font list over the fonts in `directory` (where the page's file system holds them)
// as they are now: a font of a package where it has come, else its cut to the languages' names.
renderer::FixedFontList WebFontList(const std::string& directory);

}  // namespace backend
