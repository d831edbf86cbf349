/*
 * Builds the callbacks through which the `ui` line measures texts as the renderer lays them out.
 * The screen is copied once, while labels are measured at each call. The callbacks hold plain
 * pointers to the engine and to the drawer of the renderer in use at the call, so neither may be
 * gone when they run.
 */
#include "app/PlayLayout.h"

#include "app/PlaySession.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/ui/WidgetRaycaster.h"

namespace app {

UiButtons::ScreenLayout UiLayout(PlaySession& session) {
    UiButtons::ScreenLayout layout;
    layout.screen = session.screen();
    const engine::ScreenInfo screen = layout.screen;
    renderer::SceneDrawer* drawer = &session.renderer().drawer();
    layout.label = [drawer, screen](const engine::LabelWidget& label) {
        const renderer::SceneDrawer::LabelFit fit = drawer->FitOf(label, screen);
        const float k = engine::WidgetRaycaster::PixelsPerUnitOf(label, screen);
        const auto top = static_cast<float>(screen.height);
        UiButtons::DrawnText d;
        // The fit has y going up; the result has it going down from the top edge. With height 720,
        // k 2, y 100 and text height 20, the top is 720 - 240 = 480.
        d.text = {fit.text.x * k, top - (fit.text.y + fit.text.height) * k, fit.text.width * k,
                  fit.text.height * k};
        d.pixelSize = fit.pixelSize;
        d.lines = static_cast<int>(fit.lineStarts.size());
        return d;
    };
    engine::Engine* engine = &session.engine();
    layout.worldLabel = [drawer, engine](const engine::Label& label, UiButtons::DrawnText& d) {
        // Looked up at each call, since a rebuilt scene has another camera. On false, d is left
        // untouched.
        const engine::Camera* camera = engine::Camera::FindMain(engine->scene());
        renderer::WorldDrawer::ScreenText t;
        if (!camera || !drawer->world().Measure(label, *camera, t)) return false;
        d.box = {t.box[0], t.box[1], t.box[2], t.box[3]};
        d.text = {t.text[0], t.text[1], t.text[2], t.text[3]};
        d.pixelSize = t.pixelSize;
        d.lines = t.lines;
        return true;
    };
    return layout;
}

}  // namespace app
