// The outlines of the house's motifs.
#include "art/kit/ornament.h"

namespace kit {

Node curl(Colour colour) {
    return fill("M0 1.5 C8 3 13 -1 19 -5 C26 -9 33 -6 32 0 C31 5 24 5 24 1 C26 2.6 29 2 29 -1 "
                "C28 -5 23 -4 19 -1 C13 4 7 6 0 1.5Z M4 0 C5 -6 11 -9 16 -8 C12 -6 11 -1 4 0Z "
                "M12 4 C16 2 20 4 22 8 C17 8 15 5 12 4Z M32 1 C37 -3 42 -1 47 1 C41 1 38 4 32 1Z",
                colour);
}

Node leaf(Colour colour) {
    return fill("M0 -13 C5 -7 4 -2 1 3 C5 -5 12 -5 11 1 C10 4 7 3 7 1 C4 2 3 5 4 7 L1.5 7 L0 12 L-1.5 7 "
                "L-4 7 C-3 5 -4 2 -7 1 C-7 3 -10 4 -11 1 C-12 -5 -5 -5 -1 3 C-4 -2 -5 -7 0 -13Z",
                colour);
}

Node flourish(Colour colour) {
    return {mirrored(curl(colour)), leaf(colour).scaled(.7)};
}

Node cornerMounts(Rect area, Colour colour, double scale) {
    const Node mount{
        curl(colour).at(7, 5),
        curl(colour).scaled(1, -1).rotated(90).at(5, 7),
        leaf(colour).scaled(.85).rotated(135).at(11, 11),
        dot({4, 4}, 4, colour),
    };
    return {
        mount.scaled(scale, scale).at(area.point(0, 0)),
        mount.scaled(-scale, scale).at(area.point(1, 0)),
        mount.scaled(scale, -scale).at(area.point(0, 1)),
        mount.scaled(-scale, -scale).at(area.point(1, 1)),
    };
}

Node keyhole() {
    return fill("M-1.2 0 A2.2 2.2 0 1 1 1.2 0 L2 5 H-2Z", "#0b0608");
}

} // namespace kit
