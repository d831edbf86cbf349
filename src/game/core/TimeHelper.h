#pragma once
// The short duration text of every countdown ("1h 1m 1s ") and its reverse reading.
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Seconds read from a duration text, or why the text could not be read.
struct TimeStringResult {
    std::optional<long long> seconds;
    std::string error;
    explicit operator bool() const { return seconds.has_value(); }
};

class TimeHelper {
  public:
    // sec is a whole number of seconds (callers truncate the float time left toward zero).
    // format has four places, "{0}{1}{2}{3}", or two, "{0}{1}"; the non-empty parts fill
    // them from the left. Every part ends with a space. isLocalization changes nothing.
    static std::string GetTime(int sec, bool isLocalization, const std::string& format);
    // Reads a text such as "1h 1m 1s" back into seconds. Pieces are split at single
    // spaces; a piece is a whole number followed by d, h, m or s (any case), other unit
    // letters count for nothing. An empty piece or a number that is not whole fails.
    static TimeStringResult GetSecondsFromTimeString(std::string_view timeString);
};

}  // namespace game
