// Finding clips and measuring spots for the art tests.
#include "tests/art/contract.h"

#include <gtest/gtest.h>

namespace art_tests {

const kit::SymbolData* childNamed(const kit::SymbolData* parent, std::string_view name) {
    for (const auto& layer : parent->layers)
        if (layer->symbol && layer->layer.name == name)
            return layer->symbol.get();
    return nullptr;
}

const kit::SymbolData* clipAt(const kit::SymbolData* from, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('.'));
    for (const auto& layer : from->layers) {
        if (!layer->symbol)
            continue;
        const kit::SymbolData* found = layer->layer.name == name   ? layer->symbol.get()
                                       : layer->layer.name.empty() ? clipAt(layer->symbol.get(), name)
                                                                   : nullptr;
        if (found)
            return name == path ? found : clipAt(found, path.substr(name.size() + 1));
    }
    return nullptr;
}

void expectSpot(const kit::Symbol& symbol, const std::string& path, std::string_view where, bool pressed) {
    const std::string named = where.empty() ? path : std::string(where) + ": " + path;
    ASSERT_TRUE(symbol.has(path)) << named;
    if (!pressed)
        return;
    const kit::Rect area = symbol.boundsOf(path);
    EXPECT_GE(area.width, leastFinger) << named;
    EXPECT_GE(area.height, leastFinger) << named;
}

void expectContract(const std::string& package, std::span<const Expected> views,
                    bool (*pressed)(const std::string& path)) {
    for (const Expected& each : views) {
        const kit::Symbol symbol = kit::exported(package, each.symbol);
        for (const std::string& path : each.paths)
            ASSERT_NO_FATAL_FAILURE(expectSpot(symbol, path, each.symbol, pressed(path)));
    }
}

} // namespace art_tests
