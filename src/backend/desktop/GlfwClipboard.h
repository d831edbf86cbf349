#pragma once
// The desktop's clipboard through GLFW (the X selection on Linux). The window must be open
// while the text is set or read; without it the text stays in memory as the engine's does.
#include "engine/app/Clipboard.h"

namespace backend {

class DesktopWindow;

class GlfwClipboard final : public engine::Clipboard {
  public:
    explicit GlfwClipboard(const DesktopWindow* window) : window_(window) {}

    bool SetText(std::string_view text) override;
    std::optional<std::string> GetText() const override;

  private:
    const DesktopWindow* window_;
};

}  // namespace backend
