#include "game/economy/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

// 10^3 .. 10^246 as literals: pow() may miss an exact power by one ulp and pick the
// wrong suffix for exactly 1e15 and the like.
constexpr double kPowers[NumberFormatter::kSuffixCount] = {
    1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30,
    1e33, 1e36, 1e39, 1e42, 1e45, 1e48, 1e51, 1e54, 1e57, 1e60,
    1e63, 1e66, 1e69, 1e72, 1e75, 1e78, 1e81, 1e84, 1e87, 1e90,
    1e93, 1e96, 1e99, 1e102, 1e105, 1e108, 1e111, 1e114, 1e117, 1e120,
    1e123, 1e126, 1e129, 1e132, 1e135, 1e138, 1e141, 1e144, 1e147, 1e150,
    1e153, 1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174, 1e177, 1e180,
    1e183, 1e186, 1e189, 1e192, 1e195, 1e198, 1e201, 1e204, 1e207, 1e210,
    1e213, 1e216, 1e219, 1e222, 1e225, 1e228, 1e231, 1e234, 1e237, 1e240,
    1e243, 1e246,
};

// Decimal digits and exponent of a double as d.ddd * 10^exponent.
struct Decimal {
    char digits[17];
    int count = 0;
    int exponent = 0;
};

// Splits to_chars' scientific text ("1.2345e+05", "5e-01") into digits and exponent.
void ReadScientific(const char* first, const char* last, Decimal& out) {
    out.count = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') out.digits[out.count++] = *p;
    int exponent = 0;
    if (p != last) std::from_chars(p + (p[1] == '+' ? 2 : 1), last, exponent);
    out.exponent = exponent;
}

// "0.##" of a non-negative finite value, from its 15-significant-digit decimal rounded
// half away from zero to two places. Writes at `out` and returns the end.
char* WriteTwoPlaces(double v, char* out) {
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14);
    Decimal d;
    ReadScientific(sci, res.ptr, d);

    // Places top..-2, most significant first; index of place q is top - q.
    const int top = std::max(d.exponent, 0);
    const int length = top + 3;
    char place[400];
    std::fill(place, place + length, 0);
    bool carried = false;
    for (int j = 0; j < d.count; ++j) {
        const int q = d.exponent - j;
        if (q < -2) {
            if (q == -3 && d.digits[j] >= '5') {
                // Round up at the hundredths, carrying left.
                int k = length - 1;
                while (k >= 0 && place[k] == 9) place[k--] = 0;
                if (k >= 0) {
                    ++place[k];
                } else {
                    *out++ = '1';  // carried past the top place: 999.996 -> 1000
                    carried = true;
                }
            }
            break;
        }
        place[top - q] = static_cast<char>(d.digits[j] - '0');
    }

    // Integer part without leading zeros (one zero at least), then the kept decimals.
    int k = 0;
    const int units = top;  // index of place 0
    if (!carried)
        while (k < units && place[k] == 0) ++k;
    for (; k <= units; ++k) *out++ = static_cast<char>('0' + place[k]);
    int lastDecimal = length - 1;
    while (lastDecimal > units && place[lastDecimal] == 0) --lastDecimal;
    if (lastDecimal > units) {
        *out++ = '.';
        for (k = units + 1; k <= lastDecimal; ++k) *out++ = static_cast<char>('0' + place[k]);
    }
    return out;
}

}  // namespace

const std::array<std::string, NumberFormatter::kSuffixCount>& NumberFormatter::Suffixes() {
    static const std::array<std::string, kSuffixCount> _suffixes = [] {
        std::array<std::string, kSuffixCount> s{"K", "M", "B", "T"};
        const char* alphabet = "abcdefghijklmnopqrstuvwxyz";
        std::size_t k = 4;
        for (char lead : {'a', 'b', 'c'})
            for (int i = 0; i < 26; ++i) s[k++] = std::string{lead, alphabet[i]};
        return s;
    }();
    return _suffixes;
}

std::string NumberFormatter::Minify(double num) {
    if (std::isnan(num)) return "NaN";
    if (num < 0) return "0";
    char buf[448];
    if (num < 1) return std::string(buf, WriteTwoPlaces(num, buf));
    if (num < 1000) {
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(num));
        return std::string(buf, res.ptr);
    }
    // Infinity would read "Infinitycz"; it is shown as the bare word.
    if (std::isinf(num)) return "Infinity";

    // The largest power not above num; num >= 1000 guarantees one.
    const auto* it = std::upper_bound(std::begin(kPowers), std::end(kPowers), num);
    const auto k = static_cast<std::size_t>(it - std::begin(kPowers)) - 1;
    char* end = WriteTwoPlaces(num / kPowers[k], buf);
    const std::string& suffix = Suffixes()[k];
    end = std::copy(suffix.begin(), suffix.end(), end);
    return std::string(buf, end);
}

std::string NumberFormatter::ToPlainText(double num) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
    if (num == 0) return "0";

    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, std::abs(num), std::chars_format::scientific);
    Decimal d;
    ReadScientific(sci, res.ptr, d);

    char buf[64];
    char* out = buf;
    if (num < 0) *out++ = '-';
    if (d.exponent >= 15 || d.exponent < -4) {
        // d.dddE+XX with at least two exponent digits, as the platform's default text has it.
        *out++ = d.digits[0];
        if (d.count > 1) {
            *out++ = '.';
            out = std::copy(d.digits + 1, d.digits + d.count, out);
        }
        *out++ = 'E';
        *out++ = d.exponent < 0 ? '-' : '+';
        const int e = std::abs(d.exponent);
        if (e < 10) *out++ = '0';
        out = std::to_chars(out, buf + sizeof buf, e).ptr;
    } else if (d.exponent >= 0) {
        for (int q = 0; q <= d.exponent; ++q) *out++ = q < d.count ? d.digits[q] : '0';
        if (d.count > d.exponent + 1) {
            *out++ = '.';
            out = std::copy(d.digits + d.exponent + 1, d.digits + d.count, out);
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int q = -1; q > d.exponent; --q) *out++ = '0';
        out = std::copy(d.digits, d.digits + d.count, out);
    }
    return std::string(buf, out);
}

}  // namespace game
