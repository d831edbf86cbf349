#pragma once
// The languages the game ships: the column names of the localisation table, each with the
// language tag (BCP 47) that fonts and text shaping understand.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GameLanguage {
    const char* name;  // the column name of the localisation table
    const char* tag;
    const char* ownName;  // the language's name for itself ("Deutsch"), shown as it is
};

inline const std::vector<GameLanguage>& GameLanguages() {
    static const std::vector<GameLanguage> languages = {
        {"Russian", "ru", "Русский"},
        {"English", "en", "English"},
        {"French", "fr", "Français"},
        {"German", "de", "Deutsch"},
        {"Ukrainian", "uk", "Українська"},
        {"Arabic", "ar", "العربية"},
        {"ChineseTraditional", "zh-tw", "繁體中文"},
        {"ChineseSimplified", "zh-cn", "简体中文"},
        {"Japanese", "ja", "日本語"},
        {"Hindi", "hi", "हिन्दी"},
        {"Italian", "it", "Italiano"},
        {"Spanish", "es", "Español"},
        {"Korean", "ko", "한국어"},
    };
    return languages;
}

// Whether the language is written right to left (its windows are laid out mirrored).
inline bool IsRightToLeftLanguage(std::string_view name) { return name == "Arabic"; }

// The language's name for itself ("German" -> "Deutsch"); empty when unknown.
inline std::string_view LanguageOwnName(std::string_view name) {
    for (const GameLanguage& language : GameLanguages())
        if (name == language.name) return language.ownName;
    return {};
}

// The tag of a localisation column name ("Arabic" -> "ar"); empty when unknown.
inline std::string_view LanguageTag(std::string_view name) {
    for (const GameLanguage& language : GameLanguages())
        if (name == language.name) return language.tag;
    return {};
}

// Every shipped language's tag, in the table's order.
inline std::vector<std::string> LanguageTags() {
    std::vector<std::string> tags;
    for (const GameLanguage& language : GameLanguages()) tags.emplace_back(language.tag);
    return tags;
}

}  // namespace game
