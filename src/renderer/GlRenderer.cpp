/*
 * Draws a scene with OpenGL 3.3 core: Render walks the enabled cameras by depth, has the callbacks
 * fill a DrawList for each, and Submit turns the built list into one draw call per batch. An
 * orthographic camera's list goes through DrawCameraList, which keeps leading items that have
 * stopped changing in a texture, the layer, and copies that instead of drawing them again. Every
 * change to a texture's pixels, sampling or existence raises contentVersion, and a layer made
 * under another version is not used. Initialise must succeed first with a GL context current.
 * Framebuffer, viewport, depth mask and blending are shared GL state, so methods that change them
 * for a moment set them back or set them anew before drawing.
 */
#include "renderer/GlRenderer.h"

#include "renderer/GlShader.h"

// Has to stand before the GL headers: glext.h declares the functions beyond the oldest GL only
// when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace renderer {

namespace {

// The three locations are the attribute numbers Initialise gives to glVertexAttribPointer; change
// one and the other must follow.
const char* kVertexShader = R"(#version 330 core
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

// Worked through: an untextured shape samples the white texel, so a vertex colour of (1, 0, 0)
// with alpha 0.5 comes out as (0.5, 0, 0, 0.5), ready for the blend function set in Initialise.
const char* kColourShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
// Textures hold premultiplied colour; the vertex colour is straight and premultiplied here.
void main() { fragColour = texture(uTexture, vUv) * vec4(vColour.rgb * vColour.a, vColour.a); }
)";

// Alpha8 textures are uploaded as GL_R8, so the coverage is read from the red channel. Coverage
// 0.5 under a vertex alpha of 0.5 gives a = 0.25, and the colour is scaled by the same 0.25 to
// stay premultiplied.
const char* kAlphaMaskShader = R"(#version 330 core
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
    // The uniform's location; -1 is GL's value for a uniform that was not found, and setting that
    // one is silently ignored.
    GLint viewProjection = -1;
};

// Gets a program from the cache and looks up what drawing needs. On failure it returns false and
// leaves `out` as it was.
bool Link(ProgramCache& cache, const char* fragment, Program* out, std::string* error) {
    const GLuint p = cache.Link(kVertexShader, fragment, "shader", error);
    if (!p) return false;
    out->id = p;
    out->viewProjection = glGetUniformLocation(p, "uViewProjection");
    // glUniform1i writes to the program in use, so this comes first. The sampler's unit is kept in
    // the program, so setting it once is enough; Submit binds its textures on that same unit 0.
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    return true;
}

struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    // Non-zero marks a render target: DrawToTarget and SetMipmapped refuse textures without one.
    GLuint framebuffer = 0;  // render targets only
    // True while the mip levels match the full-size pixels; DrawToTarget resets it. It can stay
    // true with mipmapped off, so switching back on need not make the levels again.
    bool mipsMade = false;
    bool mipmapped = false;  // sampled through the mips
};

}  // namespace

// A camera's layer and what its last frame drew, item by item (state and vertices).
struct GlRenderer::Layer {
    // Used only as a key to find the layer again; it is compared, not followed, so it may outlive
    // its camera.
    const engine::Camera* camera = nullptr;
    // The last frame's items and view, to find the items that stayed the same on screen.
    std::vector<std::uint32_t> lastStates;
    std::vector<DrawVertex> lastVertices;
    engine::Mat4 lastViewProjection;
    engine::Rect lastRect{};
    // The layer: its texture and what it holds.
    TextureId texture = 0;
    int width = 0, height = 0;
    // Counts from the front of the list, as these are drawn first and everything after them can go
    // on top of the copy.
    std::size_t items = 0;  // leading items in it
    // With the vertices below, what the layer was baked from. The last... fields change every
    // frame, these only when the layer is baked.
    std::vector<std::uint32_t> states;
    std::vector<DrawVertex> vertices;
    engine::Mat4 viewProjection;
    std::array<float, 4> background{};
    // The renderer's contentVersion at the time of baking; a different value now means some
    // texture has changed since.
    std::uint64_t contentVersion = 0;
    int age = 0;  // frames drawn through it
    bool valid = false;
};

