#include "game/config/Configs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/ExactMath.h"
#include "game/config/BalanceData.h"

namespace game {
namespace {

using namespace balance;

double ListValue(std::span<const double> list, std::size_t row) {
    return list[std::min(row, list.size() - 1)];
}

// ---------------------------------------------------------------------------------------
// Interpolation
// ---------------------------------------------------------------------------------------

// Position of the interval [rows[i].lvl, rows[i+1].lvl] holding lvl; the first match
// wins, so a breakpoint level belongs to the interval that ends at it. Levels outside
// the table use the first interval.
//
// Scanning may start at `from` when lvl is at least the level the previous scan was made
// for: every interval before that result ends below the earlier level, hence below lvl,
// so the answer is the one a scan from row 0 gives. Generation walks levels upwards and
// uses this to avoid rescanning.
template <class Row>
std::size_t FindInterval(const std::vector<Row>& rows, int lvl, std::size_t from = 0) {
    for (std::size_t i = from; i + 1 < rows.size(); ++i) {
        if (rows[i].lvl <= lvl && lvl <= rows[i + 1].lvl) return i;
    }
    return 0;
}

// Weight of lvl inside [from, to], from the integer differences taken as floats.
// 64-bit differences keep the sentinel and out-of-range levels free of overflow.
float Weight(int lvl, int from, int to) {
    const auto offset = static_cast<std::int64_t>(lvl) - from;
    const auto span = static_cast<std::int64_t>(to) - from;
    return static_cast<float>(offset) / static_cast<float>(span);
}

// The tables were tuned with single-precision interpolation; its rounding is part of
// every generated number, so keep it.
double Interpolate(double a, double b, float weight) {
    const float fa = static_cast<float>(a);
    const float fb = static_cast<float>(b);
    const float w = std::clamp(weight, 0.0f, 1.0f);
    return static_cast<double>(fa + (fb - fa) * w);
}

double Column(const std::vector<double>& list, int index) {
    if (list.empty()) return 0.0;
    const std::size_t last = list.size() - 1;
    return list[index < 0 ? 0 : std::min(static_cast<std::size_t>(index), last)];
}

// Interpolated value that `get` reads from the rows of the interval at `at`.
template <class Row, class Get>
double InterpolateAt(const std::vector<Row>& rows, std::size_t at, int lvl, Get get) {
    if (rows.empty()) return 0.0;
    if (rows.size() == 1) return Interpolate(get(rows[0]), get(rows[0]), 0.0f);
    const Row& lo = rows[at];
    const Row& hi = rows[at + 1];
    return Interpolate(get(lo), get(hi), Weight(lvl, lo.lvl, hi.lvl));
}

template <class Row, class Get>
double Lookup(const std::vector<Row>& rows, int lvl, Get get) {
    return InterpolateAt(rows, FindInterval(rows, lvl), lvl, get);
}

// Interval and weight of one level in one breakpoint table.
struct Segment {
    std::size_t at = 0;
    float weight = 0.0f;
};

// Walks one breakpoint table while the level only rises, giving the same segment as
// a full scan (see FindInterval) without rescanning from row 0.
template <class Row>
class IntervalCursor {
  public:
    explicit IntervalCursor(const std::vector<Row>& rows) : rows_(rows) {}
    Segment Seek(int lvl) {
        pos_ = FindInterval(rows_, lvl, pos_);
        return {pos_, Weight(lvl, rows_[pos_].lvl, rows_[pos_ + 1].lvl)};
    }
    // Interpolated value of the column `get` reads, at the segment Seek gave.
    template <class Get>
    double Value(const Segment& s, Get get) const {
        return Interpolate(get(rows_[s.at]), get(rows_[s.at + 1]), s.weight);
    }

