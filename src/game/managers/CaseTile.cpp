/*
 * Shows one case entry as either the shop tile or a chip, and passes a click on to that entry.
 * Bind may run many times on the same tile, so it sets every widget's visibility for both looks.
 */
#include "game/managers/CaseTile.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

namespace game {

namespace {
void Show(engine::Component* c, bool shown) {
    if (c && c->gameObject().activeSelf() != shown) c->gameObject().SetActive(shown);
}
void SetText(engine::LabelWidget* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}
}  // namespace

void CaseTile::Bind(std::shared_ptr<CaseItemContext> entry, int index) {
    item_ = std::move(entry);
    index_ = index;
    // A null entry takes the shop look too, though OnClick then does nothing.
    const bool shop = !item_ || item_->IsOpenShop.Get();
    if (icon) icon->sprite = shop ? std::string(kShopIcon) : item_->Icon.Get();
    Show(shopLbl, shop);
    Show(timeLbl, !shop);
    Show(speedLbl, !shop);
    if (!shop) {
        SetText(timeLbl, item_->Time.Get());
        SetText(speedLbl, "x" + item_->Speed.Get());
    }
}

void CaseTile::OnClick() {
    // Held, not borrowed: the press takes the tile out of the case, which rebinds this one.
    const std::shared_ptr<CaseItemContext> entry = item_;
    if (!entry) return;
    if (entry->IsOpenShop.Get())
        entry->OpenShop();
    else
        entry->Use();
}

std::string CaseTile::ShortName() const {
    // Named by place, not by chip: the tile at index 2 is "chip:2" whatever it holds.
    return index_ == 0 ? std::string("shop") : "chip:" + std::to_string(index_);
}

}  // namespace game
