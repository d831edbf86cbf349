#pragma once
// The chip purchase window: the chip on show with its buy offer, and once it is bought, the
// same chip (now a tile of the case) with the offer to use it at once.
#include <memory>
#include <string>

#include "engine/binding/Property.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Localization.h"
#include "game/config/ConfigChips.h"
#include "game/managers/CaseItemContext.h"

namespace game {

class BuyChipContext : public engine::Context, public engine::Injectable {
  public:
    static constexpr const char* kDescKey = "Ускоряет добычу в 2х раз!";

    BuyChipContext();

    engine::VariableContext<CaseItemContext> Item;
    engine::Property<bool> isBuy;  // the buy offer shows; false once the chip is bought
    engine::Property<std::string> Desc;
    const ConfigChips* config = nullptr;  // the chip kind on show

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    // Shows the chip with its buy offer.
    void Init(const ConfigChips& chip);
    // Pays the chip's dollars and puts it into the case, or, with too few dollars, closes the
    // window and opens the not-enough-dollars window in its place.
    void Buy();
    // The bought chip leaves the case and starts on the bank; the window closes.
    void Use();
    void Close();
    // Desc again, in the language now chosen.
    void RefreshDesc();

  private:
    std::shared_ptr<engine::Localization> localization_;
};

}  // namespace game
