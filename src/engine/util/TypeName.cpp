/*
 * Turns the name in a std::type_info into readable C++ text with a small recursive-descent parser.
 * DemangledName runs Type over the string; Type picks a reader by the next character, and template
 * arguments lead back into Type. The readers share one cursor and one table of names, and a
 * back-reference is an index into that table, so the order of insertion matters as much as the
 * text. If a reader fails or characters are left over, the mangled name is returned unchanged.
 */
#include "engine/util/TypeName.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// Reads the Itanium C++ ABI's mangled names of the classes the game's log lines name (its
// components and pooled kinds): names in namespaces and classes, the anonymous namespace, and
// templates over such names and the built-in types, with the ABI's substitutions. Anything
// else leaves `ok` false, and the caller keeps the mangled name.
class Demangler {
  public:
    explicit Demangler(std::string_view in) : in_(in) {}

    // The readers append to out and may leave part of a name there when they return false, so a
    // caller must discard out on failure.
    bool Type(std::string& out) {
        if (Eat('N')) return Nested(out);
        if (Eat('S')) return Substitution(out) && MaybeTemplate(out);
        const char c = Peek();
        if (c >= '0' && c <= '9') {
            if (!SourceName(out)) return false;
            subs_.push_back(out);
            return MaybeTemplate(out);
        }
        return Builtin(out);
    }
    bool AtEnd() const { return pos_ == in_.size(); }

  private:
    // Returns a zero character past the end, which matches none of the codes, so the readers can
    // look ahead without their own bounds check.
    char Peek() const { return pos_ < in_.size() ? in_[pos_] : '\0'; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    bool SourceName(std::string& out) {
        std::size_t length = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            length = length * 10 + static_cast<std::size_t>(in_[pos_++] - '0');
            // Checked after each digit, so a long run of digits stops here before the length can
            // overflow.
            if (length > in_.size()) return false;
        }
        if (length == 0 || pos_ + length > in_.size()) return false;
        const std::string_view id = in_.substr(pos_, length);
        pos_ += length;
        // GCC and Clang put a suffix after this prefix, as in _GLOBAL__N_1, so only the 11 leading
        // characters are compared.
        out += id.substr(0, 11) == "_GLOBAL__N_" ? std::string_view("(anonymous namespace)") : id;
        return true;
    }

    // N [prefix] name [template args] ... E
    bool Nested(std::string& out) {
        // Built in a local because out may already hold text, while the table needs each prefix on
        // its own. N4game3FooE enters "game" and then "game::Foo", so a later S_ means the first
        // and S0_ the second.
        std::string name;
        bool first = true;
        while (!Eat('E')) {
            if (AtEnd()) return false;
            if (Peek() == 'I') {
                if (first || !TemplateArgs(name)) return false;
                subs_.push_back(name);
                continue;
            }
            if (Eat('S')) {
                // A substitution can only open the name. It is not entered here: it came from the
                // table, or Substitution has just entered it as a std name.
                if (!first || !Substitution(name)) return false;
                first = false;
                continue;
            }
            if (!first) name += "::";
            if (!SourceName(name)) return false;
            subs_.push_back(name);
            first = false;
        }
        out += name;
        return !first;
    }

    // After S: St (std), a seq-id substitution S_, S0_, S1_, ... (base 36).
    bool Substitution(std::string& out) {
        if (Eat('t')) {
            std::string name = "std::";
            if (!SourceName(name)) return false;
            subs_.push_back(name);
            out += name;
            return true;
        }
        // The bare S_ is entry 0, so a written number is one behind its index: S0_ is entry 1, SA_
        // is 11 and S10_ is 37. Library abbreviations such as Sa and Ss have no digit or
        // underscore after the S, so they fail below.
        std::size_t index = 0;
        if (!Eat('_')) {
            std::size_t seq = 0;
            for (;;) {
                const char c = Peek();
                if (c >= '0' && c <= '9')
                    seq = seq * 36 + static_cast<std::size_t>(c - '0');
                else if (c >= 'A' && c <= 'Z')
                    seq = seq * 36 + static_cast<std::size_t>(c - 'A' + 10);
                else
                    break;
                ++pos_;
            }
            if (!Eat('_')) return false;
            index = seq + 1;
        }
        if (index >= subs_.size()) return false;
        out += subs_[index];
        return true;
    }

