#pragma once
// UTF-8 to code points for the text system; bad bytes become U+FFFD so a damaged
// string still draws (with a visible replacement mark) instead of vanishing.
#include <string>
#include <string_view>

namespace renderer {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace renderer
