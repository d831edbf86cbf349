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

    // The same, as every match best first: a FontSet that cannot load a file (unreadable,
    // damaged) tries the next. By default only the one match above.
    virtual bool PrimaryCandidates(std::string_view family, std::vector<FontFile>& out,
                                   std::string& error) {
        FontFile file;
        if (!Primary(family, file, error)) return false;
        out = {file};
        return true;
    }
    virtual std::vector<FontFile> LanguageCandidates(std::string_view tag) {
        FontFile file;
        if (!ForLanguage(tag, file)) return {};
        return {file};
    }
    virtual std::vector<FontFile> CharacterCandidates(char32_t codepoint) {
        FontFile file;
        if (!ForCharacter(codepoint, file)) return {};
        return {file};
    }
};

// A fixed list of font files: the first is the primary font (the others, in order, when it
// cannot be loaded), each serves the languages listed with it. No look-up by character: what
// the listed fonts lack stays missing.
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
    bool PrimaryCandidates(std::string_view, std::vector<FontFile>& out,
                           std::string& error) override {
        if (fonts_.empty()) {
            error = "the font list is empty";
            return false;
        }
        out.clear();
        for (const Font& font : fonts_) out.push_back(font.file);
        return true;
    }
    std::vector<FontFile> LanguageCandidates(std::string_view tag) override {
        std::vector<FontFile> out;
        for (const Font& font : fonts_)
            for (const std::string& t : font.languageTags)
                if (t == tag) {
                    out.push_back(font.file);
                    break;
                }
        return out;
    }

  private:
    std::vector<Font> fonts_;
};

}  // namespace renderer
