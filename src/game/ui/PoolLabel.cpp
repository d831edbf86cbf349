/*
 * Carries a floating label from spawn to return: OnSpawn asks for the services, an Init sets the
 * text and starts the tweens and one timer, and the timer's end hands the label back to the pool.
 * Counter labels also meet in a registry by name, where a new one absorbs an older one of its name
 * and pushes others up. The registry holds handles, so an entry has to be resolved and tested
 * before use.
 */
#include "game/ui/PoolLabel.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/util/CompositeFormat.h"
#include "game/ui/PlayerSettings.h"

namespace game {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
}  // namespace

PoolLabel::~PoolLabel() {
    // No timer may outlive its label, and no registry entry may name a dead one.
    StopLife();
    // The registry is remembered because Visible() is pure virtual here and cannot be called from
    // this destructor. The id test spares the entry of a newer label that has since taken the
    // name.
    if (registeredIn_) {
        auto it = registeredIn_->find(registeredName_);
        if (it != registeredIn_->end() && it->second.id == registeredId_) registeredIn_->erase(it);
    }
}

void PoolLabel::Inject(engine::Container& container) {
    container.Fill(CooldownManager);
    container.Fill(GuiPoolManager);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
}

void PoolLabel::OnSpawn() { RequestInjection(); }

void PoolLabel::Init(engine::Color color, const std::string& text, float duration) {
    if (auto* l = scene().Resolve(label)) {
        l->color = color;
        l->effectColor = kBlack;
        l->text = text;
    }
    Play(duration);
    auto* alpha = scene().Resolve(tweenAlpha);
    StartLife(alpha ? alpha->duration : duration);
}

void PoolLabel::Init(const std::string& name, int count) {
    Count = count;
    Name = name;
    Registry& visible = Visible();
    if (auto it = visible.find(name); it != visible.end()) {
        // A label re-initialised under its own name has nothing to merge with.
        if (auto* older = scene().Resolve(it->second); older && older != this) {
            // An older label at 3 and a new count of 2 give 5. The count is read before the older
            // label goes back to the pool; that call can erase the entry, so `it` must not be used
            // afterwards.
            Count += older->Count;
            older->ForceUnSpawn();
        }
    }
    const float height = transform().position().y;
    for (auto& [key, handle] : visible) {
        if (key == name) continue;
        auto* other = scene().Resolve(handle);
        if (!other || other == this) continue;
        engine::Vec3 p = other->transform().position();
        // With the new label at height 100, one at 110 moves to 135 and one at 125 stays.
        if (p.y - height < kStackStep) {
            p.y += kStackStep;
            other->transform().SetPosition(p);
        }
    }
    // Written after the merge, since returning the older label can erase the entry under this
    // name.
    visible[name] = engine::HandleOf(this);
    registeredIn_ = &visible;
    registeredName_ = name;
    registeredId_ = id();

    if (auto* l = scene().Resolve(label)) {
        l->color = kWhite;
        l->effectColor = kBlack;
        l->text = engine::CompositeFormat("{0} :({1})", {Name, std::to_string(Count)});
    }
    Play(kCounterLife);
    StartLife(kCounterLife);
}

void PoolLabel::Play(float duration) {
    auto* alpha = scene().Resolve(tweenAlpha);
    auto* scale = scene().Resolve(tweenScale);
    if (alpha) alpha->duration = duration;
    if (scale) scale->duration = duration;
    // A pooled label's tweens still stand where their last run left them, so both are rewound
    // before playing.
    if (scale) scale->ResetToBeginning();
    if (alpha) alpha->ResetToBeginning();
    // Under reduced motion the label does not grow: it stands at its full size and only fades.
    if (scale && PlayerSettings::ReducedMotion(settings_.get()))
        scale->Finish();
    else if (scale)
        scale->PlayForward();
    if (alpha) alpha->PlayForward();
}

void PoolLabel::StartLife(float seconds) {
    // A label handed out again while still showing starts a fresh life.
    StopLife();
    if (!CooldownManager) {
        engine::Log::Warning("PoolLabel \"" + gameObject().name +
                             "\": no timer service (spawn it through the label pool service); "
                             "it stays on screen");
        return;
    }
    const engine::Time* time = scene().time();
    const float step = time ? time->fixedDeltaTime() : engine::Time{}.fixedDeltaTime();
    cooldown = CooldownManager->AddCooldown(
        seconds, nullptr,
        [self = engine::HandleOf(this), sc = &scene()] {
            if (auto* l = sc->Resolve(self)) {
                l->cooldown.reset();
                l->UnSpawn();
            }
        },
        0.0f, step);
}

void PoolLabel::StopLife() {
    if (cooldown && CooldownManager) CooldownManager->RemoveCooldown(cooldown);
    cooldown.reset();
}

void PoolLabel::ForceUnSpawn() {
    // The timer goes first, or it could later end the life of a label the pool has already handed
    // out again.
    StopLife();
    UnSpawn();
}

void PoolLabel::UnSpawn() {
    if (GuiPoolManager)
        GuiPoolManager->Unspawn(&gameObject());
    else
        engine::Log::Warning("PoolLabel \"" + gameObject().name +
                             "\": no label pool service; not given back");
    Registry& visible = Visible();
    if (auto it = visible.find(Name); it != visible.end()) visible.erase(it);
}

}  // namespace game
