/*
 * Checks how records and enums turn into JSON text and back, and which texts are refused. Crate
 * has one member of each kind that needs its own treatment: a number, a text, an optional, a list
 * and a dictionary keyed by an enum. The writer's escaping is compared with that of the JSON
 * library, byte for byte.
 */
#include "base/record.h"
#include "base/udictionary.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace spades {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Numbering goes on from 5, so Plum is 6, and 2 belongs to no name.
SPADES_ENUM(EFruit, Apple, Pear = 5, Plum);

struct Crate {
    int _Count = 7;
    std::string _Label;
    std::optional<float> _Weight;
    std::vector<bool> _Checked;
    UDictionary<EFruit, std::string> _Notes;
    SPADES_RECORD(_Count, _Label, _Weight, _Checked, _Notes)
};

TEST(Record, IsWrittenInDeclaredOrderAndReadsBack) {
    const Crate crate{3, "a \"é\"\n", 0.1f, {true, false}, {{EFruit::Plum, "ripe"}, {EFruit::Apple, ""}}};
    const std::string text = ToJson(crate);
    // A dictionary becomes two lists of equal length, in the order of insertion and with enum keys
    // as numbers: Plum, 6, stands before Apple, 0. The float is written in its short form, 0.1.
    EXPECT_EQ(text, R"({"_Count":3,"_Label":"a \"é\"\n","_Weight":0.1,"_Checked":[true,false],)"
                    R"("_Notes":{"keys":[6,0],"values":["ripe",""]}})");
    EXPECT_EQ(ToJson(FromJson<Crate>(text)), text);
}

TEST(Record, KeepsDefaultsForAbsentMembersAndSurvivesBrokenText) {
    // A null and an unknown member are both passed over without an error.
    EXPECT_EQ(FromJson<Crate>(R"({"_Label":null,"other":1})")._Count, 7);
    // A byte that is not valid UTF-8 comes back as the replacement character, so a broken text
    // does not stop the writing.
    EXPECT_EQ(FromJson<Crate>(ToJson(Crate{._Label = "a\xff"}))._Label, "a\uFFFD");
}

// Every file the game saves goes into its journal as such a string, so its bytes must stay those the library wrote.
TEST(Record, WritesTextsAsTheLibraryEscapesThem) {
    std::vector<std::string> texts = {"",
                                      "plain",
                                      R"({"_Count":3,"_Label":"a \"b\""})",
                                      "a\\b\\",
                                      "tab\tend\n",
                                      "caf\xc3\xa9 \"x\"",
                                      "bad\xff\"",
                                      std::string("nul\0in", 6),
                                      "\x7f~"};
    for (int letter = 0; letter < 0x80; ++letter) {
        texts.push_back(std::string(1, static_cast<char>(letter)));
        // Moves the letters to different places within a block of eight bytes. After 7 others, the
        // pair lies on both sides of a block's edge.
        for (const size_t before : {1, 7, 8, 13})
            texts.push_back(std::string(before, 'x') + std::string(2, static_cast<char>(letter)) +
                            std::string(17, 'y'));
    }
    for (const char* beyond : {"\xc3\xa9", "\xff", "\xe2\x82"})
        for (const size_t before : {0, 5, 8, 16})
            texts.push_back(std::string(before, 'x') + beyond + "\"" + std::string(9, 'y'));
    for (const std::string& text : texts) {
        JsonWriter writer;
        writer.Open('[');
        writer.Integer(1);
        writer.String(text);
        // Written twice to show that the first text leaves nothing behind that would spoil the
        // comma or the second one.
        writer.String(text);
        writer.Close(']');
        // With this handler the library replaces invalid bytes. Its default is to throw.
        const std::string quoted = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        EXPECT_EQ(writer.Take(), "[1," + quoted + "," + quoted + "]") << testing::PrintToString(text);
    }
}

TEST(Record, RefusesWhatDoesNotFitAndSaysWhere) {
    // Each message must name the trouble, and some the member. 3000000000 is above the largest
    // int, 2147483647; the key "Apple" is the same as 0, as names are read as well as numbers; and
    // the deep nesting must end in an error, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"_Count":"3"})", "_Count: expected a number"},
        {R"({"_Count":3000000000})", "_Count: 3000000000 is out of range"},
        {R"({"_Count":1.5})", "a whole number"},
        {R"({"_Notes":{"keys":[0,5,6],"values":["a","b"]}})", "there are 3 keys and 2 values"},
        {R"({"_Notes":{"keys":[0,"Apple"],"values":["a","b"]}})", "same key"},
        {"[]", "expected an object"},
        {R"({"_Count":)", "not valid JSON"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { FromJson<Crate>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

#define SPADES_TEST_KEYS(X) X(PLAY) X(BID)
SPADES_HASHED_ENUM(TestKey, SPADES_TEST_KEYS);

TEST(Enum, OneListGivesValuesAndNames) {
    EXPECT_EQ(ToString(EFruit::Plum), "Plum");
    // A value without a name is given as its number.
    EXPECT_EQ(ToString(static_cast<EFruit>(2)), "2");
    EXPECT_EQ(ParseEnum<EFruit>("Pear"), EFruit::Pear);
    // The values come from the names by hashing and may be negative, as BID shows. The numbers are
    // written out here so that a change of the hash is noticed.
    EXPECT_EQ(static_cast<int>(TestKey::PLAY), 1746678542);
    EXPECT_EQ(ToString(static_cast<TestKey>(-598347399)), "BID");
}

} // namespace
} // namespace spades
