// Searching the display tree for names and for points to press.
#include "tools/play/finder.h"

#include "platform/display/stage_state.h"
#include "tools/play/words.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace play {
namespace {

using namespace platform;

/// Points tried each way across a clip.
constexpr int samples = 15;

// A clip with the number of levels passed over on the way to it, which matches uses to prefer the
// nearer ones.
struct Match {
    Clip clip;
    int skipped;
};

/// Looks for the pattern's first name below a node, from the top.
void search(const Node& node, std::string_view pattern, bool direct, int skipped, std::vector<Match>& found) {
    // A dot lets the next name lie at any depth below, while ">" demands a direct child. If room
    // holds panel and panel holds door, "room.door" finds the door with one level skipped and
    // "room>door" finds nothing.
    const auto end = pattern.find_first_of(".>");
    for (const auto& child : node.children | std::views::reverse) {
        // Groups do not count as a level, and a direct child may lie inside one.
        if (child->isGroup())
            search(*child, pattern, direct, skipped, found);
        else if (!direct)
            search(*child, pattern, false, skipped + 1, found);
        // Nameless children are passed over here, after the search has already gone through what
        // is below them.
        if (child->name.empty() || child->name != pattern.substr(0, end))
            continue;
        if (end == pattern.npos)
            found.push_back({Clip(child), skipped});
        else
            search(*child, pattern.substr(end + 1), pattern[end] == '>', skipped, found);
    }
}

// Adds the middle of each visible drawing, which catches small ones that fall between the points
// of the grid.
void addDrawingCentres(const Node& node, std::vector<Point>& points) {
    if (node.children.empty())
        points.push_back(node.toStage()(node.bounds()).centre());
    for (const auto& child : node.children)
        if (child->visible)
            addDrawingCentres(*child, points);
}

/// From the middle outwards.
std::vector<Point> pointsToTry(const Clip& clip) {
    // Only the part on the stage is sampled, at the middle of 15 by 15 cells: an area 150 wide
    // from x = 0 is tried at 5, 15 and so on to 145.
    const Rect area = intersected(clip.bounds(), stageArea);
    std::vector<Point> points;
    for (int row = 0; row < samples; ++row)
        for (int column = 0; column < samples; ++column)
            points.push_back(
                {area.x + area.width * (column + .5) / samples, area.y + area.height * (row + .5) / samples});
    addDrawingCentres(*clip.node(), points);
    const Point middle = clip.bounds().centre();
    std::ranges::stable_sort(points, {},
                             [&](Point point) { return std::hypot(point.x - middle.x, point.y - middle.y); });
    // The exact middle goes in front after the sorting, so that it is tried before any drawing's
    // centre at the same distance.
    points.insert(points.begin(), middle);
    return points;
}

/// The clip itself or the parent that keeps presses from it, if any.
const Node* switchedOff(const Clip& clip) {
    // The parents are asked first, from the nearest upwards, and the clip itself only when none of
    // them blocks its children.
    for (const Node* above = clip.node()->parent; above; above = above->parent)
        if (!above->inputChildren)
            return above;
    return clip.takesInput() ? nullptr : clip.node().get();
}

} // namespace

std::vector<Clip> matches(const Game& game, const std::string& pattern) {
    if (pattern.starts_with("item:")) {
        const int item = int(numberIn(pattern.substr(pattern.find(':') + 1)));
        const Clip slot = game.level() ? game.level()->slotOf(item) : Clip();
        return slot ? std::vector{slot} : std::vector<Clip>{};
    }
    std::vector<Match> found;
    search(*game.stage.root().node(), pattern, false, 0, found);
    // False sorts before true, so the shown clips lead: a shown one with two levels skipped comes
    // before a hidden one with none. The sort must be stable to keep the order from the top among
    // equals.
    std::ranges::stable_sort(
        found, {}, [](const Match& match) { return std::pair(!match.clip.shown(), match.skipped); });
    std::vector<Clip> clips;
    for (const Match& match : found)
        clips.push_back(match.clip);
    return clips;
}

std::optional<Point> reach(const Clip& clip) {
    if (!clip.shown() || switchedOff(clip))
        return std::nullopt;
    Node* node = clip.node().get();
    std::optional<Point> inside;
    for (Point point : pointsToTry(clip)) {
        // Tests from the stage's root and not from the clip, so that whatever covers the clip is
        // hit instead of it.
        const Hit hit = hitTest(*node->stage.root, point);
        // A text leaves its presses to its parent.
        if (hit.target == node || hit.drawing == node)
            return point;
        // Keeps the first such point, which is the nearest to the middle, but goes on looking for
        // one that hits the clip itself.
        if (!inside && hit.target && clip.contains(Clip(hit.target->shared_from_this())))
            inside = point;
    }
    return inside;
}

// Goes through the same obstacles as reach and in the same order: no clip, hidden, input off, and
// last something on top. It speaks only of the first match, the best candidate.
std::string obstacle(const Game& game, const std::string& pattern) {
    const std::vector<Clip> clips = matches(game, pattern);
    if (clips.empty())
        return game.ended() ? "the game ended. " + game.system.lastWords : "no such clip";
    const Clip& clip = clips.front();
    if (!clip.shown())
        return clip.path() + " hidden";
    if (const Node* silent = switchedOff(clip))
        return "input off on " + Clip(std::const_pointer_cast<Node>(silent->shared_from_this())).path();
    const Clip top = game.stage.clipAt(clip.bounds().centre());
    return (top ? top.path() : "nothing pressable") + " on top at the middle of " + clip.path();
}

} // namespace play
