/*
 * Draws a frame of 3D models with OpenGL: instanced groups from shared model buffers, a
 * world-space batch, sun shadows from a depth map, and fog. Draw uploads the frame's data, then
 * asks MeshLayer for a plan that says whether the still groups are drawn afresh, baked into a kept
 * colour and depth layer, or taken from it. Shadows come first, then the layer with its patched
 * rectangles, then the moving groups and the batch, and transparent groups last. Initialise must
 * succeed before Draw does anything, and the passes share GL state, so their order matters.
 */
#include "renderer/scene/GlMeshRenderer.h"

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "renderer/GlApi.h"
#include "renderer/GlShader.h"
#include "renderer/scene/MeshLayer.h"

namespace renderer {

namespace {

// The models are flat-shaded (a normal per face), so the light each face gets is the same
// at its corners as anywhere on it: sun and sky are lit per vertex, and the fragment stage is
// left with the shadow taps and the fog. The light's projection is orthographic, so the
// shadow map's coordinates interpolate straight from the corners too.
const char* kVertex = BC_GLSL_VERSION R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aEmissive;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iEmissive;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uCamera;
out vec3 vBase;    // what the sky and the emission give
out vec3 vDirect;  // what the sun adds where nothing shadows it
out float vAlpha;
out vec4 vShadow;  // the shadow map's coordinates and depth, and the depth bias
out vec3 vView;    // from the camera
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(m) * aNormal);
    vec4 colour = aColour * iTint;
    float sun = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vBase = colour.rgb * ambient + aEmissive.rgb + iEmissive.rgb;
    vDirect = colour.rgb * uLightColour * sun;
    vAlpha = colour.a;
    vec4 l = uLightViewProjection * w;
    float slope = 1.0 - abs(dot(n, uLightDirection));
    vShadow = vec4(l.xyz / l.w * 0.5 + 0.5, 0.0008 + 0.0025 * slope);
    vView = w.xyz - uCamera;
    gl_Position = uViewProjection * w;
}
)";

// Shadow averages four comparisons half a texel around the point, which softens the edge; points
// outside the map count as lit. With strength 0.4 and Shadow at 0.5, the sun's share is 1 - 0.4 *
// 0.5 = 0.8. Fog is linear by distance: from 50 to 100, a point 75 away is half fog. The colour
// leaves multiplied by its alpha, which the blend function in Draw relies on.
const char* kLit = BC_GLSL_VERSION R"(
in vec3 vBase;
in vec3 vDirect;
in float vAlpha;
in vec4 vShadow;
in vec3 vView;
uniform int uShadows;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform int uFog;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform vec3 uTint;
out vec4 fragColour;
float Shadow() {
    vec3 p = vShadow.xyz;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float z = p.z - vShadow.w;
    vec2 t = uShadowTexel * 0.5;
    float s = texture(uShadowMap, vec3(p.x - t.x, p.y - t.y, z));
    s += texture(uShadowMap, vec3(p.x + t.x, p.y - t.y, z));
    s += texture(uShadowMap, vec3(p.x - t.x, p.y + t.y, z));
    s += texture(uShadowMap, vec3(p.x + t.x, p.y + t.y, z));
    return s * 0.25;
}
void main() {
    float lit = 1.0;
    if (uShadows == 1) lit = 1.0 - uShadowStrength * (1.0 - Shadow());
    vec3 c = vBase + vDirect * lit;
    if (uFog == 1) {
        float f = clamp((length(vView) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        c = mix(c, uFogColour, f);
    }
    fragColour = vec4(c * uTint * vAlpha, vAlpha);
}
)";

// The rasteriser writes the depth itself, so no output is needed. Linked with kVertex, it places
// casters by the same matrix and instance attributes as the lit program.
const char* kDepth = BC_GLSL_VERSION R"(
void main() {}
)";

