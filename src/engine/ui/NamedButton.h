#pragma once
// A button's stable short name, as scripts press it (`burgercity sim`'s `press NAME`, `play
// --open NAME`): empty for a button without one. A button answers with its name from the moment
// it exists, before any frame has run. In the engine, so that every layer that makes buttons
// (the game, the offline services' own screens) names them the same way.
#include <string>

namespace engine {

class INamedButton {
  public:
    virtual ~INamedButton() = default;
    virtual std::string ShortName() const = 0;
};

}  // namespace engine
