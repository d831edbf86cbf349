/*
 * Reads script lines of a bounded length and turns script bytes into text fit for an error
 * message. ReadScriptLine takes bytes straight from the stream's buffer, so it has to set the
 * stream's state bits itself. Printable cuts a long text at character starts and hands the pieces
 * to AppendEscaped, which walks them one UTF-8 sequence at a time. The functions keep no state of
 * their own between calls.
 */
#include "app/SimInput.h"

#include <cstdio>

namespace app {

ScriptLine ReadScriptLine(std::istream& in, std::string& line) {
    line.clear();
    // The true keeps leading blanks in the line. After a last line without a newline eofbit is
    // set, so this check fails on the next call and gives End.
    std::istream::sentry ready(in, true);
    if (!ready) return ScriptLine::End;
    std::streambuf* buffer = in.rdbuf();
    try {
        for (;;) {
            const int c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
                return line.empty() ? ScriptLine::End : ScriptLine::Read;
            }
            if (c == '\n') return ScriptLine::Read;
            // Tested before the byte is added: 65536 bytes and then a newline still pass, while a
            // 65537th byte gives TooLong.
            if (line.size() >= kMaxScriptLineBytes) return ScriptLine::TooLong;
            line.push_back(static_cast<char>(c));
        }
    } catch (...) {
        // The file's read failed part-way (the buffer throws): the lines after it are unread.
        in.setstate(std::ios::badbit);
        return ScriptLine::End;
    }
}

namespace {

// The length of the UTF-8 sequence at text[i] and its code point; 0 when it is not one.
std::size_t Utf8At(std::string_view text, std::size_t i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    // Lead bytes c0 and c1 could only begin overlong forms, so two-byte sequences need no such
    // check further down.
    if (b >= 0xc2 && b <= 0xdf) {
        n = 2, cp = b & 0x1f;
    } else if (b >= 0xe0 && b <= 0xef) {
        n = 3, cp = b & 0x0f;
    } else if (b >= 0xf0 && b <= 0xf4) {
        n = 4, cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xc0) != 0x80) return 0;
        // For e2 82 ac, cp goes from 0x2 to 0x82 to 0x20ac.
        cp = (cp << 6) | (c & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
        (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

void AppendEscaped(std::string& out, std::string_view text) {
    char hex[16];
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = Utf8At(text, i, cp);
        if (n == 0) {
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += hex;
            // Skips a single byte, so a valid character right after a bad byte is still
            // recognised.
            ++i;
            continue;
        }
        if (cp == '\\') {
            out += "\\\\";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == 0) {
            out += "\\0";
        } else if (cp < 0x20 || cp == 0x7f) {
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(cp));
            out += hex;
        } else if ((cp >= 0x80 && cp <= 0x9f) || cp == 0xfeff) {
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(cp));
            out += hex;
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
}

// Moves a cut back to the start of a UTF-8 sequence, so no character is split.
std::size_t CharStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80)
        --at;
    return at;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t limit) {
    std::string out;
    if (text.size() <= limit) {
        AppendEscaped(out, text);
        return out;
    }
    // With a limit of 240 and 1000 ASCII bytes, tail is 60, head 180 and back 940, so the note
    // says 760 bytes. The limit counts source bytes; escapes can make the result longer.
    const std::size_t tail = limit / 4;
    const std::size_t head = CharStart(text, limit - tail);
    const std::size_t back = CharStart(text, text.size() - tail);
    AppendEscaped(out, text.substr(0, head));
    out += "...[" + std::to_string(back - head) + " bytes]...";
    AppendEscaped(out, text.substr(back));
    return out;
}

bool HasByteOrderMark(std::string_view text) {
    return text.find("\xef\xbb\xbf") != std::string_view::npos;
}

}  // namespace app
