#pragma once

namespace game {

// One row of a building's level table. Rows are generated once and never changed;
// the buildings also use this record for the difference between two levels shown
// in the upgrade window, and only such records fill BonusPct, BonusNextPct and NextBoost.
// The 32-bit fields are grouped ahead of the doubles so a row takes 64 bytes.
struct ConfigLevel {
    int Level = 0;
    int WorkerCount = 0;
    float WorkerSpeed = 0.0f;    // scene units per second
    int Bonus = 0;               // dollars granted on reaching this level
    double LoadingSpeed = 0.0;   // coins per second one worker loads or unloads
    double MaxCapacity = 0.0;    // coins one worker carries per trip
    double Price = 0.0;          // coins for the upgrade from this level to the next
    double PassiveIncome = 0.0;  // offline-income figure at this level
    float BonusPct = 0.0f;       // progress towards the next bonus level, 0..1
    float BonusNextPct = 0.0f;   // the same progress after the pending upgrade
    int NextBoost = 0;           // next level with a bonus
};

// What going from one level row to another adds: the differences of the level, the workers,
// their speed, loading speed and capacity, and the passive-income figure; the rest is zero.
inline ConfigLevel LevelGrowth(const ConfigLevel& from, const ConfigLevel& to) {
    ConfigLevel d;
    d.Level = to.Level - from.Level;
    d.LoadingSpeed = to.LoadingSpeed - from.LoadingSpeed;
    d.MaxCapacity = to.MaxCapacity - from.MaxCapacity;
    d.WorkerCount = to.WorkerCount - from.WorkerCount;
    d.WorkerSpeed = to.WorkerSpeed - from.WorkerSpeed;
    d.PassiveIncome = to.PassiveIncome - from.PassiveIncome;
    return d;
}

}  // namespace game
