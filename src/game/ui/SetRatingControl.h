#pragma once
// The rating prompt: asks the player to rate the game in the app store; fades and scales in.
// It is offered after the offline income is collected with the plain button, from the second
// start on and until the player has pressed the rating button (AskAfterOfflineIncome).
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class SettingsStore;
class TweenAlpha;
class TweenScale;
}  // namespace engine

namespace game {

class SetRatingControl : public BaseControlInformer, public engine::Injectable {
  public:
    static constexpr const char* kIsSetRaiting = "IsSetRaiting";
    static constexpr const char* kCountStart = "countStart";

    engine::TweenAlpha* tweenAlpha = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    const engine::LabelWidget* Title = nullptr;
    const engine::LabelWidget* Text = nullptr;

    void Inject(engine::Container& container) override;
    void Show() override;
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override {
        return {{"Title", Title}, {"Text", Text}};
    }

    // Whether the prompt may be offered: not rated yet, and not the first start.
    static bool MayAsk(const engine::SettingsStore* settings);
    // What the offline-income window's plain collect does last: opens the prompt over the city
    // when it may be offered.
    static void AskAfterOfflineIncome(const engine::SettingsStore* settings);

  protected:
    void Awake() override { RequestInjection(); }

  private:
    std::shared_ptr<engine::SettingsStore> settings_;
    bool injected_ = false;
};

}  // namespace game
