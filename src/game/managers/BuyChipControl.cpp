/*
 * Copies the purchase view-model into the window's widgets. The first Show subscribes to the
 * view-model's properties and to the language; from then on their changes run Refresh, which reads
 * everything anew and so does not depend on which property changed first. NamedLabels, NamedImages
 * and WriteBound report the window's state without changing it.
 */
#include "game/managers/BuyChipControl.h"

#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/util/JsonWriter.h"
#include "game/core/RootContext.h"
#include "game/managers/BuyChipContext.h"

namespace game {

namespace {
void SetText(engine::LabelWidget* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void BuyChipControl::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

// Null without a root or its purchase view-model, so callers check the result.
BuyChipContext* BuyChipControl::Context() {
    return RootContext::Instance ? RootContext::Instance->BuyChip.Get() : nullptr;
}

void BuyChipControl::Follow() {
    // Show calls this each time; without the flag every opening would add another set of
    // subscriptions and repeat the refreshes.
    if (following_) return;
    following_ = true;
    RequestInjection();
    if (BuyChipContext* c = Context()) {
        auto refresh = [](BuyChipControl& w) { w.Refresh(); };
        c->isBuy.OnAnyChange.Subscribe(engine::AliveCallback(this, refresh));
        c->Item.OnAnyChange.Subscribe(engine::AliveCallback(this, refresh));
        c->Desc.OnAnyChange.Subscribe(engine::AliveCallback(this, refresh));
    }
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](BuyChipControl& w) {
                // Desc is text already made in the old language, so it is rebuilt first. Refresh
                // still has to follow, as the Time label is translated there and not in the
                // view-model.
                if (BuyChipContext* c = Context()) c->RefreshDesc();
                w.Refresh();
            }));
}

void BuyChipControl::Show() {
    Follow();
    Refresh();
}

void BuyChipControl::Refresh() {
    const BuyChipContext* c = Context();
    if (!c) return;
    const CaseItemContext* item = c->Item.Get();
    // Without a tile the icon keeps its last sprite, while Speed is emptied.
    if (Icon && item) Icon->sprite = item->Icon.Get();
    SetText(Speed, item ? "x" + item->Speed.Get() : std::string());
    const std::string time = item ? item->Time.Get() : std::string();
    // Without a localization the key itself is the pattern: a time of "30" gives "Время действия:
    // 30".
    SetText(Time, localization_ ? localization_->Format(kTimeKey, time)
                                : engine::CompositeFormat(kTimeKey, {time}));
    SetText(Desc, c->Desc.Get());
    SetText(Price, c->config ? std::to_string(c->config->Price) : std::string());
    const bool buy = c->isBuy.Get();
    // Both buttons follow the one flag in opposite senses, so the buy and use offers are not shown
    // together.
    SetShown(BuyBtn, buy);
    SetShown(UseBtn, !buy);
    if (InCase) SetShown(&InCase->gameObject(), !buy);
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> BuyChipControl::NamedLabels()
    const {
    // A label of the offer that is not on show reads null.
    auto shown = [](const engine::LabelWidget* l) {
        // Tests the whole parent chain: Price sits on the buy button, so hiding that button makes
        // Price read null though its own flag is unchanged.
        return l && l->gameObject().activeInHierarchy() ? l : nullptr;
    };
    return {{"Title", Title}, {"Speed", Speed},        {"Time", Time},
            {"Desc", Desc},   {"Price", shown(Price)}, {"InCase", shown(InCase)}};
}

std::vector<std::pair<std::string, const engine::GameObject*>> BuyChipControl::NamedImages() const {
    return {{"Icon", Icon ? &Icon->gameObject() : nullptr}};
}

void BuyChipControl::WriteBound(engine::JsonWriter& json) const {
    const BuyChipContext* c = Context();
    json.Key("isBuy");
    if (c)
        json.Bool(c->isBuy.Get());
    else
        json.Null();
    json.Key("Item");
    const CaseItemContext* item = c ? c->Item.Get() : nullptr;
    // Item is written as null when there is no view-model or no tile, so the key is present either
    // way.
    if (!item) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("Id");
    if (item->config)
        json.Number(item->config->Id);
    else
        json.Null();
    json.Key("Icon");
    json.String(item->Icon.Get());
    json.Key("Time");
    json.String(item->Time.Get());
    // The bare property, without the "x" the label puts in front: a label "x2" is "2" here.
    json.Key("Speed");
    json.String(item->Speed.Get());
    json.EndObject();
}

}  // namespace game
