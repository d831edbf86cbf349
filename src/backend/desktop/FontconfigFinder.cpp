#include "backend/desktop/FontconfigFinder.h"

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

namespace backend {
namespace {

// How many matches a look-up hands on: the best, and the next ones should it not load.
constexpr std::size_t kCandidates = 8;

// Walks fontconfig's ranking for `pattern` (which it takes) and returns the first scalable
// fonts `accept` takes, best first, at most `limit`.
template <typename Accept>
std::vector<renderer::FontFile> BestMatches(FcConfig* config, FcPattern* pattern, Accept accept,
                                            std::size_t limit) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::vector<renderer::FontFile> found;
    if (sorted) {
        for (int i = 0; i < sorted->nfont && found.size() < limit; ++i) {
            FcPattern* font = sorted->fonts[i];
            FcChar8* file = nullptr;
            int index = 0;
            FcBool scalable = FcFalse;
            if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
                (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable) &&
                accept(font)) {
                FcPatternGetInteger(font, FC_INDEX, 0, &index);
                found.push_back({reinterpret_cast<const char*>(file), index});
            }
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return found;
}

bool First(const std::vector<renderer::FontFile>& files, renderer::FontFile& out) {
    if (files.empty()) return false;
    out = files.front();
    return true;
}

const FcChar8* Fc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

}  // namespace

FontconfigFinder::~FontconfigFinder() {
    if (config_) FcConfigDestroy(config_);
}

bool FontconfigFinder::Ready() {
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    return config_ != nullptr;
}

bool FontconfigFinder::Primary(std::string_view family, renderer::FontFile& out,
                               std::string& error) {
    std::vector<renderer::FontFile> files;
    return PrimaryCandidates(family, files, error) && First(files, out);
}

bool FontconfigFinder::ForLanguage(std::string_view tag, renderer::FontFile& out) {
    return First(LanguageCandidates(tag), out);
}

bool FontconfigFinder::ForCharacter(char32_t codepoint, renderer::FontFile& out) {
    return First(CharacterCandidates(codepoint), out);
}

bool FontconfigFinder::PrimaryCandidates(std::string_view family,
                                         std::vector<renderer::FontFile>& out, std::string& error) {
    if (!Ready()) {
        error = "fontconfig could not load its configuration";
        return false;
    }
    const std::string familyName(family);
    FcPattern* pattern = FcNameParse(Fc(familyName));
    if (pattern)
        out = BestMatches(
            config_, pattern, [](FcPattern*) { return true; }, kCandidates);
    if (!pattern || out.empty()) {
        error = "fontconfig found no scalable font for \"" + familyName + "\"";
        return false;
    }
    return true;
}

std::vector<renderer::FontFile> FontconfigFinder::LanguageCandidates(std::string_view tag) {
    if (!Ready()) return {};
    const std::string lang(tag);
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* wanted = FcLangSetCreate();
    FcLangSetAdd(wanted, Fc(lang));
    FcPatternAddLangSet(pattern, FC_LANG, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    const auto servesLanguage = [&](FcPattern* font) {
        FcLangSet* has = nullptr;
        if (FcPatternGetLangSet(font, FC_LANG, 0, &has) != FcResultMatch) return false;
        return FcLangSetHasLang(has, Fc(lang)) != FcLangDifferentLang;
    };
    auto found = BestMatches(config_, pattern, servesLanguage, kCandidates);
    FcLangSetDestroy(wanted);
    return found;
}

std::vector<renderer::FontFile> FontconfigFinder::CharacterCandidates(char32_t codepoint) {
    if (!Ready()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    const auto hasChar = [&](FcPattern* font) {
        FcCharSet* has = nullptr;
        return FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch &&
               FcCharSetHasChar(has, codepoint);
    };
    auto found = BestMatches(config_, pattern, hasChar, kCandidates);
    FcCharSetDestroy(wanted);
    return found;
}

}  // namespace backend