struct GlRenderer::Impl {
    bool ready = false;
    ProgramCache programs;
    Program colour, alphaMask;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint white = 0;
    std::unordered_map<TextureId, Texture> textures;
    // Starts at 1 because 0 means no texture. Ids count upwards and are not handed out again, so
    // an old id finds nothing instead of somebody else's texture.
    TextureId nextTexture = 1;
    int drawCalls = 0;
    int lastFrameDrawCalls = 0;
    engine::ScreenInfo screen{};
    SceneDrawer drawer;
    OverlayDrawer overlay;
    MeshPass meshPass;
    // Shared by all cameras and the overlay in turn: cleared, filled and built before each use.
    DrawList list;
    // Apart from `list`, because the camera's items are still needed there after the layer has
    // been copied.
    DrawList copyQuad;
    std::vector<engine::Camera*> cameras;
    std::vector<Layer> layers;
    bool layersOn = true;
    // Bumped whenever a texture's pixels change: layers drawn from the old ones are stale.
    std::uint64_t contentVersion = 0;
    std::size_t layeredItems = 0;
    bool countShaded = false;
    GLuint shadedQuery = 0;
    double shadedScreens = 0;

    // Id 0 and ids that are no longer known both give the white texel, so such a shape shows its
    // plain vertex colour.
    GLuint TextureName(TextureId id) const {
        if (id == 0) return white;
        auto it = textures.find(id);
        return it == textures.end() ? white : it->second.id;
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

// Needs the context still current once Initialise has succeeded. A renderer that was never
// initialised makes no GL call here and can go without one.
GlRenderer::~GlRenderer() {
    if (!impl_->ready) return;
    for (auto& [id, t] : impl_->textures) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.id);
    }
    glDeleteTextures(1, &impl_->white);
    if (impl_->shadedQuery) glDeleteQueries(1, &impl_->shadedQuery);
    glDeleteBuffers(1, &impl_->vbo);
    glDeleteBuffers(1, &impl_->ibo);
    glDeleteVertexArrays(1, &impl_->vao);
    glDeleteProgram(impl_->colour.id);
    glDeleteProgram(impl_->alphaMask.id);
}

bool GlRenderer::initialised() const { return impl_->ready; }

ProgramCache& GlRenderer::programs() { return impl_->programs; }

// Calling it again after success does nothing and returns true. `ready` is set only at the very
// end, and until then the drawing and creating methods refuse to work.
bool GlRenderer::Initialise(std::string* error) {
    if (impl_->ready) return true;
    // Without a current context glGetString gives null, which makes it a cheap test before any
    // other GL call.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        if (error) *error = "no current OpenGL context";
        return false;
    }
    if (!Link(impl_->programs, kColourShader, &impl_->colour, error)) return false;
    if (!Link(impl_->programs, kAlphaMaskShader, &impl_->alphaMask, error)) return false;

    glGenVertexArrays(1, &impl_->vao);
    // The vertex array records the attribute layout and the index buffer bound below, which is why
    // Submit only has to bind it and the vertex buffer.
    glBindVertexArray(impl_->vao);
    glGenBuffers(1, &impl_->vbo);
    glGenBuffers(1, &impl_->ibo);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl_->ibo);
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
    glEnableVertexAttribArray(2);
    // Four bytes, normalised: 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, colour)));

    const std::uint8_t whiteTexel[4] = {255, 255, 255, 255};
    glGenTextures(1, &impl_->white);
    glBindTexture(GL_TEXTURE_2D, impl_->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whiteTexel);
    // GL's default minifying filter wants mip levels; with only level 0 the texture would count as
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Premultiplied alpha throughout: baking into a transparent target and drawing the result
    // give the same picture as drawing the shapes directly, without dark fringes.
    glEnable(GL_BLEND);
    // The source is added as it is, since its colour already carries its alpha: (0.5, 0, 0, 0.5)
    // over opaque blue (0, 0, 1, 1) gives (0.5, 0, 0.5, 1).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets a fragment at equal depth pass, so of two surfaces at the same depth the one drawn
    // later shows.
    glDepthFunc(GL_LEQUAL);
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "OpenGL reported an error while setting up the renderer";
        return false;
    }
    impl_->ready = true;
    engine::Log::Info(std::string("GL renderer on OpenGL ") + version);
    return true;
}

