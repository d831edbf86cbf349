#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/config/BuildingKind.h"
#include "game/config/ConfigChips.h"
#include "game/config/ConfigLevel.h"
#include "game/config/Multiplier.h"
#include "game/config/MultiplierMini.h"

namespace game {

// The balance object: every level table, growth multiplier and price rule of the game.
// All tables are generated in the constructor and are read-only afterwards; the rows
// returned by the lookups are shared and must not be changed.
//
// Floors are addressed by id (1-based) in the lookups and by index (id - 1) in the
// generator, the multiplier columns and the unlock prices.
class Configs : public engine::Component {
  public:
    // Generation reads is3d (it only changes WorkerSpeed), so it is fixed at creation.
    explicit Configs(bool is3d);
    ~Configs() override;
    Configs(const Configs&) = delete;
    Configs& operator=(const Configs&) = delete;

    // The one balance object of the scene.
    inline static Configs* instance = nullptr;

    static constexpr int FloorTableSize = 800;
    static constexpr int StorageTableSize = 1500;
    static constexpr int BankTableSize = 1500;

    const int countFloor = 30;
    const bool is3d = false;

  private:
    // The tables, written by the generator in the constructor only.
    std::vector<std::span<const ConfigLevel>> floorLevels_;
    std::vector<ConfigLevel> storageLevels_;
    std::vector<ConfigLevel> bankLevels_;
    std::vector<double> baseCostPrice_;
    std::vector<double> baseCostCapacity_;
    std::vector<Multiplier> multipliers_;
    std::vector<Multiplier> multipliersBank_;
    std::vector<Multiplier> multipliersStorage_;
    std::vector<MultiplierMini> multipliersPassiveFloor_;
    std::vector<MultiplierMini> multipliersPassiveStorage_;
    std::vector<MultiplierMini> multipliersPassiveBank_;
    std::vector<double> unlockPrice_;

  public:
    // Everyone else reads them through these views; no row ever changes after generation.

    // One table per floor index; row of level L at position L - 1 (use GetFloor). The
    // tables are views into one block of rows owned by this object.
    const std::vector<std::span<const ConfigLevel>>& FloorLevels = floorLevels_;
    const std::vector<ConfigLevel>& StorageLevels = storageLevels_;  // levels 1..1500 in order
    const std::vector<ConfigLevel>& BankLevels = bankLevels_;        // levels 1..1500 in order

    // Level-1 price and carrying capacity of each floor index.
    const std::vector<double>& BaseCostPrice = baseCostPrice_;
    const std::vector<double>& BaseCostCapacity = baseCostCapacity_;

    const std::vector<Multiplier>& Multipliers =
        multipliers_;  // floors: 20 breakpoints, 30 columns
    const std::vector<Multiplier>& MultipliersBank =
        multipliersBank_;  // 104 breakpoints, one value each
    const std::vector<Multiplier>& MultipliersStorage =
        multipliersStorage_;  // 104 breakpoints, one value each
    // Divisors that turn MaxCapacity into PassiveIncome.
    const std::vector<MultiplierMini>& MultipliersPassiveFloor = multipliersPassiveFloor_;
    const std::vector<MultiplierMini>& MultipliersPassiveStorage = multipliersPassiveStorage_;
    const std::vector<MultiplierMini>& MultipliersPassiveBank = multipliersPassiveBank_;

    // Coin price of a new floor by floor index; the last entry is added by the constructor.
    const std::vector<double>& UnlockPrice = unlockPrice_;

    // Construction time in seconds of a new floor, by the new floor's id.
    static constexpr std::array<int, 36> UnlockTimer = {
        5,     10,    30,    60,    300,   600,   1800,  3600,  5400,  7200,  9000,  9000,
        10800, 12600, 14400, 16200, 18000, 19800, 21600, 23400, 25200, 27000, 28800, 30600,
        32400, 36000, 37800, 37800, 39600, 41400, 43200, 45000, 46800, 48600, 50400, 52200};

    // The boost chip catalogue, in list order. Compile-time data, so it exists before
    // any scene object (or the save loader) reads it.
    static constexpr std::array<::game::ConfigChips, 7> ConfigChips = {{
        {1, "chip2x", 3600, 70, 2, 1},
        {2, "chip2x", 43200, 400, 2, 1},
        {3, "chip4x", 604800, 2700, 4, 1},
        {4, "chip10x", 3600, 300, 10, 1},
        {5, "chip10x", 43200, 1800, 10, 1},
        {6, "chip50x", 3600, 3000, 50, 1},
        {7, "chipAds", 14400, 3000, 0, 2},
    }};
    // Catalogue entry with this Id, or nullptr when there is none (e.g. a damaged save).
    static const ::game::ConfigChips* FindChip(int id);

