/*
 * Turns a count of seconds into the short countdown text and reads such a text back. GetTime
 * splits the count into unit parts, skips the leading empty ones and lets the caller's format
 * place the rest. GetSecondsFromTimeString adds up the pieces and stops at the first it can't
 * read.
 */
#include "game/core/TimeHelper.h"

#include <charconv>
#include <cstdint>

#include "engine/util/CompositeFormat.h"

namespace game {

namespace {

// "{0}d" and friends filled with n, followed by the separating space.
std::string Part(int n, char unit) { return std::to_string(n) + unit + ' '; }

}  // namespace

std::string TimeHelper::GetTime(int sec, bool /*isLocalization*/, const std::string& format) {
    if (sec == 0) return "0s ";

    // The countdowns have always split in float steps; large values keep that rounding.
    const int d = static_cast<int>(static_cast<float>(sec) / 60.0f / 60.0f / 24.0f);
    const int h = static_cast<int>(static_cast<float>(sec - d * 86400) / 60.0f / 60.0f);

    std::string parts[4];
    if (d >= 1) {
        // With at least one day, minutes and seconds are noise.
        parts[0] = Part(d, 'd');
        if (h != 0) parts[1] = Part(h, 'h');
    } else {
        const int m = static_cast<int>(static_cast<float>(sec - h * 3600) / 60.0f);
        // Whole-number subtraction: 3661 with h = 1 and m = 1 leaves 3661 - 3600 - 60 = 1.
        const int s = sec - h * 3600 - m * 60;
        if (h != 0) parts[1] = Part(h, 'h');
        if (m != 0) parts[2] = Part(m, 'm');
        if (s != 0) parts[3] = Part(s, 's');
    }

    int first = 0;
    while (first < 3 && parts[first].empty()) ++first;
    // Only leading empty parts are skipped, inner gaps stay: 3605 gives "1h ", "", "5s ", so a
    // two-place format shows just "1h ". The views point into parts, which must outlive the
    // formatting.
    auto at = [&](int k) -> std::string_view {
        if (first + k < 4) return parts[first + k];
        return {};
    };
    return engine::CompositeFormat(format, {at(0), at(1), at(2), at(3)});
}

TimeStringResult TimeHelper::GetSecondsFromTimeString(std::string_view timeString) {
    TimeStringResult result;
    long long total = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = timeString.find(' ', start);
        const std::string_view piece = timeString.substr(
            start, space == std::string_view::npos ? std::string_view::npos : space - start);
        // An empty text, a double space or a closing space ends up here, so GetTime's own output
        // must lose its last space before it is read.
        if (piece.empty()) {
            result.error = "empty piece at position " + std::to_string(start) + " of \"" +
                           std::string(timeString) + "\"";
            return result;
        }
        std::string_view number = piece.substr(0, piece.size() - 1);
        // from_chars takes no leading plus, so it is dropped; "+-5" keeps its plus and fails.
        if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
        std::int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The end pointer check refuses "1x2h", and ec refuses numbers beyond 32 bits.
        if (number.empty() || ec != std::errc{} || ptr != number.data() + number.size()) {
            result.error = "\"" + std::string(piece) + "\" is not a whole number and a unit";
            return result;
        }
        long long factor = 0;
        switch (piece.back()) {
            case 'd':
            case 'D':
                factor = 86400;
                break;
            case 'h':
            case 'H':
                factor = 3600;
                break;
            case 'm':
            case 'M':
                factor = 60;
                break;
            case 's':
            case 'S':
                factor = 1;
                break;
            default:
                break;
        }
        // factor is long long, so the product doesn't overflow 32 bits: "100000d" adds 8640000000.
        // Repeated units add up.
        total += value * factor;
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    result.seconds = total;
    return result;
}

}  // namespace game