// The layer into the view: its colour over all of it, its depth only within rectangles (where
// models are drawn over it), each a quad of the layer's texels (uRect: x, y, width, height as
// fractions of the layer) where the view has the same pixels.
const char* kCopyVertex = BC_GLSL_VERSION R"(
uniform vec4 uRect;
out vec2 vUv;
void main() {
    vUv = uRect.xy + vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * uRect.zw;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is copied along with the colour, and with blending off it replaces what the view held.
const char* kCopyColour = BC_GLSL_VERSION R"(
in vec2 vUv;
uniform sampler2D uColour;
out vec4 fragColour;
void main() { fragColour = texture(uColour, vUv); }
)";

// Depth written here replaces the flat quad's own, so later models are tested against the still
// models' real depths.
const char* kCopyDepth = BC_GLSL_VERSION R"(
in vec2 vUv;
uniform sampler2D uDepth;
void main() { gl_FragDepth = texture(uDepth, vUv).r; }
)";

// A new vertex array over new vertex and index buffers of MeshVertex, all three left bound.
void MeshVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    // The vertex array has to be bound before the index buffer, because the index buffer binding
    // is stored in it.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // The pointer call records the buffer bound to GL_ARRAY_BUFFER at this moment, so vbo must
    // still be bound here.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: the shader sees 255 as 1.0 and 0 as 0.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, emissive)));
}

// Points the instance attributes at instance `first` of the bound instance buffer.
void InstanceAttributes(std::uint32_t first) {
    // OpenGL ES 3.0 has no base instance for a draw, so a group's start is reached by moving the
    // pointers instead. The instance buffer and the vertex array that is to keep the pointers must
    // both be bound.
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(MeshInstance);
    // A matrix takes four attributes, one column of 16 bytes each: column 2 is attribute 6, 32
    // bytes into `world`.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(
            4 + c, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + offsetof(MeshInstance, world) + c * 16));
    glVertexAttribPointer(8, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, tint)));
    glVertexAttribPointer(9, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, emissive)));
}

}  // namespace

// The GL objects and what is remembered between frames. A name of 0 means the object has not been
// made.
struct GlMeshRenderer::Impl {
    // Set as the last step of Initialise; Draw and the destructor leave GL alone without it.
    bool ready = false;
    // Borrowed, and used again when a frame first needs the copy programs, so the cache has to
    // outlive Initialise. May be null.
    ProgramCache* programs = nullptr;
    // The still part of the view (MeshLayer): its plan, textures and the copy program.
    MeshLayer layer;
    // The caller's switch, while layerFailed is set by the code itself and stays set: a context
    // that failed once is not asked again on every frame.
    bool layerOn = true;
    bool layerFailed = false;
    // layerFbo stands for the whole set of layer textures being present, copyVao for both copy
    // programs being linked.
    GLuint layerFbo = 0, layerColour = 0, layerDepth = 0, copyColour = 0, copyDepth = 0,
           copyVao = 0;
    GLint copyColourRect = -1, copyDepthRect = -1;
    // Pixels the layer textures were made for; a viewport of another size remakes them.
    int layerWidth = 0, layerHeight = 0;
    // The frame's opaque groups, split by the plan. Without a layer they are all in `moving`.
    std::vector<MeshGroup> still, moving;
    GLuint lit = 0, depth = 0;
    // Model geometry is shared by all groups. The frame's copies and the plan's redrawn copies
    // have separate buffers, since each set numbers its instances from 0.
    GLuint vao = 0, vbo = 0, ibo = 0, instances = 0, redrawInstances = 0;
    // Geometry already in world space, replaced on each drawn frame.
    GLuint batchVao = 0, batchVbo = 0, batchIbo = 0;
    GLuint shadowTexture = 0, shadowFbo = 0;
    // A model's run in the shared index buffer, counted in indices rather than bytes.
    struct Placed {
        std::uint32_t firstIndex, indexCount;
    };
    // Keyed by address, so a model has to stay where it is while its groups are drawn.
    std::unordered_map<const Model*, Placed> placed;
    std::size_t uploadedModels = 0;
    struct Uniforms {
        GLint vp, lightVp, lightDir, lightColour, sky, ground, camera, shadows, strength, shadowMap,
            shadowTexel, fog, fogColour, fogRange, tint;
    } u{};
    GLint depthVp = -1, depthLightVp = -1;

