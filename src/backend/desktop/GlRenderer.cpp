/*
 * Draws batches of textured triangles with OpenGL, to the window or into textures. Initialise
 * needs a current context and builds two shader programs, one shared pair of vertex and index
 * buffers and a white texture; until it succeeds, Draw and Render do nothing. Render takes the
 * enabled cameras in depth order, clears each one's rectangle, runs the mesh pass, lets the scene
 * drawer fill the shared DrawList and sends that through Draw; the overlay comes last.
 * DrawToTarget bakes through the same Draw. Both shaders output premultiplied colour, which the
 * blend function set in Initialise relies on.
 */
#include "backend/desktop/GlRenderer.h"

// Makes glext.h declare the functions beyond OpenGL 1.1, so it must stand before the GL includes.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace backend {

namespace {

// Locations 0, 1 and 2 must match the attribute pointers set in Initialise. There is no model
// matrix, so vertices must already be in the space uViewProjection expects.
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

// A half-transparent red vertex (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5) before it multiplies the
// texel.
const char* kColourShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
// Textures hold premultiplied colour; the vertex colour is straight and premultiplied here.
void main() { fragColour = texture(uTexture, vUv) * vec4(vColour.rgb * vColour.a, vColour.a); }
)";

// The red channel is coverage and the colour comes from the vertex alone. Vertex alpha 0.5 on a
// texel of 0.5 gives a = 0.25, and rgb is scaled by the same 0.25, so the output is premultiplied
// too.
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

// On success the caller owns the shader in out. On failure out is untouched and error, if given,
// holds the driver's log, cut to 1023 characters.
bool Compile(GLenum type, const char* source, GLuint* out, std::string* error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return false;
    }
    *out = s;
    return true;
}

// A location of -1 means the uniform was not found; GL silently ignores values set on it.
struct Program {
    GLuint id = 0;
    GLint viewProjection = -1;
};

// Pairs the fragment shader with the shared vertex shader. out is written only after a successful
// link, and the new program is left current.
bool Link(const char* fragment, Program* out, std::string* error) {
    GLuint vs = 0, fs = 0;
    if (!Compile(GL_VERTEX_SHADER, kVertexShader, &vs, error)) return false;
    if (!Compile(GL_FRAGMENT_SHADER, fragment, &fs, error)) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program, so both
    // outcomes below need no further shader cleanup.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = std::string("shader program does not link: ") + log;
        glDeleteProgram(p);
        return false;
    }
    out->id = p;
    out->viewProjection = glGetUniformLocation(p, "uViewProjection");
    glUseProgram(p);
    // glUniform1i acts on the current program, hence glUseProgram first. The sampler stays on unit
    // 0, which Draw activates before binding textures.
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    return true;
}

// A framebuffer of 0 marks a plain texture, which DrawToTarget refuses.
struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    GLuint framebuffer = 0;  // render targets only
};

}  // namespace

// drawCalls counts since the last BeginFrame, lastFrameDrawCalls holds the total of the last
// finished Render. list and cameras are scratch storage that Render refills.
struct GlRenderer::Impl {
    bool ready = false;
    Program colour, alphaMask;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint white = 0;
    std::unordered_map<TextureId, Texture> textures;
    // Starts at 1 because 0 means no texture or a failed creation. The counter only rises, so a
    // destroyed texture's id is not handed out again.
    TextureId nextTexture = 1;
    int drawCalls = 0;
    int lastFrameDrawCalls = 0;
    engine::ScreenInfo screen{};
    SceneDrawer drawer;
    OverlayDrawer overlay;
    MeshPass meshPass;
    DrawList list;
    std::vector<engine::Camera*> cameras;

    // Id 0 and unknown or destroyed ids give the white texture, so such a batch still draws in its
    // plain vertex colours.
    GLuint TextureName(TextureId id) const {
        if (id == 0) return white;
        auto it = textures.find(id);
        return it == textures.end() ? white : it->second.id;
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

// The GL context must still be current here, so destroy the renderer before the window's context.
// Without a successful Initialise no GL call is made.
GlRenderer::~GlRenderer() {
    if (!impl_->ready) return;
    for (auto& [id, t] : impl_->textures) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.id);
    }
    glDeleteTextures(1, &impl_->white);
    glDeleteBuffers(1, &impl_->vbo);
    glDeleteBuffers(1, &impl_->ibo);
    glDeleteVertexArrays(1, &impl_->vao);
    glDeleteProgram(impl_->colour.id);
    glDeleteProgram(impl_->alphaMask.id);
}

bool GlRenderer::initialised() const { return impl_->ready; }

