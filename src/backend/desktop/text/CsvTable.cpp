/*
 * Reads a whole CSV text in one pass, with a small state machine that knows whether it is inside
 * quotes and whether the current field has begun. Records gather in a local list, and the caller's
 * table is replaced only once all the text has been read. The first record becomes the header, by
 * which columns are then looked up.
 */
#include "backend/desktop/text/CsvTable.h"

namespace backend {

bool CsvTable::Parse(std::string_view text, CsvTable& out, std::string& error) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    char separator = ',';
    // One comma anywhere in the first line settles it, even inside quotes; semicolons are tried
    // before tabs.
    if (firstLine.find(',') == std::string_view::npos) {
        if (firstLine.find(';') != std::string_view::npos)
            separator = ';';
        else if (firstLine.find('\t') != std::string_view::npos)
            separator = '\t';
    }

    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    int quoteLine = 0;
    const auto endRecord = [&] {
        record.push_back(std::move(field));
        // A moved-from string has no promised content, so it is cleared before the next field uses
        // it.
        field.clear();
        // Blank lines separate nothing; skip them.
        if (!(record.size() == 1 && record[0].empty())) records.push_back(std::move(record));
        record.clear();
        fieldStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                field.push_back(c);
            }
            continue;
        }
        // A quote opens a quoted field only as its first character: ab"c keeps the quote as text,
        // and "a"b gives ab.
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == separator) {
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
        } else if (c == '\n') {
            if (!field.empty() && field.back() == '\r') field.pop_back();
            endRecord();
            ++line;
        } else {
            field.push_back(c);
            fieldStarted = true;
        }
    }
    if (quoted) {
        error =
            "CSV: quoted field opened on line " + std::to_string(quoteLine) + " is never closed";
        return false;
    }
    // The last line may lack its newline. A text ending in "a," still gets its empty second field,
    // because the record already holds one.
    if (!field.empty() && field.back() == '\r') field.pop_back();
    if (!field.empty() || !record.empty()) endRecord();
    if (records.empty()) {
        error = "CSV: no header line";
        return false;
    }
    CsvTable table;
    table.header = std::move(records.front());
    // Rows keep the number of fields they came with, so compare an index from Column with the
    // row's size before using it.
    table.rows.assign(std::make_move_iterator(records.begin() + 1),
                      std::make_move_iterator(records.end()));
    out = std::move(table);
    return true;
}

int CsvTable::Column(std::string_view name) const {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace backend
