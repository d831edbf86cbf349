#include <gtest/gtest.h>

#include <string_view>

#include "game/config/Configs.h"

namespace game {
namespace {

TEST(ConfigChipsCatalogue, HoldsTheSevenKindsInOrder) {
    const ConfigChips expected[] = {
        {1, "chip2x", 3600, 70, 2, 1},      {2, "chip2x", 43200, 400, 2, 1},
        {3, "chip4x", 604800, 2700, 4, 1},  {4, "chip10x", 3600, 300, 10, 1},
        {5, "chip10x", 43200, 1800, 10, 1}, {6, "chip50x", 3600, 3000, 50, 1},
        {7, "chipAds", 14400, 3000, 0, 2},
    };
    ASSERT_EQ(Configs::ConfigChips.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ConfigChips& a = Configs::ConfigChips[i];
        const ConfigChips& e = expected[i];
        SCOPED_TRACE(e.Id);
        EXPECT_EQ(a.Id, e.Id);
        EXPECT_EQ(a.IconName, e.IconName);
        EXPECT_EQ(a.Duration, e.Duration);
        EXPECT_EQ(a.Price, e.Price);
        EXPECT_EQ(a.SpeedX, e.SpeedX);
        EXPECT_EQ(a.Speed2X, e.Speed2X);
    }
}

TEST(ConfigChipsCatalogue, FindsEntriesById) {
    for (const ConfigChips& chip : Configs::ConfigChips)
        EXPECT_EQ(Configs::FindChip(chip.Id), &chip);
    ASSERT_NE(Configs::FindChip(3), nullptr);
    EXPECT_EQ(Configs::FindChip(3)->Duration, 7 * 24 * 3600);
    EXPECT_EQ(Configs::FindChip(7)->IconName, std::string_view("chipAds"));
    // Ids a damaged save might carry.
    EXPECT_EQ(Configs::FindChip(0), nullptr);
    EXPECT_EQ(Configs::FindChip(8), nullptr);
    EXPECT_EQ(Configs::FindChip(-1), nullptr);
}

}  // namespace
}  // namespace game
