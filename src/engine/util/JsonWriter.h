#pragma once
// A small streaming JSON writer for one-line output. Numbers come out in the shortest form
// that reads back as the same double; keys appear in the order they are written. Strings are
// escaped as JSON asks (quote, backslash, control characters); other bytes, UTF-8 included,
// pass through as they are.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The key of the next value inside an object.
    void Key(std::string_view key);

    void Number(double value);
    void Number(float value) { Number(static_cast<double>(value)); }
    void Number(int value);
    void Number(long long value);
    void Number(unsigned long long value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();

    const std::string& str() const { return out_; }

    // Shortest round-trip text of a double; JSON has no infinities or NaN, so those are null.
    static std::string FormatDouble(double value);

  private:
    void BeforeValue();
    void WriteString(std::string_view value);
    std::string out_;
    // Per open container: true until its first element has been written.
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace engine