    // Rebuilds both shared buffers from all loaded models whenever their number differs from the
    // last upload. The count is the sole test, so geometry edited in place under the same count
    // does not reach the GPU.
    void Upload(const ModelLibrary& models) {
        const auto& all = models.loaded();
        if (all.size() == uploadedModels) return;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        placed.clear();
        // Each model's indices are offset to where its vertices start in the shared buffer, so
        // a group draws with a plain instanced call (OpenGL ES and WebGL 2 have no base vertex).
        for (const Model* m : all) {
            // If the first model has 24 vertices and 36 indices, the second gets base 24 and
            // firstIndex 36, and its index 0 is stored as 24.
            const auto base = static_cast<std::uint32_t>(vertices.size());
            placed[m] = {static_cast<std::uint32_t>(indices.size()),
                         static_cast<std::uint32_t>(m->indices.size())};
            vertices.insert(vertices.end(), m->vertices.begin(), m->vertices.end());
            for (std::uint32_t i : m->indices) indices.push_back(base + i);
        }
        // Binding the index buffer below changes whichever vertex array is current, so it must be
        // the models' own.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        uploadedModels = all.size();
    }

    int DrawGroups(const std::vector<MeshGroup>& groups, bool castersOnly) {
        return DrawGroupsFrom(instances, groups.data(), groups.size(), castersOnly);
    }

    // The groups with their copies in `buffer`.
    int DrawGroupsFrom(GLuint buffer, const MeshGroup* groups, std::size_t count,
                       bool castersOnly) {
        // Counts the draw calls really issued; skipped groups add nothing.
        int calls = 0;
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        for (const MeshGroup& g : std::span(groups, count)) {
            if (castersOnly && !g.castShadows) continue;
            // A group whose model was not uploaded, or has no indices, is passed over without a
            // message.
            auto it = placed.find(g.model);
            if (it == placed.end() || it->second.indexCount == 0) continue;
            InstanceAttributes(g.firstInstance);
            // The index offset is in bytes: firstIndex 36 becomes 144. The instance count makes
            // one call draw all copies of the group.
            glDrawElementsInstanced(
                GL_TRIANGLES, static_cast<GLsizei>(it->second.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(it->second.firstIndex) *
                                              sizeof(std::uint32_t)),
                static_cast<GLsizei>(g.instanceCount));
            ++calls;
        }
        return calls;
    }

    // Frees what depends on the viewport's size and keeps the copy programs. GL ignores the name 0
    // when deleting, so this is fine to call with no layer made.
    void DeleteLayer() {
        if (layerFbo) glDeleteFramebuffers(1, &layerFbo);
        GLuint textures[] = {layerColour, layerDepth};
        glDeleteTextures(2, textures);
        layerFbo = layerColour = layerDepth = 0;
        layerWidth = layerHeight = 0;
    }