// Null pixels reserve the storage and leave its contents undefined, which CreateRenderTarget
// relies on and then clears. contentVersion stays as it is: no layer can have been drawn from an
// id that did not exist yet.
TextureId GlRenderer::CreateTexture(int width, int height, TextureFormat format,
                                    const std::uint8_t* pixels, TextureFilter filter) {
    if (!impl_->ready || width <= 0 || height <= 0) {
        engine::Log::Error(
            "GlRenderer.CreateTexture: needs an initialised renderer and a "
            "positive size");
        return 0;
    }
    Texture t{0, width, height, format};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows are packed tightly. With GL's default alignment of 4, an Alpha8 row of 5 texels would
    // be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == TextureFormat::Alpha8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    TextureId id = impl_->nextTexture++;
    impl_->textures.emplace(id, t);
    return id;
}

void GlRenderer::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                               const std::uint8_t* pixels) {
    auto it = impl_->textures.find(texture);
    if (it == impl_->textures.end()) {
        engine::Log::Error("GlRenderer.UpdateTexture: unknown texture " + std::to_string(texture));
        return;
    }
    const Texture& t = it->second;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width ||
        y + height > t.height) {
        engine::Log::Error("GlRenderer.UpdateTexture: rectangle outside the texture");
        return;
    }
    // A layer may show the old pixels and its recorded vertices would still match, so only this
    // count tells DrawCameraList that it is stale.
    ++impl_->contentVersion;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height,
                    t.format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Ids that are not known are ignored without a log line, so destroying twice does no harm.
void GlRenderer::DestroyTexture(TextureId texture) {
    auto it = impl_->textures.find(texture);
    if (it == impl_->textures.end()) return;
    ++impl_->contentVersion;
    if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteTextures(1, &it->second.id);
    impl_->textures.erase(it);
}

// An ordinary RGBA texture with a framebuffer attached to it. An incomplete framebuffer is taken
// down again through DestroyTexture, so a failure leaves nothing behind.
TextureId GlRenderer::CreateRenderTarget(int width, int height) {
    TextureId id = CreateTexture(width, height, TextureFormat::Rgba8, nullptr);
    if (id == 0) return 0;
    Texture& t = impl_->textures.at(id);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        engine::Log::Error("GlRenderer.CreateRenderTarget: the framebuffer is incomplete");
        DestroyTexture(id);
        return 0;
    }
    return id;
}

// Clears nothing: the list is blended over what the target already holds, which is transparent
// right after CreateRenderTarget. Afterwards the viewport is the whole screen's, not the one set
// before the call.
int GlRenderer::DrawToTarget(TextureId target, const DrawList& list,
                             const engine::Mat4& viewProjection, bool mipmaps) {
    auto it = impl_->textures.find(target);
    if (it == impl_->textures.end() || !it->second.framebuffer) {
        engine::Log::Error("GlRenderer.DrawToTarget: " + std::to_string(target) +
                           " is not a render target");
        return 0;
    }
    const Texture& t = it->second;
    ++impl_->contentVersion;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    glDisable(GL_SCISSOR_TEST);
    // In pieces, each flushed before the next: a software GL keeps every triangle it was given
    // binned per tile until a flush, and the art's whole list (20,000 triangles over a 12 MB
    // page) held 8 MB of that at once. The vertices go up once.
    constexpr std::uint32_t kPieceIndices = 3 * 4096;
    const auto end = static_cast<std::uint32_t>(list.indices().size());
    int calls = 0;
    for (std::uint32_t from = 0; from < end; from += kPieceIndices) {
        // Only the first piece uploads; the later ones read the buffers it filled, so nothing else
        // may be submitted in between.
        calls += Submit(list, viewProjection, from, std::min(end, from + kPieceIndices), from == 0);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, impl_->screen.width, impl_->screen.height);
    it->second.mipsMade = false;  // the old ones show what was there before
    if (mipmaps || it->second.mipmapped) {
        // SetMipmapped returns at once when the flag already has the wanted value, so it is
        // lowered first to have the levels made from the new pixels.
        it->second.mipmapped = false;
        SetMipmapped(target, true);
    }
    return calls;
}

