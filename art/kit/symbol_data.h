// What a Symbol records. For the kit and the bake; pictures do not include it.
#pragma once

#include "art/kit/symbol.h"
#include "platform/package/library.h"

#include <limits>

namespace kit {

inline constexpr double stageUnitsPerUnit = platform::stageArea.width / stage.width;

platform::Point onStage(Point point);
platform::Rect onStage(Rect area);

struct LayerData {
    /// All but its keys, its symbol and its picture, which the bake fills in.
    platform::Layer layer{.last = std::numeric_limits<int>::max()};
    std::shared_ptr<SymbolData> symbol;
    std::optional<Picture> picture;

    platform::Pose rest;
    std::map<int, Key> keys;

    /// With its keys.
    platform::Layer keyed() const;
};

struct SymbolData {
    /// All but its layers.
    platform::Symbol symbol;
    std::vector<std::shared_ptr<LayerData>> layers;
};

std::vector<std::string> exportsOf(const std::string& package);

} // namespace kit
