/*
 * Finds the buttons in the running scene, presses them as a tap would, and writes what the
 * interface shows as JSON. A button is an object with a tap handler and either a widget that takes
 * taps or a collider in the world. WhyNot decides whether a tap would reach it, and both Reachable
 * and Press go by that test, though only Press scrolls a list first. WriteUi gathers the window
 * stack, texts, figures, buttons and service screens, reading the scene and the game's singletons
 * afresh on each call.
 */
#include "app/UiButtons.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapDispatcher.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/core/GameContext.h"
#include "game/core/SaveLoad.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/SocialScript.h"
#include "game/ui/BaseControlInformer.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"
#include "sdk/HouseAds.h"
#include "sdk/HouseSocial.h"

namespace app::UiButtons {

namespace {

// Where the last load came from ("current", "backup", "new"), or null: no save store, or no load
// has read the files yet.
void WriteLoadSource(engine::JsonWriter& json, engine::Engine& engine) {
    engine::GameObject* object = engine.scene().Find("GameContext");
    auto* context = object ? object->GetComponent<game::GameContext>() : nullptr;
    // IsBound is asked before Get, and the cast gives null when the bound service is not a
    // SaveLoad; both cases end in a JSON null.
    const auto* saves =
        context && context->container().IsBound<game::ISaveLoad>()
            ? dynamic_cast<const game::SaveLoad*>(context->container().Get<game::ISaveLoad>().get())
            : nullptr;
    if (saves && saves->store() && saves->status().loadedFrom)
        json.String(game::SaveSourceName(*saves->status().loadedFrom));
    else
        json.Null();
}

// Asks each component for the interface, in component order, disabled ones included, so callers
// that care must test enabled() themselves. The pointers are not owned and last only as long as
// the object's components.
std::vector<engine::ITapHandler*> Handlers(const engine::GameObject& object) {
    std::vector<engine::ITapHandler*> out;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<engine::ITapHandler*>(c.get())) out.push_back(h);
    return out;
}

// The first widget that takes raycasts. For a button, null means that it stands in the world and
// is pressed through its collider; the other functions use this to tell the two kinds apart.
engine::Widget* TapWidget(const engine::GameObject& object) {
    for (engine::Widget* w : object.GetComponents<engine::Widget>())
        if (w->raycastTarget) return w;
    return nullptr;
}

// Hidden and disabled buttons count as well, so that Press can find them and say why they cannot
// be pressed. Objects being destroyed are left out although the scene still lists them.
bool IsButton(const engine::GameObject& object) {
    if (object.IsDestroying() || Handlers(object).empty()) return false;
    return TapWidget(object) || object.GetComponent<engine::Collider>();
}

std::string ShortName(const engine::GameObject& object) {
    const auto* n = object.GetComponent<game::INamedButton>();
    return n ? n->ShortName() : std::string();
}

engine::ScreenInfo Screen(engine::Engine& engine) {
    const engine::Camera* cam = engine::Camera::FindMain(engine.scene());
    return cam ? cam->screen() : engine::ScreenInfo{};
}

engine::TapDispatcher* Dispatcher(engine::Engine& engine) {
    for (const auto& obj : engine.scene().objects())
        if (auto* t = obj->GetComponent<engine::TapDispatcher>()) return t;
    return nullptr;
}

// Where a tap on the button lands on the screen (pixels from the bottom left).
engine::Vec3 ScreenCentre(engine::Engine& engine, const engine::GameObject& object) {
    const engine::ScreenInfo screen = Screen(engine);
    if (const engine::Widget* w = TapWidget(object)) {
        // The widget's rectangle is in canvas units, so its centre is scaled to pixels: x 100,
        // width 50 and 2 pixels per unit give (100 + 25) * 2 = 250.
        const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(*w, screen);
        const float pixels = engine::WidgetRaycaster::PixelsPerUnitOf(*w, screen);
        return {(r.x + r.width * 0.5f) * pixels, (r.y + r.height * 0.5f) * pixels, 0.0f};
    }
    const engine::Camera* cam = engine::Camera::FindMain(engine.scene());
    // For a world button the point is the object's own position, not the middle of its collider.
    return cam ? cam->WorldToScreenPoint(object.transform().position()) : engine::Vec3{};
}

// Why a tap cannot press the button now; empty when it can.
std::string WhyNot(engine::Engine& engine, const engine::GameObject& object) {
    const std::string name = "'" + PathOf(object) + "'";
    // The tests run from the object's own state to its place on the screen, and the first that
    // fails gives the reason. A hidden object therefore reads as hidden even if it is off the
    // screen too.
    if (!object.activeInHierarchy()) return name + " is hidden";
    const engine::Widget* widget = TapWidget(object);
    if (widget && !widget->enabled()) return name + " is hidden";
    if (const auto* b = object.GetComponent<game::UiButton>(); b && !b->interactable())
        return name + " is disabled";
    // One enabled handler is enough. ITapHandler is only an interface here, so the cast to
    // Component is what gives access to enabled().
    bool anyEnabled = false;
    for (engine::ITapHandler* h : Handlers(object))
        if (auto* c = dynamic_cast<engine::Component*>(h); c && c->enabled()) anyEnabled = true;
    if (!anyEnabled) return name + " is disabled";
    const engine::ScreenInfo screen = Screen(engine);
    const engine::Vec3 p = ScreenCentre(engine, object);
    // Points exactly on the border still count as on the screen. The z test concerns world buttons
    // only, since ScreenCentre gives widgets a z of 0.
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(screen.width) ||
        p.y > static_cast<float>(screen.height) || (!widget && p.z < 0))
        return name + " is off the screen";
    const engine::Widget* top = engine::WidgetRaycaster::Raycast(engine.scene(), p, screen);
    if (widget ? top != widget : top != nullptr)
        return name + " is covered by '" + PathOf(top->gameObject()) + "'";
    return {};
}

