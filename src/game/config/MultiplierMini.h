#pragma once

namespace game {

// Breakpoint row of a one-column table (the passive-income divisors).
struct MultiplierMini {
    int lvl = 0;
    double val = 0.0;
};

}  // namespace game
