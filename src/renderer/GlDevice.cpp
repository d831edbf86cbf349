/*
 * Carries out the renderer's drawing in OpenGL: textures, render targets, clears and the batches
 * of a DrawList. Initialise comes first and needs a current context; it makes the two programs,
 * the vertex array with its buffers and the white texel. List drawing ends in Submit, which
 * uploads the list and makes one call for each batch that meets the asked index range. Callers
 * know textures by id, and a map holds the GL name behind each, so storage can be remade under the
 * same id. Updating, destroying or remaking a texture raises contentVersion, which tells whoever
 * keeps pixels drawn from it that they are stale.
 */
#include "renderer/GlDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "renderer/GlApi.h"
#include "renderer/GlShader.h"

namespace renderer {

namespace {

// Shared by both programs. The locations 0, 1 and 2 must match the attribute pointers set in
// Initialise.
const char* kVertexShader = BC_GLSL_VERSION R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPos, 1.0);
}
)";

// A vertex colour of (1, 0.5, 0, 0.5) on a white texel comes out as (0.5, 0.25, 0, 0.5), ready for
// the premultiplied blend.
const char* kColourShader = BC_GLSL_VERSION R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
// Textures hold premultiplied colour; the vertex colour is straight and premultiplied here.
void main() { fragColour = texture(uTexture, vUv) * vec4(vColour.rgb * vColour.a, vColour.a); }
)";

// Reads the red channel because Alpha8 textures are stored as GL_R8. A vertex alpha of 0.5 on a
// texel of 0.5 gives 0.25, and the colour is multiplied by that too.
const char* kAlphaMaskShader = BC_GLSL_VERSION R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    float a = vColour.a * texture(uTexture, vUv).r;
    fragColour = vec4(vColour.rgb * a, a);
}
)";

struct Program {
    GLuint id = 0;
    // -1 is GL's answer for a uniform it does not find, and setting location -1 does nothing.
    GLint viewProjection = -1;
};

// glUniform1i acts on the program in use, hence glUseProgram first. The program remembers the
// sampler's unit, so Submit only has to bind textures on unit 0.
bool Link(ProgramCache& cache, const char* fragment, Program* out, std::string* error) {
    const GLuint p = cache.Link(kVertexShader, fragment, "shader", error);
    if (!p) return false;
    out->id = p;
    out->viewProjection = glGetUniformLocation(p, "uViewProjection");
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    return true;
}

struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    // Kept so that RemakeWithMipStorage can give the new storage the same filter.
    GLint magFilter = GL_LINEAR;
    bool target = false;      // a render target
    bool mipStorage = false;  // its storage has the mips' levels
    GLuint framebuffer = 0;   // a render target's, made when it is first drawn into
    // The mips match level 0. It stays set when mip sampling is switched off, so switching it on
    // again need not generate them anew.
    bool mipsMade = false;
    bool mipmapped = false;  // sampled through the mips
};

// Binds the target's framebuffer, made first if it has none; says whether it is complete.
bool BindTargetFramebuffer(Texture& t) {
    // Completeness is checked when the framebuffer is made. The framebuffer stays bound on return,
    // and going back to the screen's is left to the caller.
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, 0);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    return true;
}

// Gives the target new storage with room for its mips, empty. Made in place, the mips would
// have the driver move the texture into larger storage while the old one is still alive (the
// page's size again at the moment of the move).
void RemakeWithMipStorage(Texture& t) {
    // The framebuffer refers to the old texture, so it goes too; BindTargetFramebuffer makes
    // another. The old texture is deleted before the new storage is asked for. The GL name may
    // change here while the TextureId stays.
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    t.framebuffer = 0;
    glDeleteTextures(1, &t.id);
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A few levels only: sprites are shown near their baked size, and deeper levels would
    // bleed neighbours into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GlDevice::kRenderTargetMipLevels);
    // A 2048 x 1024 target gets 1024 x 512 at level 1 and 512 x 256 at level 2. The lower bound of
    // 1 keeps thin targets valid: a width of 3 shifted by 2 would be 0.
    for (int level = 0; level <= GlDevice::kRenderTargetMipLevels; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(1, t.width >> level),
                     std::max(1, t.height >> level), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    t.mipStorage = true;
    t.mipsMade = false;
    t.mipmapped = false;
}

}  // namespace

