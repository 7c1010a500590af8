// Save values: sharing, holes and conversions, and their JSON form.
#include "tests/support/test_data.h"

namespace platform {
namespace {

using namespace support;

TEST(SaveValue, CopiesShareTheirContentsAndClonesDoNot) {
    // These values are const and can still be changed through set and push: const covers the
    // handle, not the contents it shares.
    const SaveValue save = json(R"({"items": [7]})");
    const SaveValue group = SaveValue::object({{"Game1", save}});
    // The clone has to be taken before the two changes below, or it would contain them as well.
    const SaveValue snapshot = group.clone();
    save.set("puzzle2", 1);
    save["items"].push(12);
    EXPECT_EQ(group, json(R"({"Game1": {"items": [7, 12], "puzzle2": 1}})"));
    EXPECT_EQ(snapshot, json(R"({"Game1": {"items": [7]}})"));
    EXPECT_NE(group, snapshot);
}

TEST(SaveValue, ArraysKeepHolesAndIgnoreWildIndices) {
    const SaveValue stars = SaveValue::array();
    // Writing index 2 of an empty array leaves holes at 0 and 1. The two wild indices below must
    // neither fail nor make the array grow.
    stars.set(2, 3);
    stars.set(-1, 1);
    stars.set(2'000'000'000, 1);
    EXPECT_EQ(stars[1].kind(), SaveValue::Kind::Absent);
    // A hole reads as Absent but is written as null, since JSON has no way to leave an element
    // out.
    EXPECT_EQ(toJson(stars), "[null,null,3]");
    stars.removeAt(0);
    // Removing the first hole moves the 3 from index 2 to 1, and the search finds the integer 3 by
    // the number 3.0.
    EXPECT_EQ(stars.indexOf(3.0), 1);
    EXPECT_FALSE(stars["a"][9]["b"].present());
}

TEST(SaveValue, ConvertsWhatItCanAndFallsBackOtherwise) {
    // The fallbacks are -1 and "none", so these mark a failed conversion. -2.9 is cut towards
    // zero, 1e300 has a text but fits no int, and an array has neither number nor text yet counts
    // as true.
    const struct {
        SaveValue value;
        int integer;
        std::string text;
        bool flag;
    } cases[] = {
        {-2.9, -2, "-2.9", true},    {100000.0, 100000, "100000", true}, {"25", 25, "25", true},
        {"25x", -1, "25x", true},    {"nan", -1, "nan", true},           {"", -1, "", false},
        {1e300, -1, "1e+300", true}, {nullptr, -1, "none", false},       {0, 0, "0", false},
        {true, 1, "true", true},     {json("[1]"), -1, "none", true},
    };
    for (const auto& [value, integer, text, flag] : cases) {
        SCOPED_TRACE(toJson(value));
        EXPECT_EQ(value.toInt(-1), integer);
        EXPECT_EQ(value.toText("none"), text);
        EXPECT_EQ(value.toBool(), flag);
    }
}

TEST(Json, KeepsEveryKindOfValue) {
    // The text must come back byte for byte, so it is written without spaces. 3000000000.0 is
    // beyond a 32-bit integer and keeps its fraction, while 3.0 below becomes an integer.
    const std::string text = R"({"a":[1,-2.5,null,true,{"b":[]}],"big":3000000000.0,"t":"ไทย \"\n"})";
    EXPECT_EQ(toJson(json(text)), text);
    EXPECT_EQ(json("3.0").kind(), SaveValue::Kind::Integer);
    EXPECT_TRUE(parseJson(toJson("not UTF-8: \xff")));
}

TEST(Json, RefusesBrokenAndHostileText) {
    // The last three cases meet separate limits: depth, the length of one array, and the total.
    // The final one has only 50,001 outer elements but 450,000 zeros inside them.
    const std::pair<std::string, const char*> cases[] = {
        {"", "malformed"},
        {R"({"tcoin": 4)", "malformed"},
        {"{} {}", "malformed"},
        {"1e999", "malformed"},
        {repeated("[", 1'000'000), "too deeply"},
        {"[" + repeated("0,", 100'000) + "0]", "too long"},
        {"[" + repeated("[0,0,0,0,0,0,0,0,0],", 50'000) + "0]", "too large"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_TRUE(says(parseJson(text).error(), complaint));
}

} // namespace
} // namespace platform
