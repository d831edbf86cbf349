#pragma once
// Reading a GL device's texture back, for tests: its pixels, top row first (an Alpha8 texture
// reads as white with that alpha). Desktop GL reads the texture itself (glGetTexImage); OpenGL
// ES and WebGL have no such call, and read it through a framebuffer instead, which works on
// the desktop as well (the tests hold the two to each other). Needs the device's GL context.
#include "renderer/DrawList.h"
#include "renderer/GlDevice.h"
#include "renderer/Image.h"

namespace testsupport {

// An empty image for an unknown texture.
renderer::Image ReadTexture(const renderer::GlDevice& device, renderer::TextureId texture);
renderer::Image ReadTextureThroughFramebuffer(const renderer::GlDevice& device,
                                              renderer::TextureId texture);

}  // namespace testsupport
