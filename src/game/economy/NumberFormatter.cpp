#include "game/economy/NumberFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/util/BitCastShim.h"
#include "engine/util/CharConvShim.h"

namespace game {

namespace {

// 10^3 .. 10^246 as literals: pow() may miss an exact power by one ulp and pick the
// wrong suffix for exactly 1e15 and the like.
constexpr double kPowers[NumberFormatter::kSuffixCount] = {
    1e3,   1e6,   1e9,   1e12,  1e15,  1e18,  1e21,  1e24,  1e27,  1e30,  1e33,  1e36,
    1e39,  1e42,  1e45,  1e48,  1e51,  1e54,  1e57,  1e60,  1e63,  1e66,  1e69,  1e72,
    1e75,  1e78,  1e81,  1e84,  1e87,  1e90,  1e93,  1e96,  1e99,  1e102, 1e105, 1e108,
    1e111, 1e114, 1e117, 1e120, 1e123, 1e126, 1e129, 1e132, 1e135, 1e138, 1e141, 1e144,
    1e147, 1e150, 1e153, 1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174, 1e177, 1e180,
    1e183, 1e186, 1e189, 1e192, 1e195, 1e198, 1e201, 1e204, 1e207, 1e210, 1e213, 1e216,
    1e219, 1e222, 1e225, 1e228, 1e231, 1e234, 1e237, 1e240, 1e243, 1e246,
};

// Decimal digits and exponent of a double as d.ddd * 10^exponent.
struct Decimal {
    char digits[17];
    int count = 0;
    int exponent = 0;
};

// Splits to_chars' scientific text ("1.2345e+05", "5e-01") into digits and exponent.
// Locals only: stores through the char array would alias the counters.
void ReadScientific(const char* first, const char* last, Decimal& out) {
    const char* e =
        static_cast<const char*>(std::memchr(first, 'e', static_cast<std::size_t>(last - first)));
    int count = 1;
    out.digits[0] = first[0];
    if (e - first > 2) {
        const auto rest = static_cast<std::size_t>(e - first - 2);
        std::memcpy(out.digits + 1, first + 2, rest);
        count += static_cast<int>(rest);
    }
    const bool negative = e[1] == '-';
    int exponent = 0;
    for (const char* p = e + 2; p != last; ++p) exponent = exponent * 10 + (*p - '0');
    out.count = count;
    out.exponent = negative ? -exponent : exponent;
}

// The value to fifteen significant digits, all that a double holds, as "0.##" reads one. The
// shortest round-trip text already is that whenever it has at most fifteen digits, and
// rounding its extra digits gives the same result unless they are exactly a half; only
// then is the slower fixed-precision conversion needed.
void FifteenDigits(double v, Decimal& d) {
    char sci[40];
    auto res = engine::charconv::to_chars(sci, sci + sizeof sci, v,
                                          engine::charconv::chars_format::scientific);
    ReadScientific(sci, res.ptr, d);
    if (d.count <= 15) return;
    const bool half = d.digits[15] == '5' && (d.count == 16 || d.digits[16] == '0');
    if (half) {
        res = engine::charconv::to_chars(sci, sci + sizeof sci, v,
                                         engine::charconv::chars_format::scientific, 14);
        ReadScientific(sci, res.ptr, d);
        return;
    }
    const bool up = d.digits[15] >= '5';
    d.count = 15;
    if (!up) return;
    int k = 14;
    while (k >= 0 && d.digits[k] == '9') d.digits[k--] = '0';
    if (k >= 0) {
        ++d.digits[k];
    } else {
        d.digits[0] = '1';  // 9.99...9 rounded up to 10
        ++d.exponent;
    }
}

char* WriteTwoPlacesExactly(double v, char* out);

// n hundredths as "units[.d[d]]" without trailing zeros.
char* WriteHundredths(std::uint64_t n, char* out) {
    out = engine::charconv::to_chars(out, out + 24, n / 100).ptr;
    const auto cents = static_cast<unsigned>(n % 100);
    if (cents != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) *out++ = static_cast<char>('0' + cents % 10);
    }
    return out;
}

char* WriteTwoPlaces(double v, char* out) {
    // Below 1000, v * 100 is off the exact product by less than 2e-11, and rounding v to
    // fifteen digits first moves it by less than 5e-11 hundredths: unless the hundredths'
    // fraction lies within 1e-6 of a half, rounding it gives what the decimal text below
    // gives, without making that text.
    if (v < 1000.0) {
        const double hundredths = v * 100.0;
        const double whole = std::floor(hundredths);
        const double fraction = hundredths - whole;
        if (std::fabs(fraction - 0.5) > 1e-6)
            return WriteHundredths(static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0),
                                   out);
    }
    return WriteTwoPlacesExactly(v, out);
}

