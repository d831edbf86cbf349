#pragma once
// Where a FontSet's files come from: the system's font configuration on a desktop, a fixed list
// of files where there is none.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace renderer {

struct FontFile {
    std::string path;
    int faceIndex = 0;  // the face within a collection
};

class FontFinder {
  public:
    virtual ~FontFinder() = default;
    // The font to use for `family` (e.g. "sans-serif"); false, with the reason, when none.
    virtual bool Primary(std::string_view family, FontFile& out, std::string& error) = 0;
    // A font that serves the language with this tag ("ar", "zh-tw").
    virtual bool ForLanguage(std::string_view tag, FontFile& out) = 0;
    // A font that has this character, asked once per character no loaded font has.
    virtual bool ForCharacter(char32_t codepoint, FontFile& out) = 0;
};

// A fixed list of font files: the first is the primary font, each serves the languages listed
// with it. No look-up by character: what the listed fonts lack stays missing.
class FixedFontList : public FontFinder {
  public:
    struct Font {
        FontFile file;
        std::vector<std::string> languageTags;
    };
    explicit FixedFontList(std::vector<Font> fonts) : fonts_(std::move(fonts)) {}

    bool Primary(std::string_view, FontFile& out, std::string& error) override {
        if (fonts_.empty()) {
            error = "the font list is empty";
            return false;
        }
        out = fonts_.front().file;
        return true;
    }
    bool ForLanguage(std::string_view tag, FontFile& out) override {
        for (const Font& font : fonts_)
            for (const std::string& t : font.languageTags)
                if (t == tag) {
                    out = font.file;
                    return true;
                }
        return false;
    }
    bool ForCharacter(char32_t, FontFile&) override { return false; }

  private:
    std::vector<Font> fonts_;
};

}  // namespace renderer