void GlRenderer::SetMipmapped(TextureId target, bool mipmapped) {
    auto it = impl_->textures.find(target);
    if (it == impl_->textures.end() || !it->second.framebuffer) return;
    Texture& t = it->second;
    if (t.mipmapped == mipmapped) return;
    ++impl_->contentVersion;  // sampled differently: other pixels
    glBindTexture(GL_TEXTURE_2D, t.id);
    if (mipmapped && !t.mipsMade) {
        // A few levels only: sprites are shown near their baked size, and deeper levels would
        // bleed neighbours into each other.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kRenderTargetMipLevels);
        glGenerateMipmap(GL_TEXTURE_2D);
        t.mipsMade = true;
    }
    // Switching off changes only the filter; the levels stay in the texture for the next time.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    t.mipmapped = mipmapped;
}

// Returns the full-size pixels as RGBA with the top row first, or an empty image for an unknown
// id. An Alpha8 texture comes back as white with its value in the alpha.
Image GlRenderer::ReadTexture(TextureId texture) const {
    auto it = impl_->textures.find(texture);
    if (it == impl_->textures.end()) return {};
    const Texture& t = it->second;
    Image img(t.width, t.height);
    std::vector<std::uint8_t> bottomUp(img.rgba.size());
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (t.format == TextureFormat::Rgba8) {
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    } else {
        std::vector<std::uint8_t> red(static_cast<std::size_t>(t.width) * t.height);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, red.data());
        for (std::size_t i = 0; i < red.size(); ++i) {
            bottomUp[i * 4] = bottomUp[i * 4 + 1] = bottomUp[i * 4 + 2] = 255;
            bottomUp[i * 4 + 3] = red[i];
        }
    }
    const std::size_t row = static_cast<std::size_t>(t.width) * 4;
    // GL delivers the bottom row first, so the rows are turned over: in a texture 3 high, output
    // row 0 is read from row 2.
    for (int y = 0; y < t.height; ++y)
        std::copy_n(&bottomUp[static_cast<std::size_t>(t.height - 1 - y) * row], row,
                    &img.rgba[static_cast<std::size_t>(y) * row]);
    return img;
}

void GlRenderer::BeginFrame(const engine::ScreenInfo& screen) {
    impl_->screen = screen;
    impl_->drawCalls = 0;
    glViewport(0, 0, screen.width, screen.height);
}

// Fractions are cut off, so a width of 640.5 becomes 640. BakeLayer cuts the same way, which keeps
// layer and viewport equal in size for the copy.
void GlRenderer::SetViewport(const engine::Rect& r) {
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
}

void GlRenderer::Clear(const std::array<float, 4>& c, bool colourToo) {
    // glClear obeys the depth mask, and Submit leaves it off after a batch without depth test;
    // without this line the depth buffer would keep old values.
    glDepthMask(GL_TRUE);
    if (colourToo) glClearColor(c[0], c[1], c[2], c[3]);
    glClear(GL_DEPTH_BUFFER_BIT | (colourToo ? GL_COLOR_BUFFER_BIT : 0u));
}

int GlRenderer::Draw(const DrawList& list, const engine::Mat4& viewProjection) {
    return DrawFrom(list, viewProjection, 0, static_cast<std::uint32_t>(list.indices().size()));
}

// Uploads the whole list even for a part of it, so both indices count from the start of the list.
int GlRenderer::DrawFrom(const DrawList& list, const engine::Mat4& viewProjection,
                         std::uint32_t firstIndex, std::uint32_t endIndex) {
    return Submit(list, viewProjection, firstIndex, endIndex, true);
}

