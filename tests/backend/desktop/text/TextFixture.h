#pragma once
// The system fonts the game uses, loaded once per test binary: fontconfig start-up
// is the slow part, and the set is only read (plus on-demand fallbacks).
#include <gtest/gtest.h>

#include <string>

#include "backend/desktop/text/FontSet.h"

namespace backend::testing {

inline FontSet& GameFonts() {
    static FontSet fonts;
    static const bool loaded = [] {
        std::string error;
        const bool ok = fonts.LoadGameFonts(error);
        if (!ok) ADD_FAILURE() << error;
        return ok;
    }();
    (void)loaded;
    return fonts;
}

}  // namespace backend::testing
