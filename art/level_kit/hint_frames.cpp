// Placing the holders and trails of the hint layers.
#include "art/level_kit/hint_frames.h"

#include "art/level_kit/parts.h"

#include <algorithm>
#include <map>

namespace level_kit {
using namespace kit;
using level_engine::HintTarget;
namespace {

// The centre is in the view's own coordinates. The hint layers use it unchanged, which holds
// because the timeline places each exported view without an offset.
Point middleOf(const std::string& package, std::string_view view, std::string_view clip) {
    return exported(package, std::string(view)).boundsOf(std::string(clip)).centre();
}

Point middleOf(const std::string& package, const HintTarget& target) {
    const std::string_view path = target.path;
    // This has to come first: the name has no separator to split at, and its place comes from the
    // layout and not from an exported clip.
    if (path == "closeBtn")
        return closeUpButton;
    // The view's name ends at the first dot or @, and a path must have one of them, because its
    // position is used as an index next. A dot is dropped but an @ stays with the clip: "a3.lid"
    // gives "a3" and "lid", while "a3@lid" gives "a3" and "@lid".
    const std::size_t viewEnd = path.find_first_of(".@");
    return middleOf(package, path.substr(0, viewEnd), path.substr(viewEnd + (path[viewEnd] == '.')));
}

std::vector<std::string> slotTargets(const std::string& package, const SpecialHint& special,
                                     const Symbol& scene) {
    if (!special.slots.empty())
        return {special.slots.begin(), special.slots.end()};
    std::vector<std::string> hotspots;
    // Close-ups are counted for the whole package, but a scene holds only some of their hotspots.
    // With three close-ups and a scene that has mov1 and mov3, the result is those two.
    for (int number = 1; number <= closeUpCount(package); ++number)
        if (std::string hotspot = "mov" + std::to_string(number); scene.has(hotspot))
            hotspots.push_back(std::move(hotspot));
    return hotspots;
}

void addSpecialHint(Symbol& layer, const std::string& package, const SpecialHint& special) {
    const Symbol scene = exported(package, special.scene);
    // Holders are numbered by use and not by hotspot, so mov1 and mov3 get mcHintVis1 and
    // mcHintVis2, without a gap.
    int used = 0;
    for (const std::string& target : slotTargets(package, special, scene))
        layer.holder("mcHintVis" + std::to_string(++used))
            .at(scene.boundsOf(target).centre())
            .frame(special.frame);
}

Symbol sceneGlows(const HintTargets& targets) {
    // The layer's length is fixed when it is made, so the highest frame of both kinds of hint is
    // found first. With no hints it is one empty frame.
    int frames = 1;
    for (const level_engine::GlowTarget& glow : targets.glows)
        frames = std::max(frames, glow.frame);
    for (const SpecialHint& special : targets.specialHints)
        frames = std::max(frames, special.frame);

    Symbol layer(frames);
    for (const auto& [frame, scene, clip] : targets.glows)
        layer.holder("mcHintVis").at(middleOf(targets.package, scene, clip)).frame(frame);
    for (const SpecialHint& special : targets.specialHints)
        addSpecialHint(layer, targets.package, special);
    return layer;
}

/// A layer of at least `frames` frames. Each that has a target gets a clip `step`, and `holders` above it.
Symbol targetLayer(const std::string& package, std::span<const HintTarget> targets, int frames,
                   Symbol (*draw)(Point target), const Symbol& holders) {
    // Counts the targets of each frame, because that count becomes the length of the frame's
    // `step` clip. The steps of a frame must therefore run from 1 without a gap: three targets on
    // one frame need steps 1, 2 and 3.
    std::map<int, int> stepCounts;
    for (const HintTarget& target : targets) {
        frames = std::max(frames, target.frame.number);
        ++stepCounts[target.frame.number];
    }

    Symbol layer(frames);
    for (const auto& [frame, count] : stepCounts) {
        Symbol steps(count);
        for (const HintTarget& target : targets)
            if (target.frame.number == frame)
                steps.add(draw(middleOf(package, target))).frame(target.frame.step);
        layer.add("step", steps).frame(frame);
        layer.add(holders).frame(frame);
    }
    return layer;
}

Symbol pointerAt(Point target) {
    Symbol pointer;
    pointer.holder("target").at(target);
    return pointer;
}

/// A string of golden beads that grow towards the target.
Symbol trail(Point from, Point to) {
    constexpr double spacing = 30, clearOfSlot = 56, clearOfTarget = 40;
    Symbol bead;
    bead.add(Node{glow({}, {14}, "#ffd070", .8), dot({}, 5.5, "#fff3c0").stroked("#3a2008", 1.4, .7)});

    Symbol beads;
    const double length = distance(from, to);
    // The string starts 56 units from the slot's middle, outside its 86-unit square, and stops 40
    // short of the target, outside the ring of radius 30. On a way of 300 units the beads lie
    // between 56 and 260, and grow from about .67 to at most .95 of full size.
    for (double along : steps(clearOfSlot, length - clearOfTarget, spacing))
        beads.add(bead).at(between(from, to, along / length)).scaled(.6 + .4 * along / length);
    return beads;
}

/// The ways from each of the slots in view to a ring round the target.
Symbol pathsTo(Point target) {
    Symbol paths;
    paths.add(Node{ovalLine({}, {30}, "#3a2008", 7).opacity(.5), ovalLine({}, {30}, "#ffe9a8", 3.5)})
        .at(target);
    paths.holder("target").at(target);
    // Each slot's trail is a clip with its own name, so code can treat one apart from the others.
    for (int slot = 1; slot <= slotsInView; ++slot)
        paths.add("trail" + std::to_string(slot), trail(slotCentre(slot), target));
    return paths;
}

Symbol inventoryPaths(const HintTargets& targets) {
    Symbol holders;
    holders.holder("mcHintVis1");
    for (int slot = 1; slot <= slotsInView; ++slot)
        holders.holder("ImcHintVis" + std::to_string(slot)).at(slotCentre(slot));
    // Passing itemInViewFrame keeps the layer at least that long, even when the level has few
    // paths or none.
    Symbol layer =
        targetLayer(targets.package, targets.paths, level_engine::itemInViewFrame, pathsTo, holders);
    // The scroll arrows belong to the strip and not to a view, so their holders are placed
    // straight from the layout instead of through a target path.
    layer.holder("mcHintVis").at(scrollUpButton).frame(level_engine::scrollArrowFrame);
    layer.holder("mcHintVis1").at(scrollDownButton).frame(level_engine::scrollArrowFrame);
    return layer;
}

Symbol pointers(const HintTargets& targets) {
    Symbol holders;
    holders.holder("mcHintVis");
    return targetLayer(targets.package, targets.pointers, 1, pointerAt, holders);
}

} // namespace

HintLayers hintLayers(const HintTargets& targets, const Symbol& box) {
    // `goBack` is left out on purpose of this list's scope, so it keeps its default, the close
    // button of a close-up.
    return {.sceneGlows = sceneGlows(targets),
            .inventoryPaths = inventoryPaths(targets),
            .pointers = pointers(targets),
            .box = box};
}

} // namespace level_kit
