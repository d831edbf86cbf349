#pragma once
// Reads back what was drawn and writes it as a PNG (--screenshot).
#include <optional>
#include <string>

#include "renderer/Image.h"

namespace backend {

using renderer::Image;

class Screenshot {
  public:
    // The current framebuffer's bottom-left width x height pixels (read before the swap).
    static Image Capture(int width, int height);
    // Writes through engine::WriteFileAtomic, so a failed write leaves an existing file as it
    // was and a path that is a directory, a FIFO, a device or a link is refused. False with a
    // message on failure.
    static bool WritePng(const Image& image, const std::string& path, std::string* error);
    // Any 8-bit PNG, converted to RGBA; nothing with a message when it does not read.
    static std::optional<Image> ReadPng(const std::string& path, std::string* error);
};

}  // namespace backend
