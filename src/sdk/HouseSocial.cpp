/*
 * Plays the social service on the device: a login sheet that stores a name in the settings, and
 * sharing that copies a link to the clipboard. LogInWithReadPermissions keeps the callback and
 * opens a HouseLoginSheet; the sheet's buttons, the submitted field and the Back key lead to Done,
 * which passes a name, or an empty string for cancel, to SheetDone, and that saves and calls back.
 * Settings, clipboard, localization and input are optional, so their pointers are tested before
 * use. Sheets and toasts live in the scene and are found again by handle.
 */
#include "sdk/HouseSocial.h"

#include "engine/app/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "game/services/PlayerSettingKeys.h"
#include "sdk/HouseButton.h"
#include "sdk/HouseScreen.h"

namespace sdk {

namespace {

const engine::Color kInk{0.27f, 0.2f, 0.25f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kButtonOutline{0.13f, 0.35f, 0.15f, 1.0f};
constexpr float kPanelW = 440.0f, kPanelH = 300.0f;

// The "copied" line: shown for a moment of the frames' unscaled time, in the current language,
// then gone.
class HouseToast : public engine::Component, public engine::Injectable {
  public:
    float left = HouseSocial::kToastSeconds;
    engine::LabelWidget* label = nullptr;

    void Inject(engine::Container& container) override {
        if (container.IsBound<engine::Localization>()) container.Fill(localization_);
    }
    bool HasFrameHooks() const override { return true; }

  protected:
    void Awake() override {
        RequestInjection();
        if (localization_)
            localization_->OnLanguageChanged.Subscribe(
                engine::AliveCallback(this, [](HouseToast& t) { t.Refresh(); }));
        Refresh();
    }
    void Update() override {
        const engine::Time* t = scene().time();
        // Without a clock the whole rest is taken off, so the toast goes on its first update
        // instead of staying for good.
        left -= t ? t->unscaledDeltaTime() : left;
        if (left <= 0.0f && !gameObject().IsDestroying()) scene().Destroy(&gameObject());
    }

  private:
    void Refresh() {
        if (label)
            label->text = localization_ ? localization_->Get(HouseSocial::kCopied)
                                        : std::string(HouseSocial::kCopied);
    }
    std::shared_ptr<engine::Localization> localization_;
};

// Strips spaces only, not tabs. "  Ann " has its first letter at 2 and its last at 4, so substr
// takes 3 characters; a string of nothing but spaces gives an empty one, which SignIn treats as no
// name.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

void HouseSocial::Inject(engine::Container& container) {
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    if (container.IsBound<engine::Clipboard>()) container.Fill(clipboard_);
}

// Completes at once: onInitComplete runs before Init returns, but after onHideUnity_ is stored, so
// it may already start a login.
void HouseSocial::Init(std::function<void()> onInitComplete,
                       std::function<void(bool isGameShown)> onHideUnity) {
    initialized_ = true;
    onHideUnity_ = std::move(onHideUnity);
    if (onInitComplete) onInitComplete();
}

// Needs both the flag and a name: LogOut clears the flag alone, so a stored name does not prove a
// sign-in.
bool HouseSocial::IsLoggedIn() const {
    return settings_ && settings_->GetInt(kSignedInKey, 0) != 0 &&
           !settings_->GetString(game::settings::kProfile).empty();
}

std::string HouseSocial::UserName() const {
    return IsLoggedIn() ? settings_->GetString(game::settings::kProfile) : std::string();
}

void HouseSocial::LogOut() {
    if (!settings_) return;
    settings_->SetInt(kSignedInKey, 0);  // the name stays, offered again at the next sign-in
    settings_->Save();
}

HouseLoginSheet* HouseSocial::Sheet() const {
    engine::GameObject* go = scene_->Resolve(sheet_);
    return go && !go->IsDestroying() ? go->GetComponent<HouseLoginSheet>() : nullptr;
}

// The label sits on a child of the toast's canvas, hence the search in children.
const engine::LabelWidget* HouseSocial::Toast() const {
    engine::GameObject* go = scene_->Resolve(toast_);
    return go && !go->IsDestroying() ? go->GetComponentInChildren<engine::LabelWidget>() : nullptr;
}

// The sheet answers later through SheetDone. An open sheet is finished first, while loginCallback_
// is still its own; storing the new callback earlier would cancel the new attempt and lose the old
// one. The service must be held by a shared_ptr, or weak_from_this gives the sheet nothing to
// report to.
void HouseSocial::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                           std::function<void(const game::LoginResult&)> callback) {
    // A local profile reads nothing beyond its name, whatever is asked for.
    if (HouseLoginSheet* open = Sheet()) open->Done({});  // one attempt at a time
    loginCallback_ = std::move(callback);
    engine::GameObject* root = house::Canvas(*scene_, "HouseLogin", house::kScreenOrder);
    // Inactive until social_ and startName_ are set, since the sheet's Awake copies startName_
    // into the field.
    root->SetActive(false);
    auto* sheet = root->AddComponent<HouseLoginSheet>();
    sheet->social_ = weak_from_this();
    sheet->startName_ = settings_ ? settings_->GetString(game::settings::kProfile) : std::string();
    sheet_ = engine::HandleOf(root);
    if (onHideUnity_) onHideUnity_(false);  // the sheet covers the game
    root->SetActive(true);
}

// An empty name means cancelled and leaves the settings as they were. Saving comes before the
// callback, so that a callback asking IsLoggedIn or UserName sees the new state.
void HouseSocial::SheetDone(const std::string& name) {
    if (settings_ && !name.empty()) {
        settings_->SetString(game::settings::kProfile, name);
        settings_->SetInt(kSignedInKey, 1);
        settings_->Save();
    }
    if (onHideUnity_) onHideUnity_(true);
    // Moved out before the call: the callback may start another login, and clearing loginCallback_
    // afterwards would wipe that one's.
    auto callback = std::move(loginCallback_);
    loginCallback_ = nullptr;
    game::LoginResult result;
    result.cancelled = name.empty();
    if (callback) callback(result);
}

// The callback runs before this returns, on success and on failure alike; an empty error is what
// marks success, and only then does the toast appear.
void HouseSocial::ShareLink(std::string_view contentUrl, std::string_view /*title*/,
                            std::string_view /*description*/, std::string_view /*photoUrl*/,
                            std::function<void(const game::ShareResult&)> callback) {
    game::ShareResult result;
    if (contentUrl.empty())
        result.error = "there is no address to share";
    else if (!clipboard_ || !clipboard_->SetText(contentUrl))
        result.error = "the clipboard takes no text here";
    if (result.error.empty()) ShowToast();
    if (callback) callback(result);
}

// Replaces a toast still showing, so the new one gets its full time. The line is centred 120 above
// the bottom edge and 40 high, so it spans 100 to 140, clear of the 50-unit banner.
void HouseSocial::ShowToast() {
    if (engine::GameObject* old = scene_->Resolve(toast_); old && !old->IsDestroying())
        scene_->Destroy(old);
    engine::GameObject* root = house::Canvas(*scene_, "HouseToast", house::kScreenOrder);
    // Above the message band and the banner along the bottom.
    auto* line =
        house::Text(root, "Line", {0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 40.0f}, 24.0f, kWhite);
    line->background = {0.1f, 0.1f, 0.12f, 0.85f};
    // HouseToast fills the label in its Awake, so label is set while the root is inactive.
    root->SetActive(false);
    root->AddComponent<HouseToast>()->label = line;
    root->SetActive(true);
    toast_ = engine::HandleOf(root);
}

// ---- the sheet ----

void HouseLoginSheet::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
    if (container.IsBound<engine::Input>()) container.Fill(input_);
}

void HouseLoginSheet::Update() {
    if (input_ && input_->GetKeyDown(engine::KeyCode::Back)) Cancel();
}

void HouseLoginSheet::Awake() {
    RequestInjection();
    engine::GameObject* root = &gameObject();
    // Large enough to reach past the screen's edges, and a raycast target so that taps beside the
    // panel stop here.
    auto* veil = house::Sprite(root, "Veil", "WindowDim", {0.5f, 0.5f}, {}, {8000.0f, 8000.0f});
    veil->color = {0.0f, 0.0f, 0.0f, 0.55f};
    veil->raycastTarget = true;

    auto* panel = house::Sprite(root, "Panel", "Panel", {0.5f, 0.5f}, {}, {kPanelW, kPanelH});
    panel->raycastTarget = true;
    engine::GameObject* p = &panel->gameObject();
    title_ = house::Text(p, "Title", {0.5f, 1.0f}, {0.0f, -52.0f}, {kPanelW - 80.0f, 52.0f}, 32.0f,
                         {0.42f, 0.22f, 0.1f, 1.0f});

    // The field's white box, then the field over it (an object draws one widget).
    house::Sprite(p, "NameBox", "WindowDim", {0.5f, 0.5f}, {0.0f, 6.0f}, {kPanelW - 100.0f, 56.0f});
    engine::LabelWidget* label =
        house::Text(p, "Name", {0.5f, 0.5f}, {0.0f, 6.0f}, {kPanelW - 120.0f, 48.0f}, 28.0f, kInk);
    label->raycastTarget = true;
    engine::GameObject* nameObject = &label->gameObject();
    field_ = nameObject->AddComponent<engine::TextField>();
    field_->placeholderKey = kNamePlaceholder;
    field_->maxLength = kMaxName;
    field_->SetText(startName_);
    field_->onSubmit = engine::AliveCallback(this, [](HouseLoginSheet& s) { s.SignIn(); });
    nameObject->AddComponent<HouseButton>("loginName");  // a tap focuses the field

    // Makes a button of the panel's bottom row and hands its caption back through the reference,
    // for RefreshTexts. Centred at 100 and -100 and 180 wide, the two leave a gap of 20 units.
    auto button = [&](const char* name, const char* objectName, float x,
                      engine::LabelWidget*& caption) {
        auto* b = house::Sprite(p, objectName, "Button", {0.5f, 0.0f}, {x, 52.0f}, {180.0f, 58.0f});
        b->raycastTarget = true;
        caption = house::Text(&b->gameObject(), "Caption", {0.5f, 0.5f}, {0.0f, 2.0f},
                              {156.0f, 44.0f}, 26.0f, kWhite);
        caption->outlineColor = kButtonOutline;
        return b->gameObject().AddComponent<HouseButton>(name);
    };
    button("loginOk", "SignIn", 100.0f, signIn_)->onClick =
        engine::AliveCallback(this, [](HouseLoginSheet& s) { s.SignIn(); });
    button("loginCancel", "Cancel", -100.0f, cancel_)->onClick =
        engine::AliveCallback(this, [](HouseLoginSheet& s) { s.Cancel(); });

    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](HouseLoginSheet& s) { s.RefreshTexts(); }));
    // Only now do title_, signIn_ and cancel_ all exist; RefreshTexts writes to them without a
    // test.
    RefreshTexts();
    field_->Focus();
}

void HouseLoginSheet::RefreshTexts() {
    auto text = [this](const char* key) {
        return localization_ ? localization_->Get(key) : std::string(key);
    };
    title_->text = text(kTitle);
    signIn_->text = text(kSignIn);
    cancel_->text = text(kCancel);
}

std::string HouseLoginSheet::Name() const { return field_ ? Trimmed(field_->text) : std::string(); }

// Blank input keeps the sheet open, since an empty name passed to Done would mean cancel.
void HouseLoginSheet::SignIn() {
    const std::string name = Name();
    if (name.empty()) {
        if (field_) field_->Focus();  // nothing to sign in with yet
        return;
    }
    Done(name);
}

void HouseLoginSheet::Cancel() { Done({}); }

// The common way out of the sheet. done_ keeps a second tap, or Back after a sign-in, from
// reporting twice. The object is destroyed before SheetDone runs, so Sheet() no longer finds it
// and the callback can open a new sheet. If the service is gone by then, lock gives null and no
// result is reported.
void HouseLoginSheet::Done(const std::string& name) {
    if (done_) return;
    done_ = true;
    if (!gameObject().IsDestroying()) scene().Destroy(&gameObject());
    if (auto social = social_.lock()) social->SheetDone(name);
}

}  // namespace sdk
