#pragma once
// A strict RFC 4180 reader for the data tables: quoted fields, doubled quotes, commas and
// line breaks inside quotes, LF or CRLF line ends, an optional UTF-8 byte order mark.
// Damage is reported with the line it starts on instead of being guessed around.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRecord {
    std::size_t line = 0;  // 1-based line on which the record starts
    std::vector<std::string> fields;
};

struct CsvReadResult {
    std::vector<CsvRecord> records;
    std::string error;  // empty on success
    std::size_t errorLine = 0;
    bool Ok() const { return error.empty(); }
};

class CsvReader {
  public:
    // Empty lines between records are skipped (a trailing line break is normal in files).
    // Text must be valid UTF-8.
    static CsvReadResult Read(std::string_view text);
};

}  // namespace engine
