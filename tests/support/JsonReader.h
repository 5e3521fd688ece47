#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv::test {

// A parsed JSON value, for tests that read back what the game writes.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue, std::less<>>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    double number() const { return std::get<double>(data); }
    bool boolean() const { return std::get<bool>(data); }
    const std::string& string() const { return std::get<std::string>(data); }
    const Array& array() const { return std::get<Array>(data); }
    const Object& object() const { return std::get<Object>(data); }
    bool has(std::string_view key) const { return object().contains(key); }
    const JsonValue& operator[](std::string_view key) const { return object().find(key)->second; }
    const JsonValue& operator[](size_t index) const { return array().at(index); }
};

// Parses one JSON text (strictly: no trailing commas, no comments, nothing after the value but
// white space; duplicate keys are refused). Numbers are read as the nearest double. Returns
// nothing when the text is not valid JSON.
std::optional<JsonValue> parseJson(std::string_view text);

}  // namespace orv::test
