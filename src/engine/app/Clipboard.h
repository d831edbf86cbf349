#pragma once
// The system clipboard's text. This base keeps the text in memory only (headless runs and tests
// read it back); the desktop backend puts it on the system's clipboard.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // False when the text could not be placed.
    virtual bool SetText(std::string_view text) {
        text_ = std::string(text);
        return true;
    }
    // The clipboard's text; nothing when it holds none.
    virtual std::optional<std::string> GetText() const { return text_; }

  private:
    std::optional<std::string> text_;
};

}  // namespace engine
