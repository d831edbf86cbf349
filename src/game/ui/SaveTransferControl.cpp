/*
 * Moves the saved game as one text between the save service and the clipboard or a file. Open sets
 * the mode and brings up the window through the menu; the two button handlers then check what they
 * need step by step and stop at the first failure with a message. The status is kept as a key and
 * an argument instead of finished text, so Refresh can rebuild the labels in a new language.
 */
#include "game/ui/SaveTransferControl.h"

#include "engine/app/Clipboard.h"
#include "engine/log/Log.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "game/services/ISaveTransfer.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"

namespace game {

void SaveTransferControl::Inject(engine::Container& container) {
    // Each service is optional: an unbound one leaves its pointer null, which the other methods
    // test for.
    if (container.IsBound<ISaveTransfer>()) container.Fill(transfer_);
    if (container.IsBound<engine::Clipboard>()) container.Fill(clipboard_);
    if (container.IsBound<engine::DataDirectory>()) container.Fill(files_);
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
    injected_ = true;
}

void SaveTransferControl::Awake() {
    RequestInjection();
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](SaveTransferControl& c) { c.Refresh(); }));
    // The field filters single characters only; length and a leading dot are left to
    // ValidFileName.
    if (FileName) FileName->accepts = FileNameCharacter;
    Refresh();
}

void SaveTransferControl::Open(Mode mode) {
    MainMenuController* menu = MainMenuController::Instance;
    auto* control =
        menu ? dynamic_cast<SaveTransferControl*>(menu->GetInformer(MainMenuState::SaveTransfer))
             : nullptr;
    if (!control) return;
    // The mode is set before the window is shown, so that Show writes the title that belongs to
    // it.
    control->mode = mode;
    menu->ChangeState(MainMenuState::SaveTransfer, true, true);
}

bool SaveTransferControl::FileNameCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           c == U'.' || c == U'-' || c == U'_';
}

bool SaveTransferControl::ValidFileName(std::string_view name) {
    // With no slash accepted and no dot in front, a name cannot lead to another folder:
    // "save-1.txt" passes, "../a" fails at its first character and "a/b" at the slash. The size is
    // in bytes, which equals characters here because only ASCII passes.
    if (name.empty() || name.size() > kMaxFileName || name.front() == '.') return false;
    for (char c : name)
        if (!FileNameCharacter(static_cast<unsigned char>(c))) return false;
    return true;
}

void SaveTransferControl::Show() {
    // The menu shows a window before it first wakes: its services are asked for here then.
    if (!injected_) RequestInjection();
    // Every opening drops the result of the previous visit, so an old message is not taken for a
    // new one.
    statusKey_ = transfer_ ? nullptr : kNotAvailable;
    statusArgument_.clear();
    if (ClipboardBtn) ClipboardBtn->SetInteractable(transfer_ != nullptr);
    if (FileBtn) FileBtn->SetInteractable(transfer_ != nullptr && files_ != nullptr);
    Refresh();
}

void SaveTransferControl::Say(const char* key, std::string argument) {
    statusKey_ = key;
    statusArgument_ = std::move(argument);
    Refresh();
}

void SaveTransferControl::Refresh() {
    auto text = [this](const char* key) {
        // Without localisation the key itself is shown, which is already a readable sentence.
        return localization_ ? localization_->Get(key) : std::string(key);
    };
    if (Title) Title->text = text(mode == Mode::Export ? kExportTitle : kImportTitle);
    if (!Text) return;
    if (!statusKey_)
        Text->text.clear();
    else if (statusArgument_.empty())
        Text->text = text(statusKey_);
    else
        Text->text = localization_ ? localization_->Format(statusKey_, statusArgument_)
                                   : std::string(statusKey_) + " " + statusArgument_;
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> SaveTransferControl::NamedLabels()
    const {
    // The label that draws the typed name sits on the same object as the field.
    const engine::LabelWidget* name =
        FileName ? FileName->gameObject().GetComponent<engine::LabelWidget>() : nullptr;
    return {{"Title", Title}, {"Text", Text}, {"FileName", name}};
}

void SaveTransferControl::ImportText(std::string_view text) {
    std::string error;
    // The service is used without a test here, so callers must have checked transfer_ first, as
    // both handlers do. The detailed reason goes to the log and the player gets a general message.
    if (transfer_->Import(text, error)) {
        Say(kLoaded);
    } else {
        engine::Log::Warning("save import: " + error);
        Say(kBadSave);
    }
}

void SaveTransferControl::OnClipboard() {
    if (!transfer_) return Say(kNotAvailable);
    if (mode == Mode::Export) {
        std::string text, error;
        if (!transfer_->Export(text, error)) {
            engine::Log::Warning("save export: " + error);
            return Say(kBadSave);
        }
        if (!clipboard_ || !clipboard_->SetText(text)) return Say(kWriteFailed);
        return Say(kCopied);
    }
    // No clipboard, nothing to read and an empty text all end in the same message, so an empty
    // text does not reach the import.
    const std::optional<std::string> text = clipboard_ ? clipboard_->GetText() : std::nullopt;
    if (!text || text->empty()) return Say(kEmptyClipboard);
    ImportText(*text);
}

void SaveTransferControl::OnFile() {
    if (!transfer_ || !files_) return Say(kNotAvailable);
    const std::string name = FileName ? FileName->text : std::string();
    // The name is checked in both modes before any file is touched, whatever the field let
    // through.
    if (!ValidFileName(name)) return Say(kBadName);
    if (mode == Mode::Export) {
        std::string text, error;
        if (!transfer_->Export(text, error)) {
            engine::Log::Warning("save export: " + error);
            return Say(kBadSave);
        }
        if (!files_->WriteTextAtomic(name, text)) return Say(kWriteFailed);
        return Say(kWritten, name);
    }
    if (!files_->Exists(name)) return Say(kNoFile);
    const std::optional<std::string> text = files_->ReadText(name);
    // Tested even after Exists, since the file can vanish or prove unreadable between the two
    // calls.
    if (!text) return Say(kNoFile);
    ImportText(*text);
}

}  // namespace game
