/*
 * Passes the saved game between the settings and the save store as one block of text. The store
 * makes the block and judges an incoming one; this code decides whether a transfer may run and
 * what surrounds it. Export and Import return false with a reason when there is no store.
 */
#include "game/core/SaveTransfer.h"

#include "engine/app/ApplicationSettings.h"
#include "engine/time/Clock.h"
#include "game/core/ISaveLoad.h"
#include "game/economy/SaveStore.h"

namespace game {

void SaveTransfer::Inject(engine::Container& container) {
    if (container.IsBound<SaveStore>()) container.Fill(store_);
    if (container.IsBound<ISaveLoad>()) container.Fill(saveLoad_);
    container.Fill(clock_);
    if (container.IsBound<engine::ApplicationSettings>()) container.Fill(appSettings_);
}

bool SaveTransfer::Export(std::string& text, std::string& error) {
    if (!store_) {
        error = "the game keeps no save";
        return false;
    }
    // The block holds the game as it is now, not as it was at the last pause.
    if (saveLoad_ && !store_->readOnly()) saveLoad_->Save();
    // text is assigned only once there is a block, so a failed export leaves the caller's string
    // alone.
    auto block = store_->Export(error);
    if (!block) return false;
    text = std::move(*block);
    return true;
}

bool SaveTransfer::Import(std::string_view text, std::string& error) {
    if (!store_) {
        error = "the game keeps no save";
        return false;
    }
    if (store_->readOnly()) {
        error = "this run only reads the saved game";
        return false;
    }
    // The reload comes only after the store has accepted the block; a refused one leaves the
    // running game in place.
    if (!store_->Import(text, error, clock_->LocalNow())) return false;
    if (appSettings_) appSettings_->RequestReload();
    return true;
}

}  // namespace game