// A button in a scrolled list that lies beyond the list's edge is scrolled into view, as a
// player drags a list to reach a card: its scroll view moves by as much as the button sticks out
// (along the view's axes), and stands still there.
void BringIntoView(engine::Engine& engine, const engine::GameObject& object) {
    const engine::Widget* widget = TapWidget(object);
    if (!widget || !object.activeInHierarchy()) return;
    const engine::ScreenInfo screen = Screen(engine);
    // Goes on up to the root instead of stopping at the first scroll view, so a list inside
    // another list has both moved. The rectangles are read again for each view.
    for (const engine::GameObject* o = object.parent(); o; o = o->parent()) {
        auto* view = const_cast<engine::GameObject*>(o)->GetComponent<engine::ScrollView>();
        if (!view) continue;
        const engine::CanvasRect v = engine::WidgetRaycaster::RectOf(*view, screen);
        const engine::CanvasRect b = engine::WidgetRaycaster::RectOf(*widget, screen);
        engine::Vec2 move{};
        // Scroll y grows downwards: a button below the view's bottom needs more of it.
        if (view->vertical) {
            // With a view at y 100 and 300 high, a button at y 60 sticks out by 40 below, so
            // scroll y grows by 40. One at y 380 and 40 high ends at 420, 20 above the view's top
            // at 400, so it shrinks by 20. If the button sticks out at both ends, the second line
            // wins and the top edges are lined up.
            if (b.y < v.y) move.y = v.y - b.y;
            if (b.y + b.height > v.y + v.height) move.y = (v.y + v.height) - (b.y + b.height);
        }
        if (view->horizontal) {
            // Scroll x grows to the right: a button 30 beyond the left edge gives -30, one 30
            // beyond the right edge gives +30. A button wider than the view on both sides is lined
            // up at its right edge.
            if (b.x < v.x) move.x = -(v.x - b.x);
            if (b.x + b.width > v.x + v.width) move.x = (b.x + b.width) - (v.x + v.width);
        }
        if (move.x != 0.0f || move.y != 0.0f) {
            // Any motion still under way is ended before the new position is set, or it could
            // carry the list on from there.
            view->Stop();
            view->SetScroll({view->scroll().x + move.x, view->scroll().y + move.y});
        }
    }
}

