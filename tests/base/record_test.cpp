#include "base/record.h"
#include "base/udictionary.h"

#include <gmock/gmock.h>

namespace spades {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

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
    EXPECT_EQ(text, R"({"_Count":3,"_Label":"a \"é\"\n","_Weight":0.1,"_Checked":[true,false],)"
                    R"("_Notes":{"keys":[6,0],"values":["ripe",""]}})");
    EXPECT_EQ(ToJson(FromJson<Crate>(text)), text);
}

TEST(Record, KeepsDefaultsForAbsentMembersAndSurvivesBrokenText) {
    EXPECT_EQ(FromJson<Crate>(R"({"_Label":null,"other":1})")._Count, 7);
    EXPECT_EQ(FromJson<Crate>(ToJson(Crate{._Label = "a\xff"}))._Label, "a\uFFFD");
}

TEST(Record, RefusesWhatDoesNotFitAndSaysWhere) {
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
    EXPECT_EQ(ToString(static_cast<EFruit>(2)), "2");
    EXPECT_EQ(ParseEnum<EFruit>("Pear"), EFruit::Pear);
    EXPECT_EQ(static_cast<int>(TestKey::PLAY), 1746678542);
    EXPECT_EQ(ToString(static_cast<TestKey>(-598347399)), "BID");
}

} // namespace
} // namespace spades
