#pragma once
// The system fonts the game uses, loaded once per test binary: fontconfig start-up
// is the slow part, and the set is only read (plus on-demand fallbacks).
#include <gtest/gtest.h>

#include <string>

#include "backend/desktop/FontconfigFinder.h"
#include "game/data/Languages.h"
#include "renderer/text/FontSet.h"

namespace renderer::testing {

inline FontSet& GameFonts() {
    static backend::FontconfigFinder finder;
    static FontSet fonts;
    static const bool loaded = [] {
        std::string error;
        const bool ok = fonts.Load(finder, "sans-serif", game::LanguageTags(), error);
        if (!ok) ADD_FAILURE() << error;
        return ok;
    }();
    (void)loaded;
    return fonts;
}

}  // namespace renderer::testing
