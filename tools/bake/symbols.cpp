// Collecting symbols and their pictures.
#include "tools/bake/symbols.h"

#include "art/kit/symbol_data.h"
#include "tools/bake/files.h"
#include "tools/bake/pictures.h"

#include <algorithm>
#include <unordered_map>

namespace bake {
namespace {

class Collector {
public:
    explicit Collector(platform::Library& library) : library_(library) {}

    int indexOf(const kit::SymbolData& data) {
        if (const auto known = symbols_.find(&data); known != symbols_.end())
            return known->second;
        platform::Symbol symbol = data.symbol;
        for (const auto& source : data.layers) {
            platform::Layer& layer = symbol.layers.emplace_back(source->keyed());
            layer.last = std::min(layer.last, symbol.frames);
            if (source->symbol)
                layer.symbol = indexOf(*source->symbol);
            if (source->picture)
                layer.picture = indexOf(*source->picture);
        }
        library_.symbols.push_back(std::move(symbol));
        return symbols_[&data] = int(library_.symbols.size()) - 1;
    }

    void bakePictures() {
        // The longest recipes first, so that no core is left with a slow one at the end.
        std::vector<std::pair<const std::string*, int>> jobs;
        for (const auto& [recipe, index] : pictures_)
            jobs.emplace_back(&recipe, index);
        std::ranges::sort(jobs, std::greater(), [](const auto& job) { return job.first->size(); });
        library_.pictures.resize(jobs.size());
        inParallel(library_.name + " pictures", jobs.size(), [&](std::size_t job) {
            const auto [recipe, index] = jobs[job];
            library_.pictures[index] = std::make_shared<platform::Picture>(bakePicture(*recipe));
        });
    }

private:
    int indexOf(const kit::Picture& picture) {
        return pictures_.try_emplace(recipeOf(picture), int(pictures_.size())).first->second;
    }

    platform::Library& library_;
    std::map<const kit::SymbolData*, int> symbols_;
    /// By recipe, so that equal drawings are one picture.
    std::unordered_map<std::string, int> pictures_;
};

} // namespace

void addSymbols(platform::Library& library, const std::vector<std::string>& exports) {
    // A symbol learns its name when it is made, which must come before another one places it.
    for (const std::string& name : exports)
        kit::exported(library.name, name);
    Collector collector(library);
    for (const std::string& name : exports)
        library.exports[name] = collector.indexOf(*kit::exported(library.name, name).data());
    collector.bakePictures();
}

} // namespace bake