  private:
    const std::vector<Row>& rows_;
    std::size_t pos_ = 0;
};

// m^(lvl-1) and p^(lvl-1) of a one-column growth table for levels 1..size, correctly
// rounded: [(lvl - 1) * 2] and [(lvl - 1) * 2 + 1]. Leaves the cursor at the last level.
std::vector<double> GrowthPowers(IntervalCursor<Multiplier>& growth, int size) {
    const auto count = static_cast<std::size_t>(size) * 2;
    std::vector<double> bases(count);
    std::vector<int> exponents(count);
    for (int lvl = 1; lvl <= size; ++lvl) {
        const Segment g = growth.Seek(lvl);
        const auto at = static_cast<std::size_t>(lvl - 1) * 2;
        bases[at] = growth.Value(g, [](const Multiplier& r) { return r.Capacity[0]; });
        bases[at + 1] = growth.Value(g, [](const Multiplier& r) { return r.Price[0]; });
        exponents[at] = exponents[at + 1] = lvl - 1;
    }
    std::vector<double> powers(count);
    engine::exact::PowEach(bases, exponents, powers);
    return powers;
}

// ---------------------------------------------------------------------------------------
// Growth steps and milestones: the carrying capacity doubles at every bonus level.
// ---------------------------------------------------------------------------------------

int FloorStep(int lvl) {
    if (lvl < 25) return 1;
    if (lvl < 50) return 2;
    if (lvl < 100) return 3;
    return lvl / 100 + 3;
}
bool IsFloorBonusLevel(int lvl) { return lvl == 25 || lvl == 50 || (lvl >= 100 && lvl % 100 == 0); }

int StorageStep(int lvl) {
    if (lvl < 40) return 1;
    if (lvl < 80) return 2;
    if (lvl < 150) return 3;
    return (lvl - 50) / 100 + 3;
}
bool IsStorageBonusLevel(int lvl) {
    return lvl == 40 || lvl == 80 || (lvl >= 150 && (lvl - 50) % 100 == 0);
}

int BankStep(int lvl) {
    if (lvl < 20) return 1;
    if (lvl < 50) return 2;
    if (lvl < 100) return 3;
    return lvl / 100 + 3;
}
bool IsBankBonusLevel(int lvl) { return lvl == 20 || lvl == 50 || (lvl >= 100 && lvl % 100 == 0); }

int BankWorkerCount(int lvl) {
    if (lvl < 20) return 1;
    if (lvl < 100) return 2;
    if (lvl < 300) return 3;
    if (lvl < 500) return 4;
    return 5;
}

// 2^(step - 1), exact; steps stay far below 64.
double StepFactor(int step) { return static_cast<double>(std::uint64_t{1} << (step - 1)); }

// ---------------------------------------------------------------------------------------
// Upgrade rules shared by the three kinds of table
// ---------------------------------------------------------------------------------------

// Where the rules of one table stop. A floor's priced upgrades end one below its top row.
struct TableLimits {
    std::int64_t upgradeEnd;    // last level an upgrade can reach
    std::int64_t bonusEnd;      // last level whose dollars an upgrade grants
    std::int64_t previewEnd;    // end of the milestone scans
    std::int64_t noBonusBelow;  // previous milestone when there is none
};
constexpr TableLimits kFloorLimits{799, 798, 799, 0};
constexpr TableLimits kBuildingLimits{1500, 1499, 1500, 1};

using Table = std::span<const ConfigLevel>;

// A caller's mistake gets the nearest sound answer (a clamped argument), and the first time
// each kind of mistake happens it is logged so that it shows. The record starts afresh with
// every balance object, so each world reports its own.
enum class Misuse : std::size_t {
    LevelBelowOne,
    FloorId,
    UnlockIndex,
    PriceTimeNaN,
    PriceTimeRange,
    Count
};
std::array<bool, static_cast<std::size_t>(Misuse::Count)> g_reported{};

void ReportOnce(Misuse kind, const std::string& message) {
    bool& reported = g_reported[static_cast<std::size_t>(kind)];
    if (reported) return;
    reported = true;
    engine::Log::Warning("Configs: " + message + " (reported once)");
}

int ValidLevel(int lvl) {
    if (lvl >= 1) return lvl;
    ReportOnce(Misuse::LevelBelowOne,
               "level " + std::to_string(lvl) + " asked for; levels start at 1, level 1 is used");
    return 1;
}

const ConfigLevel& Row(const Table& rows, std::int64_t lvl) {
    const auto top = static_cast<std::int64_t>(rows.size());
    return rows[static_cast<std::size_t>(std::clamp<std::int64_t>(lvl, 1, top) - 1)];
}

double CostUpgrade(const Table& rows, const TableLimits& lim, int level, int count) {
    const std::int64_t lvl = ValidLevel(level);
    std::int64_t n = count;
    if (lvl + n > lim.upgradeEnd) n = lim.upgradeEnd - lvl;
    double sum = 0.0;
    for (std::int64_t k = lvl; k < lvl + n; ++k) sum += Row(rows, k).Price;
    return sum;
}

std::int64_t CountAffordable(const Table& rows, const TableLimits& lim, int level, double res,
                             float buffPrice) {
    const std::int64_t lvl = ValidLevel(level);
    const std::int64_t limit = lim.upgradeEnd - lvl;
    const double factor = static_cast<double>(buffPrice);
    double balance = res;
    std::int64_t i = 0;
    while (i < limit) {
        const double p = Row(rows, lvl + i).Price * factor;
        if (balance < p) break;
        balance -= p;
        ++i;
    }
    return i;
}

int MaxCountUpgrade(const Table& rows, const TableLimits& lim, int lvl, double res,
                    float buffPrice) {
    const std::int64_t i = CountAffordable(rows, lim, lvl, res, buffPrice);
    return i == 0 ? 1 : static_cast<int>(i);
}

int CountLevelUp(const Table& rows, const TableLimits& lim, int lvl, double res, float buffPrice) {
    if (lim.upgradeEnd - ValidLevel(lvl) <= 0) return 0;
    const std::int64_t i = CountAffordable(rows, lim, lvl, res, buffPrice);
    if (i == 0) return 0;
    return std::max(static_cast<int>(static_cast<float>(i) / 10.0f), 1);
}

int UpgradeBonus(const Table& rows, const TableLimits& lim, int level, int delta) {
    const std::int64_t lvl = ValidLevel(level);
    const std::int64_t end = std::min<std::int64_t>(lvl + delta, lim.bonusEnd);
    if (lvl > end) return 0;
    std::int64_t sum = -Row(rows, lvl).Bonus;
    for (std::int64_t k = lvl; k <= end; ++k) sum += Row(rows, k).Bonus;
    return static_cast<int>(std::max<std::int64_t>(sum, 0));
}

int BonusStr(const Table& rows, const TableLimits& lim, int level, int delta) {
    const int bonus = UpgradeBonus(rows, lim, level, delta);
    if (bonus != 0) return bonus;
    const std::int64_t lvl = ValidLevel(level);
    if (Row(rows, lvl).Bonus != 0) return 0;
    // The preview stops at the last level whose dollars an upgrade can grant: the bank's 1500
    // carries a bonus no upgrade pays out, and the window must not promise it.
    for (std::int64_t k = lvl + 1; k <= lim.bonusEnd; ++k) {
        if (Row(rows, k).Bonus != 0) return Row(rows, k).Bonus;
    }
    return 0;
}

int NextBoost(const Table& rows, const TableLimits& lim, int level) {
    const std::int64_t lvl = ValidLevel(level);
    for (std::int64_t k = lvl + 1; k <= lim.bonusEnd; ++k) {
        if (Row(rows, k).Bonus != 0) return static_cast<int>(k);
    }
    return 0;
}

float ForcePct(const Table& rows, const TableLimits& lim, int level, int currentLevel) {
    const std::int64_t lvl = ValidLevel(level);
    const std::int64_t current = ValidLevel(currentLevel);
    if (current < lvl) {
        // A pending upgrade that reaches the next milestone fills the bar.
        std::int64_t next = current + 1;
        while (next < lim.previewEnd && Row(rows, next).Bonus == 0) ++next;
        if (lvl >= next) return 1.0f;
    }
    // At the top of the table the bar is full, even where the top level carries a bonus (a
    // floor's 800, the bank's 1500): no segment follows it.
    if (lvl >= lim.previewEnd) return 1.0f;
    if (Row(rows, lvl).Bonus != 0) return 0.0f;
    std::int64_t prev = lim.noBonusBelow;
    for (std::int64_t k = lvl - 1; k >= 1; --k) {
        if (Row(rows, k).Bonus != 0) {
            prev = k;
            break;
        }
    }
    std::int64_t next = lim.previewEnd;
    for (std::int64_t k = lvl + 1; k <= lim.previewEnd; ++k) {
        if (Row(rows, k).Bonus != 0) {
            next = k;
            break;
        }
    }
    return static_cast<float>(lvl - prev) / static_cast<float>(next - prev);
}

std::vector<Multiplier> FirstFloorColumns() {
    std::vector<Multiplier> rows;
    rows.reserve(std::size(kFloorBreakpoints));
    for (const FloorBreakpoint& b : kFloorBreakpoints) {
        Multiplier row;
        row.lvl = b.lvl;
        row.Capacity = {b.capacity0, b.capacity1};
        row.Price = {b.price0, b.price1};
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Generation
// ---------------------------------------------------------------------------------------

Configs::Configs(bool is3dMode)
    : is3d(is3dMode),
      baseCostPrice_(std::begin(kBaseCostPrice), std::end(kBaseCostPrice)),
      baseCostCapacity_(std::begin(kBaseCostCapacity), std::end(kBaseCostCapacity)),
      multipliers_(FirstFloorColumns()),
      unlockPrice_(std::begin(kUnlockPrice), std::end(kUnlockPrice)) {
    instance = this;
    g_reported = {};
    InitMultipliers();
    GenerateFloors();
    GenerateStorage();
    GenerateBank();
    CompleteUnlockPrice();
}

Configs::~Configs() {
    if (instance == this) instance = nullptr;
}

void Configs::InitMultipliers() {
    // Restaurants after the first two grow like them. Column i blends the first two
    // columns with a weight that steps through 0..1 as the index goes (7i mod 10, over 9),
    // then scales the growth part (m - 1) by 0.98..1.02 (3i mod 5, centred), so neighbouring
    // restaurants feel alike without being copies. Results are kept inside the band the
    // economy was tuned for; the first row and the sentinel row are common to all floors.
    for (int index = 2; index < countFloor; ++index) {
        const double blend = static_cast<double>((index * 7) % 10) / 9.0;
        const double growth = 1.0 + 0.01 * static_cast<double>((index * 3) % 5 - 2);
        for (Multiplier& row : multipliers_) {
            double capacity = kFloorTopCapacity;
            double price = kFloorTopPrice;
            if (row.lvl == 1) {
                capacity = kFloorFirstCapacity;
                price = kFloorFirstPrice;
            } else if (row.lvl != kSentinelLvl) {
                const double c = row.Capacity[0] + (row.Capacity[1] - row.Capacity[0]) * blend;
                const double p = row.Price[0] + (row.Price[1] - row.Price[0]) * blend;
                capacity =
                    std::clamp(1.0 + (c - 1.0) * growth, kFloorCapacityMin, kFloorCapacityMax);
                price = std::clamp(1.0 + (p - 1.0) * growth, kFloorPriceMin, kFloorPriceMax);
            }
            row.Capacity.push_back(capacity);
            row.Price.push_back(price);
        }
    }

    multipliersBank_.resize(kBuildingRows);
    multipliersStorage_.resize(kBuildingRows);
    multipliersPassiveFloor_.resize(kBuildingRows);
    multipliersPassiveStorage_.resize(kBuildingRows);
    multipliersPassiveBank_.resize(kBuildingRows);
    for (std::size_t r = 0; r < kBuildingRows; ++r) {
        const int lvl = BuildingBreakpointLevel(r);
        multipliersBank_[r].lvl = lvl;
        multipliersBank_[r].Capacity = {ListValue(kBankCapacity, r)};
        multipliersBank_[r].Price = {ListValue(kBankPrice, r)};
        multipliersStorage_[r].lvl = lvl;
        multipliersStorage_[r].Capacity = {ListValue(kStorageCapacity, r)};
        multipliersStorage_[r].Price = {ListValue(kStoragePrice, r)};
        multipliersPassiveFloor_[r] = {lvl, ListValue(kPassiveFloor, r)};
        multipliersPassiveStorage_[r] = {lvl, ListValue(kPassiveStorage, r)};
        multipliersPassiveBank_[r] = {lvl, ListValue(kPassiveBank, r)};
    }
}

void Configs::GenerateFloors() {
    // Breakpoint segments and passive divisors depend on the level only, so they are
    // found once and shared by all floor indexes.
    struct LevelStep {
        Segment growth;
        double divisor;
    };
    std::vector<LevelStep> steps;
    steps.reserve(FloorTableSize);
    IntervalCursor<Multiplier> growth(multipliers_);
    IntervalCursor<MultiplierMini> passive(multipliersPassiveFloor_);
    for (int lvl = 1; lvl <= FloorTableSize; ++lvl) {
        const double divisor =
            passive.Value(passive.Seek(lvl), [](const MultiplierMini& r) { return r.val; });
        steps.push_back({growth.Seek(lvl), divisor});
    }

    // The powers m^(lvl-1) and p^(lvl-1), one level of all floors at a time (one exponent
    // per call is how the exact powers are fastest): powers[(index * size + lvl - 1) * 2].
    const auto floors = static_cast<std::size_t>(countFloor);
    const auto size = static_cast<std::size_t>(FloorTableSize);
    std::vector<double> powers(floors * size * 2);
    {
        std::vector<double> bases(floors * 2);
        std::vector<int> exponents(floors * 2);
        std::vector<double> level(floors * 2);
        for (int lvl = 1; lvl <= FloorTableSize; ++lvl) {
            const Segment& g = steps[static_cast<std::size_t>(lvl - 1)].growth;
            for (std::size_t index = 0; index < floors; ++index) {
                const int i = static_cast<int>(index);
                bases[2 * index] =
                    growth.Value(g, [i](const Multiplier& r) { return Column(r.Capacity, i); });
                bases[2 * index + 1] =
                    growth.Value(g, [i](const Multiplier& r) { return Column(r.Price, i); });
            }
            std::fill(exponents.begin(), exponents.end(), lvl - 1);
            engine::exact::PowEach(bases, exponents, level);
            for (std::size_t index = 0; index < floors; ++index) {
                const std::size_t at = (index * size + static_cast<std::size_t>(lvl - 1)) * 2;
                powers[at] = level[2 * index];
                powers[at + 1] = level[2 * index + 1];
            }
        }
    }

    // One block for all floors: a single allocation, filled in order.
    floorRows_.clear();
    floorRows_.reserve(static_cast<std::size_t>(countFloor) * FloorTableSize);
    for (int index = 0; index < countFloor; ++index) {
        const double baseCapacity = baseCostCapacity_[static_cast<std::size_t>(index)];
        const double basePrice = baseCostPrice_[static_cast<std::size_t>(index)];
        for (int lvl = 1; lvl <= FloorTableSize; ++lvl) {
            const LevelStep& s = steps[static_cast<std::size_t>(lvl - 1)];
            const std::size_t at =
                (static_cast<std::size_t>(index) * size + static_cast<std::size_t>(lvl - 1)) * 2;
            const int step = FloorStep(lvl);
            ConfigLevel row;
            row.Level = lvl;
            row.WorkerCount = std::min(step, 6);
            const float t = static_cast<float>(lvl) / 800.0f;
            row.WorkerSpeed = is3d ? 37.0f + (20.0f - 37.0f) * t : 450.0f + (250.0f - 450.0f) * t;
            row.MaxCapacity = StepFactor(step) * baseCapacity * powers[at];
            row.Price = basePrice * powers[at + 1];
            // The first restaurant loads fast at level 1 so the opening minutes feel lively.
            row.LoadingSpeed = row.MaxCapacity * (index == 0 && lvl == 1 ? 2.0 : 0.25);
            row.Bonus = IsFloorBonusLevel(lvl) ? 2 : 0;
            row.PassiveIncome = row.MaxCapacity / s.divisor;
            floorRows_.push_back(row);
        }
    }
    floorLevels_.clear();
    floorLevels_.reserve(static_cast<std::size_t>(countFloor));
    for (int index = 0; index < countFloor; ++index) {
        floorLevels_.emplace_back(
            floorRows_.data() + static_cast<std::size_t>(index) * FloorTableSize,
            static_cast<std::size_t>(FloorTableSize));
    }
}

void Configs::GenerateStorage() {
    storageLevels_.clear();
    storageLevels_.reserve(StorageTableSize);
    IntervalCursor<Multiplier> growth(multipliersStorage_);
    IntervalCursor<MultiplierMini> passive(multipliersPassiveStorage_);
    const std::vector<double> powers = GrowthPowers(growth, StorageTableSize);
    for (int lvl = 1; lvl <= StorageTableSize; ++lvl) {
        const std::size_t at = static_cast<std::size_t>(lvl - 1) * 2;
        const double divisor =
            passive.Value(passive.Seek(lvl), [](const MultiplierMini& r) { return r.val; });
        ConfigLevel row;
        row.Level = lvl;
        row.WorkerCount = 1;
        const float t = static_cast<float>(lvl) / 1500.0f;
        row.WorkerSpeed = is3d ? 16.5f + (211.0f - 16.5f) * t : 370.0f + (4720.0f - 370.0f) * t;
        row.MaxCapacity = 600.0 * StepFactor(StorageStep(lvl)) * powers[at];
        row.Price = 480.0 * powers[at + 1];
        row.LoadingSpeed = row.MaxCapacity * 0.25;
        row.Bonus = IsStorageBonusLevel(lvl) ? 15 : 0;
        row.PassiveIncome = row.MaxCapacity / divisor;
        storageLevels_.push_back(row);
    }
}

void Configs::GenerateBank() {
    bankLevels_.clear();
    bankLevels_.reserve(BankTableSize);
    IntervalCursor<Multiplier> growth(multipliersBank_);
    IntervalCursor<MultiplierMini> passive(multipliersPassiveBank_);
    const std::vector<double> powers = GrowthPowers(growth, BankTableSize);
    for (int lvl = 1; lvl <= BankTableSize; ++lvl) {
        const std::size_t at = static_cast<std::size_t>(lvl - 1) * 2;
        const double divisor =
            passive.Value(passive.Seek(lvl), [](const MultiplierMini& r) { return r.val; });
        ConfigLevel row;
        row.Level = lvl;
        row.WorkerCount = BankWorkerCount(lvl);
        const float t = static_cast<float>(lvl) / 1500.0f;
        row.WorkerSpeed = is3d ? 14.0f + (22.0f - 14.0f) * t : 395.0f + (600.0f - 395.0f) * t;
        row.MaxCapacity = 1000.0 * StepFactor(BankStep(lvl)) * powers[at];
        row.Price = 480.0 * powers[at + 1];
        row.LoadingSpeed = row.MaxCapacity * 0.25;
        row.Bonus = IsBankBonusLevel(lvl) ? 15 : 0;
        row.PassiveIncome = row.MaxCapacity / divisor;
        bankLevels_.push_back(row);
    }
}

void Configs::CompleteUnlockPrice() {
    // Floors past the priced list cost e^(c*c/2 + 1): out of reach on purpose.
    const int first = static_cast<int>(unlockPrice_.size()) - 1;
    for (int c = first; c <= countFloor - 1; ++c) {
        const float cf = static_cast<float>(c);
        const float exponent = cf * 0.5f * cf + 1.0f;
        // c * c / 2 + 1 is a whole number of halves, exact in single precision.
        unlockPrice_.push_back(engine::exact::ExpHalves(static_cast<int>(exponent * 2.0f)));
    }
}

// ---------------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------------

const ConfigChips* Configs::FindChip(int id) {
    for (const ::game::ConfigChips& chip : ConfigChips) {
        if (chip.Id == id) return &chip;
    }
    return nullptr;
}

std::span<const ConfigLevel> Configs::FloorTable(int id) const {
    const int count = static_cast<int>(floorLevels_.size());
    const int clamped = std::clamp(id, 1, count);
    if (clamped != id)
        ReportOnce(Misuse::FloorId, "floor id " + std::to_string(id) +
                                        " has no table (ids are 1 to " + std::to_string(count) +
                                        "); floor " + std::to_string(clamped) + "'s is used");
    return floorLevels_[static_cast<std::size_t>(clamped - 1)];
}

const ConfigLevel& Configs::GetFloor(int id, int lvl) const {
    return Row(FloorTable(id), ValidLevel(lvl));
}
const ConfigLevel& Configs::GetStorage(int lvl) const {
    return Row(storageLevels_, ValidLevel(lvl));
}
const ConfigLevel& Configs::GetBank(int lvl) const { return Row(bankLevels_, ValidLevel(lvl)); }

double Configs::GetMultiplierCapacity(int lvl, int index) const {
    return Lookup(multipliers_, lvl,
                  [index](const Multiplier& r) { return Column(r.Capacity, index); });
}
double Configs::GetMultiplierPrice(int lvl, int index) const {
    return Lookup(multipliers_, lvl,
                  [index](const Multiplier& r) { return Column(r.Price, index); });
}
double Configs::GetMultiplierStorageCapacity(int lvl) const {
    return Lookup(multipliersStorage_, lvl,
                  [](const Multiplier& r) { return Column(r.Capacity, 0); });
}
double Configs::GetMultiplierStoragePrice(int lvl) const {
    return Lookup(multipliersStorage_, lvl, [](const Multiplier& r) { return Column(r.Price, 0); });
}
double Configs::GetMultiplierBankCapacity(int lvl) const {
    return Lookup(multipliersBank_, lvl, [](const Multiplier& r) { return Column(r.Capacity, 0); });
}
double Configs::GetMultiplierBankPrice(int lvl) const {
    return Lookup(multipliersBank_, lvl, [](const Multiplier& r) { return Column(r.Price, 0); });
}
double Configs::GetMultiplierPassive(const std::vector<MultiplierMini>& table, int lvl) {
    return Lookup(table, lvl, [](const MultiplierMini& r) { return r.val; });
}

// ---------------------------------------------------------------------------------------
// Prices
// ---------------------------------------------------------------------------------------

double Configs::GetUnlockPrice(int index) const {
    if (unlockPrice_.empty()) return 0.0;
    const int last = static_cast<int>(unlockPrice_.size()) - 1;
    const int clamped = std::clamp(index, 0, last);
    if (clamped != index)
        ReportOnce(Misuse::UnlockIndex, "no unlock price for floor index " + std::to_string(index) +
                                            " (0 to " + std::to_string(last) + "); index " +
                                            std::to_string(clamped) + "'s is used");
    return unlockPrice_[static_cast<std::size_t>(clamped)];
}

int Configs::GetPriceTime(float sec) {
    // 175 dollars per half hour left; a nearly finished build still costs a dollar.
    float value = sec / 1800.0f * 175.0f;
    // The rule's arithmetic has no answer for a time that is not a number, and one past about
    // 650 years would not fit the integer price: a timer that reports such a time is broken,
    // so the price is the nearest sound one (1 dollar, or the largest price) and the caller's
    // mistake is logged.
    if (std::isnan(value)) {
        ReportOnce(Misuse::PriceTimeNaN,
                   "the finish-now price of a time that is not a number; 1 dollar is asked");
        value = 0.0f;
    }
    if (value < -2.0e9f || value > 2.0e9f)
        ReportOnce(Misuse::PriceTimeRange, "the finish-now price of " + std::to_string(sec) +
                                               " seconds is out of range; it is clamped");
    value = std::clamp(value, -2.0e9f, 2.0e9f);
    int price = static_cast<int>(std::floor(value));
    if (price < 10) price += 1;
    return price;
}

double Configs::GetManagerPrice(int n) {
    if (n == 0) return 10.0;
    if (n == 1) return 20.0;
    if (n == 2) return 50.0;
    double price = 100.0;
    for (std::int64_t k = 1; k <= static_cast<std::int64_t>(n) + 1; ++k) {
        float factor = 2.0f;
        if (k == 1)
            factor = 1.0f;
        else if (k <= 4)
            factor = 2.0f;
        else if (k == 5)
            factor = 4.0f;
        else if (k <= 40)
            factor = 4.5f;
        else if (k <= 47)
            factor = 3.5f;
        price *= static_cast<double>(factor);
        if (std::isinf(price)) break;  // nothing changes past infinity
    }
    return price;
}

double Configs::GetCostUpgradeFloor(int id, int lvl, int count) const {
    return CostUpgrade(FloorTable(id), kFloorLimits, lvl, count);
}
double Configs::GetCostUpgradeStorage(int lvl, int count) const {
    return CostUpgrade(storageLevels_, kBuildingLimits, lvl, count);
}
double Configs::GetCostUpgradeBank(int lvl, int count) const {
    return CostUpgrade(bankLevels_, kBuildingLimits, lvl, count);
}

int Configs::GetMaxCountUpgradeFloor(int id, int lvl, double res, float buffPrice) const {
    return MaxCountUpgrade(FloorTable(id), kFloorLimits, lvl, res, buffPrice);
}
int Configs::GetMaxCountUpgradeStorage(int lvl, double res, float buffPrice) const {
    return MaxCountUpgrade(storageLevels_, kBuildingLimits, lvl, res, buffPrice);
}
int Configs::GetMaxCountUpgradeBank(int lvl, double res, float buffPrice) const {
    return MaxCountUpgrade(bankLevels_, kBuildingLimits, lvl, res, buffPrice);
}

int Configs::GetCountLevelUpFloor(int id, int lvl, double res, float buffPrice) const {
    return CountLevelUp(FloorTable(id), kFloorLimits, lvl, res, buffPrice);
}
int Configs::GetCountLevelUpStorage(int lvl, double res, float buffPrice) const {
    return CountLevelUp(storageLevels_, kBuildingLimits, lvl, res, buffPrice);
}
int Configs::GetCountLevelUpBank(int lvl, double res, float buffPrice) const {
    return CountLevelUp(bankLevels_, kBuildingLimits, lvl, res, buffPrice);
}

int Configs::GetFloorBonus(int id, int lvl, int delta) const {
    return UpgradeBonus(FloorTable(id), kFloorLimits, lvl, delta);
}
int Configs::GetStorageBonus(int lvl, int delta) const {
    return UpgradeBonus(storageLevels_, kBuildingLimits, lvl, delta);
}
int Configs::GetBankBonus(int lvl, int delta) const {
    return UpgradeBonus(bankLevels_, kBuildingLimits, lvl, delta);
}

int Configs::GetFloorBonusStr(int id, int lvl, int delta) const {
    return BonusStr(FloorTable(id), kFloorLimits, lvl, delta);
}
int Configs::GetStorageBonusStr(int lvl, int delta) const {
    return BonusStr(storageLevels_, kBuildingLimits, lvl, delta);
}
int Configs::GetBankBonusStr(int lvl, int delta) const {
    return BonusStr(bankLevels_, kBuildingLimits, lvl, delta);
}

float Configs::GetFloorForcePct(int id, int lvl, int currentLvl) const {
    return ForcePct(FloorTable(id), kFloorLimits, lvl, currentLvl);
}
float Configs::GetStorageForcePct(int lvl, int currentLvl) const {
    return ForcePct(storageLevels_, kBuildingLimits, lvl, currentLvl);
}
float Configs::GetBankForcePct(int lvl, int currentLvl) const {
    return ForcePct(bankLevels_, kBuildingLimits, lvl, currentLvl);
}

int Configs::GetNextBoostFloor(int id, int lvl) const {
    return NextBoost(FloorTable(id), kFloorLimits, lvl);
}
int Configs::GetNextBoostStorage(int lvl) const {
    return NextBoost(storageLevels_, kBuildingLimits, lvl);
}
int Configs::GetNextBoostBank(int lvl) const {
    return NextBoost(bankLevels_, kBuildingLimits, lvl);
}

namespace {

const TableLimits& LimitsOf(Configs::Kind kind) {
    return kind == Configs::Kind::Floor ? kFloorLimits : kBuildingLimits;
}

}  // namespace

std::span<const ConfigLevel> Configs::TableOf(Kind kind, int id) const {
    if (kind == Kind::Floor) return FloorTable(id);
    return kind == Kind::Storage ? std::span<const ConfigLevel>(storageLevels_)
                                 : std::span<const ConfigLevel>(bankLevels_);
}

const ConfigLevel& Configs::GetRow(Kind kind, int id, int lvl) const {
    return Row(TableOf(kind, id), ValidLevel(lvl));
}
double Configs::GetCostUpgrade(Kind kind, int id, int lvl, int count) const {
    return CostUpgrade(TableOf(kind, id), LimitsOf(kind), lvl, count);
}
int Configs::GetMaxCountUpgrade(Kind kind, int id, int lvl, double res, float buffPrice) const {
    return MaxCountUpgrade(TableOf(kind, id), LimitsOf(kind), lvl, res, buffPrice);
}
int Configs::GetCountLevelUp(Kind kind, int id, int lvl, double res, float buffPrice) const {
    return CountLevelUp(TableOf(kind, id), LimitsOf(kind), lvl, res, buffPrice);
}
int Configs::GetBonus(Kind kind, int id, int lvl, int delta) const {
    return UpgradeBonus(TableOf(kind, id), LimitsOf(kind), lvl, delta);
}
int Configs::GetBonusStr(Kind kind, int id, int lvl, int delta) const {
    return BonusStr(TableOf(kind, id), LimitsOf(kind), lvl, delta);
}
float Configs::GetForcePct(Kind kind, int id, int lvl, int currentLvl) const {
    return ForcePct(TableOf(kind, id), LimitsOf(kind), lvl, currentLvl);
}
int Configs::GetNextBoost(Kind kind, int id, int lvl) const {
    return NextBoost(TableOf(kind, id), LimitsOf(kind), lvl);
}

}  // namespace game
