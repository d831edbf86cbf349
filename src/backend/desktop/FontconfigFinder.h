#pragma once
// The system's fonts, found through fontconfig: by family, by language and by character.
#include "renderer/text/FontFinder.h"

struct _FcConfig;

namespace backend {

class FontconfigFinder : public renderer::FontFinder {
  public:
    FontconfigFinder() = default;
    ~FontconfigFinder() override;
    FontconfigFinder(const FontconfigFinder&) = delete;
    FontconfigFinder& operator=(const FontconfigFinder&) = delete;

    bool Primary(std::string_view family, renderer::FontFile& out, std::string& error) override;
    bool ForLanguage(std::string_view tag, renderer::FontFile& out) override;
    bool ForCharacter(char32_t codepoint, renderer::FontFile& out) override;
    // Up to eight matches each, in fontconfig's ranking.
    bool PrimaryCandidates(std::string_view family, std::vector<renderer::FontFile>& out,
                           std::string& error) override;
    std::vector<renderer::FontFile> LanguageCandidates(std::string_view tag) override;
    std::vector<renderer::FontFile> CharacterCandidates(char32_t codepoint) override;

  private:
    bool Ready();

    _FcConfig* config_ = nullptr;
};

}  // namespace backend
