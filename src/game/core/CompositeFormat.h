#pragma once
// Fills the numbered places "{0}", "{1}", ... of a format text; "{{" and "}}" stand for braces.
// A place without an argument is kept as written, so a bad format shows up on screen
// instead of taking the game down.
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

std::string CompositeFormat(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace game
