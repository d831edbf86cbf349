#pragma once
// The common look of every window, so that each window declares only its content: an unseen
// veil over the city, which the menu dims meanwhile (the veil takes the taps that would reach
// the city; the dimming is the camera's tint, so an open window costs no full-screen blend),
// a panel in the middle with a
// title bar, an icon, the close button in its top-right corner, and helpers for labels, figures
// and buttons laid out in the panel. Sizes in canvas units (720 tall); every button is at
// least kMinButton tall so a finger hits it.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class GameObject;
class Scene;
class TweenAlpha;
class TweenScale;
}  // namespace engine

namespace game {
class UiButton;
}

namespace game::window {

inline constexpr float kMinButton = 44.0f;
// The band along the bottom of the screen where the message line shows: a panel is centred on
// the screen and at most kMaxPanelHeight tall, so on the smallest canvas (720 units) it ends
// above the band and the message never covers a window's texts.
inline constexpr float kMessageBand = 40.0f;
inline constexpr float kMaxPanelHeight = 720.0f - 2.0f * kMessageBand;
// At most this wide, so that it fits the narrowest canvas (560 units) with a margin. The
// canvas is made no wider than a window shown on it needs (engine::CanvasFit), so a narrower
// panel is drawn larger on a phone held upright: 360 units wide, a unit is about a point there.
inline constexpr float kMaxPanelWidth = 520.0f;
inline constexpr float kTitleFont = 34.0f;
inline constexpr float kTextFont = 26.0f;
inline constexpr float kButtonFont = 28.0f;
inline constexpr float kCloseButton = 56.0f;
inline constexpr const char* kPanel = "Panel";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kClose = "Close";

struct Frame {
    engine::GameObject* root = nullptr;   // shown and hidden by the menu (built hidden)
    engine::GameObject* panel = nullptr;  // the content's parent
    engine::LabelWidget* title = nullptr;
    engine::SpriteWidget* icon = nullptr;
    UiButton* close = nullptr;  // goes one window back; short name "back"
};

// A hidden window `name` on the menu's window canvas, its panel `width` x `height`.
Frame CreateFrame(engine::Scene& scene, const char* name, float width, float height,
                  const char* titleKey, const char* iconSprite);

// A label in the panel, placed by its centre relative to the panel's centre. With a key it
// shows that key's localised text (and follows the language).
engine::LabelWidget* AddLabel(engine::Scene& scene, engine::GameObject* parent, const char* name,
                              engine::Vec2 centre, engine::Vec2 size, float font,
                              const char* key = nullptr);
// A button with a localised caption, placed by its centre; its height is at least kMinButton.
UiButton* AddButton(engine::Scene& scene, engine::GameObject* parent, const char* name,
                    engine::Vec2 centre, engine::Vec2 size, const char* captionKey);

// The panel's opening: it grows from a little smaller and fades in (both tweens built stopped).
void AddOpeningTweens(engine::GameObject* panel, engine::TweenAlpha*& alpha,
                      engine::TweenScale*& scale);
// A button's caption label ("Caption" under it).
engine::LabelWidget* CaptionOf(UiButton* button);

}  // namespace game::window

namespace game::window {

// A sprite widget in the panel, placed by its centre; decoration (it takes no taps).
engine::SpriteWidget* AddSprite(engine::Scene& scene, engine::GameObject* parent, const char* name,
                                const char* sprite, engine::Vec2 centre, engine::Vec2 size);

}  // namespace game::window
