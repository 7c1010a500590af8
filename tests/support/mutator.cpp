// The kinds of damage.
#include "tests/support/mutator.h"

#include "platform/storage/json.h"

namespace support {

using platform::SaveValue;

namespace {

/// A member or an element.
struct Place {
    SaveValue container;
    std::string key;
    int index = 0;

    SaveValue value() const { return container.isArray() ? container[index] : container[key]; }
    void set(SaveValue value) const {
        container.isArray() ? container.set(index, std::move(value)) : container.set(key, std::move(value));
    }
};

void collectPlaces(const SaveValue& container, std::vector<Place>& places) {
    for (const auto& [key, member] : container.members()) {
        places.push_back({container, key});
        collectPlaces(member, places);
    }
    for (int index = 0; const SaveValue& element : container.elements()) {
        places.push_back({container, {}, index++});
        collectPlaces(element, places);
    }
}

} // namespace

std::string Mutator::damaged(std::string bytes) {
    const std::size_t start = below(bytes.size()), length = 1 + below(8);
    switch (below(5)) {
    case 0:
        return bytes.substr(0, start);
    case 1:
        return bytes.erase(start, length);
    case 2:
        return bytes.insert(start, bytes.substr(below(bytes.size()), length));
    default:
        return bytes.replace(start, 1, 1, static_cast<char>(random_()));
    }
}

void Mutator::confuse(const SaveValue& container) {
    std::vector<Place> places;
    collectPlaces(container, places);
    if (places.empty())
        return;
    const Place& place = oneOf(places);
    switch (below(6)) {
    case 0:
        return place.container.isArray() ? place.container.removeAt(place.index) : place.set({});
    case 1:
        return place.set(oneOf(places).value().clone());
    case 2:
        return place.container.isArray() ? place.container.push(place.value().clone()) : place.set(oddity());
    default:
        return place.set(oddity());
    }
}

SaveValue Mutator::oddity() {
    static const SaveValue oddities = *platform::parseJson(R"([
        -2147483648, -999999, -1, 0, 1, 2, 3, 7, 27, 51, 500, 8192, 99999, 2147483647,
        1e-300, 0.001, 0.5, 999999.5, 1e300, null, true, false, "", "7", "main1", "../x", "%s{}<b>\u0000א",
        [], [[]], [null, -1, "x", 2147483647], {}, {"x": {}}])");
    return oneOf(oddities.elements()).clone();
}

} // namespace support
