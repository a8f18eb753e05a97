#include "base/json.h"

#include "base/text.h"

#include <array>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>

namespace spades {
namespace {

constexpr int DeepestNesting = 64;

void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"')
            inString = !inString;
        else if (inString)
            i += letter == '\\';
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > DeepestNesting)
            throw JsonError("JSON is nested too deeply");
    }
}

void Expect(bool holds, const char* wanted, const Json& value) {
    if (!holds)
        throw JsonError(Format("expected {0}, found {1}", wanted, value.type_name()));
}

// For each byte, how a JSON string holds it: 0 as it is, 1 after a backslash, as \u00 and two digits, or 3 not at all
// here, being part of a letter beyond ASCII.
constexpr std::array<std::uint8_t, 256> EscapeKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (int letter = 0; letter < 0x20; ++letter)
        kinds[letter] = 2;
    for (const char letter : {'"', '\\', '\b', '\f', '\n', '\r', '\t'})
        kinds[static_cast<std::uint8_t>(letter)] = 1;
    for (int letter = 0x80; letter < 0x100; ++letter)
        kinds[letter] = 3;
    return kinds;
}();

// The letter after the backslash of each that has a name of its own: a saved file's text, itself JSON, has a quote to
// escape every few letters when the journal holds it.
constexpr std::array<char, 256> NamedEscapes = [] {
    std::array<char, 256> names{};
    constexpr std::string_view Named = "\"\"\\\\\bb\ff\nn\rr\tt";
    for (size_t i = 0; i < Named.size(); i += 2)
        names[static_cast<std::uint8_t>(Named[i])] = Named[i + 1];
    return names;
}();

// Escapes an ASCII text as the library does, straight into room for the most it can take, six letters for each; false,
// with the text as it was, if it is not ASCII.
bool AppendEscapedAscii(std::string& text, std::string_view value) {
    const size_t start = text.size();
    text.resize(start + 6 * value.size() + 2);
    char* out = text.data() + start;
    *out++ = '"';
    for (const char letter : value) {
        switch (EscapeKinds[static_cast<std::uint8_t>(letter)]) {
        case 0:
            *out++ = letter;
            break;
        case 1:
            *out++ = '\\';
            *out++ = NamedEscapes[static_cast<std::uint8_t>(letter)];
            break;
        case 2: {
            constexpr char Digits[] = "0123456789abcdef";
            const char code[] = {'\\', 'u', '0', '0', Digits[letter >> 4], Digits[letter & 15]};
            std::memcpy(out, code, sizeof code);
            out += sizeof code;
            break;
        }
        default:
            text.resize(start);
            return false;
        }
    }
    *out++ = '"';
    text.resize(static_cast<size_t>(out - text.data()));
    return true;
}

} // namespace

Json ParseJson(std::string_view text) {
    RefuseDeepNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may hold a secret.
        throw JsonError(Format("not valid JSON at byte {0}", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("not valid JSON: a number is out of range");
    }
}

void WithParsedJson(std::string_view text, const std::function<void(const Json&)>& use) {
    use(ParseJson(text));
}

bool json::IsNull(const Json& value) {
    return value.is_null();
}

bool json::IsString(const Json& value) {
    return value.is_string();
}

bool json::IsObject(const Json& value) {
    return value.is_object();
}

bool json::Bool(const Json& value) {
    Expect(value.is_boolean(), "true or false", value);
    return value.get<bool>();
}

std::int64_t json::Integer(const Json& value, std::int64_t lowest, std::int64_t highest) {
    constexpr double LargestExactWhole = 9e15;
    const double number = Number(value);
    const bool whole =
        !value.is_number_float() || (std::trunc(number) == number && std::abs(number) < LargestExactWhole);
    Expect(whole, "a whole number", value);
    const bool tooLarge =
        value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest);
    const auto integer = value.get<std::int64_t>();
    if (tooLarge || integer < lowest || integer > highest)
        throw JsonError(value.dump() + " is out of range");
    return integer;
}

double json::Number(const Json& value) {
    Expect(value.is_number(), "a number", value);
    return value.get<double>();
}

const std::string& json::String(const Json& value) {
    Expect(value.is_string(), "a text", value);
    return value.get_ref<const std::string&>();
}

size_t json::Size(const Json& array) {
    Expect(array.is_array(), "a list", array);
    return array.size();
}

const Json& json::At(const Json& array, size_t index) {
    Expect(index < Size(array), "a longer list", array);
    return array[index];
}

const Json* json::Find(const Json& object, std::string_view name) {
    Expect(object.is_object(), "an object", object);
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        if (key == name)
            return &value;
    return nullptr;
}

void json::ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    Expect(object.is_object(), "an object", object);
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        visit(key, value);
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    _Text += ':';
    _NeedsComma = false;
}

void JsonWriter::Integer(std::int64_t value) {
    char digits[24];
    Raw({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonWriter::Number(float value) {
    Raw(NumberText(std::isfinite(value) ? value : 0));
}

void JsonWriter::Number(double value) {
    Raw(NumberText(std::isfinite(value) ? value : 0));
}

void JsonWriter::String(std::string_view value) {
    // Letters beyond ASCII go through the library, which replaces what is not valid UTF-8. The journal holds every file
    // it saves as such a string, quotes and all, and the library takes each letter on its own.
    Separate();
    if (!AppendEscapedAscii(_Text, value))
        _Text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    _NeedsComma = true;
}

} // namespace spades
