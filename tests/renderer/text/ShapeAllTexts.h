#pragma once
// Shapes every text of every language of a localisation CSV (a key column, then one
// column per language) and lists those with characters no font can draw.
#include <string>
#include <string_view>
#include <vector>

#include "renderer/text/FontSet.h"

namespace renderer::testing {

struct ShapeAllTextsReport {
    bool parsed = false;
    std::string error;                  // why the CSV could not be read
    int texts = 0;                      // non-empty texts shaped
    std::vector<std::string> problems;  // one line per text with missing glyphs
    bool ok() const { return parsed && problems.empty(); }
};

ShapeAllTextsReport ShapeAllTexts(std::string_view csvText, FontSet& fonts);
// With the game's system fonts.
ShapeAllTextsReport ShapeAllTexts(std::string_view csvText);

}  // namespace renderer::testing
