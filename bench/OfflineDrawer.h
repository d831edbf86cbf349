#pragma once
// The window game's scene drawer without a GPU: the game's fonts, glyphs and art atlas with
// made-up texture names, so a benchmark measures the drawer's walk alone.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/desktop/FontconfigFinder.h"
#include "game/art/Art.h"
#include "game/data/Languages.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace bench {

struct OfflineDrawer {
    // False, with the reason in `error`, when the game's fonts cannot be loaded.
    bool Load(std::string& error) {
        if (!fonts.Load(finder, "sans-serif", game::LanguageTags(), error)) return false;
        shaper = std::make_unique<renderer::TextShaper>(fonts);
        glyphs = std::make_unique<renderer::GlyphAtlas>(fonts);
        layout = std::make_unique<renderer::TextLayout>(*shaper, *glyphs);
        art.Plan(game::art::Entries());
        art.SetTexture(1);
        renderer::GlyphTextures pages;
        pages.create = [this](int, const std::uint8_t*) { return ++nextTexture; };
        drawer = std::make_unique<renderer::SceneDrawer>(art, *layout, *glyphs, pages);
        return true;
    }

    backend::FontconfigFinder finder;
    renderer::FontSet fonts;
    std::unique_ptr<renderer::TextShaper> shaper;
    std::unique_ptr<renderer::GlyphAtlas> glyphs;
    std::unique_ptr<renderer::TextLayout> layout;
    renderer::ArtAtlas art;
    renderer::TextureId nextTexture = 10;
    std::unique_ptr<renderer::SceneDrawer> drawer;
};

}  // namespace bench
