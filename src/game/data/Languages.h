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
};

inline const std::vector<GameLanguage>& GameLanguages() {
    static const std::vector<GameLanguage> languages = {
        {"Russian", "ru"},
        {"English", "en"},
        {"French", "fr"},
        {"German", "de"},
        {"Ukrainian", "uk"},
        {"Arabic", "ar"},
        {"ChineseTraditional", "zh-tw"},
        {"ChineseSimplified", "zh-cn"},
        {"Japanese", "ja"},
        {"Hindi", "hi"},
        {"Italian", "it"},
        {"Spanish", "es"},
        {"Korean", "ko"},
    };
    return languages;
}

// Whether the language is written right to left (its windows are laid out mirrored).
inline bool IsRightToLeftLanguage(std::string_view name) { return name == "Arabic"; }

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
