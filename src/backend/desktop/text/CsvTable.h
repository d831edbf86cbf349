#pragma once
// A table of texts read from CSV (RFC 4180 quoting, fields may span lines), as the
// localisation table is kept: used to warm the glyph atlas with every text of a
// language and to check that the fonts cover them.
#include <string>
#include <string_view>
#include <vector>

namespace backend {

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Parses `text` (UTF-8, optional byte-order mark, LF or CRLF). The separator is a
    // comma unless the first line has none but has semicolons or tabs. On a damaged
    // file returns false with the line in `error` and leaves `out` as it was.
    static bool Parse(std::string_view text, CsvTable& out, std::string& error);

    int Column(std::string_view name) const;  // -1 when absent
};

}  // namespace backend
