/*
 * Builds JSON text straight into one string as the calls arrive. Each value or key first passes
 * through BeforeValue, which decides on the comma from a stack of flags, one per open container.
 * The caller must nest Begin and End calls correctly and give a key before each value in an
 * object.
 */
#include "engine/util/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "engine/util/CharConvShim.h"

namespace engine {

// A value that follows a key takes no comma, because Key already ran this for the pair. At the top
// level the stack is empty and nothing is written. In [1,2] the first number clears the flag and
// the second, finding it false, gets the comma.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::EndObject() {
    out_ += '}';
    // This uncovers the parent's flag, which was cleared before this object opened, so the next
    // sibling gets its comma.
    first_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::EndArray() {
    out_ += ']';
    first_.pop_back();
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    WriteString(key);
    out_ += ':';
    afterKey_ = true;
}

std::string JsonWriter::FormatDouble(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    auto [end, ec] = engine::charconv::to_chars(buf, buf + sizeof buf, value);
    (void)ec;  // 64 characters always hold the shortest form
    return std::string(buf, end);
}

void JsonWriter::Number(double value) {
    BeforeValue();
    out_ += FormatDouble(value);
}

void JsonWriter::Number(int value) { Number(static_cast<long long>(value)); }

void JsonWriter::Number(long long value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Number(unsigned long long value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    WriteString(value);
}

void JsonWriter::WriteString(std::string_view value) {
    out_ += '"';
    // Unsigned, because a signed char would make UTF-8 bytes from 0x80 up negative and send them
    // into the branch below 0x20.
    for (unsigned char c : value) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out_ += esc;
                } else {
                    out_ += static_cast<char>(c);
                }
        }
    }
    out_ += '"';
}

}  // namespace engine
