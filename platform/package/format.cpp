// The files inside a package, and the checks that make a library safe to show.
#include "platform/package/require.h"
#include "platform/package/symbol_json.h"
#include "platform/package/zip.h"

#include <algorithm>
#include <fmt/core.h>

namespace platform {
namespace {

using nlohmann::json;

constexpr int mostValues = 500'000, mostFrames = 100'000, mostPixelsAcross = 8192, deepestNesting = 48;
constexpr double mostClips = 200'000, farthest = 1e6;

// Both ends count as inside, and a NaN fails both comparisons, so it lies in no range.
bool within(double value, double least, double most) {
    return value >= least && value <= most;
}

/// No number is too large to count or place with, so the rest need not fear overflow.
void checkNumbers(const json& value, int depth = 0) {
    // The outermost value has depth 0, so 48 levels pass; this also bounds the function's own
    // recursion.
    require(depth < deepestNesting, "the JSON is too deep");
    constexpr double largestColour = 0xFFFFFF;
    // Whole numbers may reach 16,777,215, as colours need, but fractions stop at 1,000,000:
    // 16777215 passes and 16777215.0 is refused.
    if (value.is_number())
        require(within(value.get<double>(), -farthest, value.is_number_integer() ? largestColour : farthest),
                "a number is out of range");
    if (value.is_structured())
        for (const json& inner : value)
            checkNumbers(inner, depth + 1);
}

void check(const TextBox& text) {
    require(within(text.box.width, 0, mostPixelsAcross) && within(text.box.height, 0, mostPixelsAcross) &&
                within(text.style.size, 1, 500) && within(text.style.outline, 0, 100),
            "a text has an impossible size");
}

// Works out how large each symbol grows once everything it places is placed in turn. A layer may
// name only an earlier symbol, so a single pass finds the inner sizes ready in bulks, and no
// symbol can hold itself, even by a detour.
void check(const Library& library) {
    struct Bulk {
        // A double, because the limit is tested only after all the layers are added, and by then
        // many large symbols could carry an int past its range.
        double clips = 1;
        int depth = 1;
    };
    std::vector<Bulk> bulks;
    for (const Symbol& symbol : library.symbols) {
        require(within(symbol.frames, 1, mostFrames), "a symbol has an impossible length");
        for (const Label& label : symbol.labels)
            require(within(label.frame, 1, symbol.frames), "a label lies outside its timeline");
        Bulk bulk;
        for (const Layer& layer : symbol.layers) {
            // The symbol's own entry is added after its layers, so symbol 3 sees three entries and
            // may place 0 to 2. The -1 that means none passes too.
            require(layer.symbol < int(bulks.size()), "a symbol places itself or an unknown one");
            require(layer.picture < int(library.pictures.size()), "a symbol places an unknown picture");
            // A layer without a symbol counts as one clip of depth 1. A symbol with two such
            // layers has 1 + 1 + 1 = 3 clips and depth 2; another that places it twice has 1 + 3 +
            // 3 = 7 clips and depth 3.
            const Bulk inner = layer.symbol < 0 ? Bulk{} : bulks[layer.symbol];
            bulk = {bulk.clips + inner.clips, std::max(bulk.depth, inner.depth + 1)};
            if (layer.text)
                check(*layer.text);
        }
        require(bulk.clips <= mostClips && bulk.depth <= deepestNesting, "a symbol is too large");
        bulks.push_back(bulk);
    }
    // The size becomes a double before 1 is taken off, so without symbols the upper bound is -1
    // and each export is refused, where an unsigned 0 - 1 would wrap round.
    for (const auto& [name, index] : library.exports)
        require(within(index, 0, double(bulks.size()) - 1), "an export names no symbol");
}

// Moves the contents out to spare a copy, so a path should be taken just once: its entry stays in
// the archive, but with unspecified contents.
std::string take(Archive& files, const std::string& path) {
    const auto found = files.find(path);
    require(found != files.end(), path + " is missing");
    return std::move(found->second);
}

json takeJson(Archive& files, const std::string& path) {
    const std::string text = take(files, path);
    // A few bytes of text become hundreds in memory, so the values are counted before any is made.
    const auto opensValue = [](char letter) { return letter == ',' || letter == '[' || letter == '{'; };
    // Each value but the outermost follows one of these characters, directly or after its key:
    // [1,2,3] counts 3. Commas inside strings count as well, so the count errs only upwards.
    require(std::ranges::count_if(text, opensValue) <= mostValues, path + " is too large");
    json value = json::parse(text);
    // Must come before the conversion to structs, whose int members could not hold every number
    // that JSON can spell.
    checkNumbers(value);
    return value;
}

std::string bandPath(std::size_t picture, int band) {
    return fmt::format("pictures/{}-{}.webp", picture, band);
}

std::string solidPath(std::size_t picture) {
    return fmt::format("pictures/{}.solid", picture);
}

// The number of pictures read so far is the index of the next one, and it names the files just as
// writePackage does.
void readPictures(const json& list, Archive& files, Library& library) {
    for (const json& entry : list) {
        auto picture = std::make_shared<Picture>(entry.get<Picture>());
        require(within(picture->width, 1, mostPixelsAcross) && within(picture->height, 1, mostPixelsAcross),
                "a picture has an impossible size");
        for (int band = 0; band < picture->bandCount(); ++band)
            picture->bands.push_back(take(files, bandPath(library.pictures.size(), band)));
        if (!picture->opaque)
            picture->solid = take(files, solidPath(library.pictures.size()));
        library.pictures.push_back(std::move(picture));
    }
}

Library read(Archive files, std::string_view expectedName) {
    const json manifest = takeJson(files, "manifest.json");
    Library library{.name = manifest.at("name")};
    require(library.name == expectedName, "it is the package " + library.name);
    require(manifest.at("engine") == engineVersion, "it was made for another version of the game");

    manifest.at("exports").get_to(library.exports);
    readPictures(manifest.at("pictures"), files, library);
    for (const auto& [name, seconds] : manifest.at("sounds").items())
        library.sounds[name] = std::make_shared<Sound>(
            Sound{name, take(files, "sounds/" + name + ".ogg"), seconds.get<double>()});
    takeJson(files, "symbols.json").get_to(library.symbols);
    takeJson(files, "texts.json").get_to(library.texts);
    if (files.contains("code.so"))
        library.code = take(files, "code.so");
    // Comes last, since it weighs layers and exports against the pictures and symbols filled in
    // above.
    check(library);
    return library;
}

} // namespace

std::string writePackage(const Library& library) {
    Archive files{{"symbols.json", json(library.symbols).dump()},
                  {"texts.json", json(library.texts).dump(1)}};
    json pictures = json::array(), sounds = json::object();
    for (const auto& picture : library.pictures) {
        for (int band = 0; band < std::ssize(picture->bands); ++band)
            files[bandPath(pictures.size(), band)] = picture->bands[band];
        if (!picture->opaque)
            files[solidPath(pictures.size())] = picture->solid;
        // Added only after its files are named, because until then pictures.size() is this
        // picture's index.
        pictures.push_back(*picture);
    }
    for (const auto& [name, sound] : library.sounds) {
        files["sounds/" + name + ".ogg"] = sound->ogg;
        sounds[name] = sound->seconds;
    }
    if (!library.code.empty())
        files["code.so"] = library.code;
    const json manifest{{"name", library.name},
                        {"engine", engineVersion},
                        {"exports", library.exports},
                        {"pictures", pictures},
                        {"sounds", sounds}};
    files["manifest.json"] = manifest.dump();
    return zipped(files);
}

Library readPackage(const std::string& bytes, std::string_view expectedName) {
    // Errors from the JSON parser, such as a missing key, also leave here as a PackageError with
    // the expected name in front.
    try {
        return read(unzipped(bytes), expectedName);
    } catch (const std::exception& error) {
        throw PackageError(fmt::format("cannot open the package {}: {}", expectedName, error.what()));
    }
}

} // namespace platform
