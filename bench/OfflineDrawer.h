#pragma once
// The window game's scene drawer without a GPU: the game's fonts, glyphs and art atlas with
// made-up texture names, so a benchmark measures the drawer's walk alone.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/desktop/scene/ArtAtlas.h"
#include "backend/desktop/scene/SceneDrawer.h"
#include "backend/desktop/text/FontSet.h"
#include "backend/desktop/text/GlyphAtlas.h"
#include "backend/desktop/text/TextLayout.h"
#include "backend/desktop/text/TextShaper.h"

namespace bench {

struct OfflineDrawer {
    // False, with the reason in `error`, when the game's fonts cannot be loaded.
    bool Load(std::string& error) {
        if (!fonts.LoadGameFonts(error)) return false;
        shaper = std::make_unique<backend::TextShaper>(fonts);
        glyphs = std::make_unique<backend::GlyphAtlas>(fonts);
        layout = std::make_unique<backend::TextLayout>(*shaper, *glyphs);
        art.Plan(backend::art::Entries());
        art.SetTexture(1);
        backend::GlyphTextures pages;
        pages.create = [this](int, const std::uint8_t*) { return ++nextTexture; };
        drawer = std::make_unique<backend::SceneDrawer>(art, *layout, *glyphs, pages);
        return true;
    }

    backend::FontSet fonts;
    std::unique_ptr<backend::TextShaper> shaper;
    std::unique_ptr<backend::GlyphAtlas> glyphs;
    std::unique_ptr<backend::TextLayout> layout;
    backend::ArtAtlas art;
    backend::TextureId nextTexture = 10;
    std::unique_ptr<backend::SceneDrawer> drawer;
};

}  // namespace bench
