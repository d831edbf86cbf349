#pragma once
// The window game's screen as the `ui` line reports it (UiButtons::ScreenLayout): each label's
// box and text as the renderer lays them out on the window's screen.
#include "app/UiButtons.h"

namespace app {

class PlaySession;

// Valid while the session lives; the screen is the platform's at the call.
UiButtons::ScreenLayout UiLayout(PlaySession& session);

}  // namespace app
