/*
 * Copies a GL texture's pixels into an image. One reader asks GL for the texture's own bytes; the
 * other attaches the texture to a temporary framebuffer and reads that, and a GLES build sends the
 * first to the second. Both gather rows from the bottom up and pass them to one helper, which
 * widens red-only texels and turns the rows over.
 */
#ifdef BC_HAVE_DESKTOP_WINDOW
#include "GlReadback.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "renderer/GlApi.h"

namespace testsupport {

namespace {

// GL's rows go from the bottom; an image's from the top. One byte a texel (red) widens to
// white with that alpha.
renderer::Image FromBottomUp(const renderer::GlDevice::GlTexture& t,
                             const std::vector<std::uint8_t>& bottomUp, int bytesPerTexel) {
    renderer::Image img(t.width, t.height);
    const auto texels = static_cast<std::size_t>(t.width) * t.height;
    std::vector<std::uint8_t> rgba(texels * 4);
    for (std::size_t i = 0; i < texels; ++i) {
        if (t.format == renderer::TextureFormat::Rgba8) {
            std::copy_n(&bottomUp[i * 4], 4, &rgba[i * 4]);
        } else {
            // A red byte of 128 becomes 255, 255, 255, 128. The step is 1 for red-only bytes and 4
            // for RGBA bytes, where red comes first.
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
            rgba[i * 4 + 3] = bottomUp[i * static_cast<std::size_t>(bytesPerTexel)];
        }
    }
    const std::size_t row = static_cast<std::size_t>(t.width) * 4;
    // With a height of 3, image row 0 comes from source row 2 and row 2 from source row 0.
    for (int y = 0; y < t.height; ++y)
        std::copy_n(&rgba[static_cast<std::size_t>(t.height - 1 - y) * row], row,
                    &img.rgba[static_cast<std::size_t>(y) * row]);
    return img;
}

}  // namespace

renderer::Image ReadTextureThroughFramebuffer(const renderer::GlDevice& device,
                                              renderer::TextureId texture) {
    const auto t = device.Native(texture);
    if (!t) return {};
    GLint previous = 0;
    // The framebuffer bound on entry is bound again below, so the caller's later drawing still
    // goes where it did.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->name, 0);
    // RGBA bytes are what every GL reads from any colour attachment (a red-only one too).
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(t->width) * t->height * 4);
    // If the framebuffer is not complete the bytes stay zero: the image has the texture's size but
    // is fully transparent.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glReadPixels(0, 0, t->width, t->height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return FromBottomUp(*t, bottomUp, 4);
}

renderer::Image ReadTexture(const renderer::GlDevice& device, renderer::TextureId texture) {
#ifdef BC_GLES
    return ReadTextureThroughFramebuffer(device, texture);
#else
    const auto t = device.Native(texture);
    if (!t) return {};
    const bool rgba = t->format == renderer::TextureFormat::Rgba8;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(t->width) * t->height *
                                       (rgba ? 4 : 1));
    glBindTexture(GL_TEXTURE_2D, t->name);
    // With GL's default alignment of 4, a red-only row of 3 texels would take 4 bytes and overrun
    // the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bottomUp.data());
    return FromBottomUp(*t, bottomUp, 1);
#endif
}

}  // namespace testsupport
#endif
