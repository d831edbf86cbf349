// The settings file's text, as SettingsStore reads it: values or the bad line, and what it
// reads it writes back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/SettingsStore.h"
#include "game/core/Product.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::SettingsStore::Values values;
    const auto error = engine::SettingsStore::Parse(text, game::kProductName, values);
    if (error) {
        if (error->line < 1 || error->reason.empty()) __builtin_trap();
        return 0;
    }
    engine::SettingsStore store;  // in memory: it writes no product
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    engine::SettingsStore::Values again;
    if (engine::SettingsStore::Parse(store.Serialize(), "", again) || again != values)
        __builtin_trap();
    return 0;
}
