/*
 * Checks the whole text as UTF-8, then splits it into records in one forward pass, with i as the
 * position and line as the line counter. The pass can go byte by byte because the characters it
 * looks for are ASCII, which never occur inside a multi-byte sequence. The first error ends the
 * read and drops the records gathered so far, so a caller gets either the full table or an error.
 */
#include "engine/ui/CsvReader.h"

#include <cstdint>

namespace engine {
namespace {

// Returns the 1-based line of the first byte that is not valid UTF-8, or 0 if all is valid.
std::size_t FirstInvalidUtf8Line(std::string_view s) {
    std::size_t line = 1;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<std::uint8_t>(s[i]);
        if (c == '\n') ++line;
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // For the bytes C3 A9 the first gives cp = 3, and the one that follows makes it (3 <<
            // 6) | 0x29 = 0xE9.
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte with no lead byte before it, or a byte from 0xF8 up.
            return line;
        }
        if (i + extra >= s.size()) return line;  // sequence cut off by the end
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<std::uint8_t>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return line;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values above the Unicode range are damage too.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // C0 80, for instance, decodes to 0, which is below the 0x80 that a two-byte form must
        // reach.
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return line;
        i += extra + 1;
    }
    return 0;
}

}  // namespace

CsvReadResult CsvReader::Read(std::string_view text) {
    CsvReadResult result;
    auto fail = [&](std::size_t line, std::string message) {
        result.records.clear();
        result.error = "line " + std::to_string(line) + ": " + std::move(message);
        result.errorLine = line;
        return result;
    };

    // Removed first, or the mark would become part of the first field and hide a quote that opens
    // it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (const std::size_t bad = FirstInvalidUtf8Line(text); bad != 0) {
        return fail(bad, "text is not valid UTF-8");
    }

    std::size_t line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();

    // A line end is LF, CRLF or a lone CR; returns its length at position p (0 if none).
    auto lineEndAt = [&](std::size_t p) -> std::size_t {
        if (p >= n) return 0;
        if (text[p] == '\n') return 1;
        // CRLF has to count as one break, or line would rise by two.
        if (text[p] == '\r') return (p + 1 < n && text[p + 1] == '\n') ? 2 : 1;
        return 0;
    };

    // Since empty lines are skipped, a record with a single empty field has to be written as a
    // pair of quotes.
    while (i < n) {
        // Skip empty lines between records.
        if (const std::size_t e = lineEndAt(i); e != 0) {
            i += e;
            ++line;
            continue;
        }
        CsvRecord record;
        // Taken before the fields are read, because breaks inside quotes raise line.
        record.line = line;
        bool endOfRecord = false;
        // Each turn reads one field and the comma or line end after it.
        while (!endOfRecord) {
            std::string field;
            if (i < n && text[i] == '"') {
                // An unclosed quote swallows the rest of the text, so the error names the line
                // where it opened, not the last one.
                const std::size_t openLine = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    const char c = text[i];
                    if (c == '"') {
                        // A doubled quote stands for one: "a""b" gives a"b.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (const std::size_t e = lineEndAt(i); e != 0) {
                        // Keep the break as written, but count it.
                        field.append(text.substr(i, e));
                        i += e;
                        ++line;
                        continue;
                    }
                    field += c;
                    ++i;
                }
                if (!closed) return fail(openLine, "quoted field is never closed");
                // Only a comma, a line end or the end of the text may follow, so even a space
                // after the closing quote is an error.
                if (i < n && text[i] != ',' && lineEndAt(i) == 0) {
                    return fail(line, "unexpected character after a closing quote");
                }
            } else {
                // Spaces are kept as part of the field. A quote counts as an opening one only as
                // the field's first character.
                while (i < n && text[i] != ',' && lineEndAt(i) == 0) {
                    if (text[i] == '"') return fail(line, "quote inside an unquoted field");
                    field += text[i];
                    ++i;
                }
            }
            record.fields.push_back(std::move(field));
            if (i < n && text[i] == ',') {
                // endOfRecord stays false after a comma, so another field is always read: "a," at
                // the end of the text gives "a" and an empty field.
                ++i;
            } else {
                endOfRecord = true;
                if (const std::size_t e = lineEndAt(i); e != 0) {
                    i += e;
                    ++line;
                }
            }
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

}  // namespace engine
