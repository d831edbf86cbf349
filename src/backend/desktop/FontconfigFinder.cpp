/*
 * Finds font files on the system through fontconfig, by family name, language tag or character.
 * Each lookup makes sure the configuration is loaded, describes the wanted font as a pattern and
 * hands it to BestMatch, which walks the ranked fonts and takes the first scalable one that the
 * lookup's own test accepts. The configuration is loaded once, shared by later lookups and freed
 * by the destructor.
 */
#include "backend/desktop/FontconfigFinder.h"

#include <fontconfig/fontconfig.h>

#include <string>

namespace backend {
namespace {

// Walks fontconfig's ranking for `pattern` (which it takes) and returns the first scalable
// font `accept` takes.
template <typename Accept>
bool BestMatch(FcConfig* config, FcPattern* pattern, Accept accept, renderer::FontFile& out) {
    // Both substitutions must precede the sort: the first applies the configured rules and aliases
    // such as sans-serif, the second fills in properties still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    bool found = false;
    if (sorted) {
        for (int i = 0; i < sorted->nfont && !found; ++i) {
            FcPattern* font = sorted->fonts[i];
            FcChar8* file = nullptr;
            int index = 0;
            FcBool scalable = FcFalse;
            // A font that does not say whether it is scalable passes; only an explicit false rules
            // it out.
            if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
                (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable) &&
                accept(font)) {
                FcPatternGetInteger(font, FC_INDEX, 0, &index);
                out.path = reinterpret_cast<const char*>(file);
                out.faceIndex = index;
                found = true;
            }
        }
        FcFontSetDestroy(sorted);
    }
    // Runs whether or not a font was found, so callers must not use or destroy the pattern
    // afterwards.
    FcPatternDestroy(pattern);
    return found;
}

// The result borrows the string's buffer, so the string must outlive its use. Callers first copy
// their string_view, which need not end in a zero.
const FcChar8* Fc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

}  // namespace

FontconfigFinder::~FontconfigFinder() {
    if (config_) FcConfigDestroy(config_);
}

// A failed load leaves config_ null, so the next lookup tries again.
bool FontconfigFinder::Ready() {
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    return config_ != nullptr;
}

bool FontconfigFinder::Primary(std::string_view family, renderer::FontFile& out,
                               std::string& error) {
    if (!Ready()) {
        error = "fontconfig could not load its configuration";
        return false;
    }
    const std::string familyName(family);
    FcPattern* pattern = FcNameParse(Fc(familyName));
    // The pattern is null when the name cannot be parsed. The test accepts any font, so an unknown
    // family yields the closest substitute, not an error.
    if (!pattern || !BestMatch(
                        config_, pattern, [](FcPattern*) { return true; }, out)) {
        error = "fontconfig found no scalable font for \"" + familyName + "\"";
        return false;
    }
    return true;
}

bool FontconfigFinder::ForLanguage(std::string_view tag, renderer::FontFile& out) {
    if (!Ready()) return false;
    const std::string lang(tag);
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* wanted = FcLangSetCreate();
    FcLangSetAdd(wanted, Fc(lang));
    FcPatternAddLangSet(pattern, FC_LANG, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    // The ranking only prefers the language, so each font is checked. One that lists the same
    // language for another territory still passes.
    const auto servesLanguage = [&](FcPattern* font) {
        FcLangSet* has = nullptr;
        if (FcPatternGetLangSet(font, FC_LANG, 0, &has) != FcResultMatch) return false;
        return FcLangSetHasLang(has, Fc(lang)) != FcLangDifferentLang;
    };
    const bool found = BestMatch(config_, pattern, servesLanguage, out);
    FcLangSetDestroy(wanted);
    return found;
}

bool FontconfigFinder::ForCharacter(char32_t codepoint, renderer::FontFile& out) {
    if (!Ready()) return false;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    // A high rank does not prove that the font has the character, so its own character set
    // decides.
    const auto hasChar = [&](FcPattern* font) {
        FcCharSet* has = nullptr;
        return FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch &&
               FcCharSetHasChar(has, codepoint);
    };
    const bool found = BestMatch(config_, pattern, hasChar, out);
    FcCharSetDestroy(wanted);
    return found;
}

}  // namespace backend