// The value's fifteen-digit decimal text rounded half up at the hundredths.
char* WriteTwoPlacesExactly(double v, char* out) {
    Decimal d;
    FifteenDigits(v, d);

    // Places top..-2, most significant first; index of place q is top - q.
    const int top = std::max(d.exponent, 0);
    const int length = top + 3;
    char place[400];
    std::fill(place, place + length, char{0});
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
    // Negative balances show as 0, and so does -0.0, whose sign would otherwise be printed.
    if (num <= 0) return "0";
    char buf[448];
    if (num < 1) return std::string(buf, WriteTwoPlaces(num, buf));
    if (num < 1000) {
        const auto res =
            engine::charconv::to_chars(buf, buf + sizeof buf, static_cast<long long>(num));
        return std::string(buf, res.ptr);
    }
    // Infinity would read "Infinitycz"; it is shown as the bare word.
    if (std::isinf(num)) return "Infinity";

    // The largest power not above num. floor(e2 * log10 2) is the decimal exponent or one
    // below it, so the estimate is the right entry or the one before; one comparison
    // settles it (a search would mispredict on every call).
    const int e2 = static_cast<int>((engine::bit_cast<std::uint64_t>(num) >> 52) & 0x7ff) - 1023;
    const int decimalExponent = (e2 * 78913) >> 18;
    auto k =
        static_cast<std::size_t>(std::clamp(decimalExponent / 3 - 1, 0, int{kSuffixCount} - 1));
    if (k + 1 < kSuffixCount && kPowers[k + 1] <= num) ++k;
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
    const auto res = engine::charconv::to_chars(sci, sci + sizeof sci, std::abs(num),
                                                engine::charconv::chars_format::scientific);
    Decimal d;
    ReadScientific(sci, res.ptr, d);

    char buf[64];
    char* out = buf;
    if (num < 0) *out++ = '-';
    if (d.exponent >= 15 || d.exponent < -4) {
        // d.dddE+XX, with at least two exponent digits.
        *out++ = d.digits[0];
        if (d.count > 1) {
            *out++ = '.';
            out = std::copy(d.digits + 1, d.digits + d.count, out);
        }
        *out++ = 'E';
        *out++ = d.exponent < 0 ? '-' : '+';
        const int e = std::abs(d.exponent);
        if (e < 10) *out++ = '0';
        out = engine::charconv::to_chars(out, buf + sizeof buf, e).ptr;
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

std::string NumberFormatter::Pattern(float value, std::string_view pattern, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\u221e" : "\u221e";
    const bool zeroBeforePoint = !pattern.empty() && pattern.front() == '0';
    const int digits = std::clamp(significantDigits, 1, 17);

    // The figure's text with `digits` significant digits: d.ddddde[+-]xx.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
    std::string text(buf);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') mantissa += text[i];

    // Place the point: `whole` digits before it (leading zeros added for small figures).
    std::string all = mantissa;
    int whole = exponent + 1;
    if (whole <= 0) {
        all.insert(0, static_cast<std::size_t>(1 - whole), '0');
        whole = 1;
    }
    if (static_cast<int>(all.size()) < whole + 3)
        all.append(static_cast<std::size_t>(whole + 3 - static_cast<int>(all.size())), '0');

    // Two decimals, half away from zero, decided on the digit after them.
    std::string kept = all.substr(0, static_cast<std::size_t>(whole + 2));
    if (all[static_cast<std::size_t>(whole + 2)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            kept.insert(0, 1, '1');
            ++whole;
        }
    }
    std::string intPart = kept.substr(0, static_cast<std::size_t>(whole));
    std::string frac = kept.substr(static_cast<std::size_t>(whole));
    const auto nonZero = intPart.find_first_not_of('0');
    intPart = nonZero == std::string::npos ? std::string() : intPart.substr(nonZero);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();

    if (intPart.empty() && zeroBeforePoint) intPart = "0";
    std::string out = intPart;
    if (!frac.empty()) out += "." + frac;
    const bool isZero = intPart.find_first_not_of('0') == std::string::npos && frac.empty();
    if (negative && !isZero) out.insert(0, 1, '-');
    return out;
}

}  // namespace game