// Goes through all batches and draws the part of each that lies within firstIndex and endIndex.
// With `upload` false the buffers must still hold this same list.
int GlRenderer::Submit(const DrawList& list, const engine::Mat4& viewProjection,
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
    const Program* bound = nullptr;
    int calls = 0;
    for (const DrawBatch& b : list.batches()) {
        // Cuts the batch to the range: a batch covering 100 to 400, asked for 0 to 250, draws 100
        // to 250, which is 150 indices or 50 triangles.
        const std::uint32_t from = std::max(b.firstIndex, firstIndex);
        const std::uint32_t to = std::min(b.firstIndex + b.indexCount, endIndex);
        if (from >= to) continue;
        const Program* p = b.mode == DrawMode::AlphaMask ? &impl_->alphaMask : &impl_->colour;
        // The matrix is a program's own uniform, so it is sent whenever the program changes.
        // `bound` starts empty in each call, so a matrix from an earlier call is not carried over.
        if (p != bound) {
            glUseProgram(p->id);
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
        // With an index buffer bound, the pointer argument is a byte offset into it: index 100
        // starts at byte 400.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(from) *
                                                     sizeof(std::uint32_t)));
        ++calls;
    }
    impl_->drawCalls += calls;
    return calls;
}

int GlRenderer::drawCallsThisFrame() const { return impl_->drawCalls; }
int GlRenderer::lastFrameDrawCalls() const { return impl_->lastFrameDrawCalls; }

// An empty drawer, overlay or mesh pass is allowed: Render tests each one before calling it.
void GlRenderer::SetSceneDrawer(SceneDrawer drawer) { impl_->drawer = std::move(drawer); }
void GlRenderer::SetOverlayDrawer(OverlayDrawer drawer) { impl_->overlay = std::move(drawer); }
void GlRenderer::SetMeshPass(MeshPass pass) { impl_->meshPass = std::move(pass); }
void GlRenderer::SetScreen(const engine::ScreenInfo& screen) { impl_->screen = screen; }