struct GlDevice::Impl {
    bool ready = false;
    ProgramCache programs;
    Program colour, alphaMask;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint white = 0;
    std::unordered_map<TextureId, Texture> textures;
    // Starts at 1 because 0 means no texture. CreateTexture counts on instead of reusing the ids
    // that DestroyTexture frees.
    TextureId nextTexture = 1;
    // Counted since BeginFrame, draws into targets included.
    int drawCalls = 0;
    engine::ScreenInfo screen{};
    // Bumped whenever a texture's pixels change: what was drawn from the old ones is stale.
    std::uint64_t contentVersion = 0;
    GLuint sampleQuery = 0;

    // An unknown id falls back to white like 0, so a batch naming a destroyed texture draws in its
    // plain vertex colour.
    GLuint TextureName(TextureId id) const {
        if (id == 0) return white;
        auto it = textures.find(id);
        return it == textures.end() ? white : it->second.id;
    }
};

GlDevice::GlDevice() : impl_(std::make_unique<Impl>()) {}

// Without a finished Initialise there may be no context, so no GL call is made. Otherwise the
// context must still be current for the deletes to take effect.
GlDevice::~GlDevice() {
    if (!impl_->ready) return;
    for (auto& [id, t] : impl_->textures) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.id);
    }
    glDeleteTextures(1, &impl_->white);
    if (impl_->sampleQuery) glDeleteQueries(1, &impl_->sampleQuery);
    glDeleteBuffers(1, &impl_->vbo);
    glDeleteBuffers(1, &impl_->ibo);
    glDeleteVertexArrays(1, &impl_->vao);
    glDeleteProgram(impl_->colour.id);
    glDeleteProgram(impl_->alphaMask.id);
}

bool GlDevice::initialised() const { return impl_->ready; }

ProgramCache& GlDevice::programs() { return impl_->programs; }

// A second call after success changes nothing. The error pointer may be null.
bool GlDevice::Initialise(std::string* error) {
    if (impl_->ready) return true;
    // A null version string means no context is current, so this comes before any other GL call.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        if (error) *error = "no current OpenGL context";
        return false;
    }
    if (!Link(impl_->programs, kColourShader, &impl_->colour, error)) return false;
    if (!Link(impl_->programs, kAlphaMaskShader, &impl_->alphaMask, error)) return false;

    glGenVertexArrays(1, &impl_->vao);
    glBindVertexArray(impl_->vao);
    glGenBuffers(1, &impl_->vbo);
    glGenBuffers(1, &impl_->ibo);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    // The vertex array records this index buffer binding and the attribute pointers below, but not
    // the GL_ARRAY_BUFFER binding, which is why Submit binds the vertex buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl_->ibo);
    // 24 bytes from vertex to vertex, with position at 0, texture coordinates at 12 and colour at
    // 20.
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1: 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, colour)));

    // Multiplying by white leaves the vertex colour alone, so untextured shapes need no shader of
    // their own.
    const std::uint8_t whiteTexel[4] = {255, 255, 255, 255};
    glGenTextures(1, &impl_->white);
    glBindTexture(GL_TEXTURE_2D, impl_->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whiteTexel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Premultiplied alpha throughout: baking into a transparent target and drawing the result
    // give the same picture as drawing the shapes directly, without dark fringes.
    glEnable(GL_BLEND);
    // The result is source plus destination times (1 - source alpha): half-transparent red (0.5,
    // 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so of two surfaces at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
    // GL keeps an error until it is read, so this one check covers all the setup calls above.
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "OpenGL reported an error while setting up the renderer";
        return false;
    }
    impl_->ready = true;
    engine::Log::Info(std::string("GL device on OpenGL ") + version);
    return true;
}

