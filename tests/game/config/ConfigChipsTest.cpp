#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/config/Configs.h"

namespace game {
namespace {

// What the rest of the game relies on: saves store chips by id, the bank adds the SpeedX of
// the running chips and multiplies by each Speed2X, the shop sells them for dollars, and the
// icon tells the player what a chip does.
TEST(ConfigChipsCatalogue, SevenKindsInIdOrderEachBoostingForAPriceAndTime) {
    ASSERT_EQ(Configs::ConfigChips.size(), 7u);
    for (std::size_t i = 0; i < Configs::ConfigChips.size(); ++i) {
        const ConfigChips& c = Configs::ConfigChips[i];
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(c.Id, static_cast<int>(i) + 1);  // list order is id order, ids 1 to 7
        EXPECT_GT(c.Duration, 0);
        EXPECT_GT(c.Price, 0);
        EXPECT_GE(c.SpeedX, 0);
        EXPECT_TRUE(c.Speed2X == 1 || c.Speed2X == 2) << c.Speed2X;
        EXPECT_TRUE(c.SpeedX > 0 || c.Speed2X > 1) << "a chip that boosts nothing";
        // A chip either adds its multiplier or doubles, and its icon says which and how much.
        if (c.Speed2X == 1) {
            EXPECT_EQ(c.IconName, "chip" + std::to_string(c.SpeedX) + "x");
        } else {
            EXPECT_EQ(c.SpeedX, 0);
        }
    }
    // The one doubling chip is the advertising reward's.
    EXPECT_EQ(Configs::ConfigChips.back().Speed2X, 2);
    EXPECT_EQ(Configs::ConfigChips.back().IconName, std::string_view("chipAds"));
    // Of two chips with the same boost, the one that lasts longer costs more.
    for (const ConfigChips& a : Configs::ConfigChips)
        for (const ConfigChips& b : Configs::ConfigChips) {
            if (a.SpeedX == b.SpeedX && a.Speed2X == b.Speed2X && a.Duration < b.Duration) {
                EXPECT_LT(a.Price, b.Price) << a.Id << " and " << b.Id;
            }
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