// Draws one frame at the size last given to SetScreen or BeginFrame. Camera by camera it sets the
// viewport, has the list filled and draws it; the overlay comes last, over the whole screen.
void GlRenderer::Render(const engine::Scene& scene) {
    if (!impl_->ready) return;
    BeginFrame(impl_->screen);
    impl_->layeredItems = 0;
    if (impl_->countShaded) {
        if (!impl_->shadedQuery) glGenQueries(1, &impl_->shadedQuery);
        glBeginQuery(GL_SAMPLES_PASSED, impl_->shadedQuery);
    }
    auto& cams = impl_->cameras;
    cams.clear();
    for (const auto& obj : scene.objects()) {
        if (!obj->activeInHierarchy() || obj->IsDestroying()) continue;
        for (engine::Camera* c : obj->GetComponents<engine::Camera>())
            if (c->enabled()) cams.push_back(c);
    }
    // Lower depth is drawn first and so ends up underneath; the stable sort keeps cameras of equal
    // depth in scene order.
    std::stable_sort(
        cams.begin(), cams.end(),
        [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    // With no camera nothing else would clear, and the previous picture would remain.
    if (cams.empty()) Clear({0, 0, 0, 1});
    for (engine::Camera* cam : cams) {
        cam->SetScreen(impl_->screen);
        SetViewport(cam->pixelRect());
        // A perspective view draws its models first, over the cleared view, and its sprites,
        // labels and widgets over them; a flat view has no models and may draw from its layer.
        const bool models = impl_->meshPass && !cam->orthographic;
        if (models) {
            ClearCamera(*cam, true);
            impl_->drawCalls += impl_->meshPass(scene, *cam);
            // The mesh pass may have set a viewport of its own, and the sprites need the camera's
            // again.
            SetViewport(cam->pixelRect());
        }
        if (!impl_->drawer) {
            if (!models) ClearCamera(*cam, true);
            continue;
        }
        impl_->list.Clear();
        impl_->drawer(scene, *cam, impl_->list);
        impl_->list.Build();
        if (models)
            Draw(impl_->list, cam->viewProjectionMatrix());
        else
            DrawCameraList(*cam, impl_->list);
    }
    if (impl_->overlay) {
        SetViewport({0, 0, static_cast<float>(impl_->screen.width),
                     static_cast<float>(impl_->screen.height)});
        impl_->list.Clear();
        engine::Mat4 vp;
        impl_->overlay(scene, impl_->screen, impl_->list, vp);
        impl_->list.Build();
        Draw(impl_->list, vp);
    }
    // Taken after the overlay, so it holds the frame's full count; drawCalls itself goes back to
    // zero at the next BeginFrame.
    impl_->lastFrameDrawCalls = impl_->drawCalls;
    if (impl_->countShaded) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint64 samples = 0;
        // Asking for the result waits until the GPU has finished the frame, so counting slows the
        // frames it measures.
        glGetQueryObjectui64v(impl_->shadedQuery, GL_QUERY_RESULT, &samples);
        const double screen = static_cast<double>(impl_->screen.width) * impl_->screen.height;
        // Samples drawn, in units of the screen's area: on 1920 by 1080, 4,147,200 samples over
        // 2,073,600 pixels give 2.0. Drawing into a layer during the frame counts as well.
        impl_->shadedScreens = screen > 0 ? static_cast<double>(samples) / screen : 0.0;
    }
}

namespace {

// The background as the camera's tint shows it.
std::array<float, 4> ClearColourOf(const engine::Camera& cam) {
    // The tint scales red, green and blue but not alpha: 0.8 under a tint of 0.5 clears to 0.4.
    // DrawCameraList compares this same value, so a changed tint makes a layer stale.
    const auto& bg = cam.backgroundColor;
    return {bg[0] * cam.tint.r, bg[1] * cam.tint.g, bg[2] * cam.tint.b, bg[3]};
}

}  // namespace

// With the Nothing flag both colour and depth stay. Colour is cleared only for SolidColor and when
// the caller asks; any other flag clears depth alone.
void GlRenderer::ClearCamera(const engine::Camera& cam, bool colourToo) {
    if (cam.clearFlags == engine::Camera::ClearFlags::Nothing) return;
    // Clearing only a camera's own rectangle needs the scissor.
    glEnable(GL_SCISSOR_TEST);
    engine::Rect r = cam.pixelRect();
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
    Clear(ClearColourOf(cam),
          colourToo && cam.clearFlags == engine::Camera::ClearFlags::SolidColor);
    glDisable(GL_SCISSOR_TEST);
}

namespace {

// Fewer leading items than this that stay put are not worth a layer.
constexpr std::size_t kMinLayerItems = 4;
// A layer is redrawn to take in more items that have come to rest at most this often.
constexpr int kLayerGrowthFrames = 30;

std::uint32_t StateOf(const DrawList::Item& item) {
    // Keeps the low 32 bits of the sort key, so items that differ only in the upper half count as
    // having the same state.
    return static_cast<std::uint32_t>(item.sortKey & 0xFFFFFFFFull);
}

// How many leading items of the list match the recorded ones, state and vertices.
std::size_t SamePrefix(const DrawList& list, const std::vector<std::uint32_t>& states,
                       const std::vector<DrawVertex>& vertices, std::size_t limit) {
    const auto& items = list.items();
    const std::size_t n = std::min({items.size(), states.size(), limit});
    // The recorded vertices lie end to end, while an item in the list has its own firstVertex. `v`
    // walks the record, so an item still matches when its vertices have moved within the list.
    std::size_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawList::Item& it = items[i];
        if (StateOf(it) != states[i] || v + it.vertexCount > vertices.size()) return i;
        // Compared byte by byte, so the smallest change in position, texture coordinate or colour
        // ends the prefix here.
        if (std::memcmp(&list.vertices()[it.firstVertex], &vertices[v],
                        it.vertexCount * sizeof(DrawVertex)) != 0)
            return i;
        v += it.vertexCount;
    }
    return n;
}

// Writes the form SamePrefix reads: one state per item and the items' vertices packed in item
// order. The vectors are cleared but keep their memory, as this runs every frame.
void Record(const DrawList& list, std::size_t count, std::vector<std::uint32_t>& states,
            std::vector<DrawVertex>& vertices) {
    states.clear();
    vertices.clear();
    const auto& items = list.items();
    for (std::size_t i = 0; i < count && i < items.size(); ++i) {
        states.push_back(StateOf(items[i]));
        const DrawVertex* v = &list.vertices()[items[i].firstVertex];
        vertices.insert(vertices.end(), v, v + items[i].vertexCount);
    }
}

std::uint32_t IndexOfItem(const DrawList& list, std::size_t item) {
    // The index where the item starts; one past the last item gives the end of the list. Used as
    // an end, it covers all items before it, and used as a start, all from it on.
    return item < list.items().size() ? list.items()[item].firstIndex
                                      : static_cast<std::uint32_t>(list.indices().size());
}

}  // namespace