    // The layer's textures at the viewport's size, and the copy program; false (and no layer
    // from then on) when the context cannot make them.
    bool LayerTargets(const engine::Rect& viewport, GLuint screenFbo) {
        if (layerFailed) return false;
        // Fractions of a pixel are dropped, as they are for the viewport in Draw, so layer and
        // view agree in size.
        const int w = static_cast<int>(viewport.width), h = static_cast<int>(viewport.height);
        if (layerFbo && w == layerWidth && h == layerHeight) return true;
        DeleteLayer();
        // Done once, at the first layered frame; a later resize remakes the textures alone.
        if (!copyVao) {
            std::string why;
            // Stands in when Initialise was given no cache.
            ProgramCache uncached;
            ProgramCache& cache = programs ? *programs : uncached;
            copyColour = cache.Link(kCopyVertex, kCopyColour, "mesh layer shader", &why);
            copyDepth =
                copyColour ? cache.Link(kCopyVertex, kCopyDepth, "mesh layer shader", &why) : 0;
            // Covers both programs, since the second is not linked when the first fails. The copy
            // vertex array stays 0, and layerFailed prevents another try.
            if (!copyDepth) {
                engine::Log::Error("The 3D view draws without its still layer (" + why + ")");
                layerFailed = true;
                return false;
            }
            // A sampler's texture unit is kept by the program, so setting it to unit 0 once is
            // enough, but the program must be current.
            glUseProgram(copyColour);
            glUniform1i(glGetUniformLocation(copyColour, "uColour"), 0);
            copyColourRect = glGetUniformLocation(copyColour, "uRect");
            glUseProgram(copyDepth);
            glUniform1i(glGetUniformLocation(copyDepth, "uDepth"), 0);
            copyDepthRect = glGetUniformLocation(copyDepth, "uRect");
            // It holds no attributes: the copy shader makes its corners from gl_VertexID, yet a
            // core profile still wants a vertex array bound to draw.
            glGenVertexArrays(1, &copyVao);
        }
        auto texture = [](GLuint& t, GLint internal, GLenum format, GLenum type, int tw, int th) {
            glGenTextures(1, &t);
            glBindTexture(GL_TEXTURE_2D, t);
            glTexImage2D(GL_TEXTURE_2D, 0, internal, tw, th, 0, format, type, nullptr);
            // Layer texels match view pixels one to one, so nearest sampling returns them exactly;
            // blending neighbouring depths would invent surfaces at edges.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        };
        texture(layerColour, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, w, h);
        // A depth blit needs the same format on both sides. The view's format is not known here,
        // so Draw checks for an error after its first copy.
        texture(layerDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w, h);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &layerFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, layerFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerColour, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layerDepth, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Back to the caller's framebuffer before either way out.
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        if (!complete || glGetError() != GL_NO_ERROR) {
            engine::Log::Error(
                "The 3D view draws without its still layer (its framebuffer is "
                "incomplete)");
            DeleteLayer();
            layerFailed = true;
            return false;
        }
        // Recorded after success, so a failed attempt never passes for a usable layer.
        layerWidth = w;
        layerHeight = h;
        return true;
    }

    int DrawBatch(const MeshFrame& f) {
        if (f.batchIndices.empty()) return 0;
        // This vertex array leaves attributes 4 to 9 disabled, so the shader reads the constants
        // set below. They belong to the context and not to the array, hence they are set for each
        // batch draw.
        glBindVertexArray(batchVao);
        // Identity matrix, white tint, no emissive: the batch is in world space already.
        glVertexAttrib4f(4, 1, 0, 0, 0);
        glVertexAttrib4f(5, 0, 1, 0, 0);
        glVertexAttrib4f(6, 0, 0, 1, 0);
        glVertexAttrib4f(7, 0, 0, 0, 1);
        glVertexAttrib4f(8, 1, 1, 1, 1);
        glVertexAttrib4f(9, 0, 0, 0, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(f.batchIndices.size()), GL_UNSIGNED_INT,
                       nullptr);
        return 1;
    }
};

GlMeshRenderer::GlMeshRenderer() : impl_(std::make_unique<Impl>()) {}

// Needs the GL context current. The copy objects are tested because a renderer that never drew a
// layered frame has none.
GlMeshRenderer::~GlMeshRenderer() {
    if (!impl_->ready) return;
    impl_->DeleteLayer();
    if (impl_->copyColour) glDeleteProgram(impl_->copyColour);
    if (impl_->copyDepth) glDeleteProgram(impl_->copyDepth);
    if (impl_->copyVao) glDeleteVertexArrays(1, &impl_->copyVao);
    glDeleteProgram(impl_->lit);
    glDeleteProgram(impl_->depth);
    GLuint buffers[] = {impl_->vbo,      impl_->ibo,      impl_->instances,
                        impl_->batchVbo, impl_->batchIbo, impl_->redrawInstances};
    glDeleteBuffers(6, buffers);
    GLuint vaos[] = {impl_->vao, impl_->batchVao};
    glDeleteVertexArrays(2, vaos);
    glDeleteFramebuffers(1, &impl_->shadowFbo);
    glDeleteTextures(1, &impl_->shadowTexture);
}

// Needs a current GL context; calling it again after success returns true at once. Both programs
// are linked before any buffer is made, so a shader failure leaves no buffers behind.
bool GlMeshRenderer::Initialise(std::string* error, ProgramCache* programs) {
    Impl& d = *impl_;
    if (d.ready) return true;
    d.programs = programs;
    ProgramCache uncached;
    ProgramCache& cache = programs ? *programs : uncached;
    d.lit = cache.Link(kVertex, kLit, "mesh shader", error);
    if (!d.lit) return false;
    d.depth = cache.Link(kVertex, kDepth, "mesh shader", error);
    if (!d.depth) return false;
    auto loc = [&](const char* name) { return glGetUniformLocation(d.lit, name); };
    // The values fill Uniforms by position, so this list must keep the order of its fields. A
    // uniform the linker removed gives -1, which GL ignores when it is set.
    d.u = {loc("uViewProjection"),
           loc("uLightViewProjection"),
           loc("uLightDirection"),
           loc("uLightColour"),
           loc("uSky"),
           loc("uGround"),
           loc("uCamera"),
           loc("uShadows"),
           loc("uShadowStrength"),
           loc("uShadowMap"),
           loc("uShadowTexel"),
           loc("uFog"),
           loc("uFogColour"),
           loc("uFogRange"),
           loc("uTint")};
    d.depthVp = glGetUniformLocation(d.depth, "uViewProjection");
    d.depthLightVp = glGetUniformLocation(d.depth, "uLightViewProjection");

    MeshVertexArray(d.vao, d.vbo, d.ibo);
    glGenBuffers(1, &d.instances);
    glGenBuffers(1, &d.redrawInstances);
    // MeshVertexArray left d.vao bound, and the enables, divisors and pointers below are stored in
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, d.instances);
    for (GLuint a = 4; a <= 9; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 advances the attribute per instance instead of per vertex.
        glVertexAttribDivisor(a, 1);
    }
    InstanceAttributes(0);