TextureId GlDevice::CreateTexture(int width, int height, TextureFormat format,
                                  const std::uint8_t* pixels, TextureFilter filter) {
    // The 0 returned on failure is also the id for no texture, so drawing with it gives plain
    // white.
    if (!impl_->ready || width <= 0 || height <= 0) {
        engine::Log::Error(
            "GlDevice.CreateTexture: needs an initialised renderer and a "
            "positive size");
        return 0;
    }
    Texture t{0, width, height, format};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows come without padding. At GL's default alignment of 4, a single-channel row 5 pixels
    // wide would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == TextureFormat::Alpha8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    t.magFilter = f;
    // GL's default minifying filter expects mips, and a texture with only level 0 would count as
    // incomplete, so a filter without mips is always set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    TextureId id = impl_->nextTexture++;
    impl_->textures.emplace(id, t);
    return id;
}

void GlDevice::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                             const std::uint8_t* pixels) {
    auto it = impl_->textures.find(texture);
    if (it == impl_->textures.end()) {
        engine::Log::Error("GlDevice.UpdateTexture: unknown texture " + std::to_string(texture));
        return;
    }
    const Texture& t = it->second;
    // A rectangle that sticks out is refused whole, not clipped: x 60 with width 8 reaches 68 and
    // fails on a texture 64 wide.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width ||
        y + height > t.height) {
        engine::Log::Error("GlDevice.UpdateTexture: rectangle outside the texture");
        return;
    }
    // Raised only once the checks have passed, so a refused update does not make cached pixels
    // stale.
    ++impl_->contentVersion;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height,
                    t.format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlDevice::DestroyTexture(TextureId texture) {
    auto it = impl_->textures.find(texture);
    // An unknown or already destroyed id is ignored and leaves the version alone.
    if (it == impl_->textures.end()) return;
    ++impl_->contentVersion;
    if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteTextures(1, &it->second.id);
    impl_->textures.erase(it);
}

TextureId GlDevice::CreateRenderTarget(int width, int height) {
    TextureId id = CreateTexture(width, height, TextureFormat::Rgba8, nullptr);
    if (id == 0) return 0;
    Texture& t = impl_->textures.at(id);
    t.target = true;
    // Made now rather than at the first draw, so that a framebuffer the driver rejects shows up
    // here and the caller gets 0.
    const bool complete = BindTargetFramebuffer(t);
    if (complete) {
        // Storage created from null pixels has undefined contents, so the target is cleared to
        // transparent.
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        engine::Log::Error("GlDevice.CreateRenderTarget: the framebuffer is incomplete");
        DestroyTexture(id);
        return 0;
    }
    return id;
}

// Draws over what the target already holds, without clearing it, and leaves the screen's
// framebuffer bound with a viewport of the full screen.
int GlDevice::DrawToTarget(TextureId target, const DrawList& list,
                           const engine::Mat4& viewProjection, bool mipmaps) {
    auto it = impl_->textures.find(target);
    if (it == impl_->textures.end() || !it->second.target) {
        engine::Log::Error("GlDevice.DrawToTarget: " + std::to_string(target) +
                           " is not a render target");
        return 0;
    }
    Texture& t = it->second;
    ++impl_->contentVersion;
    BindTargetFramebuffer(t);
    glViewport(0, 0, t.width, t.height);
    glDisable(GL_SCISSOR_TEST);
    // In pieces, each flushed before the next: a software GL keeps every triangle it was given
    // binned per tile until a flush, and the art's whole list (20,000 triangles over a 12 MB
    // page) held 8 MB of that at once. The vertices go up once.
    constexpr std::uint32_t kPieceIndices = 3 * 4096;
    const auto end = static_cast<std::uint32_t>(list.indices().size());
    int calls = 0;
    // A piece is 12,288 indices, always whole triangles: 30,000 indices go as 0 to 12,288, to
    // 24,576 and to 30,000. A batch that crosses a boundary takes two calls. Only the first piece
    // uploads, since the buffers then hold the whole list.
    for (std::uint32_t from = 0; from < end; from += kPieceIndices) {
        calls += Submit(list, viewProjection, from, std::min(end, from + kPieceIndices), from == 0);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, impl_->screen.width, impl_->screen.height);
    it->second.mipsMade = false;  // the old ones show what was there before
    // A target already sampled through its mips gets new ones even if the caller did not ask, or
    // it would go on showing the old picture when shrunk.
    if (mipmaps || it->second.mipmapped) {
        // Reset so that SetMipmapped does not return early at its check for an unchanged state.
        it->second.mipmapped = false;
        SetMipmapped(target, true);
    }
    return calls;
}