    bool MaybeTemplate(std::string& out) {
        if (Peek() != 'I') return true;
        if (!TemplateArgs(out)) return false;
        subs_.push_back(out);
        return true;
    }

    // I type... E: "<a, b>", a closing '>' spaced from one before it as the C++ ABI's
    // demangler writes it.
    bool TemplateArgs(std::string& out) {
        if (!Eat('I')) return false;
        out += '<';
        bool first = true;
        while (!Eat('E')) {
            if (AtEnd()) return false;
            if (!first) out += ", ";
            // L marks a value and anything else is read as a type. Argument packs (J) and
            // expressions (X) match no reader in Type and fail the whole name.
            if (Eat('L') ? !Literal(out) : !Type(out)) return false;
            first = false;
        }
        if (out.back() == '>') out += ' ';
        out += '>';
        return true;
    }

    // After L, a value of a template's: an int ("5"), a bool or one of an enumeration
    // ("(game::Side)1"), up to the E.
    bool Literal(std::string& out) {
        // LN4game4SideE1E gives "(game::Side)1": the first E closes the nested name and the second
        // closes the literal. Lin5E gives "-5", the n standing for the minus sign.
        std::string type;
        const bool isInt = Eat('i');
        const bool isBool = !isInt && Eat('b');
        if (!isInt && !isBool) {
            if (Eat('N') ? !Nested(type) : !(Peek() >= '0' && Peek() <= '9' && SourceName(type)))
                return false;
            // Nested has already entered a qualified name, so only a plain one is added here;
            // adding both would shift every later index.
            if (type.find("::") == std::string::npos) subs_.push_back(type);
        }
        std::string value;
        if (Eat('n')) value = "-";
        const std::size_t digits = pos_;
        while (Peek() >= '0' && Peek() <= '9') value += in_[pos_++];
        if (pos_ == digits || !Eat('E')) return false;
        if (isBool) {
            if (value != "0" && value != "1") return false;
            out += value == "1" ? "true" : "false";
        } else if (isInt) {
            out += value;
        } else {
            out += "(" + type + ")" + value;
        }
        return true;
    }

    // Built-in types are not entered in the table, since the ABI gives them no substitution.
    // Pointers, references and const (P, R, K) are not listed, so types using them keep their
    // mangled name.
    bool Builtin(std::string& out) {
        static constexpr struct {
            char code;
            const char* name;
        } kBuiltins[] = {{'v', "void"},
                         {'b', "bool"},
                         {'c', "char"},
                         {'a', "signed char"},
                         {'h', "unsigned char"},
                         {'s', "short"},
                         {'t', "unsigned short"},
                         {'i', "int"},
                         {'j', "unsigned int"},
                         {'l', "long"},
                         {'m', "unsigned long"},
                         {'x', "long long"},
                         {'y', "unsigned long long"},
                         {'f', "float"},
                         {'d', "double"}};
        for (const auto& b : kBuiltins)
            if (Eat(b.code)) {
                out += b.name;
                return true;
            }
        return false;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<std::string> subs_;
};

}  // namespace

std::string DemangledName(const std::type_info& type) {
    const std::string_view mangled = type.name();
    std::string out;
    Demangler d(mangled);
    // Both tests are needed: a name such as "class Foo" starts with c, which reads as "char", and
    // only the leftover characters show that it was not a match.
    if (d.Type(out) && d.AtEnd()) return out;
    return std::string(mangled);
}

}  // namespace engine