    // The same vertex layout, with the instance attributes left disabled for DrawBatch.
    MeshVertexArray(d.batchVao, d.batchVbo, d.batchIbo);
    glBindVertexArray(0);

    glGenTextures(1, &d.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, d.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // With the comparison below switched on, linear filtering blends the results of neighbouring
    // comparisons, not the depths, so a single lookup can already return a part-lit value.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs this mode. With GL_LEQUAL a lookup gives 1 where the point is no
    // farther from the light than the stored depth, that is, where it is lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &d.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, d.shadowTexture, 0);
    // Depth only (glDrawBuffers and glReadBuffer are in both GL 3.3 and OpenGL ES 3.0).
    const GLenum noColour = GL_NONE;
    // Desktop GL 3.3 calls a framebuffer incomplete when its draw or read buffer names a colour
    // attachment that is not there.
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!complete) {
        if (error) *error = "the shadow map's framebuffer is incomplete";
        return false;
    }
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "OpenGL reported an error while setting up the mesh renderer";
        return false;
    }
    d.ready = true;
    return true;
}

// Takes effect at the next Draw, and does not revive a layer that has failed.
void GlMeshRenderer::SetLayer(bool on) { impl_->layerOn = on; }

// A reference into the layer's own state, so its contents change with later Draw calls.
const MeshLayerPlan& GlMeshRenderer::lastLayerPlan() const { return impl_->layer.plan(); }

