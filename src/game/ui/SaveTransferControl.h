#pragma once
// The saved game's export and import, opened from the settings in one of the two modes: the
// whole save as one text to or from the clipboard, or to or from a file whose name the player
// types. A file name is a plain name (letters, digits, '.', '-', '_'; not starting with a dot):
// the file lives in the exports folder of the game's data directory and nowhere else. Without
// a save service the window says that the transfer is not available and its buttons are off;
// without a folder for files (the headless game), the file button is off.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class Clipboard;
class DataDirectory;
class LabelWidget;
class Localization;
class TextField;
}  // namespace engine

namespace game {

class ISaveTransfer;
class UiButton;

class SaveTransferControl : public BaseControlInformer, public engine::Injectable {
  public:
    enum class Mode { Export, Import };
    static constexpr const char* kExportTitle = "Экспорт сохранения";
    static constexpr const char* kImportTitle = "Импорт сохранения";
    static constexpr const char* kNotAvailable = "Перенос сохранений недоступен";
    static constexpr const char* kCopied = "Сохранение скопировано";
    static constexpr const char* kWritten = "Сохранение записано в {0}";
    static constexpr const char* kLoaded = "Сохранение загружено";
    static constexpr const char* kBadSave = "Не удалось прочитать сохранение";
    static constexpr const char* kWriteFailed = "Не удалось записать файл";
    static constexpr const char* kBadName = "Недопустимое имя файла";
    static constexpr const char* kNoFile = "Файл не найден";
    static constexpr const char* kEmptyClipboard = "Буфер обмена пуст";
    static constexpr std::size_t kMaxFileName = 40;

    Mode mode = Mode::Export;

    // Scene values.
    engine::LabelWidget* Title = nullptr;
    engine::LabelWidget* Text = nullptr;  // what the last press did
    engine::TextField* FileName = nullptr;
    UiButton* ClipboardBtn = nullptr;
    UiButton* FileBtn = nullptr;

    // Opens the window in that mode over the settings (hidden below it meanwhile).
    static void Open(Mode mode);
    static bool ValidFileName(std::string_view name);
    static bool FileNameCharacter(char32_t c);

    void Inject(engine::Container& container) override;
    void Show() override;
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;

    void OnClipboard();
    void OnFile();

  protected:
    void Awake() override;

  private:
    // The status line's text; again at every language change.
    void Say(const char* key, std::string argument = {});
    void Refresh();
    // Imports the text; says how it went.
    void ImportText(std::string_view text);

    std::shared_ptr<ISaveTransfer> transfer_;
    std::shared_ptr<engine::Clipboard> clipboard_;
    std::shared_ptr<engine::DataDirectory> files_;
    std::shared_ptr<engine::Localization> localization_;
    bool injected_ = false;
    const char* statusKey_ = nullptr;
    std::string statusArgument_;
};

}  // namespace game
