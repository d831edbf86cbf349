#pragma once
// Where the player's language choice survives between runs. The game backs it with its
// settings store; tests use a small in-memory one.
#include <optional>
#include <string>

namespace engine {

class LanguageStore {
  public:
    virtual ~LanguageStore() = default;
    // The saved language name, or nothing if the player never chose one.
    virtual std::optional<std::string> Load() = 0;
    virtual void Save(const std::string& language) = 0;
};

}  // namespace engine
