/*
 * Runs one frame over a RenderDevice. Render sorts the active cameras by depth, has the drawer
 * fill one reused list for each, builds it and passes it to DrawAll or, where no models were
 * drawn, to DrawCameraList. DrawCameraList compares the list with what the same camera drew last
 * frame and with what its layer texture holds; it then copies the layer and draws the rest, bakes
 * a new layer first, or draws everything. The comparisons need a built list, because they walk the
 * items in drawing order. Draw calls and layered items add up in members that Render zeroes at its
 * start.
 */
#include "renderer/FrameRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace renderer {

// A camera's layer and what its last frame drew, item by item (state and vertices).
struct FrameRenderer::Layer {
    // Identifies the layer by address; it is compared but never followed.
    const engine::Camera* camera = nullptr;
    // The last frame's items and view, to find the items that stayed the same on screen.
    std::vector<std::uint32_t> lastStates;
    // Packed item after item in drawing order, so offsets here differ from the list's own
    // firstVertex.
    std::vector<DrawVertex> lastVertices;
    engine::Mat4 lastViewProjection;
    engine::Rect lastRect{};
    // The layer: its texture and what it holds.
    TextureId texture = 0;
    int width = 0, height = 0;
    // Items from this one on are drawn over the copy each frame.
    std::size_t items = 0;  // leading items in it
    std::vector<std::uint32_t> states;
    std::vector<DrawVertex> vertices;
    engine::Mat4 viewProjection;
    std::array<float, 4> background{};
    // The device's version just after the bake; a later texture change makes the two differ and
    // the layer unusable.
    std::uint64_t contentVersion = 0;
    int age = 0;  // frames drawn through it
    bool valid = false;
};

FrameRenderer::FrameRenderer(RenderDevice& device) : device_(device) {}

// The textures live in the device, so freeing the Layer objects alone would leave them there.
FrameRenderer::~FrameRenderer() {
    for (const auto& l : layers_)
        if (l->texture) device_.DestroyTexture(l->texture);
}

void FrameRenderer::SetSceneDrawer(SceneDrawer drawer) { drawer_ = std::move(drawer); }
void FrameRenderer::SetOverlayDrawer(OverlayDrawer drawer) { overlay_ = std::move(drawer); }
void FrameRenderer::SetMeshPass(MeshPass pass) { meshPass_ = std::move(pass); }
void FrameRenderer::SetScreen(const engine::ScreenInfo& screen) { screen_ = screen; }
int FrameRenderer::lastFrameDrawCalls() const { return lastFrameDrawCalls_; }

int FrameRenderer::DrawAll(const DrawList& list, const engine::Mat4& viewProjection) {
    const int calls = device_.DrawRange(list, viewProjection, 0,
                                        static_cast<std::uint32_t>(list.indices().size()), true);
    drawCalls_ += calls;
    return calls;
}

