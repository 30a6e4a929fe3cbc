// A small streaming JSON writer for the driver's and the autoplayer's output lines. Commas and
// escaping are handled here so that every command's output is valid JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace session_io {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value((long long)number); }
    // Shortest form that reads back as the same value of that width; non-finite: null.
    JsonWriter& value(double number);
    JsonWriter& value(float number);
    JsonWriter& value(bool flag);
    JsonWriter& null();
    JsonWriter& raw(std::string_view json);  // an already encoded value

    const std::string& str() const { return out_; }

private:
    void separate();

    std::string out_;
    std::vector<bool> hasItem_;  // per open container
    bool afterKey_ = false;
};

void appendEscaped(std::string& out, std::string_view text);

}  // namespace session_io
