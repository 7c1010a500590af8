// The hall's own ornament: reeds bound in sheaves, bulrush heads, and the rush matting on the boards.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {

Node bulrush(double length, double thickness, Colour stalk, Colour head) {
    const double headLength = length * .34, headTop = length * .82;
    return {
        line(Path(Point{0, 0}).curveTo({thickness * .6, -length * .5}, {0, -length}), stalk, thickness * .45),
        rect({-thickness, -headTop, thickness * 2, headLength}, tube(head, rightwards), thickness),
        line(segment({-thickness * .4, -headTop + 2}, {-thickness * .4, -headTop + headLength - 2}),
             tone(head, .35), thickness * .3)
            .opacity(.6)};
}

Node reedBundle(Rect area, Colour colour, int reeds, bool heads) {
    Node bundle;
    const double pitch = area.width / reeds;
    for (int i = 0; i < reeds; ++i) {
        const double x = area.x + pitch * (i + .5);
        bundle += rect({x - pitch * .46, area.y, pitch * .92, area.height},
                       tube(tone(colour, (i % 2) * .08), rightwards), pitch * .3);
        // The reeds' joints.
        for (double y = area.y + pitch * (1.5 + (i % 3)); y < area.bottom(); y += pitch * 4)
            bundle +=
                line(segment({x - pitch * .4, y}, {x + pitch * .4, y}), tone(colour, -.35), pitch * .16);
    }
    // Cords bind the sheaf at its top and foot and every so often between.
    const double band = std::max(2.0, pitch * .7);
    for (double share : {.1, .5, .9}) {
        const double y = area.y + area.height * share;
        bundle += rect({area.x - band * .3, y - band / 2, area.width + band * .6, band},
                       tube(tone(colour, -.2), downwards), band / 2);
        for (double x = area.x; x < area.right(); x += band * .9)
            bundle += line(segment({x, y - band / 2}, {x + band * .6, y + band / 2}), tone(colour, -.5),
                           band * .15);
    }
    if (heads)
        for (int i = 0; i < 3; ++i) {
            const double x = area.x + area.width * (.2 + .3 * i);
            bundle += bulrush(area.width * 1.1, pitch * .7, colour, tone(colour, -.3))
                          .rotated((i - 1) * 12)
                          .at(x, area.y + 2);
        }
    return bundle;
}

Node carved(const Node& silhouette, double scale) {
    return silhouette.filtered(relief({.softness = .8 * scale, .depth = 1.4 * scale, .shine = .55}));
}

Node reedPost(const Plane& plane, Rect post, Colour colour) {
    // The carving is drawn flat and laid on the wall's plane.
    return {fill(plane(Path(post)), tone(colour, -.25)),
            projected(carved(reedBundle(post.inset(1.2), colour, 4, false)), post, plane, 6)};
}

Node rushMatting(Rect area) {
    // Long plaits of rush, sewn side by side; each plait's strands lean one way, the next the other.
    const Plane floor = camera.level(.5);
    Node mat{fill(floor(Path(area)), "#9a7436")};
    const double plait = 16;
    int row = 0;
    for (double z = area.y; z < area.bottom() - 1; z += plait, ++row) {
        const double top = std::min(z + plait, area.bottom());
        Path strands;
        const double lean = row % 2 ? 5 : -5;
        for (double x = area.x; x < area.right() - 5; x += 6) {
            strands.moveTo(floor(Point{x, z + 1}));
            strands.lineTo(floor(Point{x + lean, top - 1}));
        }
        mat += line(strands, tone(rushGold, row % 3 == 0 ? -.05 : -.25), 1.4).opacity(.8);
        mat += line(Path().moveTo(floor(Point{area.x, top})).lineTo(floor(Point{area.right(), top})),
                    "#5a4020", 1.2);
    }
    // The border: a dark woven band all round, with bulrush heads plaited into it.
    const double band = 22;
    for (const Rect& edge :
         {Rect{area.x, area.y, area.width, band}, Rect{area.x, area.bottom() - band, area.width, band},
          Rect{area.x, area.y, band, area.height}, Rect{area.right() - band, area.y, band, area.height}})
        mat += fill(floor(Path(edge)), "#5a3e1c").opacity(.75);
    mat += line(floor(Path(area.inset(band))), "#3a2610", 1.6);
    Node border;
    for (double x = area.x + 10; x < area.right() - 10; x += 22)
        for (double z : {area.y + 11, area.bottom() - 11}) {
            const Point a = floor(Point{x - 5, z}), b = floor(Point{x + 5, z});
            border += line(segment(a, b), rushGold, std::max(1.5, (b.x - a.x) * .45));
            border += line(segment(b, floor(Point{x + 10, z})), "#a8823a", 1);
        }
    mat += border.opacity(.8);
    mat += line(floor(Path(area)), "#4a3418", 2.4);
    return mat.filtered(grain({.frequency = {.3, .08}, .strength = .18, .octaves = 2}));
}

} // namespace level4::art::hall
