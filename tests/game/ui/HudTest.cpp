/*
 * Builds the whole game scene and checks its heads-up display, in 2D and 3D for the counters and
 * in 2D for the layout. The counter test changes the wallet and reads the label texts straight
 * afterwards, since the bindings pass a change on without a frame being run. The layout test
 * renders nothing: it computes each widget's rectangle for a list of screen sizes and compares
 * them in canvas units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/binding/ContextView.h"
#include "engine/ui/BindText.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/core/RootContext.h"
#include "game/core/RootModel.h"
#include "game/economy/PlayerComtext.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HudTemplate.h"

namespace {

namespace hud = game::hud;

// The clock and engine are declared below the constructor but are built before its body runs, the
// clock first because the engine takes it. `root` stays null if the scene has no such object.
struct HudWorld {
    explicit HudWorld(bool is3d) {
        game::GameSceneOptions options;
        options.is3d = is3d;
        game::BuildGameScene(engine, options);
        root = engine.scene().Find(hud::kHud);
    }
    // Empties the scene while the engine and clock are still whole, before the members are
    // destroyed.
    ~HudWorld() { engine.scene().Clear(); }
    // Expects a child of that name with a label on it and does not check for null. The reference
    // is to the label's own text, so it follows later changes.
    const std::string& Text(const char* name) const {
        return root->FindChild(name)->GetComponent<engine::LabelWidget>()->text;
    }

    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::GameObject* root = nullptr;
};

TEST(Hud, CountersFollowTheWalletThroughTheirBindingsInBothPresentations) {
    for (bool is3d : {false, true}) {
        HudWorld w(is3d);
        ASSERT_NE(w.root, nullptr);
        EXPECT_NE(w.root->GetComponent<engine::Canvas>(), nullptr);
        // The view-model root was handed to the display's view.
        EXPECT_EQ(w.root->GetComponent<engine::ContextView>(), game::RootModel::instance->view);
        EXPECT_EQ(w.root->GetComponent<engine::ContextView>()->context(),
                  game::RootContext::Instance);
        for (const char* icon : {hud::kCoinIcon, hud::kDollarIcon})
            EXPECT_EQ(w.root->FindChild(icon)->GetComponent<engine::SpriteWidget>()->sprite, icon);

        EXPECT_EQ(w.Text(hud::kCoinLbl), "100");
        EXPECT_EQ(w.Text(hud::kDollarLbl), "100");
        w.engine.AdvanceVirtual(1.0);  // the city's first passive-income figure
        auto& wallet = *game::PlayerComtext::instance;
        // The first check ties the label to the view model, the second pins the figure itself, so
        // a wrong value shown consistently still fails.
        EXPECT_EQ(w.Text(hud::kPassiveIncomeLbl), wallet.PassiveIncomeView.Get());
        EXPECT_EQ(w.Text(hud::kPassiveIncomeLbl), "0.33 /s") << is3d;

        // ChangeCoins adds to the balance: 100 + 1400 is 1500, shown as 1.5K. SetCoins below
        // replaces it; 1e93 is 1000 to the 31st power, which takes a two-letter suffix.
        wallet.ChangeCoins(1400);
        EXPECT_EQ(w.Text(hud::kCoinLbl), "1.5K");
        wallet.SetCoins(2.5e93);
        EXPECT_EQ(w.Text(hud::kCoinLbl), "2.5ba");
        wallet.ChangeDollar(-30);
        EXPECT_EQ(w.Text(hud::kDollarLbl), "70");
    }
}

TEST(Hud, SitsAlongTheTopOfADesktopAndAPhoneScreenWithoutOverlaps) {
    HudWorld w(false);
    struct Screen {
        engine::ScreenInfo info;
        // Held upright with the points to spare: every button at least a fingertip tall.
        bool fingerSized;
    };
    // Width and height are in pixels, followed by pixels per point. 1170 x 2532 at 3 is 390 x 844
    // points, the same as the last row, so the fingertip rule is tested at both densities.
    const Screen screens[] = {{{1280, 720, 1.0f}, false},
                              {{360, 640, 1.0f}, false},
                              {{2340, 1080, 1.0f}, false},
                              {{1170, 2532, 3.0f}, true},
                              {{390, 844, 1.0f}, true}};
    for (const Screen& s : screens) {
        // The video button shows once the guide is over; it must fit then too.
        w.root->FindChild(hud::kPlayAdsBtn)->SetActive(true);
        const auto* canvasComponent = w.root->GetComponent<engine::Canvas>();
        const engine::CanvasRect canvas =
            engine::WidgetRaycaster::CanvasArea(s.info, canvasComponent);
        // Points per canvas unit. At 2.4 pixels per unit on a 3x screen, for example, a button 60
        // units high measures 60 * 2.4 / 3 = 48 points and passes the limit of 44.
        const float points =
            engine::WidgetRaycaster::PixelsPerUnit(s.info, canvasComponent) / s.info.dpiScale;
        const int width = s.info.width;
        std::vector<std::pair<std::string, engine::CanvasRect>> rects;
        for (engine::Transform* t : w.root->transform().children())
            if (auto* widget = t->gameObject().GetComponent<engine::Widget>())
                rects.push_back({t->gameObject().name, widget->Layout(canvas)});
        // Keeps the checks below from passing on an empty or partial list. A widget added directly
        // under the display's root means this number must change too.
        ASSERT_EQ(rects.size(), 10u);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const auto& [name, r] = rects[i];
            EXPECT_GE(r.x, 0) << name << " at " << width;
            EXPECT_LE(r.x + r.width, canvas.width) << name << " at " << width;
            EXPECT_LE(r.y + r.height, canvas.height) << name;
            // The video button and the buttons to the chip case and the shop stand under the
            // sound button, along the right edge, and the settings under the counters on the
            // left; everything else keeps to the top band.
            const bool column = name == hud::kCaseBtn || name == hud::kShopBtn;
            // Canvas y grows upwards and r.y is the lower edge, so a band is the distance from the
            // top that a widget must stay within. On a canvas 720 units high, 110 means r.y is at
            // least 610.
            const float band = column                      ? 210
                               : name == hud::kPlayAdsBtn  ? 140
                               : name == hud::kSettingsBtn ? 150
                                                           : 110;
            EXPECT_GE(r.y, canvas.height - band) << name << ": the top band";
            if (column) {
                EXPECT_GE(r.x, canvas.width - 80) << name << ": the right edge";
            }
            const auto* target = w.root->FindChild(name)->GetComponent<engine::Widget>();
            // Only widgets that take taps need the height; labels and icons that ignore them may
            // be smaller.
            if (s.fingerSized && target->raycastTarget) {
                EXPECT_GE(r.height * points, 44.0f) << name << " at " << width;
            }
            // Starting at i + 1 compares each pair once and never a widget with itself. Edges that
            // just touch count as apart.
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const auto& [other, q] = rects[j];
                const bool apart = r.x + r.width <= q.x || q.x + q.width <= r.x ||
                                   r.y + r.height <= q.y || q.y + q.height <= r.y;
                EXPECT_TRUE(apart) << name << " overlaps " << other << " at " << width;
            }
        }
        w.root->FindChild(hud::kPlayAdsBtn)->SetActive(false);
    }
    for (const char* name : {hud::kSoundBtn, hud::kCaseBtn, hud::kShopBtn}) {
        auto* btn = w.root->FindChild(name)->GetComponent<engine::SpriteWidget>();
        EXPECT_TRUE(btn->raycastTarget) << name;
        // Big enough to hit with a thumb on a phone.
        EXPECT_GE(btn->size.x, 48.0f) << name;
    }
    auto* video = w.root->FindChild(hud::kPlayAdsBtn);
    EXPECT_TRUE(video->GetComponent<engine::SpriteWidget>()->raycastTarget);
    EXPECT_FALSE(video->activeSelf()) << "a new city's guide keeps the video button hidden";
}

}  // namespace