bool GlRenderer::Initialise(std::string* error) {
    if (impl_->ready) return true;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        if (error) *error = "no current OpenGL context";
        return false;
    }
    if (!Link(kColourShader, &impl_->colour, error)) return false;
    if (!Link(kAlphaMaskShader, &impl_->alphaMask, error)) return false;

    glGenVertexArrays(1, &impl_->vao);
    // The vertex array must be bound first: it records the attribute layout and the index buffer
    // binding made below, and Draw gets both back by binding it.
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
    // Colours are four bytes, normalised on the way in: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, colour)));

    const std::uint8_t whiteTexel[4] = {255, 255, 255, 255};
    glGenTextures(1, &impl_->white);
    glBindTexture(GL_TEXTURE_2D, impl_->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whiteTexel);
    // GL's default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Premultiplied alpha throughout: baking into a transparent target and drawing the result
    // give the same picture as drawing the shapes directly, without dark fringes.
    glEnable(GL_BLEND);
    // The source is added whole and the destination scaled by one minus source alpha: (0.5, 0, 0,
    // 0.5) over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so of two surfaces at the same depth the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "OpenGL reported an error while setting up the renderer";
        return false;
    }
    impl_->ready = true;
    engine::Log::Info(std::string("GL renderer on OpenGL ") + version);
    return true;
}

// Returns 0 on failure. pixels may be null, which reserves storage with undefined contents;
// otherwise it holds tightly packed rows, one byte per pixel for Alpha8 and four for Rgba8.
TextureId GlRenderer::CreateTexture(int width, int height, TextureFormat format,
                                    const std::uint8_t* pixels, TextureFilter filter) {
    if (!impl_->ready || width <= 0 || height <= 0) {
        engine::Log::Error("GlRenderer.CreateTexture: needs an initialised renderer and a "
                           "positive size");
        return 0;
    }
    Texture t{0, width, height, format};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // With GL's default alignment of 4, an Alpha8 row 5 pixels wide would be read as 8 bytes and
    // the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == TextureFormat::Alpha8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    // Clamping keeps linear filtering at a border from mixing in the opposite edge.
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
    // The rectangle may touch the edge: in a texture 64 wide, x = 60 with width 4 fits and width 5
    // is refused.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width ||
        y + height > t.height) {
        engine::Log::Error("GlRenderer.UpdateTexture: rectangle outside the texture");
        return;
    }
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Writes level 0 only; mipmaps made earlier by DrawToTarget are not rebuilt.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height,
                    t.format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

// Unknown ids, 0 included, are ignored. A render target's framebuffer goes with its texture.
void GlRenderer::DestroyTexture(TextureId texture) {
    auto it = impl_->textures.find(texture);
    if (it == impl_->textures.end()) return;
    if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteTextures(1, &it->second.id);
    impl_->textures.erase(it);
}

// The target starts fully transparent; the clear is needed because null pixels leave its contents
// undefined. The viewport stays at the target's size, so it must be set again before drawing to
// the window, as BeginFrame does.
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
    // Unbound before the result is judged, so the failure path also returns to the window's
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        engine::Log::Error("GlRenderer.CreateRenderTarget: the framebuffer is incomplete");
        DestroyTexture(id);
        return 0;
    }
    return id;
}

// Does not clear, so the list is drawn over what the target already holds. Afterwards the window's
// framebuffer and a full-screen viewport are set, not the previous viewport: a caller working in a
// camera's rectangle must set that again.
int GlRenderer::DrawToTarget(TextureId target, const DrawList& list, const engine::Mat4& viewProjection,
                             bool mipmaps) {
    auto it = impl_->textures.find(target);
    if (it == impl_->textures.end() || !it->second.framebuffer) {
        engine::Log::Error("GlRenderer.DrawToTarget: " + std::to_string(target) + " is not a render target");
        return 0;
    }
    const Texture& t = it->second;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    // A scissor rectangle left on from the screen would cut off part of the target.
    glDisable(GL_SCISSOR_TEST);
    int calls = Draw(list, viewProjection);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, impl_->screen.width, impl_->screen.height);
    glBindTexture(GL_TEXTURE_2D, t.id);
    if (mipmaps) {
        // A few levels only: sprites are shown near their baked size, and deeper levels would
        // bleed neighbours into each other.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kRenderTargetMipLevels);
        // The levels are computed from level 0 as it is now, so this must follow Draw and be
        // repeated after the target is redrawn.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    return calls;
}

// Returns RGBA with the rows flipped from GL's bottom-up order, or an empty image for an unknown
// id. Alpha8 comes back as white with the stored value as alpha. The call waits for pending
// drawing to the texture, so it is slow within a frame.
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
    // With a height of 4, output row 0 copies GL row 3 and output row 3 copies GL row 0.
    for (int y = 0; y < t.height; ++y)
        std::copy_n(&bottomUp[static_cast<std::size_t>(t.height - 1 - y) * row], row,
                    &img.rgba[static_cast<std::size_t>(y) * row]);
    return img;
}

// Resetting the count here keeps targets baked between frames out of the coming frame's total.
void GlRenderer::BeginFrame(const engine::ScreenInfo& screen) {
    impl_->screen = screen;
    impl_->drawCalls = 0;
    glViewport(0, 0, screen.width, screen.height);
}

void GlRenderer::SetViewport(const engine::Rect& r) {
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
}

// glClear obeys the depth mask, and Draw leaves the mask off after a batch without depth testing;
// the depth clear would then do nothing.
void GlRenderer::Clear(const std::array<float, 4>& c, bool colourToo) {
    glDepthMask(GL_TRUE);
    if (colourToo) glClearColor(c[0], c[1], c[2], c[3]);
    glClear(GL_DEPTH_BUFFER_BIT | (colourToo ? GL_COLOR_BUFFER_BIT : 0u));
}

