#include "backend/web/WebFonts.h"

namespace backend {

const std::vector<WebFont>& WebFonts() {
    // The fonts fontconfig picks on the desktop for each of the game's languages.
    static const std::vector<WebFont> fonts = {
        {"DejaVuSans.ttf", {"ru", "en", "fr", "de", "uk", "ar", "it", "es"}},
        {"WenQuanYiMicroHei.ttf", {"zh-tw", "zh-cn", "ja", "ko"}},
        {"LohitDevanagari.ttf", {"hi"}},
    };
    return fonts;
}

renderer::FixedFontList WebFontList(const std::string& directory) {
    std::vector<renderer::FixedFontList::Font> list;
    for (const WebFont& font : WebFonts())
        list.push_back({{directory + "/" + font.file, 0}, font.languageTags});
    return renderer::FixedFontList(std::move(list));
}

}  // namespace backend
