/*
 * Keeps typed key-value settings in a map and converts them to and from a line-based text. The
 * file-backed constructor runs Load, which fills the map through Parse; the setters and deleters
 * change the map and raise dirty_; Save writes what Serialize produces and lowers dirty_ again.
 * Escape and Unescape are a matched pair that leave tab and newline free to act as separators, so
 * a change to one needs the same change in the other.
 */
#include "engine/storage/SettingsStore.h"

#include <charconv>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::string Header(std::string_view product) { return std::string(product) + "-settings 1"; }

// The backslash itself must be escaped too, or a text holding a backslash followed by n would come
// back as a newline.
std::string Escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none,
        // so the text is refused.
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Gives at least one part, even for empty input, which is why Parse may read lines[0] unchecked.
// Empty fields are kept: "s\tk\t" gives "s", "k" and "". The parts are views into `s` and must not
// outlive it.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

}  // namespace

SettingsStore::SettingsStore(DataDirectory directory, std::string_view product,
                             std::string fileName)
    : directory_(std::move(directory)), product_(product), fileName_(std::move(fileName)) {
    // Load needs the directory, product and file name, so it runs in the body, after the members
    // are initialised.
    Load();
}

std::optional<SettingsStore::ParseError> SettingsStore::Parse(std::string_view text,
                                                              std::string_view product,
                                                              Values& out) {
    // Entries of an earlier call are dropped, but after an error `out` still holds those read
    // before the bad line.
    out.clear();
    if (text.empty()) return std::nullopt;
    auto lines = Split(text, '\n');
    const std::string header = Header(product);
    // The match is exact, so a file with \r\n line ends already fails here: its first line carries
    // a trailing \r.
    if (lines[0] != header) return ParseError{1, "missing header \"" + header + "\""};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        std::string_view line = lines[i];
        // The newline after the last entry makes Split return one empty part at the end; blank
        // lines elsewhere are skipped as well.
        if (line.empty()) continue;
        auto f = Split(line, '\t');
        // An empty text still counts as a field because its tab is written; tabs inside keys and
        // texts are escaped and cannot add one.
        if (f.size() != 3) return ParseError{lineNo, "expected 3 tab-separated fields"};
        auto key = Unescape(f[1]);
        if (!key || key->empty()) return ParseError{lineNo, "bad key"};
        if (f[0] == "i") {
            int v = 0;
            auto [end, ec] = std::from_chars(f[2].data(), f[2].data() + f[2].size(), v);
            // from_chars stops at the first character it cannot use, so the end is checked too:
            // "12x" stops at x and is refused. A number too large for int sets ec.
            if (ec != std::errc{} || end != f[2].data() + f[2].size() || f[2].empty())
                return ParseError{lineNo, "bad integer"};
            // A key that appears twice keeps its last value, whichever type that has.
            out[*key] = v;
        } else if (f[0] == "s") {
            auto v = Unescape(f[2]);
            if (!v) return ParseError{lineNo, "bad escape in text"};
            out[*key] = std::move(*v);
        } else {
            return ParseError{lineNo, "unknown type \"" + std::string(f[0]) + "\""};
        }
    }
    return std::nullopt;
}

// The map's order makes the output depend on the values alone, not on the order in which they were
// set.
std::string SettingsStore::Serialize() const {
    std::string out = Header(product_);
    out += '\n';
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        } else {
            out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    return out;
}

void SettingsStore::Load() {
    auto text = directory_->ReadText(fileName_);
    if (!text) return;
    auto error = Parse(*text, product_, values_);
    if (!error) return;
    // Parse may have stored the entries above the bad line; they go too, so a damaged file is
    // never half used.
    values_.clear();
    auto copy = directory_->CopyAside(fileName_, "damaged");
    std::string where = "settings file \"" + fileName_ + "\" is damaged at line " +
                        std::to_string(error->line) + " (" + error->reason + ")";
    if (copy) {
        Log::Warning(where + "; kept it as \"" + *copy + "\" and started with empty settings");
    } else {
        // Stays set for the life of the store, since the file on disk is then the only copy of the
        // damaged text.
        writeBlocked_ = true;
        Log::Error(where + "; it could not be copied aside, so settings will not be saved over it");
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    if (key.empty()) {
        Log::Warning("SettingsStore.SetInt: empty key ignored");
        return;
    }
    auto it = values_.find(key);
    // Variants are equal only when type and value both match, so replacing the text "5" with the
    // integer 5 still counts as a change.
    if (it != values_.end() && it->second == std::variant<int, std::string>(value)) return;
    values_[std::string(key)] = value;
    dirty_ = true;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (key.empty()) {
        Log::Warning("SettingsStore.SetString: empty key ignored");
        return;
    }
    values_[std::string(key)] = std::string(value);
    dirty_ = true;
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::Save() {
    if (!directory_) {
        dirty_ = false;
        return true;
    }
    // Checked before dirty_, so a blocked store reports failure even when nothing has changed.
    if (writeBlocked_) {
        Log::Error("SettingsStore: not saving over the damaged \"" + fileName_ +
                   "\" that could not be kept aside");
        return false;
    }
    if (!dirty_) return true;
    // A failed write leaves dirty_ set, so the next Save tries again.
    if (!directory_->WriteTextAtomic(fileName_, Serialize())) return false;
    dirty_ = false;
    return true;
}

}  // namespace engine
