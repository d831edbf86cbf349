/*
 * Loads the table of texts, settles which of its columns is read, and serves lookups from that
 * column. The player's wish (wanted_) is kept apart from the language in use (current_, column_),
 * and Resolve derives the second from the first whenever a table or a store arrives. SetLanguage
 * changes both together. Handlers of OnLanguageChanged run last, when the new state is already in
 * place, so they can call Get at once.
 */
#include "engine/ui/Localization.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/ui/CsvReader.h"

namespace engine {
namespace {

LocalizationLoadResult Damaged(std::size_t line, const std::string& what) {
    return {"localisation table, line " + std::to_string(line) + ": " + what, line};
}

}  // namespace

LocalizationLoadResult Localization::LoadCsv(std::string_view text) {
    CsvReadResult csv = CsvReader::Read(text);
    if (!csv.Ok()) return {"localisation table, " + csv.error, csv.errorLine};
    if (csv.records.empty())
        return Damaged(1, "the table is empty, a header \"key,<languages>\" is expected");

    const CsvRecord& header = csv.records.front();
    if (header.fields.front() != "key") {
        return Damaged(header.line,
                       "the first column must be \"key\", found \"" + header.fields.front() + "\"");
    }
    if (header.fields.size() < 2) return Damaged(header.line, "the header names no language");
    std::vector<std::string> languages(header.fields.begin() + 1, header.fields.end());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // The name of languages[0] stands in the table's second column, after the key, hence i +
        // 2.
        if (languages[i].empty())
            return Damaged(header.line,
                           "language column " + std::to_string(i + 2) + " has no name");
        // Searches only the names before i, so a name is not found as its own duplicate.
        if (std::find(languages.begin(), languages.begin() + static_cast<std::ptrdiff_t>(i),
                      languages[i]) != languages.begin() + static_cast<std::ptrdiff_t>(i)) {
            return Damaged(header.line, "language \"" + languages[i] + "\" appears twice");
        }
    }

    decltype(rows_) rows;
    std::map<std::string, std::size_t, std::less<>> firstLine;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        CsvRecord& rec = csv.records[r];
        // Equal field counts give every row one text per language, which lets Get index a row by
        // column_ without a bounds check.
        if (rec.fields.size() != header.fields.size()) {
            return Damaged(rec.line, std::to_string(rec.fields.size()) +
                                         " fields, but the header has " +
                                         std::to_string(header.fields.size()));
        }
        std::string key = std::move(rec.fields.front());
        if (key.empty()) return Damaged(rec.line, "empty key");
        if (auto it = firstLine.find(key); it != firstLine.end()) {
            return Damaged(rec.line, "duplicate key \"" + key + "\" (first on line " +
                                         std::to_string(it->second) + ")");
        }
        // Copies the key, because the next statement moves it into the table.
        firstLine.emplace(key, rec.line);
        rows.emplace(std::move(key),
                     std::vector<std::string>(std::make_move_iterator(rec.fields.begin() + 1),
                                              std::make_move_iterator(rec.fields.end())));
    }

    // Only a table that parsed completely replaces the one in use.
    languages_ = std::move(languages);
    rows_ = std::move(rows);
    // Forgets the warnings given for the old table, so keys missing from the new one are logged
    // again.
    warned_.clear();
    Resolve();
    TryCall(OnLanguageChanged);
    return {};
}

void Localization::SetStore(std::shared_ptr<LanguageStore> store) {
    store_ = std::move(store);
    if (!store_) return;
    // A missing or empty saved name leaves the earlier wish standing. This works before a table is
    // loaded too: Resolve then takes the name as it is, and LoadCsv checks it against the columns
    // later.
    if (auto saved = store_->Load(); saved && !saved->empty()) wanted_ = *saved;
    const std::string before = current_;
    Resolve();
    if (current_ != before) TryCall(OnLanguageChanged);
}

int Localization::ColumnOf(std::string_view name) const {
    auto it = std::find(languages_.begin(), languages_.end(), name);
    return it == languages_.end() ? -1 : static_cast<int>(it - languages_.begin());
}

// On a fallback wanted_ stays as it was, so a later table that does have the wanted language
// brings it back. Once a table with languages is loaded, column_ is a valid index into languages_.
void Localization::Resolve() {
    if (languages_.empty()) {
        current_ = wanted_;
        column_ = -1;
        return;
    }
    column_ = ColumnOf(wanted_);
    if (column_ < 0) {
        Log::Warning("Localization: language \"" + wanted_ + "\" is not in the table, using \"" +
                     std::string(kDefaultLanguage) + "\"");
        column_ = ColumnOf(kDefaultLanguage);
        if (column_ < 0) column_ = 0;  // a table without English still shows something
    }
    current_ = languages_[static_cast<std::size_t>(column_)];
}

bool Localization::SetLanguage(std::string_view name) {
    const int column = ColumnOf(name);
    // Without a table there are no columns, so every name is refused here.
    if (column < 0) {
        Log::Warning("Localization: unknown language \"" + std::string(name) + "\", keeping \"" +
                     current_ + "\"");
        return false;
    }
    // The gate is asked only about known names other than the current one, and before anything is
    // changed or saved.
    if (gate_ && name != current_ && !gate_(name)) return false;
    wanted_ = std::string(name);
    if (store_) store_->Save(wanted_);
    // The choice is saved even when the shown language stays the same. If German was wanted but
    // the table fell back to English, choosing English now records English as the wish and raises
    // no event.
    if (wanted_ == current_) return true;
    current_ = wanted_;
    column_ = column;
    TryCall(OnLanguageChanged);
    return true;
}

void Localization::WarnOnce(const std::string& message) const {
    if (warned_.insert(message).second) Log::Warning(message);
}

std::string Localization::Get(std::string_view key) const {
    auto it = rows_.find(key);
    if (it == rows_.end() || column_ < 0) {
        WarnOnce("Localization: no text for key \"" + std::string(key) + "\"");
        return std::string(key);
    }
    const std::string& text = it->second[static_cast<std::size_t>(column_)];
    // An empty cell counts as a missing translation: the key is shown instead of a blank.
    if (text.empty()) {
        WarnOnce("Localization: key \"" + std::string(key) + "\" has no " + current_ + " text");
        return std::string(key);
    }
    return text;
}

}  // namespace engine
