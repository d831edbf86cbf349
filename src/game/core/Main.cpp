/*
 * Fills the game's container in dependency order: engine services first, then the ready-made
 * settings and localisation objects, then the game services as interface-to-class bindings.
 */
#include "game/core/Main.h"

#include "engine/log/Log.h"
#include "engine/ui/Localization.h"
#include "game/core/CooldownManager.h"
#include "game/core/SaveLoad.h"
#include "game/core/SettingsLanguageStore.h"
#include "game/data/LocalizationCsv.h"
#include "game/ui/GuiPoolManager.h"

namespace game {

Main::Main(engine::Engine& engine, std::shared_ptr<engine::ApplicationSettings> appSettings)
    : container(std::make_shared<engine::Container>()) {
    engine.BindServices(*container);
    if (!appSettings) appSettings = std::make_shared<engine::ApplicationSettings>();
    container->BindInstance<engine::ApplicationSettings>(std::move(appSettings));

    // The localisation table ships inside the binary; the player's language is a setting.
    auto localization = std::make_shared<engine::Localization>();
    // A table that fails to load is only logged; the localisation object is still bound and
    // startup goes on.
    if (auto loaded = localization->LoadCsv(data::LocalizationCsv()); !loaded)
        engine::Log::Error("localisation table: " + loaded.error);
    // Fetches the settings store from the container, so the engine's services must be bound by
    // now.
    localization->SetStore(
        std::make_shared<SettingsLanguageStore>(container->Get<engine::SettingsStore>()));
    container->BindInstance<engine::Localization>(std::move(localization));

    container->Bind<IGuiPoolManager, GuiPoolManager>();
    container->Bind<ICooldownManager, CooldownManager>();
    // SaveLoad takes a SaveStore only if one is bound by the time it is injected; without one, its
    // Load and Save return at once.
    container->Bind<ISaveLoad, SaveLoad>();
}

}  // namespace game
