#pragma once
// Moving the saved game out of the game and back in as one text, as `burgercity export` and
// `import` do: the settings window's export and import buttons hand the text to the clipboard
// or a file. Failures come back with a reason for the player's message line and the log.
#include <string>
#include <string_view>

namespace game {

class ISaveTransfer {
  public:
    virtual ~ISaveTransfer() = default;
    // The whole saved game as text.
    virtual bool Export(std::string& text, std::string& error) = 0;
    // Replaces the saved game with the text; nothing is changed when it does not read.
    virtual bool Import(std::string_view text, std::string& error) = 0;
};

}  // namespace game
