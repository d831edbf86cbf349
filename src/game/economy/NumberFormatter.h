#pragma once
// Texts of money: the abbreviated coin text (1.5M, 2.25aa) and the plain number text.
#include <array>
#include <cstddef>
#include <string>

namespace game {

class NumberFormatter {
public:
    static constexpr std::size_t kSuffixCount = 82;

    // Short text of a coin amount: below 1 at most two decimals, below 1000 the whole
    // part, above that the amount over the largest power of 1000 not above it, with at
    // most two decimals and its suffix (K, M, B, T, aa..az, ba..bz, ca..cz). Negative
    // amounts show as 0. The point is always the decimal separator.
    static std::string Minify(double num);
    // The plain, shortest round-trip text of a number (100, 2.5, -3, 1E+15), as dollars
    // are shown.
    static std::string ToPlainText(double num);
    // Suffix k stands for 10^(3(k+1)).
    static const std::array<std::string, kSuffixCount>& Suffixes();
};

}  // namespace game
