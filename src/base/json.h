#pragma once

#include "base/error.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace spades {

// A parsed value. Records (base/record.h) need only this declaration; to build or walk a value freely, include
// <nlohmann/json.hpp> in the source file.
using Json = nlohmann::ordered_json;

// Text that is not JSON, or JSON of the wrong shape.
class JsonError : public Error {
public:
    using Error::Error;
};

// Parses the text and hands over the value. Very deep nesting is refused, as malformed text is.
void WithParsedJson(std::string_view text, const std::function<void(const Json&)>& use);

// The same, for those who have included <nlohmann/json.hpp>.
Json ParseJson(std::string_view text);

// Checked access to a value: each of these throws a JsonError when the value is of another type.
namespace json {

bool IsNull(const Json& value);
bool IsString(const Json& value);
bool IsObject(const Json& value);
bool Bool(const Json& value);
std::int64_t Integer(const Json& value, std::int64_t lowest, std::int64_t highest);
double Number(const Json& value);
const std::string& String(const Json& value);
size_t Size(const Json& array);
const Json& At(const Json& array, size_t index);
const Json* Find(const Json& object, std::string_view name);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);

} // namespace json

// Writes compact JSON straight into a string, since a save file may hold a hundred thousand values.
class JsonWriter {
public:
    void Open(char bracket) {
        Separate();
        _Text += bracket;
        _NeedsComma = false;
    }
    void Close(char bracket) {
        _Text += bracket;
        _NeedsComma = true;
    }

    void Key(std::string_view name);
    // A key that is known to need no escaping, given with its quotes and colon.
    void PreparedKey(std::string_view quotedName) {
        Raw(quotedName);
        _NeedsComma = false;
    }

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Number(float value);
    void Number(double value);
    // Bytes that are not UTF-8 are replaced, so that what is written can always be read.
    void String(std::string_view value);
    // A value that is JSON already.
    void Raw(std::string_view value) {
        Separate();
        _Text += value;
        _NeedsComma = true;
    }

    std::string Take() { return std::move(_Text); }

private:
    void Separate() {
        if (_NeedsComma)
            _Text += ',';
    }

    std::string _Text;
    bool _NeedsComma = false;
};

} // namespace spades
