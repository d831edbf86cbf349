/*
 * Drives the roster window: it picks one of three page objects to show, mirrors that choice into
 * the shared view-model and keeps the current-card slot in step with it. OnEnable takes the
 * view-model first and chooses a page after that, since OnChangePage writes into it. While
 * enabled, FixedUpdate polls the slot and has the view-model refresh its cards. The view-model
 * calls back into SelectPage and PlayTween after it has moved cards itself. The const methods
 * report the window's state, reading it from the page objects and the bound properties.
 */
#include "game/managers/ManagerControl.h"

#include "engine/binding/ContextView.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/util/JsonWriter.h"
#include "game/core/RootContext.h"
#include "game/managers/ManagerItemContext.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/managers/PagesManagerBtn.h"
#include "game/ui/MainMenuController.h"

namespace game {

namespace {

void WriteColor(engine::JsonWriter& json, const engine::Color& c) {
    json.BeginArray();
    for (float v : {c.r, c.g, c.b, c.a}) json.Number(v);
    json.EndArray();
}

// Apart from the id, the values come from the bound properties and not from the config, so they
// are as fresh as the card's last Init and Update.
void WriteCard(engine::JsonWriter& json, const ManagerItemContext& card) {
    json.BeginObject();
    json.Key("id");
    json.Number(card.config.id);
    for (auto [key, value] :
         {std::pair{"Name", &card.Name}, std::pair{"IconMain", &card.IconMain}}) {
        json.Key(key);
        json.String(value->Get());
    }
    json.Key("NameColor");
    WriteColor(json, card.NameColor.Get());
    for (auto [key, value] :
         {std::pair{"Desc", &card.Desc}, std::pair{"DurationDesc", &card.DurationDesc},
          std::pair{"Icon", &card.Icon}, std::pair{"MiniIcon", &card.MiniIcon}}) {
        json.Key(key);
        json.String(value->Get());
    }
    json.Key("SkillType");
    json.Number(card.SkillType.Get());
    json.Key("TimeLock");
    json.String(card.TimeLock.Get());
    json.Key("UnlockPct");
    json.Number(card.UnlockPct.Get());
    json.Key("IsVisibleLock");
    json.Bool(card.IsVisibleLock.Get());
    json.Key("IsVisiblePlay");
    json.Bool(card.IsVisiblePlay.Get());
    json.EndObject();
}

}  // namespace

// Null as well when the informer registered for ManagerInfo is of another class.
ManagerControl* ManagerControl::Instance() {
    MainMenuController* menu = MainMenuController::Instance;
    return menu ? dynamic_cast<ManagerControl*>(menu->GetInformer(MainMenuState::ManagerInfo))
                : nullptr;
}

// The subscription is made only when the view-model object differs from the one held, so reopening
// the window does not stack a second callback on the same property.
void ManagerControl::TakeContext() {
    std::shared_ptr<ManagerWindowContext> context =
        RootContext::Instance ? RootContext::Instance->ManagerWindow.Shared() : nullptr;
    if (context != windowContext) {
        windowContext = context;
        // The current card shows from the moment the building has a manager.
        if (windowContext)
            windowContext->CurrentItem.OnAnyChange.Subscribe(
                engine::AliveCallback(this, [](ManagerControl& c) {
                    c.ShowCurrent();
                    // Init leaves the lock and play flags alone; this fills them for the card just
                    // put in the slot.
                    if (c.windowContext) c.windowContext->Update();
                }));
    }
    if (auto* view = gameObject().GetComponent<engine::ContextView>();
        view && view->sharedContext() != windowContext)
        view->SetContext(windowContext);
}

// Runs at each fixed step, so SetActive is called only when the state differs.
void ManagerControl::ShowCurrent() {
    const bool has = windowContext && windowContext->CurrentItem.Get();
    if (CurrentItem && CurrentItem->activeSelf() != has) CurrentItem->SetActive(has);
    // The hint must be the opposite of the card, so being equal to has is the state to correct.
    if (EmptyItem && EmptyItem->activeSelf() == has) EmptyItem->SetActive(!has);
}

void ManagerControl::ResetScroll() {
    if (!scrollView) return;
    scrollView->Stop();
    scrollView->SetScroll({0.0f, 0.0f});
}

void ManagerControl::OnEnable() {
    TakeContext();
    // Only the first enabling picks Speed; later ones keep the page that was left active, scrolled
    // back to its start.
    if (!started_) {
        started_ = true;
        OnChangePage(ManagerType::Speed);
    }
    ShowCurrent();
    ResetScroll();
}

void ManagerControl::FixedUpdate() {
    ShowCurrent();
    if (windowContext) windowContext->Update();
}

void ManagerControl::Show() {
    ResetScroll();
    // The casts give both pointers one type, which a braced list in a range-for needs.
    for (engine::Tween* tween :
         {static_cast<engine::Tween*>(tweenAlpha2), static_cast<engine::Tween*>(tweenScale2)}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void ManagerControl::PlayTween() {
    if (!tweenScale) return;
    tweenScale->ResetToBeginning();
    tweenScale->SetEnabled(true);
    tweenScale->PlayForward();
}

engine::GameObject* ManagerControl::PageOf(ManagerType type) const {
    switch (type) {
        case ManagerType::Speed:
            return SpeedPageGo;
        case ManagerType::SpeedLoad:
            return SpeedLoadPageGo;
        case ManagerType::Price:
            return PricePageGo;
        case ManagerType::Empty:
            break;
    }
    return nullptr;
}

// Leaves SelectPageType untouched, so a caller that needs the view-model to agree sets it itself,
// as ManagerWindowContext does, or goes through OnChangePage.
void ManagerControl::SelectPage(ManagerType type) {
    for (PagesManagerBtn* tab : pages)
        if (tab && tab->Btn) tab->Btn->color = tab->type == type ? engine::Color{} : disableBtn;
    // With no object for the kind, as for Empty, the pages and the scroll content stay as they
    // were, though the tabs are tinted anew.
    if (engine::GameObject* shown = PageOf(type)) {
        for (ManagerType kind : {ManagerType::Speed, ManagerType::SpeedLoad, ManagerType::Price})
            if (engine::GameObject* page = PageOf(kind)) page->SetActive(kind == type);
        // One scroll view serves all three pages, so its content has to follow the page shown.
        if (scrollView) scrollView->content = shown->GetComponent<engine::Widget>();
    }
    ResetScroll();
}

void ManagerControl::OnChangePage(ManagerType type) {
    SelectPage(type);
    if (windowContext) windowContext->SelectPageType.Set(static_cast<int>(type));
    for (engine::Grid* grid : tables)
        if (grid) grid->Reposition();
}

// Judged by the active flags and not by SelectPageType; should several pages be active, the first
// in this order wins.
ManagerType ManagerControl::ShownPage() const {
    for (ManagerType kind : {ManagerType::Speed, ManagerType::SpeedLoad, ManagerType::Price})
        if (const engine::GameObject* page = PageOf(kind); page && page->activeSelf()) return kind;
    return ManagerType::Empty;
}

// With no page active the kind is Empty, which has no collection, so the list is empty. The shared
// pointers keep the cards alive for the caller even if they leave the page.
std::vector<std::shared_ptr<ManagerItemContext>> ManagerControl::ShownCards() const {
    std::vector<std::shared_ptr<ManagerItemContext>> out;
    if (!windowContext) return out;
    if (const ManagerWindowContext::Items* items = windowContext->CollectionOf(ShownPage()))
        for (const auto& card : *items) out.push_back(card);
    return out;
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> ManagerControl::NamedLabels()
    const {
    return {{"Title", Title}, {"PriceStr", PriceLbl}};
}

// No answer without a view-model; any colour other than kPriceWhite counts as red.
std::optional<std::string> ManagerControl::PriceColor() const {
    if (!windowContext) return std::nullopt;
    return windowContext->PriceColor.Get() == ManagerWindowContext::kPriceWhite ? "white" : "red";
}

// Adds keys to an object the caller has already opened, and adds none at all without a view-model.
void ManagerControl::WriteBound(engine::JsonWriter& json) const {
    if (!windowContext) return;
    json.Key("SelectPageType");
    json.Number(windowContext->SelectPageType.Get());
    json.Key("page");
    json.String(ManagerTypeName(ShownPage()));
    json.Key("Count");
    json.Number(windowContext->Count.Get());
    json.Key("price");
    json.Number(windowContext->price);
    json.Key("CurrentItem");
    if (const ManagerItemContext* current = windowContext->CurrentItem.Get())
        WriteCard(json, *current);
    else
        json.Null();
    json.Key("Items");
    json.BeginArray();
    for (const auto& card : ShownCards()) WriteCard(json, *card);
    json.EndArray();
}

}  // namespace game
