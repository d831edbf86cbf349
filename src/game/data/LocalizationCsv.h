#pragma once
// The game's localisation table (data/localization.csv), embedded at build time.
#include <string_view>

namespace game::data {

// The CSV text exactly as in the file, for engine::Localization::LoadCsv.
std::string_view LocalizationCsv();

}  // namespace game::data
