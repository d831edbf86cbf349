/*
 * Scans the format once from left to right, copying plain text and filling numbered places as it
 * meets them. The output is never scanned again, so braces inside an argument come out unchanged.
 * The overload for owned strings only builds views and passes them on.
 */
#include "engine/util/CompositeFormat.h"

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

std::string CompositeFormat(std::string_view format, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before places, so "{{0}}" gives "{0}" whatever the arguments.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            // Digits up to the closing brace; a number too large for any argument list only
            // has to stay too large, so it saturates instead of wrapping.
            constexpr std::size_t kCap = std::numeric_limits<std::size_t>::max() / 10;
            std::size_t j = i + 1;
            std::size_t index = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
                // Below kCap, index * 10 + 9 still fits in size_t.
                index =
                    index >= kCap ? kCap : index * 10 + static_cast<std::size_t>(format[j] - '0');
                ++j;
            }
            // Without a digit and a closing brace, only the "{" is copied and scanning resumes
            // right after it: in "{1{0}" the "{0}" is still filled.
            if (j > i + 1 && j < format.size() && format[j] == '}') {
                const std::string_view place = format.substr(i, j + 1 - i);
                if (index < args.size()) {
                    out += args[index];
                } else {
                    Log::Warning("CompositeFormat: \"" + std::string(format) + "\" has place " +
                                 std::string(place) + " but only " + std::to_string(args.size()) +
                                 " argument(s)");
                    out += place;
                }
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string CompositeFormat(std::string_view format, std::span<const std::string> args) {
    // The views borrow the strings in args, which outlive this call.
    const std::vector<std::string_view> views(args.begin(), args.end());
    return CompositeFormat(format, std::span<const std::string_view>(views));
}

}  // namespace engine