// Issues one GL call per batch, in list order, into whatever framebuffer and viewport the caller
// has set. The returned count is also added to the frame's total.
int GlRenderer::Draw(const DrawList& list, const engine::Mat4& viewProjection) {
    if (!impl_->ready || list.batches().empty()) return 0;
    glBindVertexArray(impl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    // Orphan and refill: the driver need not wait for last frame's draws to finish.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    // The index buffer needs no bind of its own, since that binding belongs to the vertex array
    // bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Starts null on each call, because other code may have switched programs and the matrix can
    // differ. Consecutive batches with the same program then skip both steps.
    const Program* bound = nullptr;
    int calls = 0;
    for (const DrawBatch& b : list.batches()) {
        const Program* p = b.mode == DrawMode::AlphaMask ? &impl_->alphaMask : &impl_->colour;
        if (p != bound) {
            glUseProgram(p->id);
            glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, viewProjection.m.data());
            bound = p;
        }
        if (b.depthTest) {
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
        } else {
            // Without depth testing, batches simply cover each other in list order and leave the
            // depth buffer alone.
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
        }
        glBindTexture(GL_TEXTURE_2D, impl_->TextureName(b.texture));
        // GL takes the start as a byte offset into the index buffer: firstIndex 6 becomes byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(
                           static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    impl_->drawCalls += calls;
    return calls;
}

int GlRenderer::drawCallsThisFrame() const { return impl_->drawCalls; }
int GlRenderer::lastFrameDrawCalls() const { return impl_->lastFrameDrawCalls; }

void GlRenderer::SetSceneDrawer(SceneDrawer drawer) { impl_->drawer = std::move(drawer); }
void GlRenderer::SetOverlayDrawer(OverlayDrawer drawer) { impl_->overlay = std::move(drawer); }
void GlRenderer::SetMeshPass(MeshPass pass) { impl_->meshPass = std::move(pass); }
void GlRenderer::SetScreen(const engine::ScreenInfo& screen) { impl_->screen = screen; }

void GlRenderer::Render(const engine::Scene& scene) {
    if (!impl_->ready) return;
    BeginFrame(impl_->screen);
    auto& cams = impl_->cameras;
    cams.clear();
    for (const auto& obj : scene.objects()) {
        if (!obj->activeInHierarchy() || obj->IsDestroying()) continue;
        for (engine::Camera* c : obj->GetComponents<engine::Camera>())
            if (c->enabled()) cams.push_back(c);
    }
    // Lower depths draw first, so higher ones end up on top; the stable sort keeps scene order
    // between equal depths.
    std::stable_sort(cams.begin(), cams.end(), [](const engine::Camera* a, const engine::Camera* b) {
        return a->depth < b->depth;
    });
    // With no camera nothing else would clear the window, and old contents could show through.
    if (cams.empty()) Clear({0, 0, 0, 1});
    for (engine::Camera* cam : cams) {
        cam->SetScreen(impl_->screen);
        SetViewport(cam->pixelRect());
        if (cam->clearFlags != engine::Camera::ClearFlags::Nothing) {
            // Clearing only a camera's own rectangle needs the scissor.
            glEnable(GL_SCISSOR_TEST);
            engine::Rect r = cam->pixelRect();
            glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y),
                      static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
            const auto& bg = cam->backgroundColor;
            // The tint scales the background's colour but not its alpha. Clear flags other than
            // SolidColor reset depth only, so the picture of earlier cameras stays.
            Clear({bg[0] * cam->tint.r, bg[1] * cam->tint.g, bg[2] * cam->tint.b, bg[3]},
                  cam->clearFlags == engine::Camera::ClearFlags::SolidColor);
            glDisable(GL_SCISSOR_TEST);
        }
        if (impl_->meshPass) {
            // The pass returns its draw calls to be added here, whereas Draw adds its own. The
            // viewport is set again because the pass may have changed it.
            impl_->drawCalls += impl_->meshPass(scene, *cam);
            SetViewport(cam->pixelRect());
        }
        // Skips only the rest of this camera's work; the other cameras and the overlay still run.
        if (!impl_->drawer) continue;
        impl_->list.Clear();
        impl_->drawer(scene, *cam, impl_->list);
        // Build must come after the drawer has filled the list and before Draw reads its batches.
        impl_->list.Build();
        Draw(impl_->list, cam->viewProjectionMatrix());
    }
    if (impl_->overlay) {
        SetViewport({0, 0, static_cast<float>(impl_->screen.width),
                     static_cast<float>(impl_->screen.height)});
        impl_->list.Clear();
        engine::Mat4 vp;
        // Draw uses vp as the overlay leaves it, independent of the cameras' matrices.
        impl_->overlay(scene, impl_->screen, impl_->list, vp);
        impl_->list.Build();
        Draw(impl_->list, vp);
    }
    // Taken after the overlay, so the total covers the whole frame and stays readable while the
    // next one is being counted.
    impl_->lastFrameDrawCalls = impl_->drawCalls;
}

}  // namespace backend
