#pragma once
// Live frames of the window game, each presented as in play.
#include "app/PlaySession.h"

namespace bench {

inline void PlayFrames(app::PlaySession& session, int n) {
    for (int i = 0; i < n; ++i) {
        session.Frame();
        session.Present();
    }
}

}  // namespace bench
