/*
 * Lets a script see and steer the game: one half writes the game's state as a JSON object, the
 * other carries out commands on it. Both reach the game through its static instances, such as
 * CityController and PlayerComtext, and through the services in its container. Where a city,
 * wallet, window or display does not exist, the writer puts null, an empty list or a default in
 * its place, so the top-level keys stay the same. Commands return an empty string on success and
 * otherwise the reason as text.
 */
#include "app/SimGame.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/UiButtons.h"
#include "engine/Engine.h"
#include "engine/app/Clipboard.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TapDispatcher.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/config/Configs.h"
#include "game/core/GameContext.h"
#include "game/core/ICooldownManager.h"
#include "game/core/RootContext.h"
#include "game/core/SaveLoad.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/CaseWindowContext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/managers/PlayBtn.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/SocialScript.h"
#include "game/scenes/HudTemplate.h"
#include "game/services/PlayerSettingKeys.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/SoundBtn.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Tutorial.h"

namespace app::SimGame {
namespace {

using game::CityController;

// The buff in force, whichever way the building keeps it.
template <typename T>
const game::ConfigBuff* BuffOf(const std::optional<T>& b) {
    // The overloads let WriteBuildingCommon read UseBuffconfig from any building, whether it is an
    // optional, a shared pointer or a plain pointer. No buff gives null; otherwise the result
    // points at the building's own buff and holds only as long as the building keeps it.
    return b ? &*b : nullptr;
}
template <typename T>
const game::ConfigBuff* BuffOf(const std::shared_ptr<T>& b) {
    return b.get();
}
template <typename T>
const game::ConfigBuff* BuffOf(const T* b) {
    return b;
}

// Goes by activeSelf, the object's own flag, where the guide's lists go by activeInHierarchy. Null
// entries are skipped.
int ShownCount(const std::vector<engine::GameObject*>& list) {
    int n = 0;
    for (auto* o : list)
        if (o && o->activeSelf()) ++n;
    return n;
}

// A vector becomes an array of three numbers, in the order x, y, z.
void WriteVec(engine::JsonWriter& json, engine::Vec3 v) {
    json.BeginArray();
    json.Number(v.x);
    json.Number(v.y);
    json.Number(v.z);
    json.EndArray();
}

// The figure in the building's manager slot: who, and whether he is free, plays or rests.
void WriteFigure(engine::JsonWriter& json, const game::Manager* m) {
    // A building without a manager object gets null here, while one with a manager of type Empty
    // gets a full object whose state is Empty.
    if (!m) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("id");
    json.Number(m->config.id);
    json.Key("type");
    json.String(game::ManagerTypeName(m->type));
    json.Key("skill");
    json.String(game::ManagerSkillTypeName(m->skillType));
    json.Key("state");
    // The order of the tests decides: Empty wins over both cooldowns, and playing wins over
    // resting. A manager with both cooldowns set reads Playing, although locked below is true.
    json.String(m->type == game::ManagerType::Empty ? "Empty"
                : m->cooldownPlay                   ? "Playing"
                : m->cooldownStop                   ? "Resting"
                                                    : "Free");
    json.Key("locked");
    json.Bool(m->cooldownStop != nullptr);
    json.Key("timeLeft");
    // The play time counts while there is a play cooldown; in the other states, Free included, the
    // number is what GetStopDuration gives.
    json.Number(m->cooldownPlay ? m->GetPlayDuration() : m->GetStopDuration());
    json.EndObject();
}

// The roster: managers hired so far, the next price and the waiting managers of each page
// (ids in page order, with the seconds of rest each has left).
void WriteRoster(engine::JsonWriter& json) {
    // The roster is reached through the root context's window; without a root context or without
    // that window the whole entry is null.
    auto* window =
        game::RootContext::Instance ? game::RootContext::Instance->ManagerWindow.Get() : nullptr;
    if (!window) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("hired");
    json.Number(game::Manager::Count);
    json.Key("price");
    // The number hired is also the argument for the next price: with 3 hired, the price written is
    // GetManagerPrice(3).
    json.Number(game::Configs::GetManagerPrice(game::Manager::Count));
    json.Key("Count");
    json.Number(window->Count.Get());
    // One reading of the clock serves all the pages, so two cards with the same unlock time show
    // the same lockLeft.
    const engine::DateTime now = window->Now();
    // Each key is paired with the address of its page, which avoids copying the cards. The braced
    // list compiles only while the pages share one type.
    for (auto [key, items] :
         {std::pair{"ItemsSpeed", &window->ItemsSpeed},
          std::pair{"ItemsSpeedLoad", &window->ItemsSpeedLoad},
          std::pair{"ItemsPrice", &window->ItemsPrice}, std::pair{"ItemsAll", &window->ItemsAll}}) {
        json.Key(key);
        json.BeginArray();
        for (const auto& card : *items) {
            json.BeginObject();
            json.Key("id");
            json.Number(card->config.id);
            json.Key("lockLeft");
            // An unlock time 40 seconds ahead gives 40; one already past would come out negative
            // and is written as 0.
            json.Number(std::max(0.0, engine::SecondsBetween(now, card->config.unlockTime)));
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
}

// The fields every building kind shares.
template <typename B>
void WriteBuildingCommon(engine::JsonWriter& json, B& b) {
    // The keys go into an object the caller has opened and will close, so the caller can add its
    // own before and after. B needs only members of these names, not a common base class.
    json.Key("level");
    json.Number(b.level);
    json.Key("manager");
    // No manager is written as the word Empty, not as null, so this key holds a string in both
    // cases; managerFigure below shows the null.
    json.String(b.manager ? game::ManagerTypeName(b.manager->type) : "Empty");
    json.Key("buff");
    if (const auto* buff = BuffOf(b.UseBuffconfig)) {
        json.BeginObject();
        json.Key("id");
        json.Number(buff->id);
        json.Key("type");
        json.String(game::ManagerTypeName(buff->type));
        json.Key("buffSpeed");
        json.Number(buff->buffSpeed);
        json.Key("buffLoadSpeed");
        json.Number(buff->buffLoadSpeed);
        json.Key("buffPrice");
        json.Number(buff->buffPrice);
        json.EndObject();
    } else {
        json.Null();
    }
    // This is the building's own buffPrice, apart from the one inside the buff object, and it is
    // written with or without a buff.
    json.Key("buffPrice");
    json.Number(b.buffPrice);
    json.Key("levelUp");
    json.Number(ShownCount(b.LevelUp));
    json.Key("presence");
    json.Bool(b.IsManagerPresence());
    json.Key("managerFigure");
    WriteFigure(json, b.manager);
}

// Workers, the truck and the armoured cars all pass through here, so C must offer id, transform(),
// deltaId, capacity, isIdel and idleManager. The building string names the owner, such as floor:2
// or bank.
template <typename C>
void WriteCharacter(engine::JsonWriter& json, const char* kind, const std::string& building, C& c) {
    json.BeginObject();
    json.Key("kind");
    json.String(kind);
    json.Key("building");
    json.String(building);
    json.Key("id");
    json.Number(c.id);
    json.Key("position");
    WriteVec(json, c.transform().position());
    json.Key("deltaId");
    json.Number(c.deltaId);
    json.Key("capacity");
    json.Number(c.capacity);
    json.Key("isIdel");
    json.Bool(c.isIdel);
    json.Key("idleManager");
    json.Bool(c.idleManager);
    json.EndObject();
}

// Id 3 gives floor:3. The characters and the guide's figures share this spelling, so a script can
// match one with the other.
std::string FloorName(int id) { return "floor:" + std::to_string(id); }

// Null means the display, the child or its label is missing, which the caller can tell from an
// empty text. The pointer leads into the label itself, so it is for use at once and must not be
// kept beyond the label's life.
const std::string* HudText(engine::GameObject* hud, const char* name) {
    auto* child = hud ? hud->FindChild(name) : nullptr;
    auto* label = child ? child->GetComponent<engine::LabelWidget>() : nullptr;
    return label ? &label->text : nullptr;
}

// What the head-up display shows, and the sound as the player hears it.
void WriteHud(engine::JsonWriter& json, engine::Engine& engine) {
    // The sound entries sit inside this object too, so without the display they are absent along
    // with the labels.
    auto* hud = engine.scene().Find(game::hud::kHud);
    if (!hud) {
        json.Null();
        return;
    }
    json.BeginObject();
    for (auto [key, name] :
         {std::pair{"coins", game::hud::kCoinLbl}, std::pair{"dollars", game::hud::kDollarLbl},
          std::pair{"passiveIncome", game::hud::kPassiveIncomeLbl}}) {
        json.Key(key);
        if (const std::string* text = HudText(hud, name))
            json.String(*text);
        else
            json.Null();
    }
    json.Key("soundButton");
    // The button is described by the name of the sprite it shows at the moment; a missing button
    // or sprite gives null.
    auto* btnObject = hud->FindChild(game::hud::kSoundBtn);
    auto* sprite = btnObject ? btnObject->GetComponent<engine::SpriteWidget>() : nullptr;
    if (sprite)
        json.String(sprite->sprite);
    else
        json.Null();
    json.Key("sound");
    json.String(game::SoundManager::IsSoundOn(&engine.settings()) ? "on" : "off");
    // The sound entry above comes from the settings, while music asks whether the source is really
    // playing. The two can differ: "on" together with false.
    auto* sound = game::SoundManager::instance;
    json.Key("music");
    json.Bool(sound && sound->music && sound->music->isPlaying());
    json.Key("cues");
    // Cues started since the start (the silent device of headless runs keeps the record).
    if (auto* device = dynamic_cast<engine::NullAudioDevice*>(&engine.audio())) {
        // Looped records are not counted: a history of one loop and three single plays gives 3.
        long long cues = 0;
        for (const auto& r : device->history()) cues += r.loop ? 0 : 1;
        json.Number(cues);
    } else {
        // Another kind of device offers no history here, and null keeps that apart from a count of
        // 0.
        json.Null();
    }
    json.EndObject();
}

// The guide's step, its arrow, and what it shows of the city so far.
void WriteTutorial(engine::JsonWriter& json) {
    const game::Tutorial* guide = game::Tutorial::Instance;
    if (!guide) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("state");
    json.String(game::Tutorial::StateName(guide->currentState));
    json.Key("arrow");
    // The position is written whenever the arrow exists, even if it is not on show; arrowVisible
    // tells that part.
    if (guide->Arrow)
        WriteVec(json, guide->ArrowPosition());
    else
        json.Null();
    json.Key("arrowVisible");
    json.Bool(guide->IsArrowShown());
    json.Key("videoButton");
    const auto* menu = game::MainMenuController::Instance;
    json.Bool(menu && menu->PlayAdsBtn && menu->PlayAdsBtn->activeInHierarchy());
    auto* city = CityController::instance;
    // Takes null as not shown, so callers can pass a pointer without testing it first.
    auto shown = [](const engine::GameObject* o) { return o && o->activeInHierarchy(); };
    json.Key("figures");
    json.BeginArray();
    // Names appear in the order bank, storage, floors. With the figures of the bank and floor 2 on
    // show, the list is bank, floor:2.
    if (city) {
        if (city->Bank && city->Bank->manager && shown(&city->Bank->manager->gameObject()))
            json.String("bank");
        if (city->Storage && city->Storage->manager && shown(&city->Storage->manager->gameObject()))
            json.String("storage");
        for (auto* f : city->Floors)
            if (f->manager && shown(&f->manager->gameObject())) json.String(FloorName(f->id));
    }
    json.EndArray();
    json.Key("bodies");
    json.BeginArray();
    // A vehicle is judged by its center object, not by the object that carries the vehicle. So a
    // truck can be missing here and still be listed under characters, which tests no visibility.
    if (city) {
        if (city->Storage && city->Storage->car && shown(city->Storage->car->center))
            json.String("truck");
        if (city->Bank)
            for (auto* c : city->Bank->cars)
                if (shown(c->center)) json.String("armouredCar:" + std::to_string(c->id));
    }
    json.EndArray();
    json.EndObject();
}

// The bank's boost panel as the player sees it.
void WriteBoostPanel(engine::JsonWriter& json, const game::BankBuilding* bank) {
    // Writes its own key, so it must be called inside an open object, here boosts. The panel is
    // found as the parent of the first boost icon; no bank, no icons or an icon without a parent
    // gives null.
    json.Key("panel");
    const engine::GameObject* panel = bank && !bank->BoostIcons.empty()
                                          ? bank->BoostIcons.front()->gameObject().parent()
                                          : nullptr;
    if (!panel) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("shown");
    json.Bool(panel->activeSelf());
    json.Key("speed");
    // A missing label is written as an empty string, so speed and time are strings whenever the
    // panel exists.
    json.String(bank->boostSpeed ? bank->boostSpeed->text : std::string());
    json.Key("time");
    json.String(bank->boostTime ? bank->boostTime->text : std::string());
    json.Key("icons");
    json.BeginArray();
    // Only icons on show are written, so the list can be shorter than BoostIcons.
    for (const engine::SpriteRenderer* icon : bank->BoostIcons)
        if (icon->gameObject().activeInHierarchy()) json.String(icon->sprite);
    json.EndArray();
    json.EndObject();
}

// The chip case: how many chips it holds and their ids, in order (the shop tile left out).
void WriteCase(engine::JsonWriter& json) {
    // Without a root context or a case window the entry is null, which a script can tell from an
    // empty case.
    const game::CaseWindowContext* box =
        game::RootContext::Instance ? game::RootContext::Instance->CaseWindow.Get() : nullptr;
    if (!box) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("count");
    // The count is the window's own figure, while the list below is gathered from the tiles; they
    // come from two sources, so a script can check one against the other.
    json.Number(box->Count.Get());
    json.Key("chips");
    json.BeginArray();
    for (const auto& tile : box->Items)
        if (tile && tile->config) json.Number(tile->config->Id);
    json.EndArray();
    json.EndObject();
}

// The player's settings, the presentation shown, the ads, the social profile and the clipboard.
void WriteServices(engine::JsonWriter& json, engine::Engine& engine, game::GameContext& game) {
    // Adds the keys settings, ads, social and clipboard straight to the caller's open object, with
    // no object around them.
    const engine::SettingsStore& store = engine.settings();
    json.Key("settings");
    json.BeginObject();
    json.Key("music");
    json.Bool(game::PlayerSettings::MusicOn(&store));
    json.Key("effects");
    json.Bool(game::PlayerSettings::EffectsOn(&store));
    json.Key("reducedMotion");
    json.Bool(game::PlayerSettings::ReducedMotion(&store));
    json.Key("lowPower");
    json.Bool(game::PlayerSettings::LowPower(&store));
    json.Key("presentation");
    // Without a Configs instance this reads 2d.
    json.String(game::Configs::instance && game::Configs::instance->is3d ? "3d" : "2d");
    json.Key("shadows");
    // The light is found by its object's name, so renaming that object would turn shadows into
    // null in 3D as well.
    const engine::Light* sun = nullptr;
    if (engine::GameObject* o = engine.scene().Find("Sun")) sun = o->GetComponent<engine::Light>();
    if (sun)
        json.Bool(sun->shadows);
    else
        json.Null();  // 2D has no sun
    json.Key("language");
    auto localization = game.container().Get<engine::Localization>();
    json.String(localization ? localization->CurrentLanguage() : std::string());
    // These numbers are written under the store's own key names. The names must match the stored
    // keys letter for letter; a key that was never stored reads 0.
    for (const char* key : {"countStart", "IsSetRaiting", "AdExperience", "ShareLink"}) {
        json.Key(key);
        json.Number(store.GetInt(key, 0));
    }
    json.EndObject();

    json.Key("ads");
    // A missing ad manager, banner or video reads as false, so the three keys are always booleans.
    const game::AdManager* ads = game::AdManager::Instance;
    json.BeginObject();
    json.Key("banner");
    json.Bool(ads && ads->bannerView && ads->bannerView->IsShown());
    json.Key("videoLoaded");
    json.Bool(ads && ads->rewardBasedVideo && ads->rewardBasedVideo->IsLoaded());
    json.Key("videoShowing");
    json.Bool(ads && ads->IsVideoShowing());
    json.EndObject();

    json.Key("social");
    // Without the social script or its service the player reads as logged out, with an empty
    // profile name.
    const game::SocialScript* social = game::SocialScript::instance;
    json.BeginObject();
    json.Key("loggedIn");
    json.Bool(social && social->Social && social->Social->IsLoggedIn());
    json.Key("profile");
    json.String(social && social->Social ? social->Social->UserName() : std::string());
    json.Key("gameHidden");
    json.Bool(social && social->gameHidden());
    json.EndObject();

    json.Key("clipboard");
    // Null means the clipboard gave no text; an empty text would be written as an empty string.
    if (const auto text = engine.clipboard().GetText())
        json.String(*text);
    else
        json.Null();
}

}  // namespace

// Writes one complete object into the writer. Every key needs exactly one value before the next
// key, which is why each branch for something missing still writes null or a default. A new entry
// has to do the same, or the rest of the object is broken.
void WriteState(engine::JsonWriter& json, engine::Engine& engine, game::GameContext& game) {
    auto* wallet = game::PlayerComtext::instance;
    auto* city = CityController::instance;
    json.BeginObject();
    json.Key("frame");
    json.Number(static_cast<unsigned long long>(engine.time().frameCount()));
    json.Key("time");
    json.Number(engine.time().time());

    json.Key("wallet");
    if (wallet) {
        json.BeginObject();
        json.Key("coins");
        json.Number(wallet->CoinsCount);
        json.Key("dollars");
        json.Number(wallet->DollarCount);
        json.Key("passiveIncome");
        json.Number(wallet->PassiveIncome);
        // The wallet's texts stand beside the raw numbers, and the labels on screen are written
        // separately under hud. A script can so tell a wrong number from a wrong text or a label
        // that lags behind.
        json.Key("views");
        json.BeginObject();
        json.Key("coins");
        json.String(wallet->CoinView.Get());
        json.Key("dollars");
        json.String(wallet->DollarView.Get());
        json.Key("passiveIncome");
        json.String(wallet->PassiveIncomeView.Get());
        json.EndObject();
        json.EndObject();
    } else {
        json.Null();
    }

    json.Key("buildings");
    json.BeginArray();
    // The bank comes first, then the warehouse, then the floors. The first two exist at most once
    // and get id 0; floors carry their own ids.
    if (city && city->Bank) {
        json.BeginObject();
        json.Key("kind");
        json.String("bank");
        json.Key("id");
        json.Number(0);
        json.Key("capacity");
        json.Null();  // the bank keeps no pile: it credits the wallet at once
        WriteBuildingCommon(json, *city->Bank);
        json.EndObject();
    }
    if (city && city->Storage) {
        json.BeginObject();
        json.Key("kind");
        json.String("storage");
        json.Key("id");
        json.Number(0);
        json.Key("capacity");
        json.Number(city->Storage->capacity);
        WriteBuildingCommon(json, *city->Storage);
        json.EndObject();
    }
    if (city)
        for (auto* f : city->Floors) {
            json.BeginObject();
            json.Key("kind");
            json.String("floor");
            json.Key("id");
            json.Number(f->id);
            json.Key("capacity");
            json.Number(f->capacity);
            WriteBuildingCommon(json, *f);
            // These two keys exist for floors only, so a reader must not expect them on the bank
            // or the warehouse.
            json.Key("delivered");
            json.Number(f->ledger.delivered);
            json.Key("clients");
            json.Number(f->countClient);
            json.EndObject();
        }
    json.EndArray();

    json.Key("characters");
    json.BeginArray();
    // Grouped by owner: the workers floor by floor, then the truck, then the armoured cars.
    if (city) {
        for (auto* f : city->Floors)
            for (auto* u : f->workers) WriteCharacter(json, "worker", FloorName(f->id), *u);
        if (city->Storage && city->Storage->car)
            WriteCharacter(json, "truck", "storage", *city->Storage->car);
        if (city->Bank)
            for (auto* c : city->Bank->cars) WriteCharacter(json, "armouredCar", "bank", *c);
    }
    json.EndArray();

    json.Key("boosts");
    json.BeginObject();
    json.Key("buster");
    // Without a bank this is 1, not null, so the key holds a number in both cases.
    json.Number(city && city->Bank ? city->Bank->buster : 1);
    json.Key("chips");
    json.BeginArray();
    if (city && city->Bank) {
        auto& bank = *city->Bank;
        // Unlike KeepGame, which drops a chip without a cooldown, this walk lists every entry of
        // Boost and writes null for the missing time. The index is checked against BoostCooldowns
        // because the two lists may differ in length.
        for (std::size_t i = 0; i < bank.Boost.size(); ++i) {
            json.BeginObject();
            json.Key("id");
            json.Number(bank.Boost[i].Id);
            json.Key("timeLeft");
            if (i < bank.BoostCooldowns.size() && bank.BoostCooldowns[i])
                json.Number(bank.BoostCooldowns[i]->GetTimeLeft());
            else
                json.Null();
            json.EndObject();
        }
    }
    json.EndArray();
    WriteBoostPanel(json, city ? city->Bank : nullptr);
    json.EndObject();

    json.Key("timers");
    // Without a registered cooldown manager the number is 0.
    auto timers = game.container().Get<game::ICooldownManager>();
    json.Number(timers ? timers->GetCount() : 0);
    json.Key("floors");
    json.Number(city ? static_cast<int>(city->Floors.size()) : 0);

    json.Key("unlockButton");
    // Both the button's object and the component inside it have to be there; if either is missing,
    // the entry is null.
    auto* btn = city && city->UnlockBtnObject()
                    ? city->UnlockBtnObject()->GetComponentInChildren<game::UnlockFloorBtn>(true)
                    : nullptr;
    if (btn) {
        json.BeginObject();
        json.Key("floor");
        json.Number(btn->maxId);
        json.EndObject();
    } else {
        json.Null();
    }
    json.Key("constructionSite");
    auto* site =
        city && city->TimerBuildingObject()
            ? city->TimerBuildingObject()->GetComponentInChildren<game::TimerBuilding>(true)
            : nullptr;
    if (site) {
        json.BeginObject();
        json.Key("floor");
        // The site's id is one below the floor number written: id 4 is reported as floor 5.
        json.Number(site->id + 1);
        json.Key("duration");
        json.Number(site->duration);
        json.Key("timeLeft");
        json.Number(site->SecondsLeft());
        json.Key("price");
        json.Number(site->FinishNowPrice());
        json.EndObject();
    } else {
        json.Null();
    }

    json.Key("hud");
    WriteHud(json, engine);
    json.Key("menu");
    UiButtons::WriteStack(json);

    json.Key("managersHired");
    json.Number(game::Manager::Count);
    json.Key("offline");
    // The offer for time away is null when there is no such window; when there is one, pending
    // says whether it still waits.
    const game::PassiveIncomeContext* offer =
        game::RootContext::Instance ? game::RootContext::Instance->PassiveIncomeWindow.Get()
                                    : nullptr;
    if (offer) {
        json.BeginObject();
        json.Key("add");
        json.Number(offer->Add);
        json.Key("coinView");
        json.String(offer->CoinView.Get());
        json.Key("time");
        json.String(offer->Time.Get());
        json.Key("limit");
        // Floors and storage are tested by name and anything else reads as bank, so a new
        // ChainLink value would show up as bank until it gets a branch here.
        json.String(offer->LimitLink == game::PlayerComtext::ChainLink::Floors    ? "floors"
                    : offer->LimitLink == game::PlayerComtext::ChainLink::Storage ? "storage"
                                                                                  : "bank");
        json.Key("pending");
        json.Bool(offer->IsPending());
        json.EndObject();
    } else {
        json.Null();
    }
    json.Key("save");
    const auto* saves =
        dynamic_cast<const game::SaveLoad*>(game.container().Get<game::ISaveLoad>().get());
    if (saves && saves->store()) {
        const auto& st = saves->status();
        json.BeginObject();
        json.Key("loadedFrom");
        if (st.loadedFrom)
            json.String(game::SaveSourceName(*st.loadedFrom));
        else
            json.Null();
        json.Key("loads");
        json.Number(st.loads);
        json.Key("saves");
        json.Number(st.saves);
        json.Key("lastSave");
        if (st.lastSave.empty())
            json.Null();
        else
            json.String(st.lastSave);
        json.Key("timeAway");
        json.Number(st.timeAway);
        json.Key("damaged");
        json.Bool(st.damaged);
        json.Key("skipped");
        // Only the number of recorded problems is written, not their texts.
        json.Number(static_cast<int>(st.problems.size()));
        json.Key("generation");
        json.Number(static_cast<long long>(saves->store()->generation()));
        json.EndObject();
    } else {
        json.Null();
    }
    json.Key("paused");
    json.Bool(engine.paused());
    json.Key("tutorial");
    WriteTutorial(json);
    json.Key("case");
    WriteCase(json);
    json.Key("roster");
    WriteRoster(json);
    WriteServices(json, engine, game);
    json.EndObject();
}

namespace {

// Finds the scene object for a script's target. On failure it returns null and says why in error;
// Tap and SetLevel hand that text on, and to their callers an empty text means success, so a new
// kind must set it too.
engine::GameObject* BuildingObject(const SimTarget& t, std::string& error) {
    auto* city = CityController::instance;
    if (!city) {
        error = "the game has no city";
        return nullptr;
    }
    switch (t.kind) {
        case SimTarget::Kind::Bank:
            if (city->Bank) return &city->Bank->gameObject();
            error = "the city has no bank";
            return nullptr;
        case SimTarget::Kind::Storage:
            if (city->Storage) return &city->Storage->gameObject();
            error = "the city has no warehouse";
            return nullptr;
        case SimTarget::Kind::Floor:
            // Floor ids count from 1 and the list from 0, so floor 3 is Floors[2]. With 4 floors,
            // id 4 is the last accepted.
            if (t.floorId <= static_cast<int>(city->Floors.size()))
                return &city->Floors[static_cast<std::size_t>(t.floorId - 1)]->gameObject();
            error = "there is no floor " + std::to_string(t.floorId) + " (the city has " +
                    std::to_string(city->Floors.size()) + ")";
            return nullptr;
    }
    return nullptr;
}

// Levels go up, never down: at level 5, a request for 4 is refused, while 5 and 8 both reach
// SetLvl. The upper limit is SetLevel's to check, because the table size depends on the kind of
// building.
template <typename B>
std::string RaiseTo(B& building, int level) {
    if (level < building.level)
        return "level " + std::to_string(level) + " is below the current level " +
               std::to_string(building.level);
    building.SetLvl(level);
    return {};
}

}  // namespace

// UiButtons finds and presses the button; its answer goes back unchanged.
std::string Press(engine::Engine& engine, const std::string& button) {
    return UiButtons::Press(engine, button);
}

// Calls the play button's handler directly, with no screen point involved, so the building need
// not be in view. TapAt is the way to test what a touch at a given place would hit.
std::string Tap(const SimTarget& target) {
    std::string error;
    auto* obj = BuildingObject(target, error);
    if (!obj) return error;
    auto* btn = obj->GetComponentInChildren<game::PlayBtn>(true);
    if (!btn) return "the building has no play button";
    btn->OnClick();
    return {};
}

std::string TapAt(engine::Engine& engine, double x, double y) {
    engine::TapDispatcher* taps = nullptr;
    // The first dispatcher found in scene order is used; once taps is set, later objects are not
    // asked.
    for (const auto& obj : engine.scene().objects())
        if (!taps) taps = obj->GetComponent<engine::TapDispatcher>();
    if (!taps) return "the scene has no tap dispatcher";
    const engine::ScreenInfo screen = taps->CurrentScreen();
    // The edges count as inside: on a screen 720 wide, x = 720 is accepted and 720.5 is refused.
    // The size comes from the dispatcher itself, so the check and the tap use the same screen.
    if (x < 0 || y < 0 || x > screen.width || y > screen.height)
        return "the point lies outside the screen (" + std::to_string(screen.width) + " x " +
               std::to_string(screen.height) + ")";
    taps->TapAt({static_cast<float>(x), static_cast<float>(y), 0.0f});
    return {};
}

// The table limit is checked before the city is looked up, so a level beyond it is reported even
// when the building does not exist.
std::string SetLevel(const SimTarget& target, int level) {
    const int top = target.kind == SimTarget::Kind::Floor     ? game::Configs::FloorTableSize
                    : target.kind == SimTarget::Kind::Storage ? game::Configs::StorageTableSize
                                                              : game::Configs::BankTableSize;
    if (level > top)
        return "level " + std::to_string(level) + " is beyond the table (" + std::to_string(top) +
               ")";
    std::string error;
    // Once this has passed, the city and the chosen building exist and the floor is in the list,
    // so the switch below uses them without testing again.
    if (!BuildingObject(target, error)) return error;
    auto* city = CityController::instance;
    switch (target.kind) {
        case SimTarget::Kind::Bank:
            return RaiseTo(*city->Bank, level);
        case SimTarget::Kind::Storage:
            return RaiseTo(*city->Storage, level);
        case SimTarget::Kind::Floor:
            return RaiseTo(*city->Floors[static_cast<std::size_t>(target.floorId - 1)], level);
    }
    return {};
}

std::string MoveCamera(double x) {
    // The 2D camera is taken if there is one, else the 3D camera. The cast gives both sides of the
    // choice the shared base type, which is all the code below needs.
    game::BaseDragableCamera* cam =
        game::DragableCamera::instance
            ? static_cast<game::BaseDragableCamera*>(game::DragableCamera::instance)
            : game::DragableCamera3d::instance;
    if (!cam) return "the game has no camera";
    // Stop comes before the position is set, so that movement already under way does not carry the
    // camera off the script's place.
    cam->Stop();
    // A move of the guide's under way (the 3D camera's glide to the floors or the ground)
    // would take the camera on; the script's place wins.
    if (auto* move = cam->gameObject().GetComponent<engine::TweenPosition>())
        move->SetEnabled(false);
    // Only x changes; y and z stay as they were. The target is held between MinX and MaxX without
    // an error: with limits of -2 and 6, a request for 10 ends at 6.
    engine::Vec3 p = cam->transform().position();
    p.x = std::max(cam->MinX, std::min(static_cast<float>(x), cam->MaxX));
    cam->transform().SetPosition(p);
    return {};
}

// The chip is looked up before the bank, so an unknown id is reported as such even in a game
// without a city.
std::string AddBoost(int chipId) {
    const auto* chip = game::Configs::FindChip(chipId);
    if (!chip) return "no chip with id " + std::to_string(chipId) + " (1 to 7)";
    auto* city = CityController::instance;
    if (!city || !city->Bank) return "the city has no bank";
    // RestoreGame passes a chip's remaining seconds as this second argument; a chip given by a
    // script has no earlier run to continue, so it passes 0.
    city->Bank->AddBoost(*chip, 0);
    return {};
}

}  // namespace app::SimGame
