#pragma once
// The persistent key-value settings of the player: integers and texts.
//
// File format ("settings.txt" in the data directory), one entry per line, sorted by key, under
// a header naming the product whose settings they are:
//   <product>-settings 1
//   i<TAB>countStart<TAB>2
//   s<TAB>ShareLink<TAB>text with \n, \t, \r and \\ escaped
// Keys are escaped the same way. A file that does not parse (another product's included) is
// logged with its line, copied
// aside as "<file>.damaged-<n>" and read as empty, so the next Save cannot erase the only
// trace of it; if even the copy fails, Save refuses to overwrite the file.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/DataDirectory.h"

namespace engine {

class SettingsStore {
  public:
    // In memory only: Save keeps nothing (for tests).
    SettingsStore() = default;
    // Backed by a file in the directory that carries the product's name; loads it now.
    SettingsStore(DataDirectory directory, std::string_view product,
                  std::string fileName = "settings.txt");

    bool HasKey(std::string_view key) const;
    // The stored integer; the default when missing or stored as text.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    // The stored text; the default when missing or stored as an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file atomically if anything changed; false when the write failed or was refused.
    bool Save();

    // The text Save writes, and its reader (for tests and tools). Parse reports the first bad
    // line (1-based) and why; a header of another product is bad at line 1.
    std::string Serialize() const;
    struct ParseError {
        int line;
        std::string reason;
    };
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;
    static std::optional<ParseError> Parse(std::string_view text, std::string_view product,
                                           Values& out);

  private:
    void Load();

    std::optional<DataDirectory> directory_;
    std::string product_;
    std::string fileName_;
    Values values_;
    bool dirty_ = false;
    bool writeBlocked_ = false;  // the damaged file could not be kept aside
};

}  // namespace engine
