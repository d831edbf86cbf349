#pragma once
// The localisation table: a CSV with a "key" column and one column per language. Texts are
// looked up by key in the current language; the game's keys are mostly its Russian texts.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ui/LanguageStore.h"
#include "engine/util/CharConvShim.h"
#include "engine/util/CompositeFormat.h"
#include "engine/util/Event.h"

namespace engine {

struct LocalizationLoadResult {
    std::string error;  // empty on success; names the line of the damage otherwise
    std::size_t line = 0;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

class Localization {
  public:
    // Used when nothing is stored, or the stored name is not a column of the table.
    static constexpr std::string_view kDefaultLanguage = "English";

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Replaces the whole table. On damaged input nothing changes and the error says where.
    // A successful load re-resolves the current language and raises OnLanguageChanged,
    // since every shown text may have changed.
    LocalizationLoadResult LoadCsv(std::string_view text);

    // Attaches the persistence of the player's choice and applies the stored language.
    void SetStore(std::shared_ptr<LanguageStore> store);

    // The text of `key` in the current language. An unknown key, or one without a text in
    // this language, gives the key itself (warned once per key).
    std::string Get(std::string_view key) const;

    // Get(key) with "{0}".."{n}" replaced by the arguments (numbers in their shortest form).
    template <typename... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        const std::string parts[] = {std::string(), ToArg(args)...};
        return CompositeFormat(Get(key), std::span<const std::string>(parts).subspan(1));
    }

    // Language names in column order; empty before a table is loaded.
    const std::vector<std::string>& Languages() const { return languages_; }
    const std::string& CurrentLanguage() const { return current_; }
    bool HasKey(std::string_view key) const { return rows_.find(key) != rows_.end(); }
    std::size_t KeyCount() const { return rows_.size(); }

    // Switches by name and saves the choice. An unknown name is a warning and changes
    // nothing (returns false). Choosing the current language again raises no event.
    bool SetLanguage(std::string_view name);
    // Asked by SetLanguage before it switches to another language: false holds the switch
    // back (nothing changes and nothing is saved; SetLanguage returns false), and the one who
    // said so switches later. A platform that fetches a language's fonts on demand waits for
    // them so, as no text is drawn without its glyphs. None (the default) lets every switch
    // through.
    void SetSwitchGate(std::function<bool(std::string_view name)> gate) { gate_ = std::move(gate); }

    // Raised (through TryCall) after the language switched or a new table was loaded.
    Event<> OnLanguageChanged;

  private:
    template <typename T>
    static std::string ToArg(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buf[64];
            auto [end, ec] = engine::charconv::to_chars(buf, buf + sizeof buf, v);
            return ec == std::errc() ? std::string(buf, end) : std::string();
        } else {
            static_assert(std::is_convertible_v<const T&, std::string_view>,
                          "Format arguments are numbers or texts");
            return std::string(std::string_view(v));
        }
    }

    // The column to read for `name`, or -1.
    int ColumnOf(std::string_view name) const;
    // Picks the current language from what the player wants and what the table offers.
    void Resolve();
    // Logs each distinct message once, so a missing key does not flood the log every frame.
    void WarnOnce(const std::string& message) const;

    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> rows_;
    std::shared_ptr<LanguageStore> store_;
    std::function<bool(std::string_view)> gate_;
    std::string wanted_{kDefaultLanguage};  // the player's choice, even before a table is loaded
    std::string current_{kDefaultLanguage};
    int column_ = -1;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
