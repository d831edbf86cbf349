#pragma once
// The one place the code takes to_chars and from_chars from, for numbers of every type. Where
// the standard library converts floating point (__cpp_lib_to_chars), the names are its own.
// The web toolchain's libc++ converts integers only; there the floating-point overloads are
// engine::floatchars' conversions, which write and read the same texts (the shortest form that
// reads back exactly, fixed or scientific as the standard chooses), so the native and the
// browser build print the same bytes.
#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include "engine/util/FloatChars.h"
#endif

namespace engine::charconv {

using std::chars_format;
using std::from_chars;
using std::from_chars_result;
using std::to_chars;
using std::to_chars_result;

#if !defined(__cpp_lib_to_chars)
inline to_chars_result to_chars(char* first, char* last, double value) {
    return floatchars::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return floatchars::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
    return floatchars::ToChars(first, last, value, fmt);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
    return floatchars::ToChars(first, last, value, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt,
                                int precision) {
    return floatchars::ToChars(first, last, value, fmt, precision);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt,
                                int precision) {
    return floatchars::ToChars(first, last, value, fmt, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
    return floatchars::FromChars(first, last, value, fmt);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general) {
    return floatchars::FromChars(first, last, value, fmt);
}
#endif

}  // namespace engine::charconv
