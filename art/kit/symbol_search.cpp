// Finds clips inside symbols, so that hints can be placed on what they point at.
#include "art/kit/symbol_data.h"

#include <stdexcept>

namespace kit {
namespace {

using platform::Transform;

/// A symbol as it stands at one frame, or at 0 for whichever frame shows what is sought.
struct Found {
    const SymbolData* symbol = nullptr;
    int frame = 0;
    Transform place;
};

Transform placeOf(const LayerData& data, int frame) {
    return Transform::of(data.keyed().poseAt(frame ? frame : data.layer.first));
}

std::optional<Found> childOf(const Found& parent, std::string_view name) {
    if (!parent.symbol)
        return std::nullopt;
    for (const auto& data : parent.symbol->layers) {
        if (parent.frame && !data->layer.spans(parent.frame))
            continue;
        const Found child{data->symbol.get(), 0, parent.place * placeOf(*data, parent.frame)};
        if (data->layer.name == name)
            return child;
        if (const auto grouped = data->layer.name.empty() ? childOf(child, name) : std::nullopt)
            return grouped;
    }
    return std::nullopt;
}

/// One step is `name`, `name@label` or `name@frame`; without a name it stays where it is.
std::optional<Found> search(const Found& from, std::string_view path) {
    const std::string_view step = path.substr(0, path.find('.')), name = step.substr(0, step.find('@'));
    std::optional<Found> found = name.empty() ? from : childOf(from, name);
    if (found && name != step) {
        const std::string place(step.substr(name.size() + 1));
        const int labelled = found->symbol ? found->symbol->symbol.frameOf(place) : 0;
        found->frame = labelled ? labelled : std::atoi(place.c_str());
        if (!found->frame)
            return std::nullopt;
    }
    return !found || step == path ? found : search(*found, path.substr(step.size() + 1));
}

/// With `deep`, the shapes of named children count too.
platform::Rect touchBounds(const Found& found, bool deep) {
    platform::Rect all;
    if (!found.symbol)
        return all;
    for (const auto& data : found.symbol->layers) {
        if (!data->layer.spans(found.frame ? found.frame : 1) || (!deep && !data->layer.name.empty()))
            continue;
        const Found child{data->symbol.get(), 0, found.place * placeOf(*data, found.frame)};
        all =
            united(all, united(child.place(platform::boundsOf(data->layer.touch)), touchBounds(child, deep)));
    }
    return all;
}

/// Where the pictures of a symbol lie that are not clips of their own, such as a close-up's stage.
platform::Rect pictureBounds(const Found& found) {
    platform::Rect all;
    if (!found.symbol)
        return all;
    for (const auto& data : found.symbol->layers)
        if (data->layer.spans(found.frame ? found.frame : 1) && data->layer.name.empty() && data->picture &&
            data->picture->area)
            all = united(all, (found.place * placeOf(*data, found.frame))(onStage(*data->picture->area)));
    return all;
}

} // namespace

bool Symbol::has(const std::string& path) const {
    return search({data_.get()}, path).has_value();
}

Rect Symbol::boundsOf(const std::string& path) const {
    const auto found = search({data_.get()}, path);
    if (!found)
        throw std::runtime_error("no clip at " + path);
    platform::Rect area = touchBounds(*found, false);
    if (area.empty())
        area = touchBounds(*found, true);
    if (area.empty())
        area = pictureBounds(*found);
    if (area.empty())
        area = found->place(platform::Rect{});
    constexpr double unit = stageUnitsPerUnit;
    return {area.x / unit, area.y / unit, area.width / unit, area.height / unit};
}

} // namespace kit
