// Writes a save value as AMF 3.
#include "platform/storage/amf3.h"
#include "platform/storage/amf3_format.h"

#include <bit>
#include <limits>
#include <unordered_map>

namespace platform {
namespace {

using namespace amf3;
using Kind = SaveValue::Kind;

class Writer {
public:
    std::string bytes;

    void value(const SaveValue& value) {
        switch (value.kind()) {
        case Kind::Absent:
            return marker(Marker::Undefined);
        case Kind::Null:
            return marker(Marker::Null);
        case Kind::Boolean:
            return marker(value.toBool() ? Marker::True : Marker::False);
        case Kind::Integer:
            return integer(value.toInt());
        case Kind::Real:
            return real(value.toReal(std::numeric_limits<double>::quiet_NaN()));
        case Kind::Text:
            marker(Marker::String);
            return string(value.toText());
        case Kind::Array:
            return array(value);
        case Kind::Object:
            return object(value);
        }
    }

private:
    void byte(std::uint64_t bits) { bytes.push_back(static_cast<char>(bits & 0xff)); }
    void marker(Marker marker) { byte(static_cast<std::uint8_t>(marker)); }

    /// Up to three bytes of seven bits with a "more" flag; a fourth byte carries eight.
    void u29(std::size_t number) {
        const bool fourBytes = number >= 1 << 21;
        const int lastBits = fourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
            if (fourBytes || number >> shift)
                byte((number >> shift) | 0x80);
        byte(number & ((1u << lastBits) - 1));
    }

    void integer(int number) {
        if (number < -integerLimit || number >= integerLimit)
            return real(number);
        marker(Marker::Integer);
        u29(number < 0 ? number + 2 * integerLimit : number);
    }

    void real(double number) {
        marker(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8)
            byte(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    /// Writes a reference when the table already knows the key, and otherwise enters it there.
    template <class Key> bool referTo(std::unordered_map<Key, std::size_t>& table, const Key& key) {
        const auto [entry, isNew] = table.try_emplace(key, table.size());
        if (!isNew)
            u29(entry->second << 1);
        return !isNew;
    }

    void string(const std::string& text) {
        if (!text.empty() && referTo(strings_, text))
            return;
        u29(text.size() << 1 | inlineValue);
        bytes += text;
    }

    /// All elements go into the dense part, holes as undefined.
    void array(const SaveValue& array) {
        marker(Marker::Array);
        if (referTo(containers_, array.identity()))
            return;
        u29(array.elements().size() << 1 | inlineValue);
        string("");
        for (const SaveValue& element : array.elements())
            value(element);
    }

    void object(const SaveValue& object) {
        marker(Marker::Object);
        if (referTo(containers_, object.identity()))
            return;
        traits();
        for (const auto& [key, member] : object.members()) {
            if (key.empty()) // It would read as the end of the object.
                continue;
            string(key);
            value(member);
        }
        string("");
    }

    /// Every object is anonymous and dynamic, so all but the first refer to traits number 0.
    void traits() {
        if (std::exchange(traitsWritten_, true))
            return u29(inlineValue);
        u29(inlineValue | inlineTraits | dynamicTraits);
        string("");
    }

    std::unordered_map<std::string, std::size_t> strings_;
    std::unordered_map<const void*, std::size_t> containers_;
    bool traitsWritten_ = false;
};

} // namespace

Result<std::string> encodeAmf3(const SaveValue& value) {
    Writer writer;
    writer.value(value);
    // A good file must never be replaced by one that the next start would refuse.
    if (const auto readBack = decodeAmf3(writer.bytes); !readBack)
        return Failure{readBack.error()};
    return std::move(writer.bytes);
}

} // namespace platform
