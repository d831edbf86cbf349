#pragma once
// Floating-point to_chars and from_chars built on the C library's exactly rounded printf and
// strtod, giving the text the standard's forms give: the shortest digits that read back to the
// same value (the nearest of them to it, ties to even), the fixed or scientific layout chosen as
// std::to_chars chooses it, and from_chars' grammar (no leading blank or '+', no "0x"), range
// rule (a value that overflows or underflows to zero is out of range and leaves the target as it
// was) and "inf" / "nan" words. engine/util/CharConvShim.h hands them out where the standard
// library lacks them; the tests hold them to the standard library's own on the desktop.
//
// Offered: the plain (shortest, fixed or scientific) form; chars_format::fixed, scientific and
// general, shortest and with a precision; reading in fixed, scientific and general. Not
// offered: chars_format::hex (to_chars and from_chars return errc::invalid_argument).
#include <charconv>

namespace engine::floatchars {

std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format fmt);
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format fmt);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format fmt,
                             int precision);
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format fmt,
                             int precision);

std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format fmt = std::chars_format::general);
std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                 std::chars_format fmt = std::chars_format::general);

}  // namespace engine::floatchars
