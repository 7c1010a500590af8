// The stone casket, on the altar in the guardians' hall: its stone catch slides aside, the lid swings up on
// its pin, and the seal of the gate lies on dry moss inside.
#include "art/level3/item_views/staging.h"
#include "art/level3/items/draw.h"

namespace level3::art::item_views {
namespace {

constexpr int shut = 1, freed = 6, lifting = 8, open = 22;
constexpr double scale = 5.2, widest = 104;
constexpr Point place = middle + Point{0, 96};

Point onStage(Point local) {
    return place + local * scale;
}

Node shadow() {
    return Node{restingShadow(onStage({4, 20}), {250, 40}),
                restingShadow({}, {220, 14}, .7).rotated(-14).at(onStage({8, 27}))};
}

/// The seal as it lies on the moss, its lower edge behind the casket's near wall.
Node sealInside() {
    return items::seal().scaled(.4).at(0, -2).clipped(items::casketOpening()).scaled(scale).at(place);
}

Node lid(double degrees) {
    return items::casketLid(degrees).scaled(scale).at(place);
}

Symbol casketView() {
    const View view{hallLight()};
    Symbol clip(open);
    clip.label("a1", shut).label("p1", lifting).label("a2", open);
    clip.add(hallBehind(onStage({0, 36})));
    clip.add(view.sprite(Node{shadow(), items::casketBody(true).scaled(scale).at(place)}));
    clip.add(view.sprite(sealInside())).frames(freed + 1, open - 1);
    clip.add(view.sprite(lid(0))).frames(shut, freed);
    addMovement(clip, view, freed, open, [](double share) { return lid(share * 108); });
    clip.add(view.sprite(lid(108))).from(open);
    clip.add("obj25", view.thing(sealInside(), {place.x - 240, place.y - 260, 480, 300})).from(open);
    // The catch slides along the joint to the right, and the lid is free.
    const Point catchAt = place;
    clip.add(litAt(view, items::casketCatch().scaled(scale), catchAt))
        .at(catchAt)
        .key(shut, {})
        .key(freed, {.x = 84, .y = -22, .ease = Ease::QuadOut});
    clip.add(view.sprite(items::casketPin().scaled(scale).at(place)));
    clip.touch({place.x - widest * scale / 2, place.y - 200, widest * scale, 340}).frame(shut);
    return clip;
}

const Export exportView{"VRN_3", "iner4", casketView};

} // namespace
} // namespace level3::art::item_views
