#include <gtest/gtest.h>

#include <string>

#include "../economy/UpgradeWorld.h"
#include "engine/render/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/core/GameContext.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/MenuTemplate.h"
#include "game/ui/NotEnoughDollarsControl.h"

namespace {

using upgradetest::UpgradeWorld;

struct Texts {
    const char* language;
    const char* lot;    // "Новый ресторан"
    const char* site;   // "Завершить сейчас"
    const char* title;  // "Не достаточно долларов"
};

constexpr Texts kGerman{"German", "Neues Restaurant", "Jetzt fertigstellen", "Nicht genug Dollar"};
constexpr Texts kJapanese{"Japanese", "新しいレストラン", "今すぐ完成", "ドルが足りません"};

struct LanguageWorld : UpgradeWorld {
    std::shared_ptr<engine::Localization> localization = engine.scene()
                                                             .Find("GameContext")
                                                             ->GetComponent<game::GameContext>()
                                                             ->container()
                                                             .Get<engine::Localization>();

    const engine::Label* LotCaption() const {
        auto* obj = city().UnlockBtnObject();
        auto* lot = obj ? obj->GetComponentInChildren<game::UnlockFloorBtn>(true) : nullptr;
        return lot ? lot->txt : nullptr;
    }
    const engine::Label* SiteCaption() const {
        auto* obj = city().TimerBuildingObject();
        auto* site = obj ? obj->GetComponentInChildren<game::TimerBuilding>(true) : nullptr;
        return site ? site->txt : nullptr;
    }
    const engine::LabelWidget* WindowTitle() const {
        auto* control = dynamic_cast<game::NotEnoughDollarsControl*>(
            menu().GetInformer(game::MainMenuState::NotEnoughDollars));
        return control ? control->Title : nullptr;
    }
    void Switch(const Texts& t) {
        ASSERT_TRUE(localization->SetLanguage(t.language));
        engine.AdvanceVirtual(1.0 / 30);
    }
};

// The world captions (the lot's, the site's) and the windows' titles follow every language
// change: those shown, a window's that is shut, and those of objects made after the change.
TEST(LocalizedLabel, WorldCaptionsAndWindowTitlesFollowTheLanguage) {
    LanguageWorld w;
    ASSERT_TRUE(w.localization);
    ASSERT_NE(w.LotCaption(), nullptr);
    ASSERT_NE(w.WindowTitle(), nullptr);
    EXPECT_EQ(w.LotCaption()->text, "New Restaurant");
    // Opened once and shut again before the change.
    w.menu().ChangeState(game::MainMenuState::NotEnoughDollars, true, false);
    EXPECT_EQ(w.WindowTitle()->text, "Not enough dollars");
    w.menu().Back();

    w.Switch(kGerman);
    EXPECT_EQ(w.LotCaption()->text, kGerman.lot);
    EXPECT_EQ(w.WindowTitle()->text, kGerman.title);
    w.menu().ChangeState(game::MainMenuState::NotEnoughDollars, true, false);
    EXPECT_EQ(w.WindowTitle()->text, kGerman.title);
    w.menu().Back();

    // A site placed after the change shows the language in force, and follows the next one.
    w.city().CreateTimerBuilding(600);
    w.engine.AdvanceVirtual(1.0 / 30);
    ASSERT_NE(w.SiteCaption(), nullptr);
    EXPECT_EQ(w.SiteCaption()->text, kGerman.site);
    w.Switch(kJapanese);
    EXPECT_EQ(w.SiteCaption()->text, kJapanese.site);
    EXPECT_EQ(w.WindowTitle()->text, kJapanese.title);

    // Once the site is built and gone, a change reaches the new lot and nothing else breaks.
    w.wallet().SetDollar(1e6);
    w.city().TimerBuildingObject()->GetComponentInChildren<game::TimerBuilding>(true)->BuildNow();
    w.engine.AdvanceVirtual(1.0 / 30);
    EXPECT_EQ(w.SiteCaption(), nullptr);
    ASSERT_NE(w.LotCaption(), nullptr);
    EXPECT_EQ(w.LotCaption()->text, kJapanese.lot);
    w.Switch(kGerman);
    EXPECT_EQ(w.LotCaption()->text, kGerman.lot);
    EXPECT_EQ(w.WindowTitle()->text, kGerman.title);
}

// The head-up display and the windows lay out right to left while the language reads that way,
// and back again; the overlay above them keeps its direction.
TEST(CanvasDirection, TheHudAndTheWindowsFollowTheLanguagesDirection) {
    LanguageWorld w;
    auto canvas = [&](const char* name) {
        auto* obj = w.engine.scene().Find(name);
        return obj ? obj->GetComponent<engine::Canvas>() : nullptr;
    };
    const char* const followers[] = {game::hud::kHud, game::menu::kWindows};
    for (const char* name : followers) {
        ASSERT_NE(canvas(name), nullptr) << name;
        EXPECT_FALSE(canvas(name)->rightToLeft) << name;
    }
    w.Switch({"Arabic", "", "", ""});
    for (const char* name : followers) EXPECT_TRUE(canvas(name)->rightToLeft) << name;
    EXPECT_FALSE(canvas(game::menu::kOverlay)->rightToLeft);
    w.Switch(kGerman);
    for (const char* name : followers) EXPECT_FALSE(canvas(name)->rightToLeft) << name;
}

}  // namespace