// Draws into whichever framebuffer is bound on entry, with the viewport in that framebuffer's
// pixels. Returns the number of draw calls, shadow passes and layer copies included but clears
// not. An empty frame returns 0 before any GL call.
int GlMeshRenderer::Draw(const MeshFrame& f, const ModelLibrary& models,
                         const engine::Rect& viewport) {
    Impl& d = *impl_;
    if (!d.ready || (f.opaque.empty() && f.transparent.empty() && f.batchIndices.empty())) return 0;
    d.Upload(models);
    glBindVertexArray(d.vao);
    glBindBuffer(GL_ARRAY_BUFFER, d.instances);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(f.instances.size() * sizeof(MeshInstance)),
                 f.instances.data(), GL_STREAM_DRAW);
    // The batch's vertex array must be current before its index buffer is bound, or the models'
    // array would take that buffer over.
    glBindVertexArray(d.batchVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.batchVbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(f.batchVertices.size() * sizeof(MeshVertex)),
                 f.batchVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.batchIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(f.batchIndices.size() * sizeof(std::uint32_t)),
                 f.batchIndices.data(), GL_STREAM_DRAW);

    GLint previousFbo = 0;
    // Remembered because the shadow and layer passes bind framebuffers of their own, and the view
    // need not be framebuffer 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    const auto screenFbo = static_cast<GLuint>(previousFbo);
    const MeshLayerPlan& plan = d.layer.Plan(f, viewport, d.layerOn && !d.layerFailed);
    bool layered = plan.mode != MeshLayerPlan::Mode::Direct;
    // Without textures there is nothing to bake into or copy from, so the plan is dropped and the
    // frame goes the direct way with every opaque group as a mover.
    if (layered && !d.LayerTargets(viewport, screenFbo)) {
        d.layer.Drop();
        layered = false;
    }
    const bool bake = layered && plan.mode == MeshLayerPlan::Mode::Bake;
    // The redraw groups count their first instance from the start of this array, so they are drawn
    // from redrawInstances and not from the frame's buffer.
    if (layered && !plan.redrawInstances.empty()) {
        glBindVertexArray(d.vao);
        glBindBuffer(GL_ARRAY_BUFFER, d.redrawInstances);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(plan.redrawInstances.size() * sizeof(MeshInstance)),
                     plan.redrawInstances.data(), GL_STREAM_DRAW);
    }
    // glScissor works in framebuffer pixels. Shadow map rectangles start at 0, while view
    // rectangles are relative to the viewport: x = 20 in a viewport at 100 becomes 120.
    auto scissor = [](const engine::Rect& r, float x, float y) {
        glScissor(static_cast<GLint>(x + r.x), static_cast<GLint>(y + r.y),
                  static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
    };
    d.still.clear();
    d.moving.clear();
    // inLayer runs parallel to f.opaque, and is read only while the layer is in use.
    for (std::size_t i = 0; i < f.opaque.size(); ++i)
        (layered && plan.inLayer[i] ? d.still : d.moving).push_back(f.opaque[i]);

    int calls = 0;
    glDisable(GL_CULL_FACE);
    // Clears obey the scissor test, so one left on by earlier drawing would limit the first shadow
    // map clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Clears obey the depth mask too, and this function turns it off at its end. Without this line
    // the next frame could neither clear nor write depth.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    const bool shadows = f.lit && f.shadows;

    // The lit program's uniforms, for the layer and the view alike.
    glUseProgram(d.lit);
    // Unlit frames use the same shader with a black sun and white sky and ground: the ambient
    // factor is 1, which leaves the model's colour plus its emission.
    const engine::Color light = f.lit ? f.lightColor : engine::Color{0, 0, 0, 1};
    const engine::Color sky = f.lit ? f.ambientSky : engine::Color{1, 1, 1, 1};
    const engine::Color ground = f.lit ? f.ambientGround : engine::Color{1, 1, 1, 1};
    glUniformMatrix4fv(d.u.vp, 1, GL_FALSE, f.viewProjection.m.data());
    glUniformMatrix4fv(d.u.lightVp, 1, GL_FALSE, f.lightViewProjection.m.data());
    glUniform3f(d.u.lightDir, f.lightDirection.x, f.lightDirection.y, f.lightDirection.z);
    glUniform3f(d.u.lightColour, light.r, light.g, light.b);
    glUniform3f(d.u.sky, sky.r, sky.g, sky.b);
    glUniform3f(d.u.ground, ground.r, ground.g, ground.b);
    glUniform3f(d.u.camera, f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
    glUniform1i(d.u.shadows, shadows ? 1 : 0);
    glUniform1f(d.u.strength, f.shadowStrength);
    // The shadow map lives on unit 1, so the layer copies can use unit 0 without disturbing it.
    glUniform1i(d.u.shadowMap, 1);
    glUniform2f(d.u.shadowTexel, 1.0f / kShadowMapSize, 1.0f / kShadowMapSize);
    glUniform1i(d.u.fog, f.fog ? 1 : 0);
    glUniform3f(d.u.fogColour, f.fogColor.r, f.fogColor.g, f.fogColor.b);
    glUniform2f(d.u.fogRange, f.fogStart, f.fogEnd);
    glUniform3f(d.u.tint, f.tint.r, f.tint.g, f.tint.b);

    // Draws casters into the shadow map, over a cleared map or on top of what it holds. It leaves
    // its framebuffer, viewport and program current, so whoever draws the view next must set all
    // three.
    auto shadowPass = [&](bool clear, auto&& draw) {
        glBindFramebuffer(GL_FRAMEBUFFER, d.shadowFbo);
        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        if (clear) glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes stored depths away from the light, so a surface does not shade itself through
        // rounding; the shader's own bias adds to this.
        glPolygonOffset(1.5f, 2.0f);
        glUseProgram(d.depth);
        // The depth shader's vertex stage is the lit one's: it projects with uViewProjection.
        glUniformMatrix4fv(d.depthVp, 1, GL_FALSE, f.lightViewProjection.m.data());
        glUniformMatrix4fv(d.depthLightVp, 1, GL_FALSE, f.lightViewProjection.m.data());
        draw();
        glDisable(GL_POLYGON_OFFSET_FILL);
    };
    // Leaves unit 0 active, as the copies expect. Passing 0 unbinds the map, so that it is not
    // bound for sampling while a shadow pass writes it.
    auto bindShadowMap = [&](GLuint texture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, texture);
        glActiveTexture(GL_TEXTURE0);
    };
    const auto vx = static_cast<GLint>(viewport.x), vy = static_cast<GLint>(viewport.y);
    const auto vw = static_cast<GLsizei>(viewport.width),
               vh = static_cast<GLsizei>(viewport.height);
    auto clearView = [&] {
        // glClear ignores the viewport. The scissor keeps the clear off the rest of the
        // framebuffer, which may show something else.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        glClearColor(f.background[0], f.background[1], f.background[2], f.background[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    if (bake) {
        // The layer holds the still groups lit with their own shadows only; the movers'
        // shadows are added over it each frame. They are drawn in the view itself and copied
        // from there (a software rasteriser rounds a few edges differently into a texture).
        if (shadows) shadowPass(true, [&] { calls += d.DrawGroups(d.still, true); });
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        glViewport(vx, vy, vw, vh);
        clearView();
        glUseProgram(d.lit);
        bindShadowMap(d.shadowTexture);
        calls += d.DrawGroups(d.still, false);
        bindShadowMap(0);
        // Rebinding the draw side alone leaves the view as the read side, which makes the blit run
        // from the view into the layer.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.layerFbo);
        // Both rectangles have the same size, so nothing is scaled; GL accepts no filter but
        // GL_NEAREST for depth.
        glBlitFramebuffer(vx, vy, vx + vw, vy + vh, 0, 0, d.layerWidth, d.layerHeight,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        if (glGetError() != GL_NO_ERROR) {
            // The view's depth cannot be copied into a texture of ours: no layer then.
            engine::Log::Error(
                "The 3D view draws without its still layer (its depth cannot be "
                "copied)");
            // From here the frame goes on as a direct one: all opaque groups become movers and the
            // view is cleared of the still ones just drawn. The plan's lists are not read again,
            // since `layered` is now false.
            d.layerFailed = true;
            d.layer.Drop();
            layered = false;
            d.moving.assign(f.opaque.begin(), f.opaque.end());
            d.still.clear();
            clearView();
        }
        if (shadows)
            shadowPass(false, [&] {
                // The map still holds the still groups' depths from the bake, so the movers are
                // added without a clear.
                calls += d.DrawGroups(d.moving, true);
                calls += d.DrawBatch(f);
            });
    } else if (shadows && layered && !plan.wholeShadowMap) {
        // Last frame's map, mended where a mover stood then or stands now.
        shadowPass(false, [&] {
            // Keeps the clears and redraws inside the dirty rectangles; the rest of the map stays
            // valid from the frame before.
            glEnable(GL_SCISSOR_TEST);
            for (const engine::Rect& r : plan.shadowDirty) {
                scissor(r, 0, 0);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            // shadowRedrawRect[k] names the rectangle that group k repairs. All rectangles are
            // cleared before this loop, since a later clear could wipe a repaired part where two
            // overlap.
            for (std::size_t k = 0; k < plan.shadowRedraw.size(); ++k) {
                scissor(plan.shadowDirty[plan.shadowRedrawRect[k]], 0, 0);
                calls += d.DrawGroupsFrom(d.redrawInstances, &plan.shadowRedraw[k], 1, true);
            }
            glDisable(GL_SCISSOR_TEST);
            // Movers go in without a scissor, on top of the mended map.
            calls += d.DrawGroups(d.moving, true);
            calls += d.DrawBatch(f);
        });
    } else if (shadows) {
        // No usable map is kept here, so it is cleared and all casters are drawn.
        shadowPass(true, [&] {
            calls += d.DrawGroups(f.opaque, true);
            calls += d.DrawBatch(f);
        });
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
    glViewport(vx, vy, vw, vh);

    if (layered) {
        // The layer into the view: its colour, and its depth where models are drawn over it
        // (drawing the quads queues like any draw, where a copy would wait for the frame).
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(d.copyVao);
        glBindTexture(GL_TEXTURE_2D, d.layerColour);
        glUseProgram(d.copyColour);
        glUniform4f(d.copyColourRect, 0, 0, 1, 1);
        // The four vertex numbers become the corners (0, 0), (1, 0), (0, 1) and (1, 1) of uRect,
        // which here is the whole view.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++calls;
        // GL writes no depth while the depth test is off, so it is turned on with GL_ALWAYS: the
        // layer's depth has to replace the view's whatever that was.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        // The depth copy program has no colour output, so colour writes are masked to protect the
        // picture just copied.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glBindTexture(GL_TEXTURE_2D, d.layerDepth);
        glUseProgram(d.copyDepth);
        for (const engine::Rect& r : plan.depth) {
            // Pixels to fractions: in a view 800 wide, x = 200 and width 100 give 0.25 and 0.125,
            // which the shader spreads over clip x from -0.5 to -0.25.
            glUniform4f(d.copyDepthRect, r.x / vw, r.y / vh, r.width / vw, r.height / vh);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            ++calls;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthFunc(GL_LEQUAL);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // The shadow passes and the copies each made another program current. The lit program's
    // uniforms are kept by it and need no second upload.
    glUseProgram(d.lit);
    bindShadowMap(d.shadowTexture);
    if (layered && !plan.dirty.empty()) {
        // Where the movers' shadows may fall: the layer's copies that reach there are drawn
        // again over a cleared depth, each within its rectangle.
        glEnable(GL_SCISSOR_TEST);
        // Every rectangle is cleared before the first redraw, as with the shadow map. Colour
        // stays: the same still surfaces are drawn over it, now with the movers' shadows.
        for (const engine::Rect& r : plan.dirty) {
            scissor(r, viewport.x, viewport.y);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        for (std::size_t k = 0; k < plan.redraw.size(); ++k) {
            // The scissor matters here: outside its rectangle a copy would be drawn over parts of
            // the layer that need no change.
            scissor(plan.dirty[plan.redrawRect[k]], viewport.x, viewport.y);
            calls += d.DrawGroupsFrom(d.redrawInstances, &plan.redraw[k], 1, false);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    // Drawn over the whole view and tested against the still models' depth, so movers pass behind
    // them correctly.
    calls += d.DrawGroups(d.moving, false);
    calls += d.DrawBatch(f);
    if (!f.transparent.empty()) {
        glEnable(GL_BLEND);
        // The source factor is GL_ONE because the shader has already multiplied by alpha; the
        // usual source alpha factor would darken the colour twice.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent groups are hidden by opaque ones but not by each other, so they blend in the
        // order the frame lists them.
        glDepthMask(GL_FALSE);
        calls += d.DrawGroups(f.transparent, false);
    }
    // What the sprite and label pass expects.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    // Leaves unit 0 active and the map unbound, ready to be written by the next frame's shadow
    // pass.
    bindShadowMap(0);
    return calls;
}

}  // namespace renderer
