// Finding clips and measuring spots for the art tests.
#include "tests/art/contract.h"

#include "art/kit/sound/export.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace art_tests {

// Finds clips by name in exported drawings and checks spots, stages and effects with GoogleTest.
// expectContract hands each spot to expectSpot, and the package-wide expectStages finds each clip
// with clipAt before passing it to the overload for one clip. An ASSERT leaves only the function
// it stands in, so a caller has to check for it if it is to stop too, whereas an EXPECT records
// the failure and carries on.
const kit::SymbolData* childNamed(const kit::SymbolData* parent, std::string_view name) {
    for (const auto& layer : parent->layers)
        if (layer->symbol && layer->layer.name == name)
            return layer->symbol.get();
    return nullptr;
}

const kit::SymbolData* clipAt(const kit::SymbolData* from, std::string_view path) {
    // For "b.c" this is "b"; without a dot, find gives npos and the whole path is the name.
    const std::string_view name = path.substr(0, path.find('.'));
    for (const auto& layer : from->layers) {
        if (!layer->symbol)
            continue;
        // An unnamed group is searched for the first name only, and the rest of the path is
        // followed from whatever it yields. A layer with another name is not entered.
        const kit::SymbolData* found = layer->layer.name == name   ? layer->symbol.get()
                                       : layer->layer.name.empty() ? clipAt(layer->symbol.get(), name)
                                                                   : nullptr;
        // The first match decides: if the rest of the path is not below it, the answer is null and
        // later layers are not tried.
        if (found)
            return name == path ? found : clipAt(found, path.substr(name.size() + 1));
    }
    return nullptr;
}

void expectSpot(const kit::Symbol& symbol, const std::string& path, std::string_view where, bool pressed) {
    const std::string named = where.empty() ? path : std::string(where) + ": " + path;
    // Fatal, so that a missing spot is never measured below.
    ASSERT_TRUE(symbol.has(path)) << named;
    // A spot that is only seen has to exist but may be of any size.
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
        // A missing spot ends the whole check, later views included, while a spot that is too
        // small is reported and the loop goes on.
        for (const std::string& path : each.paths)
            ASSERT_NO_FATAL_FAILURE(expectSpot(symbol, path, each.symbol, pressed(path)));
    }
}

void expectPressedWithin(const std::string& package, std::span<const Expected> views,
                         bool (*pressed)(const std::string& path), kit::Rect area) {
    for (const Expected& view : views) {
        const kit::Symbol symbol = kit::exported(package, view.symbol);
        for (const std::string& path : view.paths) {
            if (!pressed(path))
                continue;
            const kit::Rect spot = symbol.boundsOf(path);
            // Edges may coincide: a spot whose right side equals the area's still counts as
            // inside.
            EXPECT_TRUE(spot.x >= area.x && spot.y >= area.y && spot.right() <= area.right() &&
                        spot.bottom() <= area.bottom())
                << view.symbol << ": " << path;
        }
    }
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included, so "h", 1, 3 gives h1, h2, h3; a last below first gives an empty
    // list.
    for (int k = first; k <= last; ++k)
        names.push_back(prefix + std::to_string(k));
    return names;
}

std::vector<int> expectStages(const kit::SymbolData& clip, int count, std::span<const int> soundFrames,
                              const std::string& where) {
    std::vector<int> frames;
    // Starting from 0 puts a1 on frame 1 at the earliest. Stages on 1, 40 and 40 fail at a3,
    // because two may not share a frame.
    int previous = 0;
    for (int stage = 1; stage <= count; ++stage) {
        const int frame = clip.symbol.frameOf("a" + std::to_string(stage));
        EXPECT_GT(frame, previous) << where << " a" << stage;
        frames.push_back(previous = frame);
    }
    for (int sound : soundFrames) {
        // The last frame is refused as well: a cue at 107 needs a clip of at least 108 frames.
        EXPECT_LT(sound, clip.symbol.frames) << where << ": the clip ends before frame " << sound;
        for (const auto& label : clip.symbol.labels)
            EXPECT_NE(label.frame, sound) << where << ": " << label.name << " sits on a sound";
    }
    // The level timeline ends the level at this label; a clip of a view never carries it.
    for (const auto& label : clip.symbol.labels)
        EXPECT_NE(label.name, "cong") << where;
    return frames;
}

void expectStages(const std::string& package, std::span<const Stages> stages) {
    for (const Stages& each : stages) {
        const kit::Symbol view = kit::exported(package, each.symbol);
        const kit::SymbolData* clip =
            each.clip.empty() ? view.data().get() : clipAt(view.data().get(), each.clip);
        const std::string where = each.clip.empty() ? each.symbol : each.symbol + (": " + each.clip);
        // Stops before the null pointer is used, and leaves the remaining entries unchecked.
        ASSERT_TRUE(clip) << where;
        EXPECT_GE(clip->symbol.frames, each.leastFrames) << where;
        expectStages(*clip, each.count, each.soundFrames, where);
    }
}

void expectEffectsHeardCleanly(const std::string& package, std::string_view suffix,
                               std::span<const char* const> effects) {
    using namespace kit::sound;
    const Sources& sounds = exportsOf(package);
    for (const std::string name : effects) {
        SCOPED_TRACE(name);
        const auto found = sounds.find(name + std::string(suffix));
        // This and the next ASSERT end the run at the first effect that is missing or of another
        // type, so the effects after it go unchecked.
        ASSERT_NE(found, sounds.end());
        const auto* effect = std::get_if<Effect>(&found->second);
        ASSERT_TRUE(effect);
        // The limits below apply to the mastered sound, made with the effect's own kind and room,
        // not to the raw one.
        const Stereo heard = masterEffect(effect->make(), effect->kind, effect->room);
        // The louder side counts: peaks of .02 and .05 give .05, which passes although the left
        // side alone would not.
        const double peak = std::max(heard.left.peak(), heard.right.peak());
        EXPECT_GT(peak, .03);
        EXPECT_LT(peak, .8);
        // Each side must begin and end close to zero, since a sudden jump there is heard as a
        // click.
        for (const Wave& side : {heard.left, heard.right})
            EXPECT_LT(std::max(std::abs(side.samples.front()), std::abs(side.samples.back())), .01);
    }
}

} // namespace art_tests
