/*
 * Keeps the shop's scroll position and backdrop screen right as it opens and closes, and reports
 * its contents by name and as JSON. Show prepares the backdrop, ShowChips moves to the far end,
 * and Hide rewinds the list. The reporting methods walk the offer lists without null checks, so
 * those lists must hold no null entries.
 */
#include "game/ui/ShopControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/util/JsonWriter.h"
#include "game/managers/BuyChip.h"
#include "game/ui/BuyCoins.h"
#include "game/ui/MainMenuController.h"

namespace game {

void ShopControl::Show() {
    // Until it has been drawn once it would measure taps on a default screen.
    const MainMenuController* menu = MainMenuController::Instance;
    // If the menu, its camera object or the Camera component is missing, this is null and the
    // backdrop keeps the screen it had.
    const engine::Camera* city =
        menu && menu->mainCamera ? menu->mainCamera->GetComponent<engine::Camera>() : nullptr;
    if (backdrop && city) backdrop->SetScreen(city->screen());
}

void ShopControl::ShowChips() {
    if (scrollView) scrollView->SetScroll({0.0f, scrollView->MaxScroll().y});
}

// Show leaves the scroll alone, so this rewind is what makes the next opening begin at the start.
void ShopControl::Hide() {
    if (scrollView) scrollView->SetScroll({0.0f, 0.0f});
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> ShopControl::NamedLabels() const {
    // Every coin offer uses the same key, "countLbl", so entries are told apart only by their
    // order in coinOffers.
    std::vector<std::pair<std::string, const engine::LabelWidget*>> out{{"Title", Title}};
    // Every coin offer's figure, by its field name.
    for (const BuyCoins* offer : coinOffers) out.emplace_back("countLbl", offer->countLbl);
    return out;
}

std::vector<std::pair<std::string, const engine::GameObject*>> ShopControl::NamedImages() const {
    return {{"PlayAds", PlayAds}};
}

namespace {
// The key is written even without a label, with null as its value, so each offer's object has the
// same set of keys.
void Text(engine::JsonWriter& json, const char* key, const engine::LabelWidget* label) {
    json.Key(key);
    if (label)
        json.String(label->text);
    else
        json.Null();
}
}  // namespace

// Adds two keys to a JSON object that the caller must already have open, and leaves that object
// open.
void ShopControl::WriteBound(engine::JsonWriter& json) const {
    json.Key("coins");
    json.BeginArray();
    for (const BuyCoins* offer : coinOffers) {
        json.BeginObject();
        json.Key("price");
        json.Number(offer->price);
        Text(json, "countLbl", offer->countLbl);
        json.EndObject();
    }
    json.EndArray();
    json.Key("offers");
    json.BeginArray();
    for (const BuyChip* offer : chipOffers) {
        json.BeginObject();
        json.Key("Id");
        json.Number(offer->Id);
        json.Key("Icon");
        // A missing icon becomes an empty string, unlike a missing label, which becomes null.
        json.String(offer->icon ? offer->icon->sprite : std::string());
        Text(json, "Speed", offer->speedLbl);
        Text(json, "Time", offer->timeLbl);
        Text(json, "Price", offer->priceLbl);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace game