// The object's name, with "#k" for the k-th (k > 1) of its siblings (or of the roots) that
// share it, so that every path names one object.
std::string Step(const engine::GameObject& object) {
    // Counts the earlier siblings of the same name: the first "Card" stays "Card", the third has
    // same = 2 and becomes "Card#3". Hidden siblings count too, so showing or hiding one changes
    // no path, but removing an earlier one does.
    int same = 0;
    if (const engine::GameObject* parent = object.parent()) {
        for (const engine::Transform* t : parent->transform().children()) {
            if (&t->gameObject() == &object) break;
            same += t->gameObject().name == object.name;
        }
    } else {
        for (const auto& o : object.scene().objects()) {
            if (o.get() == &object) break;
            // The scene's list also holds objects that have a parent, so these are passed over
            // when roots are counted.
            same += !o->parent() && o->name == object.name;
        }
    }
    return same == 0 ? object.name : object.name + "#" + std::to_string(same + 1);
}

}  // namespace

// Built from the object up to its root by putting each parent's step in front, as in
// "Canvas/List/Card#2". Press compares whole paths, so a partial one finds nothing.
std::string PathOf(const engine::GameObject& object) {
    std::string path = Step(object);
    for (const engine::GameObject* o = object.parent(); o; o = o->parent())
        path = Step(*o) + "/" + path;
    return path;
}

// Nothing is scrolled for this list, so a button further down a scrolled list can be missing here
// and still be pressed by Press. The object pointers belong to the scene; use them before it
// changes.
std::vector<Button> Reachable(engine::Engine& engine) {
    std::vector<Button> out;
    for (const auto& obj : engine.scene().objects())
        if (IsButton(*obj) && WhyNot(engine, *obj).empty())
            out.push_back({obj.get(), PathOf(*obj), ShortName(*obj)});
    return out;
}

std::string Press(engine::Engine& engine, const std::string& nameOrPath) {
    // Several windows may each have a button of one name: the one a tap can reach wins.
    std::vector<engine::GameObject*> candidates;
    // Short names go first, and paths are tried only when no button has that short name. A name
    // thus wins over an equal path.
    for (const auto& obj : engine.scene().objects())
        if (IsButton(*obj) && ShortName(*obj) == nameOrPath) candidates.push_back(obj.get());
    if (candidates.empty())
        for (const auto& obj : engine.scene().objects())
            if (IsButton(*obj) && PathOf(*obj) == nameOrPath) candidates.push_back(obj.get());
    if (candidates.empty()) {
        std::string names;
        for (const Button& b : Reachable(engine))
            if (!b.name.empty()) names += (names.empty() ? "" : ", ") + b.name;
        return "no button '" + nameOrPath +
               "' (reachable now: " + (names.empty() ? std::string("none") : names) + ")";
    }
    // Candidates are tried in scene order and the first reachable one is pressed. If none is, the
    // caller gets the reason of the last one tried, and lists scrolled on the way stay scrolled.
    std::string why;
    for (engine::GameObject* object : candidates) {
        BringIntoView(engine, *object);
        why = WhyNot(engine, *object);
        if (!why.empty()) continue;
        // A widget button is tapped by screen position through the dispatcher, so the point must
        // be taken after BringIntoView has moved the list.
        if (TapWidget(*object)) {
            engine::TapDispatcher* taps = Dispatcher(engine);
            if (!taps) return "the scene has no tap dispatcher";
            taps->TapAt(ScreenCentre(engine, *object));
        } else {
            // A click area in the world takes the tap as the dispatcher would hand it over.
            for (engine::ITapHandler* h : Handlers(*object)) h->OnTap();
        }
        // One call makes one press; further buttons of the same name are left alone.
        return {};
    }
    return why;
}

// Null means there is no menu yet, while an empty array means a menu with nothing on its stack.
void WriteStack(engine::JsonWriter& json) {
    const game::MainMenuController* menu = game::MainMenuController::Instance;
    if (!menu) {
        json.Null();
        return;
    }
    json.BeginArray();
    for (game::MainMenuState s : menu->StackCall) json.String(game::MainMenuStateName(s));
    json.EndArray();
}

