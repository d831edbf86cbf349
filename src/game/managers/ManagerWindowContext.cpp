/*
 * Holds the roster's state: the manager on the window's building, the waiting ones on three pages
 * by kind, a combined list, and the price of the next hire. The combined list has card objects of
 * its own, so each move of a manager has to change both his page and ItemsAll. Inject must run
 * before OnInject, which hooks up the subscriptions and the kind-to-page map that CollectionOf
 * relies on. Buying, assigning and sending back then follow one path: change the cards,
 * re-initialise the figure if its manager changed, and end with Update to refresh the
 * time-dependent flags.
 */
#include "game/managers/ManagerWindowContext.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/config/Configs.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerControl.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Tutorial.h"

namespace game {

ManagerWindowContext::ManagerWindowContext() {
    Register("CurrentItem", CurrentItem);
    Register("ItemsSpeed", ItemsSpeed);
    Register("ItemsSpeedLoad", ItemsSpeedLoad);
    Register("ItemsPrice", ItemsPrice);
    Register("ItemsAll", ItemsAll);
    Register("SelectPageType", SelectPageType);
    Register("PriceColor", PriceColor);
    Register("PriceStr", PriceStr);
    Register("Count", Count);
}

void ManagerWindowContext::Inject(engine::Container& container) {
    container.Fill(scene_);
    container.Fill(clock_);
    container.Fill(random_);
    // Localization is optional; without it the cards show the text keys themselves.
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void ManagerWindowContext::OnInject() {
    // A new game has hired nobody yet.
    Manager::Count = 0;
    // The callbacks hold the window weakly, so a subscription neither keeps it alive nor runs on a
    // destroyed one. This needs a shared_ptr owner, which does not exist yet in the constructor.
    const std::weak_ptr<ManagerWindowContext> self = weak_from_this();
    if (PlayerComtext* wallet = PlayerComtext::instance)
        wallet->OnChangeCoin.Subscribe([self] {
            if (auto window = self.lock()) window->OnChangeCoin();
        });
    // ItemsAll is left out: its changes trigger no kind check or count, and CollectionOf does not
    // return it for any kind.
    const std::pair<ManagerType, Items*> pages[] = {{ManagerType::Speed, &ItemsSpeed},
                                                    {ManagerType::SpeedLoad, &ItemsSpeedLoad},
                                                    {ManagerType::Price, &ItemsPrice}};
    for (auto [type, items] : pages) {
        items->OnAnyChange.Subscribe([self, kind = type] {
            if (auto window = self.lock()) {
                window->CheckKinds(kind);
                window->UpdateCount();
            }
        });
        collections[type] = items;
    }
    if (localization_)
        localization_->OnLanguageChanged.Subscribe([self] {
            if (auto window = self.lock()) window->Relocalize();
        });
    price = Configs::GetManagerPrice(Manager::Count);
    ShowPrice();
}

ManagerWindowContext::Items* ManagerWindowContext::CollectionOf(ManagerType type) const {
    const auto it = collections.find(type);
    return it == collections.end() ? nullptr : it->second;
}

// The figure is kept as a handle and resolved at each call, so callers have to check for null each
// time.
Manager* ManagerWindowContext::CurrentManager() const {
    return scene_ ? scene_->Resolve(currentManager) : nullptr;
}

engine::DateTime ManagerWindowContext::Now() const {
    return clock_ ? clock_->LocalNow() : engine::DateTime{};
}

std::shared_ptr<ManagerItemContext> ManagerWindowContext::NewCard(const ConfigBuff& entry) {
    auto card = std::make_shared<ManagerItemContext>();
    card->Init(entry);
    return card;
}

void ManagerWindowContext::Init(Manager* manager) {
    currentManager = engine::HandleOf(manager);
    // An Empty manager counts as none: the slot becomes null, which BuyManager later reads as
    // free.
    CurrentItem.Set(manager && manager->config.type != ManagerType::Empty ? NewCard(manager->config)
                                                                          : nullptr);
    price = Configs::GetManagerPrice(Manager::Count);
    ShowPrice();
}

void ManagerWindowContext::OnChangeCoin() {
    const double coins = PlayerComtext::instance ? PlayerComtext::instance->CoinsCount : 0.0;
    // The same comparison as in BuyManager, so with a wallet present white means the purchase will
    // go through; coins equal to the price are enough.
    PriceColor.Set(coins >= price ? kPriceWhite : kPriceRed);
}

// The colour depends on the price as well as on the coins, so it is worked out again whenever the
// price changes.
void ManagerWindowContext::ShowPrice() {
    OnChangeCoin();
    PriceStr.Set(NumberFormatter::Minify(price));
}

void ManagerWindowContext::BuyManager() {
    PlayerComtext* wallet = PlayerComtext::instance;
    if (wallet && wallet->CoinsCount >= price) {
        wallet->ChangeCoins(-price);
        // The game's random source draws the manager (a bare one outside a game).
        engine::Random unseeded;
        const ConfigBuff config = Manager::GetRandomConfig(random_ ? *random_ : unseeded);
        Manager* figure = CurrentManager();
        // A new manager goes to the roster if the building already has one or no figure is set;
        // otherwise he takes the free place at once and joins no list.
        if (CurrentItem.Get() || !figure) {
            SelectPageType.Set(static_cast<int>(config.type));
            if (ManagerControl* control = ManagerControl::Instance())
                control->SelectPage(config.type);
            if (Items* page = CollectionOf(config.type)) {
                page->Add(NewCard(config));
                Sort(*page);
            }
            // A second card from the same config: the two lists do not share card objects.
            ItemsAll.Add(NewCard(config));
            Sort(ItemsAll);
        } else {
            CurrentItem.Set(NewCard(config));
            figure->Init(config);
        }
        Manager::Count += 1;
        // The price follows the number hired, so it is read after the increment; ShowPrice then
        // judges the remaining coins against the new price.
        price = Configs::GetManagerPrice(Manager::Count);
        ShowPrice();
        if (SoundManager::instance) SoundManager::instance->Play(SoundType::buyManager);
        Update();
    } else if (MainMenuController* menu = MainMenuController::Instance) {
        menu->ShowMessage();
    }
    if (Tutorial::Instance) Tutorial::Instance->OnBuyManager();
}

// Removes at most one card, trying three matches from the strictest to the loosest: the same
// object, the same id and rest, then the id alone.
void ManagerWindowContext::RemoveCard(Items& items, const ManagerItemContext& card) {
    // Count() stands for "not found", and every loop runs only while that holds. With five cards,
    // a hit at index 2 sets at to 2, which ends its loop and keeps the later ones from starting.
    std::size_t at = items.Count();
    for (std::size_t i = 0; i < items.Count() && at == items.Count(); ++i)
        if (items[i].get() == &card) at = i;
    // A copy of the card (ItemsAll keeps its own): of the same id and rest, else of the id.
    for (std::size_t i = 0; i < items.Count() && at == items.Count(); ++i)
        if (items[i]->config.id == card.config.id &&
            items[i]->config.unlockTime == card.config.unlockTime)
            at = i;
    for (std::size_t i = 0; i < items.Count() && at == items.Count(); ++i)
        if (items[i]->config.id == card.config.id) at = i;
    if (at < items.Count()) {
        items.RemoveAt(at);
        return;
    }
    const std::string kind(ManagerTypeName(card.config.type));
    const std::string id = std::to_string(card.config.id);
    // Nothing matched, so the list is left unchanged and its contents are logged for comparison.
    for (const auto& other : items) {
        engine::Log::Error("RemoveItem: looking for type " + kind + ", the card's type is " +
                           std::string(ManagerTypeName(other->config.type)));
        engine::Log::Error("RemoveItem: looking for id " + id + ", the card's id is " +
                           std::to_string(other->config.id));
    }
    engine::Log::Error("RemoveItem: no card with id " + id + " to remove");
}

// Puts the waiting manager on the building. If the place is taken the two swap, and the outgoing
// one returns to the page of his own kind, which may differ from the tapped card's.
void ManagerWindowContext::UseItem(ManagerItemContext* item) {
    Manager* figure = CurrentManager();
    if (!item || !figure) return;
    Items* T = CollectionOf(item->config.type);
    // The tapped card, kept alive while it leaves its page (its own button called this).
    std::shared_ptr<ManagerItemContext> tapped;
    if (T)
        for (const auto& card : *T)
            if (card.get() == item) tapped = card;
    if (ManagerItemContext* current = CurrentItem.Get()) {
        ConfigBuff out = current->config.Clone();
        const ConfigBuff in = item->config.Clone();
        // The outgoing manager's rest is read from the figure, so this has to come before
        // figure->Init below gives it the new manager.
        out.unlockTime = figure->GetUnlockTime();
        Items* O = CollectionOf(out.type);
        Items* I = CollectionOf(in.type);
        // The current card object stays in its slot and only its contents change.
        current->Init(in);
        if (I) RemoveCard(*I, *item);
        // ItemsAll holds a different object for this manager, so he is found here by id and rest
        // and not by address.
        RemoveCard(ItemsAll, *item);
        if (O) {
            O->Add(NewCard(out));
            Sort(*O);
        }
        ItemsAll.Add(NewCard(out));
        if (T) Sort(*T);
    } else {
        // The tapped card itself becomes the current one.
        CurrentItem.Set(tapped ? tapped : NewCard(item->config));
        if (T) RemoveCard(*T, *item);
        RemoveCard(ItemsAll, *item);
    }
    if (ManagerControl* control = ManagerControl::Instance()) control->PlayTween();
    // CurrentItem holds the incoming manager in both branches by now, so the figure is set up from
    // it once.
    if (ManagerItemContext* current = CurrentItem.Get()) figure->Init(current->config);
    Update();
}

// Sends the building's manager back to his page; does nothing without a current card or a figure.
void ManagerWindowContext::Remove() {
    ManagerItemContext* current = CurrentItem.Get();
    Manager* figure = CurrentManager();
    if (!current || !figure) return;
    current->config.unlockTime = figure->GetUnlockTime();
    // Kept aside because clearing CurrentItem may destroy the card that current points to.
    const ManagerType kind = current->config.type;
    if (Items* page = CollectionOf(kind)) {
        page->Add(NewCard(current->config));
        Sort(*page);
    }
    ItemsAll.Add(NewCard(current->config));
    CurrentItem.Set(nullptr);
    figure->Init(Manager::GetConfigById(1));
    // The page of the manager sent back is shown, and SelectPageType says so.
    SelectPageType.Set(static_cast<int>(kind));
    if (ManagerControl* control = ManagerControl::Instance()) control->SelectPage(kind);
    Update();
}

void ManagerWindowContext::Play() {
    if (Manager* figure = CurrentManager()) figure->Play();
    Update();
}

// Replaces one page in the order given, without sorting and without touching ItemsAll; RefillAll
// brings that list into line once the pages are in place.
void ManagerWindowContext::RestorePage(ManagerType type, const std::vector<ConfigBuff>& entries) {
    Items* page = CollectionOf(type);
    if (!page) return;
    page->Clear();
    for (const ConfigBuff& entry : entries) page->Add(NewCard(entry));
}

// Lists the Speed cards first, then SpeedLoad, then Price, each as a new card made from the page's
// config.
void ManagerWindowContext::RefillAll() {
    ItemsAll.Clear();
    for (Items* page : {&ItemsSpeed, &ItemsSpeedLoad, &ItemsPrice})
        for (const auto& card : *page) ItemsAll.Add(NewCard(card->config));
}

// Called at each fixed step while the window's control is enabled, and after each action here, so
// that new cards do not wait for the next step.
void ManagerWindowContext::Update() {
    for (Items* items : {&ItemsPrice, &ItemsSpeed, &ItemsSpeedLoad, &ItemsAll})
        for (const auto& card : *items) card->Update();
    if (ManagerItemContext* current = CurrentItem.Get()) current->Update();
}

// Sorts copies of the configs and writes them back through Init, so the card objects keep their
// places while the managers move between them. A pointer to a card may therefore show another
// manager afterwards.
void ManagerWindowContext::Sort(Items& items) {
    std::vector<ConfigBuff> configs;
    configs.reserve(items.Count());
    for (const auto& card : items) configs.push_back(card->config);
    std::stable_sort(configs.begin(), configs.end(), [](const ConfigBuff& a, const ConfigBuff& b) {
        // Higher grades come first: good gives 98, norm 99 and luser 100. The stable sort keeps
        // the existing order within a grade.
        return 100 - static_cast<int>(a.skillType) < 100 - static_cast<int>(b.skillType);
    });
    for (std::size_t i = 0; i < configs.size(); ++i) items[i]->Init(configs[i]);
}

// Only reports cards on the wrong page; it does not move or remove them.
void ManagerWindowContext::CheckKinds(ManagerType type) const {
    const Items* items = CollectionOf(type);
    if (!items) return;
    for (const auto& card : *items) {
        if (card->config.type == type) continue;
        switch (type) {
            case ManagerType::Speed:
                engine::Log::Error("OnChangeItemsSpeed");
                break;
            case ManagerType::SpeedLoad:
                engine::Log::Error("OnChangeItemsSpeedLoad type = " +
                                   std::string(ManagerTypeName(card->config.type)) +
                                   " id = " + std::to_string(card->config.id));
                break;
            default:
                engine::Log::Error("OnChangeItemsPrice");
                break;
        }
    }
}

// Counts waiting managers only: pages of 2, 0 and 1 give 3, whether or not the building has one.
// Manager::Count, which sets the price, is a separate number that grows with each purchase.
void ManagerWindowContext::UpdateCount() {
    Count.Set(static_cast<int>(ItemsSpeed.Count() + ItemsSpeedLoad.Count() + ItemsPrice.Count()));
}

void ManagerWindowContext::Relocalize() {
    // Init overwrites the card's config, so it is given a copy and not a reference to that same
    // config.
    for (Items* items : {&ItemsSpeed, &ItemsSpeedLoad, &ItemsPrice, &ItemsAll})
        for (const auto& card : *items) card->Init(ConfigBuff(card->config));
    if (ManagerItemContext* current = CurrentItem.Get()) current->Init(ConfigBuff(current->config));
}

}  // namespace game
