/*
 * Holds the case's entries behind a leading shop tile and derives Count from them. Once OnInject
 * has subscribed, changes to Items refresh Count without the methods doing it themselves.
 */
#include "game/managers/CaseWindowContext.h"

namespace game {

CaseWindowContext::CaseWindowContext() {
    Register("Items", Items);
    Register("Count", Count);
}

void CaseWindowContext::OnInject() {
    AddShopTile();
    // The collection is a member: the subscription lives exactly as long as this case.
    Items.OnAnyChange.Subscribe([this] { UpdateCount(); });
    // The shop tile was added before the subscription, so the first count is made by hand: 1 - 1 =
    // 0.
    UpdateCount();
}

void CaseWindowContext::AddShopTile() {
    auto shop = std::make_shared<CaseItemContext>();
    shop->IsOpenShop.Set(true);
    Items.Add(std::move(shop));
}

void CaseWindowContext::Clear() {
    Items.Clear();
    AddShopTile();
}

void CaseWindowContext::UpdateCount() { Count.Set(static_cast<int>(Items.Count()) - 1); }

std::shared_ptr<CaseItemContext> CaseWindowContext::AddChips(const ConfigChips& config) {
    auto tile = std::make_shared<CaseItemContext>();
    tile->Init(config);
    Items.Add(tile);
    return tile;
}

bool CaseWindowContext::Remove(const CaseItemContext& tile) {
    for (std::size_t i = 0; i < Items.Count(); ++i) {
        // Compared by address, so two chips of the same kind remain separate tiles.
        if (Items[i].get() != &tile) continue;
        Items.RemoveAt(i);
        return true;
    }
    return false;
}

}  // namespace game
