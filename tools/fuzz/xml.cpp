// Any text as a document of the asset server.
#include "platform/net/xml.h"

#include "platform/storage/save_value.h"
#include "tools/fuzz/fuzz.h"

using namespace platform;

void fuzz(const std::string& input) {
    for (const XmlElement& element : parseXml(input).valueOr({}).children) {
        SaveValue(element.text).toInt();
        SaveValue(element.attribute("id")).toReal();
    }
}
