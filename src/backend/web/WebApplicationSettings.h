#pragma once
// The application settings of the browser game. The page is the frame limiter (one frame per
// animation frame of the browser); OpenURL opens the address in a new tab; a page cannot close
// itself, so Quit leaves the game running (it is logged); fog and screen sleep are only kept.
#include <string_view>

#include "engine/app/ApplicationSettings.h"

namespace backend {

class WebApplicationSettings final : public engine::ApplicationSettings {
  public:
    void Quit() override;
    void OpenURL(std::string_view url) override;
};

}  // namespace backend
