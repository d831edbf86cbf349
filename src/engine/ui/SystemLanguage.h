#pragma once
// The platform's list of system languages, as a device reports the language it is set to.
// Languages the list does not name are Unknown: a caller that offers one of them (Hindi, for
// one) carries its name itself.
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Dutch,
    English,
    French,
    German,
    Greek,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
    Unknown,
};

// The language's name as written above ("Russian"); "Unknown" for the catch-all.
constexpr std::string_view SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Czech:
            return "Czech";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Greek:
            return "Greek";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Polish:
            return "Polish";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Swedish:
            return "Swedish";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Ukrainian:
            return "Ukrainian";
        case SystemLanguage::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace engine
