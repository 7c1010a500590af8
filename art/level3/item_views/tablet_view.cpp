// The painted clay tablet, turned face up on the gate garden's wet stone: the six weapons in their order,
// each standing in its column, halved across the middle as the armoury's wall is.
#include "art/level3/item_views/staging.h"
#include "art/level3/items/draw.h"

namespace level3::art::item_views {
namespace {

constexpr double scale = 8.6;
constexpr Point place = middle + Point{0, 10};

Symbol tabletView() {
    const View view{gardenLight()};
    Symbol clip;
    clip.label("a1", 1);
    clip.add(armouryStepBehind(place + Point{0, 176}));
    clip.add(view.sprite(Node{restingShadow(place + Point{30, 120}, {330, 60}, .8),
                              items::tabletFace().scaled(scale).at(place)}));
    return clip;
}

const Export exportView{"VRN_3", "iner2", tabletView};

} // namespace
} // namespace level3::art::item_views
