// The AMF 3 codec, against bytes worked out by hand from the format's rules.
#include "platform/storage/amf3.h"

#include "tests/support/test_data.h"

#include <random>

namespace platform {
namespace {

using namespace support;

/// {"a": [1], "b": that same array, "c": {"a": "b"}}, with references to strings, an array and traits.
const std::string withReferences = hexBytes("0a 0b 01  03 61 09 03 01 04 01  03 62 09 02"
                                            "          03 63 0a 01 00 06 02 01  01");

/// An array of arrays, each of which holds its predecessor that many times.
std::string chainOfReferences(int links, int copies) {
    // Writes a number below 16384 in two bytes of seven bits each, the first with its high bit
    // set. 203 becomes 81 4b.
    const auto header = [](int number) { return std::string{char(0x80 | number >> 7), char(number & 0x7f)}; };
    // The outer array holds an empty array and then the links. The reader numbers arrays as they
    // begin: the outer one is 0, the empty one 1 and link n is n + 1.
    std::string bytes = "\x09" + header(2 * (links + 1) + 1) + hexBytes("01  09 01 01");
    // Reference number link is therefore the array just before this one. With two copies the
    // content doubles at every link, while the bytes grow by only ten.
    for (int link = 1; link <= links; ++link)
        bytes += "\x09" + header(2 * copies + 1) + "\x01" + repeated("\x09" + header(2 * link), copies);
    return bytes;
}

TEST(Amf3, WritesAndReadsTheExactBytes) {
    // The integers stand on both sides of each change in length: 127 takes one byte and 128 two.
    // Beyond 29 signed bits, from 268435456 up and from -268435457 down, the number is written as
    // a double. An empty string is written out each time, while the second "a" is a reference.
    const std::pair<SaveValue, const char*> cases[] = {
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16'383, "04 ff 7f"},
        {16'384, "04 81 80 00"},
        {2'097'151, "04 ff ff 7f"},
        {2'097'152, "04 80 c0 80 00"},
        {268'435'455, "04 bf ff ff ff"},
        {268'435'456, "05 41 b0 00 00 00 00 00 00"},
        {-1, "04 ff ff ff ff"},
        {-268'435'456, "04 c0 80 80 00"},
        {-268'435'457, "05 c1 b0 00 00 01 00 00 00"},
        {1.5, "05 3f f8 00 00 00 00 00 00"},
        {"é", "06 05 c3 a9"},
        {json(R"(["", "a", "", "a"])"), "09 09 01  06 01  06 03 61  06 01  06 00"},
        {SaveValue::array({SaveValue(), nullptr, 5}), "09 07 01  00  01  04 05"},
        {json(R"({"tcoin": 40})"), "0a 0b 01  0b 74 63 6f 69 6e 04 28  01"},
    };
    for (const auto& [value, digits] : cases) {
        EXPECT_EQ(*encodeAmf3(value), hexBytes(digits)) << digits;
        EXPECT_EQ(*decodeAmf3(hexBytes(digits)), value) << digits;
    }
}

TEST(Amf3, KeepsSharedValuesShared) {
    const SaveValue list = json("[1]");
    // The record is object 0 and the list object 1, so the second use of the list is written as
    // the reference 09 02.
    const SaveValue record = SaveValue::object({{"a", list}, {"b", list}, {"c", json(R"({"a": "b"})")}});
    EXPECT_EQ(*encodeAmf3(record), withReferences);
    const SaveValue read = *decodeAmf3(withReferences);
    EXPECT_EQ(read, record);
    // Two equal copies would pass the comparison above; only the identity shows that one array was
    // read for both keys.
    EXPECT_EQ(read["a"].identity(), read["b"].identity());
}

// In the first case element 0 is 5 and the key "3" puts 7 at index 3, so 1 and 2 are filled with
// undefined values. Nothing of "x" is expected in the array.
TEST(Amf3, ReadsFormsThatItNeverWrites) {
    // One dense element, then "3" and "x" in the associative part.
    EXPECT_EQ(*decodeAmf3(hexBytes("09 03  03 33 04 07  03 78 03  01  04 05")),
              SaveValue::array({5, SaveValue(), SaveValue(), 7}));
    // Two objects of class "P" with the sealed member "x"; the second refers to the traits of the first.
    EXPECT_EQ(*decodeAmf3(hexBytes("09 05 01  0a 13 03 50 03 78 04 01  0a 01 04 02")),
              json(R"([{"x":1},{"x":2}])"));
}

TEST(Amf3, RefusesHostileBytes) {
    // Several cases claim far more than they hold: the first announces a string of 268435455 bytes
    // and brings one. A chain of 100 single links fails by depth alone, while 40 doubling links
    // are some 400 bytes that stand for 2^40 empty arrays.
    const std::pair<std::string, const char*> cases[] = {
        {hexBytes("06 ff ff ff ff 61"), "ends too soon"},
        {hexBytes("09 ff ff ff ff 01 01"), "ends too soon"},
        {hexBytes("0a ff ff ff f3 01 01"), "ends too soon"},
        {hexBytes("06 00"), "reference to nothing"},
        {hexBytes("09 03 01 0a 02"), "reference to nothing"},
        {hexBytes("0a 01"), "reference to nothing"},
        {hexBytes("0a 0b 01 03 61 0a 00 01"), "contains itself"},
        {hexBytes("0a 07 01"), "encoding of its own"},
        {hexBytes("0c 01"), "no save holds"},
        {hexBytes("09 01 13") + "999999999" + hexBytes("01 01"), "too long"},
        {repeated(hexBytes("09 03 01"), 100'000), "too deeply"},
        {chainOfReferences(100, 1), "too deeply"},
        {chainOfReferences(40, 2), "too large"},
        // One string of 8191 bytes, referred to 8190 times.
        {hexBytes("09 ff 7f 01 06 ff 7f") + repeated("a", 8191) + repeated(hexBytes("06 00"), 8190),
         "too large"},
        // Many arrays that each hold nothing but element 60000.
        {hexBytes("09 ff 7f 01") + repeated(hexBytes("09 01 0b") + "60000\x01\x01", 8191), "too large"},
    };
    // The complaint is compared too, so that each input is refused for its own reason and not by
    // some earlier check.
    for (const auto& [bytes, complaint] : cases)
        EXPECT_TRUE(says(decodeAmf3(bytes).error(), complaint));
    // Ten doubling links make 1024 empty arrays, which shows that sharing as such is allowed.
    EXPECT_TRUE(decodeAmf3(chainOfReferences(10, 2)));
}

TEST(Amf3, RefusesEveryTruncationAndSurvivesAnyDamage) {
    for (std::size_t length = 0; length < withReferences.size(); ++length)
        EXPECT_FALSE(decodeAmf3(withReferences.substr(0, length))) << length;

    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = withReferences;
        // The first hit writes a value from 0 to 11, which often turns one type marker into
        // another; the second writes any byte, perhaps over the first.
        for (int hit = 0; hit < 2; ++hit)
            bytes[random() % bytes.size()] = static_cast<char>(random() % (hit ? 256 : 12));
        const auto value = decodeAmf3(bytes);
        // Damaged bytes may still decode. Whatever they yield must then be fit to be written
        // again, both as AMF 3 and as JSON that parses.
        EXPECT_TRUE(!value || (encodeAmf3(*value) && parseJson(toJson(*value)))) << round;
    }
}

TEST(Amf3, NeverWritesWhatItCouldNotRead) {
    // In AMF 3 an empty name ends an object's members, so writing this one would cut off tcoin. It
    // is dropped instead.
    EXPECT_EQ(*decodeAmf3(*encodeAmf3(json(R"({"": 1, "tcoin": 2})"))), json(R"({"tcoin": 2})"));

    const SaveValue loop = SaveValue::object();
    loop.set("self", loop);
    EXPECT_TRUE(says(encodeAmf3(loop).error(), "contains itself"));
    // Opens the circle again, so that the object no longer holds itself when the test ends.
    loop.erase("self");
}

} // namespace
} // namespace platform
