#include "game/core/Main.h"

#include "game/core/CooldownManager.h"
#include "game/core/SaveLoad.h"
#include "game/ui/GuiPoolManager.h"

namespace game {

Main::Main(engine::Engine& engine, std::shared_ptr<engine::ApplicationSettings> appSettings)
    : container(std::make_shared<engine::Container>()) {
    engine.BindServices(*container);
    if (!appSettings) appSettings = std::make_shared<engine::ApplicationSettings>();
    container->BindInstance<engine::ApplicationSettings>(std::move(appSettings));

    container->Bind<IGuiPoolManager, GuiPoolManager>();
    container->Bind<ICooldownManager, CooldownManager>();
    container->Bind<ISaveLoad, SaveLoad>();
}

}  // namespace game
