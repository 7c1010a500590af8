// Reads a save value from AMF 3 bytes that may be damaged or hostile.
#include "platform/storage/amf3.h"
#include "platform/storage/amf3_format.h"
#include "platform/storage/value_budget.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <deque>

namespace platform {
namespace {

using namespace amf3;

// Decodes one value by recursive descent: value() reads a marker and hands over to the method for
// that kind, which calls value() again for nested content. Bytes are consumed through take(),
// which checks the length first. Strings, containers and traits enter three tables in the order
// they are met, and later references are indexes into these, so even content that is dropped must
// be read in full. A BadValue ends the reading, and decodeAmf3() turns it into a Failure.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }

    SaveValue value() {
        budget_.spend(ValueBudget::bytesPerValue);
        switch (const auto marker = static_cast<Marker>(byte())) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            return nullptr;
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            return integer();
        case Marker::Double:
            return real();
        case Marker::String:
            return string();
        case Marker::Array:
        case Marker::Object:
            return container(marker);
        }
        throw BadValue("a kind of value that no save holds");
    }

private:
    /// An array or object that later ones may refer to. Its value is absent until it has been read whole.
    struct Container {
        SaveValue value;
        std::size_t cost = 0;
        int height = 0;
    };
    struct Traits {
        bool dynamic = false;
        std::vector<std::string_view> sealedKeys;
    };

    std::string_view take(std::size_t count) {
        // Comparing with what is left, rather than adding to the position, cannot overflow,
        // because `position_` never passes the end.
        if (count > bytes_.size() - position_)
            throw BadValue("the data ends too soon");
        return bytes_.substr(std::exchange(position_, position_ + count), count);
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1)[0]); }

    // Up to three bytes give seven bits each while their top bit is set, and a fourth gives eight:
    // 0x81 0x00 is 1 << 7 | 0 = 128.
    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t next = byte();
            number = number << 7 | (next & 0x7f);
            if (next < 0x80)
                return number;
        }
        return number << 8 | byte();
    }

    int integer() {
        const int number = static_cast<int>(u29());
        // The upper half of the 29-bit range stands for negative numbers: 0x1fffffff is 536870911,
        // less 536870912 gives -1.
        return number < integerLimit ? number : number - 2 * integerLimit;
    }

    double real() {
        std::uint64_t bits = 0;
        for (const char next : take(sizeof bits))
            bits = bits << 8 | static_cast<std::uint8_t>(next);
        return std::bit_cast<double>(bits);
    }

    template <class Table>
    static const typename Table::value_type& lookUp(const Table& table, std::size_t index) {
        if (index >= table.size())
            throw BadValue("a reference to nothing");
        return table[index];
    }

    std::string_view string() {
        const std::uint32_t header = u29();
        const bool isNew = header & inlineValue;
        const std::string_view text = isNew ? take(header >> 1) : lookUp(strings_, header >> 1);
        // The empty string takes no index, neither here nor in the writer; entering it would shift
        // the later references.
        if (isNew && !text.empty())
            strings_.push_back(text);
        // References are charged for the full text too, so a few bytes that repeat a long string
        // still use up the budget.
        budget_.spend(text.size());
        return text;
    }

    void reach(int depth) {
        ValueBudget::checkDepth(depth);
        deepest_ = std::max(deepest_, depth);
    }

    SaveValue container(Marker marker) {
        const std::uint32_t header = u29();
        if (!(header & inlineValue))
            return again(lookUp(containers_, header >> 1));

        // Entered before its content is read, so that indexes follow the order of opening, and a
        // reference from inside finds an absent value.
        Container& entry = containers_.emplace_back();
        const std::size_t spentBefore = budget_.spent();
        // Set aside so that `deepest_` measures this container alone; the last reach() merges the
        // outer maximum back in.
        const int deepestBefore = std::exchange(deepest_, 0);
        reach(++depth_);
        entry.value = marker == Marker::Array ? array(header >> 1) : object(traits(header));
        entry.cost = budget_.spent() - spentBefore;
        // An empty container has height 1, and one that holds it has height 2.
        entry.height = deepest_ - --depth_;
        reach(deepestBefore);
        return entry.value;
    }

    /// A reference weighs as much as what it refers to, and lies as deep.
    SaveValue again(const Container& earlier) {
        if (!earlier.value.present())
            throw BadValue("a value that contains itself");
        // The earlier total is charged without walking the content again. With height 2, a
        // reference inside three open containers reaches depth 5.
        budget_.spend(earlier.cost);
        reach(depth_ + earlier.height);
        return earlier.value;
    }

    SaveValue array(std::size_t denseCount) {
        const SaveValue array = SaveValue::array();
        for (auto key = string(); !key.empty(); key = string())
            sparseElement(array, key);
        // The named elements come first, up to an empty key. Nothing is reserved for `denseCount`,
        // so a false count merely runs out of bytes.
        for (std::size_t index = 0; index < denseCount; ++index) {
            ValueBudget::checkIndex(index);
            array.set(static_cast<int>(index), value());
        }
        return array;
    }

    /// An element under a name that is no index has no place in a save, and is passed over.
    void sparseElement(const SaveValue& array, std::string_view key) {
        // Read before the key is judged, because the bytes must be consumed and the tables filled
        // even if the element is dropped.
        SaveValue element = value();
        std::size_t index = 0;
        const auto [stop, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        if (error != std::errc() || stop != key.data() + key.size())
            return;
        ValueBudget::checkIndex(index);
        // Setting index 5 in an array of 2 leaves 3 holes to pay for; an index below the size
        // leaves none.
        const std::size_t holes = index - std::min(index, array.elements().size());
        budget_.spend(holes * ValueBudget::bytesPerValue);
        array.set(static_cast<int>(index), std::move(element));
    }

    const Traits& traits(std::uint32_t header) {
        if (!(header & inlineTraits))
            return lookUp(traits_, header >> 2);
        if (header & externalTraits)
            throw BadValue("an object with an encoding of its own");
        // Dropped, but reading it moves the position on and enters the name among the strings.
        string(); // The class name.
        Traits& traits = traits_.emplace_back();
        traits.dynamic = header & dynamicTraits;
        for (std::uint32_t left = header >> 4; left > 0; --left) {
            budget_.spend(ValueBudget::bytesPerValue);
            traits.sealedKeys.push_back(string());
        }
        return traits;
    }

    SaveValue object(const Traits& traits) {
        const SaveValue object = SaveValue::object();
        for (const std::string_view key : traits.sealedKeys) {
            // string() charged these names once, when the traits were read; each further object
            // with the same traits pays for them here.
            budget_.spend(key.size());
            object.set(key, value());
        }
        if (traits.dynamic)
            for (auto key = string(); !key.empty(); key = string())
                object.set(key, value());
        return object;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    ValueBudget budget_;
    /// How many containers are open, and the greatest depth met inside the innermost one.
    int depth_ = 0, deepest_ = 0;
    // These views point into the input, not into this vector, so they stay valid when it grows.
    std::vector<std::string_view> strings_;
    // Deques, because entries are in use while nested values add more.
    std::deque<Container> containers_;
    std::deque<Traits> traits_;
};

} // namespace

Result<SaveValue> decodeAmf3(std::string_view bytes) {
    Reader reader(bytes);
    try {
        return reader.value();
    } catch (const BadValue& error) {
        return Failure{"AMF 3, byte " + std::to_string(reader.position()) + ": " + error.what()};
    }
}

} // namespace platform