// Draws the background and the first `items` items into the camera's layer and records what went
// in. Returns false for an empty rectangle or when no target can be made, and the caller then
// draws directly.
bool GlRenderer::BakeLayer(Layer& layer, const engine::Camera& cam, const DrawList& list,
                           std::size_t items) {
    const engine::Rect r = cam.pixelRect();
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w <= 0 || h <= 0) return false;
    // A new size needs new storage. Destroying the old texture raises contentVersion, so the
    // layers of other cameras are made again too.
    if (layer.texture && (layer.width != w || layer.height != h)) {
        DestroyTexture(layer.texture);
        layer.texture = 0;
    }
    if (!layer.texture) {
        layer.texture = CreateRenderTarget(w, h);
        if (!layer.texture) return false;
        layer.width = w;
        layer.height = h;
        // Copied pixel for pixel.
        glBindTexture(GL_TEXTURE_2D, impl_->textures.at(layer.texture).id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    const Texture& t = impl_->textures.at(layer.texture);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    const std::array<float, 4> bg = ClearColourOf(cam);
    Clear(bg, true);
    DrawFrom(list, cam.viewProjectionMatrix(), 0, IndexOfItem(list, items));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The target had its own viewport starting at 0, 0; the copy that follows must land in the
    // camera's rectangle on screen.
    SetViewport(r);
    Record(list, items, layer.states, layer.vertices);
    layer.items = items;
    layer.viewProjection = cam.viewProjectionMatrix();
    layer.background = bg;
    layer.contentVersion = impl_->contentVersion;  // its own drawing bumped it: read after
    layer.age = 0;
    layer.valid = true;
    return true;
}

// Draws an orthographic camera's list, through its layer where that pays. An unchanged list of 10
// items is recorded in the first frame, found stable and baked in the second, and from the third
// on it costs one copied quad.
void GlRenderer::DrawCameraList(const engine::Camera& cam, const DrawList& list) {
    const engine::Mat4 vp = cam.viewProjectionMatrix();
    bool layerable = impl_->layersOn && cam.orthographic &&
                     cam.clearFlags == engine::Camera::ClearFlags::SolidColor;
    // A layer's framebuffer has no depth buffer, so one batch with depth test rules the layer out
    // for the whole list.
    for (const DrawBatch& b : list.batches()) layerable = layerable && !b.depthTest;
    if (!layerable) {
        ClearCamera(cam, true);
        Draw(list, vp);
        return;
    }
    Layer* layer = nullptr;
    for (Layer& l : impl_->layers)
        if (l.camera == &cam) layer = &l;
    if (!layer) {
        // Cameras come and go rarely; a few layers at most, the oldest given up first.
        constexpr std::size_t kMaxLayers = 4;
        if (impl_->layers.size() >= kMaxLayers) {
            // The front is the layer made first, not the one used least recently. Its texture must
            // go before the entry, or the id would be lost.
            if (impl_->layers.front().texture) DestroyTexture(impl_->layers.front().texture);
            impl_->layers.erase(impl_->layers.begin());
        }
        impl_->layers.emplace_back();
        layer = &impl_->layers.back();
        layer->camera = &cam;
    }
    const engine::Rect r = cam.pixelRect();
    // Items stay the same on screen only while the view does: a camera gliding or panning
    // makes no layer (it would be made again every frame).
    const bool sameView =
        std::memcmp(layer->lastViewProjection.m.data(), vp.m.data(), sizeof(float) * 16) == 0 &&
        layer->lastRect.x == r.x && layer->lastRect.y == r.y && layer->lastRect.width == r.width &&
        layer->lastRect.height == r.height;
    // How many leading items equal last frame's: the ones that could go into a layer now. Zero in
    // a camera's first frame, as nothing has been recorded yet.
    const std::size_t stable =
        sameView ? SamePrefix(list, layer->lastStates, layer->lastVertices, list.items().size())
                 : 0;
    // The layer must match in content version, size, background and view, and all its items must
    // still lead the list unchanged. One changed item among them is enough to give it up.
    bool usable =
        layer->valid && layer->contentVersion == impl_->contentVersion &&
        layer->width == static_cast<int>(r.width) && layer->height == static_cast<int>(r.height) &&
        layer->background == ClearColourOf(cam) &&
        std::memcmp(layer->viewProjection.m.data(), vp.m.data(), sizeof(float) * 16) == 0 &&
        SamePrefix(list, layer->states, layer->vertices, layer->items) == layer->items;
    // Each frame that reuses the layer adds to its age. With 10 items baked and 25 now at rest, it
    // is baked again once the age reaches 30; if nothing more has come to rest it stays.
    if (usable && ++layer->age >= kLayerGrowthFrames && stable > layer->items) usable = false;
    if (!usable) {
        layer->valid = false;
        if (stable >= kMinLayerItems) usable = BakeLayer(*layer, cam, list, stable);
    }
    // Recorded after the comparisons above, which need the previous frame, and before the early
    // return, so that a frame drawn directly also counts towards finding stable items.
    Record(list, list.items().size(), layer->lastStates, layer->lastVertices);
    layer->lastViewProjection = vp;
    layer->lastRect = r;
    if (!usable) {
        ClearCamera(cam, true);
        Draw(list, vp);
        return;
    }
    ClearCamera(cam, false);  // the copy covers the whole rectangle
    impl_->copyQuad.Clear();
    DrawKey key;
    key.texture = layer->texture;
    impl_->copyQuad.AddRect(-1, -1, 1, 1, 0, {255, 255, 255, 255}, key);
    impl_->copyQuad.Build();
    // The layer already contains the background, so its pixels replace what is there. Blended, a
    // background with alpha below 1 would let the previous contents show through.
    glDisable(GL_BLEND);
    Draw(impl_->copyQuad, engine::Mat4{});
    glEnable(GL_BLEND);
    // Draws the rest of the list over the copy. It has to upload again, because the quad has just
    // replaced the buffers' contents.
    DrawFrom(list, vp, IndexOfItem(list, layer->items),
             static_cast<std::uint32_t>(list.indices().size()));
    impl_->layeredItems += layer->items;
}

// Either way the layers are marked invalid, so none baked before the switch is shown after it.
// Their textures are kept and reused if the size still fits.
void GlRenderer::SetStaticLayer(bool on) {
    impl_->layersOn = on;
    for (Layer& l : impl_->layers) l.valid = false;
}
// Summed over the cameras of the last Render; zero when every list was drawn directly.
std::size_t GlRenderer::lastFrameLayeredItems() const { return impl_->layeredItems; }
// Takes effect at the next Render. Once it is off, lastFrameShadedScreens keeps the last measured
// value.
void GlRenderer::SetCountShadedPixels(bool on) { impl_->countShaded = on; }
double GlRenderer::lastFrameShadedScreens() const { return impl_->shadedScreens; }

}  // namespace renderer