void GlDevice::SetMipmapped(TextureId target, bool mipmapped) {
    auto it = impl_->textures.find(target);
    if (it == impl_->textures.end() || !it->second.target) return;
    Texture& t = it->second;
    if (t.mipmapped == mipmapped) return;
    ++impl_->contentVersion;  // sampled differently: other pixels
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Generated only if level 0 was drawn into since the last time; otherwise switching on is just
    // a change of filter.
    if (mipmapped && !t.mipsMade) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kRenderTargetMipLevels);
        glGenerateMipmap(GL_TEXTURE_2D);
        t.mipsMade = true;
    }
    // Mips serve minification only, so the magnifying filter is left as it is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    t.mipmapped = mipmapped;
}

// True means the old picture is gone and has to be drawn again. False means nothing was touched:
// the id is no render target, or it has the room already.
bool GlDevice::MakeRoomForMips(TextureId target) {
    auto it = impl_->textures.find(target);
    if (it == impl_->textures.end() || !it->second.target || it->second.mipStorage) return false;
    Texture& t = it->second;
    ++impl_->contentVersion;
    RemakeWithMipStorage(t);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The remake deleted the framebuffer, so this makes one for the new storage.
    const bool complete = BindTargetFramebuffer(t);
    if (complete) {  // transparent, as a new target starts
        glViewport(0, 0, t.width, t.height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, impl_->screen.width, impl_->screen.height);
    if (!complete) engine::Log::Error("GlDevice.MakeRoomForMips: the framebuffer is incomplete");
    return true;
}

void GlDevice::SetFilter(TextureId texture, TextureFilter filter) {
    auto it = impl_->textures.find(texture);
    if (it == impl_->textures.end()) return;
    const GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    it->second.magFilter = f;
    glBindTexture(GL_TEXTURE_2D, it->second.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

std::optional<GlDevice::GlTexture> GlDevice::Native(TextureId texture) const {
    auto it = impl_->textures.find(texture);
    if (it == impl_->textures.end()) return std::nullopt;
    // The name still belongs to the device: DestroyTexture and MakeRoomForMips delete it, so it
    // should be asked for again after either.
    return GlTexture{it->second.id, it->second.width, it->second.height, it->second.format};
}

void GlDevice::BeginFrame(const engine::ScreenInfo& screen) {
    // Kept so that drawing into a target can put the screen's viewport back afterwards.
    impl_->screen = screen;
    impl_->drawCalls = 0;
    glViewport(0, 0, screen.width, screen.height);
}

void GlDevice::SetViewport(const engine::Rect& r) {
    // The casts cut off fractions, so a width of 100.7 becomes 100. FrameRenderer sizes its layers
    // with the same cast, which keeps the copy pixel for pixel.
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
}

void GlDevice::Clear(const std::array<float, 4>& c, bool colourToo, const engine::Rect* within) {
    // glClear ignores the viewport and obeys the scissor, so the scissor is what confines the
    // clear to a rectangle.
    if (within) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(within->x), static_cast<GLint>(within->y),
                  static_cast<GLsizei>(within->width), static_cast<GLsizei>(within->height));
    }
    // Clearing depth obeys the depth mask, which Submit leaves off after a 2D batch; without this
    // line the clear would skip the depth buffer.
    glDepthMask(GL_TRUE);
    if (colourToo) glClearColor(c[0], c[1], c[2], c[3]);
    glClear(GL_DEPTH_BUFFER_BIT | (colourToo ? GL_COLOR_BUFFER_BIT : 0u));
    if (within) glDisable(GL_SCISSOR_TEST);
}

int GlDevice::Draw(const DrawList& list, const engine::Mat4& viewProjection) {
    return DrawRange(list, viewProjection, 0, static_cast<std::uint32_t>(list.indices().size()));
}

int GlDevice::DrawRange(const DrawList& list, const engine::Mat4& viewProjection,
                        std::uint32_t firstIndex, std::uint32_t endIndex, bool blend) {
    // Blending is on from Initialise onwards and the other draws count on it, so it is switched
    // back on right after.
    if (!blend) glDisable(GL_BLEND);
    const int calls = Submit(list, viewProjection, firstIndex, endIndex, true);
    if (!blend) glEnable(GL_BLEND);
    return calls;
}

// With upload false the buffers must still hold this same list, as in the later pieces of
// DrawToTarget.
int GlDevice::Submit(const DrawList& list, const engine::Mat4& viewProjection,
                     std::uint32_t firstIndex, std::uint32_t endIndex, bool upload) {
    if (!impl_->ready || list.batches().empty() || firstIndex >= endIndex) return 0;
    glBindVertexArray(impl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    if (upload) {
        // Orphan and refill: the driver need not wait for last frame's draws to finish.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawVertex)),
                     list.vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                     list.indices().data(), GL_STREAM_DRAW);
    }
    glActiveTexture(GL_TEXTURE0);
    // Null at first, so each Submit sets program and matrix at its first drawn batch; after that,
    // only a change of program sets them again.
    const Program* bound = nullptr;
    int calls = 0;
    for (const DrawBatch& b : list.batches()) {
        // Cuts the batch to the asked range: a batch of indices 600 to 1200 with a range starting
        // at 900 draws 900 to 1200. This lets a layer end in the middle of a batch.
        const std::uint32_t from = std::max(b.firstIndex, firstIndex);
        const std::uint32_t to = std::min(b.firstIndex + b.indexCount, endIndex);
        if (from >= to) continue;
        const Program* p = b.mode == DrawMode::AlphaMask ? &impl_->alphaMask : &impl_->colour;
        if (p != bound) {
            glUseProgram(p->id);
            // GL_FALSE passes the 16 floats untransposed, so Mat4 must hold them column by column.
            glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, viewProjection.m.data());
            bound = p;
        }
        if (b.depthTest) {
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
        } else {
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
        }
        glBindTexture(GL_TEXTURE_2D, impl_->TextureName(b.texture));
        // With an index buffer bound, the last argument is a byte offset and not a pointer: index
        // 900 starts at byte 3600.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(from) *
                                                     sizeof(std::uint32_t)));
        ++calls;
    }
    impl_->drawCalls += calls;
    return calls;
}