    // Table lookups. Levels above the top are lowered to the top row. Levels below 1 have
    // no row; they are raised to 1 so a bad caller still reads inside the table. Floor ids
    // outside 1..countFloor are brought into that range for the same reason.
    const ConfigLevel& GetFloor(int id, int lvl) const;
    const ConfigLevel& GetStorage(int lvl) const;
    const ConfigLevel& GetBank(int lvl) const;

    // Interpolated growth multipliers (single-precision interpolation, see Configs.cpp).
    double GetMultiplierCapacity(int lvl, int index) const;
    double GetMultiplierPrice(int lvl, int index) const;
    double GetMultiplierStorageCapacity(int lvl) const;
    double GetMultiplierStoragePrice(int lvl) const;
    double GetMultiplierBankCapacity(int lvl) const;
    double GetMultiplierBankPrice(int lvl) const;
    static double GetMultiplierPassive(const std::vector<MultiplierMini>& table, int lvl);

    // Coin price of the floor with this index; indexes outside the list read its nearest end.
    double GetUnlockPrice(int index) const;
    // Dollars that finish a construction with sec seconds left.
    static int GetPriceTime(float sec);
    // Coin price of the next manager when n have been hired.
    static double GetManagerPrice(int n);

    // Coins for count upgrades from lvl, before the building's price factor.
    double GetCostUpgradeFloor(int id, int lvl, int count) const;
    double GetCostUpgradeStorage(int lvl, int count) const;
    double GetCostUpgradeBank(int lvl, int count) const;

    // Upgrades from lvl that res pays for at the price factor buffPrice; at least 1.
    int GetMaxCountUpgradeFloor(int id, int lvl, double res, float buffPrice) const;
    int GetMaxCountUpgradeStorage(int lvl, double res, float buffPrice) const;
    int GetMaxCountUpgradeBank(int lvl, double res, float buffPrice) const;

    // Level-up markers over the building: one per ten affordable levels, at least one.
    int GetCountLevelUpFloor(int id, int lvl, double res, float buffPrice) const;
    int GetCountLevelUpStorage(int lvl, double res, float buffPrice) const;
    int GetCountLevelUpBank(int lvl, double res, float buffPrice) const;

    // Dollars granted by upgrading delta levels from lvl.
    int GetFloorBonus(int id, int lvl, int delta) const;
    int GetStorageBonus(int lvl, int delta) const;
    int GetBankBonus(int lvl, int delta) const;

    // Bonus figure of the upgrade window: the upgrade's bonus, else a preview of the
    // next milestone's dollars (0 when lvl itself is a milestone).
    int GetFloorBonusStr(int id, int lvl, int delta) const;
    int GetStorageBonusStr(int lvl, int delta) const;
    int GetBankBonusStr(int lvl, int delta) const;

    // Progress from the previous to the next bonus level, 0..1. With currentLvl < lvl it is
    // the progress after the pending upgrade from currentLvl to lvl.
    float GetFloorForcePct(int id, int lvl, int currentLvl) const;
    float GetStorageForcePct(int lvl, int currentLvl) const;
    float GetBankForcePct(int lvl, int currentLvl) const;

    // Next level above lvl with a bonus, or 0.
    int GetNextBoostFloor(int id, int lvl) const;
    int GetNextBoostStorage(int lvl) const;
    int GetNextBoostBank(int lvl) const;

    // The same rules for a building of either kind, for code that serves all three; `id` is the
    // floor id and is not read for the warehouse and the bank.
    using Kind = BuildingKind;
    const ConfigLevel& GetRow(Kind kind, int id, int lvl) const;
    double GetCostUpgrade(Kind kind, int id, int lvl, int count) const;
    int GetMaxCountUpgrade(Kind kind, int id, int lvl, double res, float buffPrice) const;
    int GetCountLevelUp(Kind kind, int id, int lvl, double res, float buffPrice) const;
    int GetBonus(Kind kind, int id, int lvl, int delta) const;
    int GetBonusStr(Kind kind, int id, int lvl, int delta) const;
    float GetForcePct(Kind kind, int id, int lvl, int currentLvl) const;
    int GetNextBoost(Kind kind, int id, int lvl) const;

  private:
    void InitMultipliers();
    void GenerateFloors();
    void GenerateStorage();
    void GenerateBank();
    void CompleteUnlockPrice();

    std::span<const ConfigLevel> FloorTable(int id) const;
    std::span<const ConfigLevel> TableOf(Kind kind, int id) const;

    std::vector<ConfigLevel> floorRows_;  // all floor tables, floor index major
};

}  // namespace game
