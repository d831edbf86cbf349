/*
 * Turns JSON text into a tree of values that callers walk by key or index. Parse drives
 * ParseValue, which calls itself for nested objects and arrays. The helpers share one position,
 * passed by reference, and each leaves it just past what it consumed. A helper that cannot go on
 * throws, so a caller never gets half a tree.
 */
#pragma once
// A minimal JSON reader for the sim's state line: enough to walk objects and arrays and read
// numbers back exactly (std::from_chars gives the nearest double, which the shortest
// round-trip form the sim prints maps back onto).
#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The type tells which field holds the value; the others keep their defaults. Reading n from a
// null therefore gives 0, not an error.
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
    bool b = false;
    double n = 0;
    std::string s;
    std::vector<Json> a;
    std::vector<std::pair<std::string, Json>> o;  // in document order

    // Searches in document order, so the first of two equal keys wins. A value that is not an
    // object has no members and throws as well.
    const Json& operator[](std::string_view key) const {
        for (auto& [k, v] : o)
            if (k == key) return v;
        throw std::runtime_error("no key " + std::string(key));
    }
    const Json& operator[](std::size_t i) const { return a.at(i); }
    bool IsNull() const { return type == Type::Null; }

    static Json Parse(std::string_view text) {
        std::size_t pos = 0;
        Json v = ParseValue(text, pos);
        SkipWs(text, pos);
        // For "1 2" the value ends after the 1 and the position stops at the 2, so the text is
        // refused.
        if (pos != text.size()) throw std::runtime_error("trailing text");
        return v;
    }

  private:
    static void SkipWs(std::string_view t, std::size_t& p) {
        while (p < t.size() && (t[p] == ' ' || t[p] == '\n' || t[p] == '\t' || t[p] == '\r')) ++p;
    }
    static void Expect(std::string_view t, std::size_t& p, char c) {
        SkipWs(t, p);
        if (p >= t.size() || t[p] != c) throw std::runtime_error(std::string("expected ") + c);
        ++p;
    }
    static std::string ParseString(std::string_view t, std::size_t& p) {
        Expect(t, p, '"');
        std::string out;
        while (p < t.size() && t[p] != '"') {
            char c = t[p++];
            // The escaped character is consumed here, so an escaped quote does not end the loop.
            if (c == '\\') {
                char e = t.at(p++);
                switch (e) {
                    case 'n':
                        out += '\n';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 'u':
                        out +=
                            static_cast<char>(std::stoi(std::string(t.substr(p, 4)), nullptr, 16));
                        p += 4;
                        break;
                    default:
                        out += e;
                }
            } else {
                out += c;
            }
        }
        // The loop also stops at the end of the text; an unclosed string then throws here.
        Expect(t, p, '"');
        return out;
    }
    static Json ParseValue(std::string_view t, std::size_t& p) {
        SkipWs(t, p);
        if (p >= t.size()) throw std::runtime_error("unexpected end");
        Json v;
        const char c = t[p];
        if (c == '{') {
            v.type = Type::Object;
            ++p;
            SkipWs(t, p);
            if (t.at(p) == '}') {
                ++p;
                return v;
            }
            for (;;) {
                std::string k = ParseString(t, p);
                Expect(t, p, ':');
                v.o.emplace_back(std::move(k), ParseValue(t, p));
                SkipWs(t, p);
                // After a comma the loop wants another key, so {"a":1,} throws at the closing
                // brace.
                if (t.at(p) == ',') {
                    ++p;
                    continue;
                }
                Expect(t, p, '}');
                return v;
            }
        }
        if (c == '[') {
            v.type = Type::Array;
            ++p;
            SkipWs(t, p);
            if (t.at(p) == ']') {
                ++p;
                return v;
            }
            for (;;) {
                v.a.push_back(ParseValue(t, p));
                SkipWs(t, p);
                // In [1,] the bracket after the comma is read as a value and ends in "bad number".
                if (t.at(p) == ',') {
                    ++p;
                    continue;
                }
                Expect(t, p, ']');
                return v;
            }
        }
        if (c == '"') {
            v.type = Type::String;
            v.s = ParseString(t, p);
            return v;
        }
        // Near the end of the text substr returns a shorter piece, which simply does not match.
        // The type is already Null.
        if (t.substr(p, 4) == "null") {
            p += 4;
            return v;
        }
        if (t.substr(p, 4) == "true") {
            p += 4;
            v.type = Type::Bool;
            v.b = true;
            return v;
        }
        if (t.substr(p, 5) == "false") {
            p += 5;
            v.type = Type::Bool;
            return v;
        }
        v.type = Type::Number;
        // Whatever matched nothing above must be a number. For "12.5," the end pointer stops at
        // the comma, and the position moves on by four.
        auto [end, ec] = std::from_chars(t.data() + p, t.data() + t.size(), v.n);
        if (ec != std::errc()) throw std::runtime_error("bad number");
        p = static_cast<std::size_t>(end - t.data());
        return v;
    }
};

}  // namespace e2e
