#pragma once
// The page's clipboard. Browsers give a page the system clipboard only asynchronously and only
// with the player's leave, so the game keeps the text it copies in the page, where the game reads
// it back at once, and also offers it to the system's clipboard (navigator.clipboard, where the
// page may write). A paste into the page (Ctrl+V, or the browser's menu) puts the pasted text in
// its place, so a save copied elsewhere can be imported.
#include "engine/app/Clipboard.h"

namespace backend {

class WebClipboard final : public engine::Clipboard {
  public:
    WebClipboard();

    bool SetText(std::string_view text) override;
    std::optional<std::string> GetText() const override;
};

}  // namespace backend
