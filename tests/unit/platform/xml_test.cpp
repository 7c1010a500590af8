// Reading the asset server's documents.
#include "platform/net/xml.h"

#include "tests/support/test_data.h"

namespace platform {
namespace {

using namespace support;

TEST(Xml, GivesTextsAndAttributesAndEmptinessForTheRest) {
    // The byte order mark, the declaration and the comment are skipped. Texts lose their outer
    // spaces, and of the two L1 elements child gives the first.
    const XmlElement root =
        *parseXml("\xef\xbb\xbf<?xml version='1.0'?><!-- list --><levels>\n"
                  "<L1> 2 </L1><L1>3</L1><game url='a&amp;b'><![CDATA[<é>]]></game></levels>");
    EXPECT_EQ(root.name, "levels");
    EXPECT_EQ(root.child("L1").text, "2");
    EXPECT_EQ(root.child("game").attribute("url"), "a&b");
    EXPECT_EQ(root.child("game").text, "<é>");
    // A missing child acts as an empty element, so a chain of lookups needs no checks.
    EXPECT_EQ(root.child("L2").child("deeper").attribute("url"), "");
}

TEST(Xml, RefusesBrokenAndHostileDocuments) {
    for (const std::string& text : std::vector<std::string>{
             "", "Not found", "<a><b></a>", "<a b='1", repeated("<a>", 100'000) + repeated("</a>", 100'000),
             "<a>" + repeated("<b/>", 1'000'000) + "</a>"})
        EXPECT_FALSE(parseXml(text)) << text.substr(0, 20);
    // The entity names a local file; its reference stays as plain text and nothing is read.
    EXPECT_EQ(parseXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><a>&e;</a>")->text, "&e;");
}

} // namespace
} // namespace platform
