#pragma once
// The game ships no images: every sprite and icon name the game uses maps to a drawing routine
// in this folder, drawn with the renderer's pen. `Entries()` is the table the renderer's atlas
// bakes.
#include <string_view>
#include <vector>

#include "renderer/art/Pen.h"

namespace game::art {

using renderer::DrawKey;
using renderer::DrawList;
using renderer::Rgba8;
using renderer::art::Entry;
using renderer::art::Missing;
using renderer::art::Pen;
using renderer::art::pixelsPerUnit;
using renderer::art::Routine;

// Every sprite the game draws, in a fixed order.
const std::vector<Entry>& Entries();
// The entry of a sprite name, or nullptr.
inline const Entry* Find(std::string_view name) { return renderer::art::Find(Entries(), name); }

}  // namespace game::art
