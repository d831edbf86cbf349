/*
 * Holds a fixed table of fonts and the languages they serve, and turns it into the renderer's font
 * list. WebFontList looks at the file system when it is called, so a list made before a package
 * arrived has to be made again to use the full font.
 */
#include "backend/web/WebFonts.h"

#include <sys/stat.h>

namespace backend {

namespace {

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

const std::vector<WebFont>& WebFonts() {
    // The fonts fontconfig picks on the desktop for each of the game's languages.
    static const std::vector<WebFont> fonts = {
        {"DejaVuSans.ttf", {"ru", "en", "fr", "de", "uk", "ar", "it", "es"}},
        {"WenQuanYiMicroHei.ttf", {"zh-tw", "zh-cn", "ja", "ko"}, "burgercity-fonts-cjk"},
        {"LohitDevanagari.ttf", {"hi"}, "burgercity-fonts-deva"},
    };
    return fonts;
}

// Tags must match exactly: "zh-cn" is found, "zh" is not. The pointer leads into the static table
// and stays valid.
const WebFont* WebFontFor(std::string_view languageTag) {
    for (const WebFont& font : WebFonts())
        for (const std::string& tag : font.languageTags)
            if (tag == languageTag) return &font;
    return nullptr;
}

renderer::FixedFontList WebFontList(const std::string& directory) {
    std::vector<renderer::FixedFontList::Font> list;
    for (const WebFont& font : WebFonts()) {
        std::string path = directory + "/" + font.file;
        if (font.package && !IsFile(path)) {
            const std::string names = directory + "/" + kLanguageNamesFolder + "/" + font.file;
            // With neither file there, the path of the full font stays in the list.
            if (IsFile(names)) path = names;
        }
        list.push_back({{path, 0}, font.languageTags});
    }
    return renderer::FixedFontList(std::move(list));
}

}  // namespace backend
