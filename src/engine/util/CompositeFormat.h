#pragma once
// Fills the numbered places "{0}", "{1}", ... of a format text with its arguments; "{{" and "}}"
// stand for single braces. A place whose number has no argument stays as written, with a
// warning, so a bad format or translation shows on screen instead of losing text. Anything
// else in braces ("{x}", "{ 0}", "{}", a lone brace) is plain text; arguments no place names
// are left out.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::string CompositeFormat(std::string_view format, std::span<const std::string_view> args);
std::string CompositeFormat(std::string_view format, std::span<const std::string> args);
inline std::string CompositeFormat(std::string_view format,
                                   std::initializer_list<std::string_view> args) {
    return CompositeFormat(format, std::span<const std::string_view>(args.begin(), args.size()));
}

}  // namespace engine
