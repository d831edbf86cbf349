#pragma once
// The saved game's export and import from the settings, on the game's own save files: an export
// first saves the running game (as going to the background does, where the save service may)
// and hands out the block `burgercity export` writes; an import checks the whole block, makes it
// the current save (the one it replaces becomes the backup) and asks the front end to build the
// game again from it (ApplicationSettings::RequestReload), so the game shown is the imported one
// and the old scene writes nothing over it. A run that only reads the player's save (a scripted
// window run) refuses the import.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/services/ISaveTransfer.h"

namespace engine {
class ApplicationSettings;
class Clock;
}  // namespace engine

namespace game {

class ISaveLoad;
class SaveStore;

class SaveTransfer final : public ISaveTransfer, public engine::Injectable {
  public:
    void Inject(engine::Container& container) override;

    bool Export(std::string& text, std::string& error) override;
    bool Import(std::string_view text, std::string& error) override;

  private:
    std::shared_ptr<SaveStore> store_;
    std::shared_ptr<ISaveLoad> saveLoad_;
    std::shared_ptr<engine::Clock> clock_;
    std::shared_ptr<engine::ApplicationSettings> appSettings_;
};

}  // namespace game
