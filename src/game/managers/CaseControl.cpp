/*
 * Keeps a scrolling grid of tiles in step with the chip case held by RootContext. The first Show
 * subscribes through Follow, and from then on a change of the entries or of the language runs Sync
 * again, window open or closed. Sync is the one place that creates, hides and binds tiles,
 * matching tile to entry by position, and it records in used_ how many are bound. Tiles and
 * WriteBound rely on used_, so they reflect the last Sync.
 */
#include "game/managers/CaseControl.h"

#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/util/JsonWriter.h"
#include "game/buildings/BuildingText.h"
#include "game/core/RootContext.h"
#include "game/managers/CaseTile.h"
#include "game/managers/CaseWindowContext.h"

namespace game {

void CaseControl::Inject(engine::Container& container) {
    // Localization is optional: localization_ stays null when the container has none, so its users
    // must allow for that.
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void CaseControl::Follow() {
    // Show calls this every time; without the flag each opening would add another pair of
    // subscriptions and Sync would run several times per change.
    if (following_) return;
    following_ = true;
    // Must come before the language subscription below, which needs the localization_ that Inject
    // fills.
    RequestInjection();
    // Chips come and go while the window is closed too (a purchase in the shop, a save).
    if (CaseWindowContext* box =
            RootContext::Instance ? RootContext::Instance->CaseWindow.Get() : nullptr)
        box->Items.OnAnyChange.Subscribe(
            engine::AliveCallback(this, [](CaseControl& c) { c.Sync(); }));
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](CaseControl& c) { c.Sync(); }));
}

void CaseControl::Show() {
    Follow();
    Sync();
    for (engine::Tween* tween :
         {static_cast<engine::Tween*>(tweenAlpha), static_cast<engine::Tween*>(tweenScale)}) {
        if (!tween) continue;
        // Rewound first, so each opening plays the whole fade and scale from the start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void CaseControl::Hide() {
    if (scrollView) scrollView->SetScroll({0.0f, 0.0f});
}

void CaseControl::Sync() {
    CaseWindowContext* box =
        RootContext::Instance ? RootContext::Instance->CaseWindow.Get() : nullptr;
    // With no case n is 0, so used_ becomes 0 and the loop below hides every tile without touching
    // box.
    const std::size_t n = box ? box->Items.Count() : 0;
    // Only the shortfall is created: 2 tiles and 5 entries make 3 new ones. Surplus tiles are kept
    // for later.
    while (tiles_.size() < n && grid) {
        engine::GameObject* go = scene().Instantiate(kTileTemplate, {}, {}, &grid->gameObject());
        CaseTile* tile = go ? go->GetComponent<CaseTile>() : nullptr;
        if (!tile) break;  // the template is missing; the case shows what it can
        tiles_.push_back(tile);
    }
    // If creation stopped at 3 tiles for 5 entries, used_ is 3 and the last two entries go
    // unshown.
    used_ = std::min(n, tiles_.size());
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        engine::GameObject& go = tiles_[i]->gameObject();
        const bool shown = i < used_;
        if (go.activeSelf() != shown) go.SetActive(shown);
        // Each shown tile is bound again, because removing an entry moves the later ones down a
        // place.
        if (shown) tiles_[i]->Bind(box->Items[i], static_cast<int>(i));
    }
    const int count = box ? box->Count.Get() : 0;
    if (CountLbl) CountLbl->text = FormatKey(localization_.get(), kCountKey, count);
    if (EmptyLbl && EmptyLbl->gameObject().activeSelf() != (count == 0))
        EmptyLbl->gameObject().SetActive(count == 0);
    if (grid) grid->Reposition();
    // A case that lost tiles may now be shorter than where it was scrolled to.
    if (scrollView) scrollView->SetScroll(scrollView->scroll());
}

std::vector<CaseTile*> CaseControl::Tiles() const {
    // Spare tiles past used_ are left out; they are hidden but still hold the entry they were last
    // bound to.
    return {tiles_.begin(), tiles_.begin() + static_cast<std::ptrdiff_t>(used_)};
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> CaseControl::NamedLabels() const {
    return {{"Title", Title}, {"CountLbl", CountLbl}};
}

void CaseControl::WriteBound(engine::JsonWriter& json) const {
    const CaseWindowContext* box =
        RootContext::Instance ? RootContext::Instance->CaseWindow.Get() : nullptr;
    json.Key("Count");
    json.Number(box ? box->Count.Get() : 0);
    json.Key("Items");
    json.BeginArray();
    if (box) {
        // Walks the entries rather than the tiles, so an entry without a tile is still written.
        for (std::size_t i = 0; i < box->Items.Count(); ++i) {
            const CaseItemContext& item = *box->Items[i];
            json.BeginObject();
            json.Key("IsOpenShop");
            json.Bool(item.IsOpenShop.Get());
            json.Key("Id");
            if (item.config)
                json.Number(item.config->Id);
            else
                json.Null();
            json.Key("Icon");
            json.String(item.Icon.Get());
            json.Key("Time");
            json.String(item.Time.Get());
            json.Key("Speed");
            json.String(item.Speed.Get());
            // What the tile bound to it shows (null when the window has made no tile for it).
            json.Key("tile");
            const CaseTile* tile = i < used_ ? tiles_[i] : nullptr;
            if (tile)
                json.String(tile->ShortName());
            else
                json.Null();
            json.EndObject();
        }
    }
    json.EndArray();
}

}  // namespace game