int GlDevice::drawCallsThisFrame() const { return impl_->drawCalls; }

// Until EndTarget, clears and draws go into the target. The scissor is switched off so that a
// clear without a rectangle covers all of it.
bool GlDevice::BeginTarget(TextureId target) {
    auto it = impl_->textures.find(target);
    if (it == impl_->textures.end() || !it->second.target) {
        engine::Log::Error("GlDevice.BeginTarget: " + std::to_string(target) +
                           " is not a render target");
        return false;
    }
    BindTargetFramebuffer(it->second);
    glViewport(0, 0, it->second.width, it->second.height);
    glDisable(GL_SCISSOR_TEST);
    return true;
}

// Restores only the framebuffer; the caller sets the viewport it needs next.
void GlDevice::EndTarget() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

std::uint64_t GlDevice::contentVersion() const { return impl_->contentVersion; }

#ifdef BC_GLES

// OpenGL ES 3.0 can tell whether any samples passed but not how many, so counting is refused and
// the caller skips EndSampleCount.
bool GlDevice::BeginSampleCount() { return false; }
std::uint64_t GlDevice::EndSampleCount() { return 0; }

#else

bool GlDevice::BeginSampleCount() {
    if (!impl_->ready) return false;
    // One query object is made at the first count and reused for later frames.
    if (!impl_->sampleQuery) glGenQueries(1, &impl_->sampleQuery);
    glBeginQuery(GL_SAMPLES_PASSED, impl_->sampleQuery);
    return true;
}

// Must follow a BeginSampleCount that returned true.
std::uint64_t GlDevice::EndSampleCount() {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    // Asking for GL_QUERY_RESULT blocks until the GPU has finished the counted draws.
    glGetQueryObjectui64v(impl_->sampleQuery, GL_QUERY_RESULT, &samples);
    return samples;
}

#endif

}  // namespace renderer
