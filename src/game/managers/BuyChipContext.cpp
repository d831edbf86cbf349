/*
 * Holds the state of one chip purchase. Init sets up a preview tile and the buy offer; Buy takes
 * the dollars, swaps the preview for the tile the case returns and ends the offer; Use then acts
 * on that tile.
 */
#include "game/managers/BuyChipContext.h"

#include "engine/util/CompositeFormat.h"
#include "game/core/RootContext.h"
#include "game/managers/CaseWindowContext.h"
#include "game/ui/MainMenuController.h"

namespace game {

BuyChipContext::BuyChipContext() {
    Register("Item", Item);
    Register("isBuy", isBuy);
    Register("Desc", Desc);
}

void BuyChipContext::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void BuyChipContext::Init(const ConfigChips& chip) {
    // Only the address is kept and Buy reads the price through it later, so the row must outlive
    // the offer.
    config = &chip;
    auto tile = std::make_shared<CaseItemContext>();
    tile->Init(chip);
    Item.Set(std::move(tile));
    isBuy.Set(true);
    // Comes after Item is set, because the text takes its speed from that tile.
    RefreshDesc();
}

void BuyChipContext::RefreshDesc() {
    const CaseItemContext* tile = Item.Get();
    const std::string speed = tile ? tile->Speed.Get() : std::string();
    // The Russian text has no place for the multiplier; a translation may show it.
    const std::string text = localization_ ? localization_->Get(kDescKey) : std::string(kDescKey);
    Desc.Set(engine::CompositeFormat(text, {speed}));
}

void BuyChipContext::Buy() {
    PlayerComtext* wallet = PlayerComtext::instance;
    CaseWindowContext* box =
        RootContext::Instance ? RootContext::Instance->CaseWindow.Get() : nullptr;
    // All three are checked before any dollars move, so a payment is not taken without a case to
    // receive the chip.
    if (!config || !wallet || !box) return;
    if (wallet->DollarCount >= config->Price) {
        wallet->ChangeDollar(-config->Price);
        // From here Use works on the case's own tile, not on the preview made by Init.
        Item.Set(box->AddChips(*config));
        isBuy.Set(false);
        return;
    }
    if (MainMenuController* menu = MainMenuController::Instance) {
        menu->Back();
        menu->ChangeState(MainMenuState::NotEnoughDollars, true, false);
    }
}

void BuyChipContext::Use() {
    if (CaseItemContext* tile = Item.Get()) tile->Use();
    if (MainMenuController::Instance) MainMenuController::Instance->Back();
}

void BuyChipContext::Close() {
    if (MainMenuController::Instance) MainMenuController::Instance->Back();
}

}  // namespace game
