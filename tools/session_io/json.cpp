/*
 * Builds JSON text in one growing string. Values, keys and opening brackets pass through
 * separate(), which decides on the comma from the innermost container's flag and from whether a
 * key was just written. Nesting is not checked, so callers must pair begin with end and write a
 * key before each value in an object.
 */
#include "tools/session_io/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "tools/session_io/printable.h"

namespace session_io {

void appendEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Keys and texts are bytes from outside; broken UTF-8 would make the line invalid JSON.
            const size_t length = utf8SequenceLength(text, i);
            if (length == 0) out += "\\ufffd";
            else out.append(text.substr(i, length));
            i += length == 0 ? 1 : length;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
        ++i;
    }
    out += '"';
}

// For {"a":1,"b":2}, key "a" finds the flag false and sets it, the value 1 only clears afterKey_,
// and key "b" finds the flag true and writes the comma.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItem_.empty()) {
        if (hasItem_.back()) out_ += ',';
        hasItem_.back() = true;
    }
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    // Pushed after separate(), so the comma is settled in the parent and the new container starts
    // empty.
    hasItem_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // A closing bracket takes no comma. The pop needs a matching begin.
    out_ += '}';
    hasItem_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    hasItem_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    hasItem_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    appendEscaped(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    appendEscaped(out_, text);
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    separate();
    out_ += std::to_string(number);
    return *this;
}

namespace {

// Kept generic so that a float is printed at its own width: 0.1f gives 0.1, not the longer digits
// it has as a double.
template <class T>
void appendNumber(std::string& out, T number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number);
    out.append(buf, ec == std::errc() ? end : buf);
}

}  // namespace

JsonWriter& JsonWriter::value(double number) {
    separate();
    appendNumber(out_, number);
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    separate();
    appendNumber(out_, number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

// The text goes in unescaped, so it must be one complete JSON value.
JsonWriter& JsonWriter::raw(std::string_view json) {
    separate();
    out_ += json;
    return *this;
}

}  // namespace session_io
