#pragma once
// Texts of money: the abbreviated coin text (1.5M, 2.25aa) and the plain number text.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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
    // A 32-bit figure under a number pattern of the windows: "#.##" (no zero before the point,
    // so 0 gives an empty text and 0.5 gives ".5") or "0.##" (0 and 0.5 stay "0" and "0.5"),
    // at most two decimals, rounded half away from zero. The figure first keeps
    // kSingleDigits significant digits, all that a single holds (the digits beyond are its
    // binary form, on either side of the decimal the tables mean), and is rounded to the
    // pattern from that text: 36.974998 is "36.975" at 7 digits and so shows 36.98. Any other
    // pattern is treated as "#.##".
    static constexpr int kSingleDigits = 7;
    static std::string Pattern(float value, std::string_view pattern,
                               int significantDigits = kSingleDigits);
    // Suffix k stands for 10^(3(k+1)).
    static const std::array<std::string, kSuffixCount>& Suffixes();
};

}  // namespace game