// Before the device is initialised this returns at once, and the figures of the last frame stay as
// they were.
void FrameRenderer::Render(const engine::Scene& scene) {
    if (!device_.initialised()) return;
    device_.BeginFrame(screen_);
    drawCalls_ = 0;
    layeredItems_ = 0;
    // EndSampleCount is called below only if this succeeded, so begin and end stay paired.
    const bool counting = countShaded_ && device_.BeginSampleCount();
    auto& cams = cameras_;
    engine::Camera::FindActive(scene, cams);
    // Stable, so cameras of equal depth keep the order FindActive gave them.
    std::stable_sort(
        cams.begin(), cams.end(),
        [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    if (cams.empty()) device_.Clear({0, 0, 0, 1}, true, nullptr);
    for (engine::Camera* cam : cams) {
        cam->SetScreen(screen_);
        device_.SetViewport(cam->pixelRect());
        // A perspective view draws its models first, over the cleared view, and its sprites,
        // labels and widgets over them; a flat view has no models and may draw from its layer.
        const bool models = meshPass_ && !cam->orthographic;
        if (models) {
            ClearCamera(*cam, true);
            drawCalls_ += meshPass_(scene, *cam);
            // Set again in case the mesh pass changed the viewport.
            device_.SetViewport(cam->pixelRect());
        }
        if (!drawer_) {
            if (!models) ClearCamera(*cam, true);
            continue;
        }
        list_.Clear();
        drawer_(scene, *cam, list_);
        list_.Build();
        // After models the view is already cleared; DrawCameraList would clear it again and wipe
        // them out.
        if (models)
            DrawAll(list_, cam->viewProjectionMatrix());
        else
            DrawCameraList(*cam, list_);
    }
    if (overlay_) {
        device_.SetViewport(
            {0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
        list_.Clear();
        engine::Mat4 vp;
        overlay_(scene, screen_, list_, vp);
        list_.Build();
        DrawAll(list_, vp);
    }
    lastFrameDrawCalls_ = drawCalls_;
    if (counting) {
        const auto samples = device_.EndSampleCount();
        // A 1920 x 1080 screen has 2,073,600 pixels, so 4,147,200 samples read as 2.0 screens. An
        // empty screen gives 0 instead of a division by zero.
        const double screen = static_cast<double>(screen_.width) * screen_.height;
        shadedScreens_ = screen > 0 ? static_cast<double>(samples) / screen : 0.0;
    }
}

namespace {

// The background as the camera's tint shows it.
std::array<float, 4> ClearColourOf(const engine::Camera& cam) {
    const auto& bg = cam.backgroundColor;
    // The tint scales the colour channels only: red 0.5 under a tint of 0.5 clears to 0.25, while
    // alpha stays as it is.
    return {bg[0] * cam.tint.r, bg[1] * cam.tint.g, bg[2] * cam.tint.b, bg[3]};
}

}  // namespace

void FrameRenderer::ClearCamera(const engine::Camera& cam, bool colourToo) {
    if (cam.clearFlags == engine::Camera::ClearFlags::Nothing) return;
    // Only the camera's own rectangle.
    const engine::Rect r = cam.pixelRect();
    // Depth is cleared whenever this is reached; colour needs both the caller's wish and the
    // SolidColor flag.
    device_.Clear(ClearColourOf(cam),
                  colourToo && cam.clearFlags == engine::Camera::ClearFlags::SolidColor, &r);
}

namespace {

std::uint32_t StateOf(const DrawList::Item& item) {
    // Layer and order are left out: an item whose order changed but which still comes at the same
    // place in the list counts as the same.
    return static_cast<std::uint32_t>(item.sortKey & 0xFFFFFFFFull);
}

// How many leading items of the list match the recorded ones, state and vertices.
std::size_t SamePrefix(const DrawList& list, const std::vector<std::uint32_t>& states,
                       const std::vector<DrawVertex>& vertices, std::size_t limit) {
    const auto& items = list.items();
    const std::size_t n = std::min({items.size(), states.size(), limit});
    std::size_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawList::Item& it = items[i];
        // Stops at the first difference, since later items may lie over it: if item 6 moved, the
        // result is 6 even when 7 and onward match.
        if (StateOf(it) != states[i] || v + it.vertexCount > vertices.size()) return i;
        // Compares bits, so 0.0 and -0.0 count as different; that costs a redraw but never keeps a
        // stale picture.
        if (std::memcmp(&list.vertices()[it.firstVertex], &vertices[v],
                        it.vertexCount * sizeof(DrawVertex)) != 0)
            return i;
        v += it.vertexCount;
    }
    return n;
}

// Copies rather than points, because the list is cleared and refilled for the next camera.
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

// One past the last item gives the index count, so a range ending there takes the whole list and
// one starting there is empty.
std::uint32_t IndexOfItem(const DrawList& list, std::size_t item) {
    return item < list.items().size() ? list.items()[item].firstIndex
                                      : static_cast<std::uint32_t>(list.indices().size());
}

bool SameMatrix(const engine::Mat4& a, const engine::Mat4& b) {
    return std::memcmp(a.m.data(), b.m.data(), sizeof(float) * 16) == 0;
}

}  // namespace

// On false the layer stays invalid, as the caller marked it, and the caller draws the list
// directly.
bool FrameRenderer::BakeLayer(Layer& layer, const engine::Camera& cam, const DrawList& list,
                              std::size_t items) {
    const engine::Rect r = cam.pixelRect();
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w <= 0 || h <= 0) return false;
    if (layer.texture && (layer.width != w || layer.height != h)) {
        device_.DestroyTexture(layer.texture);
        layer.texture = 0;
    }
    if (!layer.texture) {
        layer.texture = device_.CreateRenderTarget(w, h);
        if (!layer.texture) return false;
        layer.width = w;
        layer.height = h;
        device_.SetFilter(layer.texture, TextureFilter::Nearest);  // copied pixel for pixel
    }
    if (!device_.BeginTarget(layer.texture)) return false;
    const std::array<float, 4> bg = ClearColourOf(cam);
    device_.Clear(bg, true, nullptr);
    drawCalls_ +=
        device_.DrawRange(list, cam.viewProjectionMatrix(), 0, IndexOfItem(list, items), true);
    device_.EndTarget();
    // EndTarget leaves the viewport at the target's size, so the camera's own is set again.
    device_.SetViewport(r);
    Record(list, items, layer.states, layer.vertices);
    layer.items = items;
    layer.viewProjection = cam.viewProjectionMatrix();
    layer.background = bg;
    layer.contentVersion = device_.contentVersion();  // its own making may have bumped it
    layer.age = 0;
    layer.valid = true;
    return true;
}

void FrameRenderer::DrawCameraList(const engine::Camera& cam, const DrawList& list) {
    const engine::Mat4 vp = cam.viewProjectionMatrix();
    // The copy overwrites the whole rectangle, so a camera that keeps what lies beneath cannot use
    // a layer.
    bool layerable =
        layersOn_ && cam.orthographic && cam.clearFlags == engine::Camera::ClearFlags::SolidColor;
    for (const DrawBatch& b : list.batches()) layerable = layerable && !b.depthTest;
    if (!layerable) {
        ClearCamera(cam, true);
        DrawAll(list, vp);
        return;
    }
    Layer* layer = nullptr;
    for (const auto& l : layers_)
        if (l->camera == &cam) layer = l.get();
    if (!layer) {
        // New layers go to the back, so the front one was made first.
        if (layers_.size() >= kMaxLayers) {
            if (layers_.front()->texture) device_.DestroyTexture(layers_.front()->texture);
            layers_.erase(layers_.begin());
        }
        layers_.push_back(std::make_unique<Layer>());
        layer = layers_.back().get();
        layer->camera = &cam;
    }
    const engine::Rect r = cam.pixelRect();
    // Items stay the same on screen only while the view does: a camera gliding or panning
    // makes no layer (it would be made again every frame).
    const bool sameView = SameMatrix(layer->lastViewProjection, vp) && layer->lastRect == r;
    const std::size_t stable =
        sameView ? SamePrefix(list, layer->lastStates, layer->lastVertices, list.items().size())
                 : 0;
    // The last test wants the layer's whole prefix: with 10 items baked and item 4 changed it
    // gives 4, not 10, and the layer is dropped.
    bool usable =
        layer->valid && layer->contentVersion == device_.contentVersion() &&
        layer->width == static_cast<int>(r.width) && layer->height == static_cast<int>(r.height) &&
        layer->background == ClearColourOf(cam) && SameMatrix(layer->viewProjection, vp) &&
        SamePrefix(list, layer->states, layer->vertices, layer->items) == layer->items;
    // With 10 items baked and 25 at rest, the 30th frame through the layer drops it and bakes 25.
    // The age rises only on usable frames.
    if (usable && ++layer->age >= kLayerGrowthFrames && stable > layer->items) usable = false;
    if (!usable) {
        // Cleared first, so a bake that fails or is not tried leaves no layer marked valid.
        layer->valid = false;
        if (stable >= kMinLayerItems) usable = BakeLayer(*layer, cam, list, stable);
    }
    // Must come after the comparisons above, as it overwrites the record they read.
    Record(list, list.items().size(), layer->lastStates, layer->lastVertices);
    layer->lastViewProjection = vp;
    layer->lastRect = r;
    if (!usable) {
        ClearCamera(cam, true);
        DrawAll(list, vp);
        return;
    }
    ClearCamera(cam, false);  // the copy covers the whole rectangle
    copyQuad_.Clear();
    DrawKey key;
    key.texture = layer->texture;
    // Corners from -1 to 1 span the viewport in clip space, so the camera's matrix plays no part.
    copyQuad_.AddRect(-1, -1, 1, 1, 0, {255, 255, 255, 255}, key);
    copyQuad_.Build();
    drawCalls_ += device_.DrawRange(copyQuad_, engine::Mat4{}, 0,
                                    static_cast<std::uint32_t>(copyQuad_.indices().size()), false);
    // Items past the layer blend over the copy; if the layer holds them all, the range is empty.
    drawCalls_ += device_.DrawRange(list, vp, IndexOfItem(list, layer->items),
                                    static_cast<std::uint32_t>(list.indices().size()), true);
    layeredItems_ += layer->items;
}

// Switching either way makes the layers bake anew; their textures are kept for reuse.
void FrameRenderer::SetStaticLayer(bool on) {
    layersOn_ = on;
    for (const auto& l : layers_) l->valid = false;
}
std::size_t FrameRenderer::lastFrameLayeredItems() const { return layeredItems_; }
void FrameRenderer::SetCountShadedPixels(bool on) { countShaded_ = on; }
double FrameRenderer::lastFrameShadedScreens() const { return shadedScreens_; }

}  // namespace renderer