namespace {

// Rounds to a tenth of a pixel: 12.3456 becomes 123.456, then 123, then 12.3. The value is made a
// double first, because the nearest float to 12.3 would print with a tail of stray digits.
void WriteRect(engine::JsonWriter& json, const PixelRect& r) {
    json.BeginArray();
    for (float v : {r.x, r.y, r.width, r.height})
        json.Number(std::round(static_cast<double>(v) * 10.0) / 10.0);
    json.EndArray();
}

// A widget's rectangle on the screen, pixels from the top left.
PixelRect ScreenRect(const engine::Widget& w, const engine::ScreenInfo& screen) {
    const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(w, screen);
    const float k = engine::WidgetRaycaster::PixelsPerUnitOf(w, screen);
    // Canvas y counts up from the bottom, the result down from the top, so the upper edge y +
    // height is taken from the screen's height. On a screen 720 high, y 100, height 50 and k 2
    // give 720 - 150 * 2 = 420.
    return {r.x * k, static_cast<float>(screen.height) - (r.y + r.height) * k, r.width * k,
            r.height * k};
}

// Window labels and world texts both go through here and so have the same keys. The boxes are
// written as they come and must already be pixels from the top left.
void WriteText(engine::JsonWriter& json, const std::string& path, const std::string& text,
               const DrawnText& d) {
    json.BeginObject();
    json.Key("path");
    json.String(path);
    json.Key("text");
    json.String(text);
    json.Key("rect");
    WriteRect(json, d.box);
    json.Key("textRect");
    WriteRect(json, d.text);
    json.Key("px");
    json.Number(d.pixelSize);
    json.Key("lines");
    json.Number(d.lines);
    json.EndObject();
}

// Stopping at an inactive object drops everything below it, so activeSelf is enough on the way
// down. The parents of the starting object are not looked at; the caller has to know that they are
// active. Empty and fully transparent labels are left out.
void CollectLabels(const engine::GameObject& o, std::vector<const engine::LabelWidget*>& out) {
    if (!o.activeSelf()) return;
    for (const auto* l : o.GetComponents<engine::LabelWidget>())
        if (l->enabled() && !l->text.empty() && l->color.a > 0.0f) out.push_back(l);
    for (const engine::Transform* t : o.transform().children()) CollectLabels(t->gameObject(), out);
}

// The same walk for labels in the world, which are judged by their visible flag instead of enabled
// and alpha.
void CollectWorldLabels(const engine::GameObject& o, std::vector<const engine::Label*>& out) {
    if (!o.activeSelf()) return;
    for (const auto* l : o.GetComponents<engine::Label>())
        if (l->visible && !l->text.empty()) out.push_back(l);
    for (const engine::Transform* t : o.transform().children())
        CollectWorldLabels(t->gameObject(), out);
}

// The labels of a window, each with its boxes.
void WriteWindowLabels(engine::JsonWriter& json, const engine::GameObject& root,
                       const ScreenLayout& layout) {
    std::vector<const engine::LabelWidget*> labels;
    CollectLabels(root, labels);
    json.BeginArray();
    for (const engine::LabelWidget* l : labels) {
        // The layout's callback may be unset, which leaves the text measures at their defaults.
        // The box is set from the widget in either case, replacing what the callback put there.
        DrawnText d = layout.label ? layout.label(*l) : DrawnText{};
        d.box = ScreenRect(*l, layout.screen);
        WriteText(json, PathOf(l->gameObject()), l->text, d);
    }
    json.EndArray();
}

// Whether a window's image is seen: its object shown, and its sprite (if it has one) enabled.
bool ImageShown(const engine::GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    const auto* sprite = o.GetComponent<engine::SpriteWidget>();
    return !sprite || sprite->enabled();
}

// What a window shows that is not a text: each bar's fill and each image's visibility, by
// field name, then the properties its lists are bound to.
void WriteFigures(engine::JsonWriter& json, const game::BaseControlInformer& control) {
    // A window without bars gets no "bars" key at all, while a named field with no bar behind it
    // is written as null; the images follow the same rule. Keys go straight into the window's JSON
    // object, which the caller must have open.
    if (const auto bars = control.NamedBars(); !bars.empty()) {
        json.Key("bars");
        json.BeginObject();
        for (const auto& [field, bar] : bars) {
            json.Key(field);
            if (bar)
                json.Number(static_cast<double>(bar->value));
            else
                json.Null();
        }
        json.EndObject();
    }
    if (const auto images = control.NamedImages(); !images.empty()) {
        json.Key("images");
        json.BeginObject();
        for (const auto& [field, image] : images) {
            json.Key(field);
            if (image)
                json.Bool(ImageShown(*image));
            else
                json.Null();
        }
        json.EndObject();
    }
    control.WriteBound(json);
}

// A label that exists but is empty gives "", so null means the label itself is absent. The key
// must have been written before the call.
void TextOrNull(engine::JsonWriter& json, const engine::LabelWidget* label) {
    if (label)
        json.String(label->text);
    else
        json.Null();
}

// Follows the path one child at a time: "Countdown/Seconds" looks for "Countdown" under root, then
// "Seconds" under that. A missing child ends the loop with null.
const engine::LabelWidget* LabelAt(const engine::GameObject& root, const char* path) {
    const engine::GameObject* o = &root;
    for (std::string_view rest = path; o && !rest.empty();) {
        const std::size_t slash = rest.find('/');
        o = o->FindChild(std::string(rest.substr(0, slash)));
        // The last step has no slash and needs its own case: npos + 1 wraps round to 0, so substr
        // would return the same rest and the loop would look for it again.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return o ? o->GetComponent<engine::LabelWidget>() : nullptr;
}

// The banner, and the services' own screens over the game: the video, the sign-in sheet and
// the "copied" line.
void WriteServiceScreens(engine::JsonWriter& json) {
    const game::AdManager* ads = game::AdManager::Instance;
    json.Key("banner");
    json.Bool(ads && ads->bannerView && ads->bannerView->IsShown());

    json.Key("video");
    // Only the HouseAds service is asked for a video screen; with another service, or with no
    // video running, the key is written as null.
    const auto* house = ads ? dynamic_cast<const sdk::HouseAds*>(ads->Ads.get()) : nullptr;
    const sdk::HouseVideoScreen* video =
        house && house->video() ? house->video()->Screen() : nullptr;
    if (video) {
        const engine::GameObject& root = video->gameObject();
        json.BeginObject();
        json.Key("Seconds");
        TextOrNull(json, LabelAt(root, "Countdown/Seconds"));
        json.Key("Tag");
        TextOrNull(json, LabelAt(root, "Tag"));
        json.Key("Caption");
        TextOrNull(json, LabelAt(root, "Caption"));
        json.Key("Hint");
        TextOrNull(json, LabelAt(root, "Hint"));
        json.Key("rewarded");
        json.Bool(video->rewarded());
        json.EndObject();
    } else {
        json.Null();
    }

    const game::SocialScript* script = game::SocialScript::instance;
    // Null without the script or with another kind of service, and then both "login" and "toast"
    // below come out as null.
    const auto* social =
        script ? dynamic_cast<const sdk::HouseSocial*>(script->Social.get()) : nullptr;
    json.Key("login");
    if (const sdk::HouseLoginSheet* sheet = social ? social->Sheet() : nullptr) {
        const engine::GameObject& root = sheet->gameObject();
        json.BeginObject();
        json.Key("Title");
        TextOrNull(json, LabelAt(root, "Panel/Title"));
        json.Key("Name");
        TextOrNull(json, LabelAt(root, "Panel/Name"));
        json.EndObject();
    } else {
        json.Null();
    }
    json.Key("toast");
    TextOrNull(json, social ? social->Toast() : nullptr);
}

}  // namespace

// Writes its own key, so the caller must have a JSON object open. Without a screen each button has
// only a path and a name; with one it also gets its rectangle and tap point.
void WriteButtons(engine::JsonWriter& json, engine::Engine& engine,
                  const engine::ScreenInfo* screen) {
    json.Key("buttons");
    json.BeginArray();
    const std::vector<Button> reachable = Reachable(engine);
    for (const Button& b : reachable) {
        json.BeginObject();
        json.Key("path");
        json.String(b.path);
        json.Key("name");
        if (b.name.empty())
            json.Null();
        else
            json.String(b.name);
        if (screen) {
            json.Key("rect");
            // A button in the world has no rectangle, so "rect" is null for it, but it still gets
            // a tap point.
            if (const engine::Widget* w = TapWidget(*b.object))
                WriteRect(json, ScreenRect(*w, *screen));
            else
                json.Null();
            // Where a tap presses it, pixels from the top left (a button in the world too).
            const engine::Vec3 at = ScreenCentre(engine, *b.object);
            json.Key("tap");
            json.BeginArray();
            json.Number(std::round(static_cast<double>(at.x) * 10.0) / 10.0);
            // ScreenCentre counts y from the bottom, so it is flipped here: on a screen 720 high,
            // 250.04 becomes 469.96 and is written as 470.
            json.Number(std::round((screen->height - static_cast<double>(at.y)) * 10.0) / 10.0);
            json.EndArray();
        }
        json.EndObject();
    }
    json.EndArray();
}

// Works without a layout too; passing one adds the label boxes, the button positions and the world
// texts.
void WriteUi(engine::JsonWriter& json, engine::Engine& engine, const ScreenLayout* layout) {
    const game::MainMenuController* menu = game::MainMenuController::Instance;
    json.BeginObject();
    json.Key("stack");
    WriteStack(json);
    json.Key("message");
    const engine::LabelWidget* message =
        menu && menu->Message ? menu->Message->gameObject().GetComponent<engine::LabelWidget>()
                              : nullptr;
    // message can be set only when menu is, so menu needs no test of its own here.
    if (message && menu->IsMessageShown())
        json.String(message->text);
    else
        json.Null();
    json.Key("windows");
    json.BeginArray();
    if (menu) {
        // Windows come out in stack order. For each state the first row whose object is shown is
        // written and the break ends the search; a state with no shown row adds nothing, so this
        // array can be shorter than "stack".
        for (game::MainMenuState s : menu->StackCall) {
            for (const game::MenuState& row : menu->states) {
                if (row.state != s || !row.go || !row.go->activeInHierarchy()) continue;
                json.BeginObject();
                json.Key("state");
                json.String(game::MainMenuStateName(s));
                if (row.control) {
                    // The labels' field names become keys beside "state" in the same object, not
                    // in a nested one.
                    for (const auto& [field, label] : row.control->NamedLabels()) {
                        json.Key(field);
                        if (label)
                            json.String(label->text);
                        else
                            json.Null();
                    }
                    if (auto colour = row.control->PriceColor()) {
                        json.Key("PriceColor");
                        json.String(*colour);
                    }
                }
                if (layout) {
                    json.Key("labels");
                    WriteWindowLabels(json, *row.go, *layout);
                }
                if (row.control) WriteFigures(json, *row.control);
                json.EndObject();
                break;
            }
        }
    }
    json.EndArray();
    WriteButtons(json, engine, layout ? &layout->screen : nullptr);
    if (layout) {
        // The texts on the buttons that stand in the world (the lot, the site).
        json.Key("world");
        json.BeginArray();
        for (const Button& b : Reachable(engine)) {
            // Buttons with a widget are skipped, as their texts are already among the window
            // labels if their window is shown.
            if (TapWidget(*b.object)) continue;
            std::vector<const engine::Label*> labels;
            CollectWorldLabels(*b.object, labels);
            for (const engine::Label* l : labels) {
                DrawnText d;
                // The callback has to fill the box as well as the text measures, since nothing
                // else sets them here. When it returns false the text is left out.
                if (layout->worldLabel && layout->worldLabel(*l, d))
                    WriteText(json, PathOf(l->gameObject()), l->text, d);
            }
        }
        json.EndArray();
    }
    json.Key("load");
    WriteLoadSource(json, engine);
    WriteServiceScreens(json);
    json.EndObject();
}

}  // namespace app::UiButtons
