// The clay bowl, on the basin's rim in the court: the thorny fruit drops in; the bone shard slices and
// crushes it and stirs, and the red juice rises round the pulp until the bowl is full.
#include "art/level3/item_views/staging.h"
#include "art/level3/items/draw.h"

namespace level3::art::item_views {
namespace {

constexpr int empty = 1, landed = 11, withFruit = 15, shardIn = 19, cut = 22, crushed = 25, stirring = 27,
              stirred = 40, shardOut = 43, full = 44;
constexpr double scale = 5.2, fruitScale = 2.2;
constexpr Point place = middle + Point{0, 74};

Point onStage(Point local) {
    return place + local * scale;
}

const Point fruitRest = onStage({-4, -6});

Node bowl() {
    return Node{restingShadow(onStage({2, 38}), {200, 24}), items::clayBowl().scaled(scale).at(place)};
}

Node front() {
    return items::bowlFront().scaled(scale).at(place);
}

Node fruit() {
    return items::thornFruit().scaled(fruitScale);
}

/// The crushed fruit: torn pulp and seeds, flattened in the bottom of the bowl.
Node pulp() {
    Random random("pulp");
    Node mash{oval({0, 2}, {26, 7}, "#c8602a"), oval({-4, 0}, {18, 4.4}, "#e89048")};
    for (int seed = 0; seed < 14; ++seed)
        mash += oval(random.within({-20, -3, 40, 9}), {1.6, 1}, "#3a1a0a");
    for (int shred = 0; shred < 6; ++shred) {
        const Point at = random.within({-22, -5, 44, 10});
        mash += fill(polygon({at, at + Point{6, -2}, at + Point{5, 2}}), "#f0a050");
    }
    return mash.scaled(scale).at(place);
}

/// The shred of peel pushed to the rim, as the full bowl shows it.
Node peel() {
    return items::juicePeel().scaled(scale).at(place);
}

/// The juice's surface at its full height, round the mouth's middle.
Node juiceSurface() {
    return items::juiceSurface().scaled(scale);
}

/// Held by its broken end, point down into the bowl.
Node shard() {
    return items::boneShard().rotated(-112).scaled(scale * .5);
}

void addFruit(Symbol& clip, const View& view) {
    clip.add(litAt(view, fruit(), fruitRest))
        .at(fruitRest)
        .frames(empty + 1, crushed + 1)
        .key(empty + 1, {.y = -520, .rotation = -40, .ease = Ease::QuadIn})
        .key(landed, {.ease = Ease::QuadIn})
        .key(landed + 2, {.y = -18, .rotation = 6, .ease = Ease::QuadOut})
        .key(withFruit, {})
        .key(cut, {.scaleY = .86})
        .key(crushed, {.y = 16, .scaleX = 1.2, .scaleY = .4, .alpha = .4})
        .key(crushed + 1, {.y = 20, .scaleX = 1.3, .scaleY = .3, .alpha = 0});
}

void addJuice(Symbol& clip, const View& view) {
    clip.add(view.sprite(pulp())).frames(cut, stirred);
    const Point mouth = onStage({0, -5});
    clip.add(litAt(view, juiceSurface(), mouth))
        .at(mouth)
        .frames(crushed, shardOut)
        .key(crushed, {.y = 120, .scale = .45, .alpha = .7})
        .key(stirred, {});
    clip.add(view.sprite(peel())).frames(crushed, shardOut);
}

void addShard(Symbol& clip, const View& view) {
    const Point held = fruitRest + Point{30, -120};
    // It comes down from the right, slices, lifts, crushes, then stirs round the bowl.
    Layer layer = clip.add(litAt(view, shard(), held))
                      .at(held)
                      .frames(withFruit + 1, shardOut)
                      .key(withFruit + 1, {.x = 320, .y = -200, .rotation = 20, .alpha = 0})
                      .key(shardIn, {})
                      .key(cut, {.x = -10, .y = 90, .rotation = -4})
                      .key(cut + 1, {.x = 0, .y = 20})
                      .key(crushed, {.x = 0, .y = 110, .rotation = 4})
                      .key(stirring, {.x = -90, .y = 80});
    for (int turn = 0; stirring + 3 * (turn + 1) <= stirred; ++turn) {
        const double side = turn % 2 ? -1 : 1;
        layer = layer.key(stirring + 3 * turn + 1, {.x = 0, .y = 110 - 8 * side, .rotation = side * 8})
                    .key(stirring + 3 * (turn + 1), {.x = 110 * side, .y = 80});
    }
    layer.key(stirred + 1, {.x = 0, .y = 60})
        .key(shardOut, {.x = 200, .y = -220, .rotation = 24, .alpha = 0});
}

Symbol bowlView() {
    const View view{courtLight()};
    Symbol clip(full);
    clip.label("a1", empty)
        .label("p1", landed)
        .label("a2", withFruit)
        .label("p2", stirring)
        .label("a3", full);
    clip.add(courtBehind(onStage({0, 38}) - Point{0, 18}));
    clip.add(view.sprite(bowl())).until(full - 1);
    addJuice(clip, view);
    addFruit(clip, view);
    addShard(clip, view);
    clip.add(view.sprite(front())).frames(empty + 1, shardOut);
    const Rect aroundBowl{place.x - 250, place.y - 150, 500, 370};
    clip.add("obj26", view.thing(Node{restingShadow(onStage({2, 38}), {200, 24}),
                                      items::bowlOfJuice().scaled(scale).at(place)},
                                 aroundBowl))
        .from(full);
    level_kit::addLockedSpot(clip, empty, aroundBowl, onStage({0, -4}));
    level_kit::addLockedSpot(clip, withFruit, aroundBowl, fruitRest);
    return clip;
}

const Export exportView{"VRN_3", "iner1", bowlView};

} // namespace
} // namespace level3::art::item_views
