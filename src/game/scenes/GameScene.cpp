#include "game/scenes/GameScene.h"

#include "engine/render/Light.h"
#include "engine/ui/TapDispatcher.h"
#include "game/config/Configs.h"
#include "game/core/ApplicationManager.h"
#include "game/core/GameContext.h"
#include "game/core/RootModel.h"
#include "game/core/SaveTransfer.h"
#include "game/economy/SaveStore.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/SocialScript.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/CameraScene.h"
#include "game/scenes/ChipWindowsTemplate.h"
#include "game/scenes/CityScene.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/LabelPoolTemplates.h"
#include "game/scenes/ManagerWindowTemplate.h"
#include "game/scenes/MenuTemplate.h"
#include "game/scenes/NotEnoughDollarsTemplate.h"
#include "game/scenes/PassiveIncomeTemplate.h"
#include "game/scenes/SettingsWindowsTemplates.h"
#include "game/scenes/ShopWindowTemplate.h"
#include "game/scenes/TutorialTemplate.h"
#include "game/scenes/UpgradeWindowTemplate.h"
#include "game/services/IAdvertising.h"
#include "game/services/IAnalytics.h"
#include "game/services/ISaveTransfer.h"
#include "game/services/ISocial.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

// Binds a service the front end made; one that takes the engine's services gets them now.
template <typename Interface>
void BindService(engine::Container& container, const std::shared_ptr<Interface>& service) {
    if (!service) return;
    container.BindInstance<Interface>(service);
    if (auto* injectable = dynamic_cast<engine::Injectable*>(service.get()))
        container.Inject(*injectable);
}

}  // namespace

GameContext& BuildGameScene(engine::Engine& engine, const GameSceneOptions& options) {
    auto& scene = engine.scene();
    RegisterBuildingTemplates(scene, options.is3d);
    CityScene::RegisterTemplates(scene, options.is3d);
    auto* context = scene.CreateGameObject("GameContext")
                        ->AddComponent<GameContext>(engine, options.appSettings);
    engine::Container& container = context->container();
    BindService(container, options.analytics);
    BindService(container, options.ads);
    BindService(container, options.social);
    if (options.saves) container.BindInstance<SaveStore>(options.saves);
    // Without a transfer of its own the settings move the game's own save files.
    if (options.saveTransfer)
        BindService(container, options.saveTransfer);
    else if (options.saves)
        BindService<ISaveTransfer>(container, std::make_shared<SaveTransfer>());
    if (options.files) container.BindInstance<engine::DataDirectory>(options.files);
    scene.CreateGameObject("Configs")->AddComponent<Configs>(options.is3d);
    auto* sound = scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    // The head-up display's view receives the view-model root, so it exists first and the
    // root model is woken only once it knows its view.
    engine::ContextView* hudView = hud::CreateHud(scene);
    auto* rootModelObject = scene.CreateGameObject("RootModel");
    rootModelObject->SetActive(false);
    rootModelObject->AddComponent<RootModel>()->view = hudView;
    rootModelObject->SetActive(true);
    CreateLabelPool(scene);  // before the application object, whose injection hands it over
    auto* application = scene.CreateGameObject("ApplicationManager");
    application->SetActive(false);
    application->AddComponent<ApplicationManager>()->countStart = options.countStart;
    application->SetActive(true);
    // The camera pans over the city and the arrows jump along it; taps reach widgets first,
    // then the buildings' click areas through the camera.
    engine::GameObject* camera = CameraScene::CreateMainCamera(scene, options.is3d);
    // The player hears the city from where they look at it: the listener rides with the
    // camera, in the city's plane in 2D (where the camera stands back from it).
    if (camera && sound->AudioListener) {
        sound->AudioListener->transform().SetParent(&camera->transform(), false);
        const engine::Vec3 cameraAt = camera->transform().position();
        sound->AudioListener->transform().SetPosition(
            options.is3d ? cameraAt : engine::Vec3{cameraAt.x, cameraAt.y, 0.0f});
    }
    CameraScene::CreateScrollArrows(scene, options.is3d);
    if (options.is3d) {
        // The afternoon sun, from behind the camera's left: shadows fall up the row and to
        // the left, where the camera sees them beside what casts them.
        auto* sun = scene.CreateGameObject("Sun");
        sun->transform().localRotation = engine::Quat::Euler(52.0f, 60.0f, 0.0f);
        sun->AddComponent<engine::Light>()->shadows = !PlayerSettings::LowPower(&engine.settings());
    }
    // Lists in windows follow a drag and the wheel.
    engine::GameObject* taps = scene.CreateGameObject("TapDispatcher");
    taps->AddComponent<engine::TapDispatcher>(engine.input());
    // The menu is built inactive and woken at the end of its template, and opens its root
    // then, so the stack is ["Start"] before any frame; the windows made after it register
    // their rows on it and sit over the display.
    // The services' game side: the ads' start-up routine and the social network, which the
    // settings window asks for the profile.
    scene.CreateGameObject("AdManager")->AddComponent<AdManager>();
    scene.CreateGameObject("SocialScript")->AddComponent<SocialScript>();
    MainMenuController* menu = menu::CreateMainMenu(scene, camera);
    menu->PlayAdsBtn = scene.Find(hud::kPlayAdsBtn);
    menu::CreateNotEnoughDollarsWindow(scene);
    menu::CreatePassiveIncomeWindow(scene);
    menu::CreateUpgradeWindow(scene);
    Tutorial* guide = tutorial::CreateTutorial(scene, options.is3d);
    menu::CreateShopWindow(scene);
    menu::CreateCaseWindow(scene);
    menu::CreateBuyChipWindow(scene);
    menu::CreateManagerWindow(scene);
    menu::CreateSettingsWindow(scene);
    menu::CreateSelectLanguageWindow(scene);
    menu::CreateSetRatingWindow(scene);
    menu::CreateAdExperienceWindow(scene);
    menu::CreateSaveTransferWindow(scene);
    // The city comes last: it sets up the buildings, which need the wallet and the services.
    if (options.withCity) scene.Instantiate(CityScene::kCity);
    // Made last, so that they come after everything else in the order of the buttons.
    hud::CreateChipButtons(scene);
    // The start ends as every load does: the guide works out its step from the city.
    if (options.withCity) guide->OnLoad();
    return *context;
}

}  // namespace game
