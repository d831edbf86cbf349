#pragma once
// The roster of the whole city, held by the root view-model as "ManagerWindow" and shown by the
// roster window for one building at a time: the manager on that building (the current card),
// the hired managers who wait, one page per buff kind and all of them, and the price of the
// next hire. A waiting manager has one card on the page of his kind and one in ItemsAll; a
// manager on any building is on neither.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/binding/Property.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/random/Random.h"
#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/time/Clock.h"
#include "engine/ui/Localization.h"
#include "game/managers/ManagerItemContext.h"
#include "game/managers/ManagerType.h"

namespace engine {
class Scene;
}

namespace game {

class Manager;

class ManagerWindowContext : public engine::Context,
                             public engine::Injectable,
                             public std::enable_shared_from_this<ManagerWindowContext> {
  public:
    using Items = engine::Collection<std::shared_ptr<ManagerItemContext>>;
    static constexpr engine::Color kPriceWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kPriceRed{1.0f, 0.3f, 0.25f, 1.0f};

    ManagerWindowContext();

    // The card of the manager on the window's building; empty while its figure is empty.
    engine::VariableContext<ManagerItemContext> CurrentItem;
    Items ItemsSpeed, ItemsSpeedLoad, ItemsPrice;  // waiting managers, one page per kind
    Items ItemsAll;                                // all waiting managers
    engine::Property<int> SelectPageType;          // the page shown, a ManagerType
    engine::Property<engine::Color> PriceColor;    // white while the coins reach the price
    engine::Property<std::string> PriceStr;        // the price, abbreviated
    engine::Property<int> Count;                   // waiting managers on the three pages
    double price = 0.0;                            // coins the next hire costs
    std::map<ManagerType, Items*> collections;     // each kind's page
    engine::Handle<Manager> currentManager;        // the figure the window serves

    void Inject(engine::Container& container) override;
    // Listens to the wallet's coins and to the pages, which keep Count and check their kinds.
    void OnInject() override;

    // Prepares the window for a figure: its current card and the price of the next hire.
    void Init(Manager* manager);
    // Hires a random manager for `price` coins: onto the building when its figure is empty,
    // else onto the page of his kind; without the coins, the message line. The tutorial hears
    // of every attempt.
    void BuyManager();
    // Puts a waiting manager on the building, the one there (if any) back onto his page.
    void UseItem(ManagerItemContext* item);
    // Sends the building's manager back onto his page; the figure becomes empty.
    void Remove();
    // The building's manager plays.
    void Play();
    void SelectPage(ManagerType type) { SelectPageType.Set(static_cast<int>(type)); }
    // A loaded game's waiting managers: the page of the kind is emptied and gets a card for
    // each entry, in this order (ItemsAll is left to RefillAll).
    void RestorePage(ManagerType type, const std::vector<ConfigBuff>& entries);
    // ItemsAll anew: a card for each card of the speed, loading-speed and price pages, in
    // that order.
    void RefillAll();
    // Refreshes every card: the three pages, ItemsAll, then the current card. The window runs
    // it at every fixed step, and each change of the roster above ends with it, so the cards
    // show the change at once.
    void Update();

    // The page of a kind; null for Empty.
    Items* CollectionOf(ManagerType type) const;
    Manager* CurrentManager() const;
    engine::DateTime Now() const;
    const engine::Localization* localization() const { return localization_.get(); }

    // Orders a page by grade, best first, equal grades keeping their order; the cards stay
    // in place and take the entries in the new order.
    static void Sort(Items& items);

  private:
    void OnChangeCoin();
    // The price shown for the next hire, and its colour.
    void ShowPrice();
    // Logs every card of the page that is not of its kind.
    void CheckKinds(ManagerType type) const;
    void UpdateCount();
    // Removes the card from the page, the very card if it is there, else the first of its id.
    static void RemoveCard(Items& items, const ManagerItemContext& card);
    static std::shared_ptr<ManagerItemContext> NewCard(const ConfigBuff& entry);
    // Fills every card's texts again in the new language.
    void Relocalize();

    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<engine::Clock> clock_;
    std::shared_ptr<engine::Random> random_;
    std::shared_ptr<engine::Localization> localization_;
};

}  // namespace game
