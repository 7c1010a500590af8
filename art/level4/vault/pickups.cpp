// The vault's four close-ups of things to lift away: the clay-sealed jar on the floor (a26), the carved egg
// on its shelf (a27), the hamper with the birdcage box and the knotted root (a28), the pouch on its hook by
// the stair (a29).
#include "art/level4/vault/vault.h"

namespace level4::art::vault {
namespace {

Rect touchOf(Point middle, double w, double h, const Shot& shot) {
    const Point at = enlarged(middle, shot);
    return {at.x - w / 2, at.y - h / 2, w, h};
}

Symbol jarCloseUp() {
    const Shot shot{jarFoot + Point{0, -46}, 5.2};
    return pickUpCloseUp(
        26, shot, groundAbout(jarFoot, 26),
        {{"obj34",
          {enlarged(sealedJar().at(jarFoot), shot), touchOf(jarFoot + Point{0, -40}, 360, 380, shot)}}});
}

Symbol eggCloseUp() {
    const Shot shot{eggAt + Point{-14, -28}, 5.2};
    // The jars of the shelf stand by it, and the plank under it.
    return pickUpCloseUp(
        27, shot,
        {Node{shelves()}.clipped(Path(Rect{shelfLeft - 20, eggAt.y - 7, shelfRight - shelfLeft + 40, 40})),
         oval(eggAt + Point{6, -1}, {20, 4}, black).opacity(.6).filtered(blur(2))},
        {{"obj35", {enlarged(woodenEgg().at(eggAt), shot), touchOf(eggAt + Point{0, -28}, 260, 300, shot)}}});
}

Symbol hamperCloseUp() {
    const Shot shot{hamperFoot + Point{0, -90}, 3.3};
    const Node basket{groundAbout(hamperFoot, 30), hamper(false, false).at(hamperFoot)};
    return pickUpCloseUp(28, shot, basket,
                         {{"obj37",
                           {enlarged(knotRoot().scaled(.9).at(hamperFoot + Point{30, -98}), shot),
                            touchOf(hamperFoot + Point{36, -102}, 200, 170, shot)}},
                          {"obj36",
                           {enlarged(birdcageBox().scaled(1.1).at(hamperFoot + Point{-30, -110}), shot),
                            touchOf(hamperFoot + Point{-36, -112}, 190, 220, shot)}}});
}

Symbol pouchCloseUp() {
    const Shot shot{pouchAt + Point{16, 36}, 4.8};
    return pickUpCloseUp(
        29, shot, {},
        {{"obj38", {enlarged(pouch().at(pouchAt), shot), touchOf(pouchAt + Point{0, 44}, 280, 400, shot)}}});
}

const Export a26("VRN_4", "a26", jarCloseUp);
const Export a27("VRN_4", "a27", eggCloseUp);
const Export a28("VRN_4", "a28", hamperCloseUp);
const Export a29("VRN_4", "a29", pouchCloseUp);

} // namespace
} // namespace level4::art::vault
