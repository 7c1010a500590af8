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

namespace {

/// One woven row of the mat between two depths: a basket weave of square cells, the rushes of each lying
/// across or along in turn, each cell its own shade, worn thin and pale where feet cross it.
Node weaveRow(const Plane& floor, Random& random, Rect area, double z, double top, int row,
              const Rect& worn) {
    Node cells;
    const double pitch = top - z;
    int cell = row % 2;
    for (double x = area.x; x < area.right() - .5; x += pitch, ++cell) {
        const double right = std::min(x + pitch, area.right());
        const bool trodden = x > worn.x && x < worn.right() && z > worn.y && z < worn.bottom();
        const Colour rush = tone("#c89a4c", random.between(-.22, .06) + (trodden ? .18 : 0));
        const bool across = cell % 2 == 0;
        cells += fill(floor(Path(Rect{x, z, right - x, pitch})),
                      linear({{0, tone(rush, .1)}, {1, tone(rush, -.22)}}, across ? downwards : rightwards));
        // Three rushes to a cell, each rounded: a dark parting between them, a glint on each back.
        for (int strand = 1; strand < 3; ++strand) {
            const double share = strand / 3.0;
            const Path parting = across ? floor(segment({x, z + pitch * share}, {right, z + pitch * share}))
                                        : floor(segment({x + pitch * share, z}, {x + pitch * share, top}));
            cells += line(parting, tone(rush, -.5), .9).opacity(trodden ? .4 : .7);
        }
        const Path back = across ? floor(segment({x + 1, z + pitch * .2}, {right - 1, z + pitch * .2}))
                                 : floor(segment({x + pitch * .2, z + 1}, {x + pitch * .2, top - 1}));
        cells += line(back, tone(rush, .45), .7).opacity(.5);
        // Broken rushes poke up out of the worn cells.
        if (trodden && random.chance(.3))
            cells += line(floor(segment({x + pitch * .5, z + pitch * .5},
                                        {x + pitch * .5 + random.spread(6), z + pitch * .5 - 6})),
                          tone(rush, .3), .8);
    }
    cells += line(floor(segment({area.x, top}, {area.right(), top})), "#4a3016", .8).opacity(.6);
    return cells;
}

/// The border: a band of darker rush with bulrush heads plaited into it end to end, each a little different.
Node matBorder(const Plane& floor, Random& random, Rect area, double band) {
    Node border;
    for (const Rect& edge :
         {Rect{area.x, area.y, area.width, band}, Rect{area.x, area.bottom() - band, area.width, band},
          Rect{area.x, area.y, band, area.height}, Rect{area.right() - band, area.y, band, area.height}})
        border += fill(floor(Path(edge)), linear({{0, "#7a4a22"}, {1, "#5a3416"}}));
    for (const double z : {area.y + band / 2, area.bottom() - band / 2})
        for (double x = area.x + band; x < area.right() - band - 14; x += random.between(24, 30)) {
            const double length = random.between(14, 18);
            // The brown head, then its stalk running on to the next.
            border += fill(floor(Path(Rect{x, z - 3.5, length, 7})), tube("#3a2410", downwards));
            border +=
                line(floor(segment({x + 2, z - 2}, {x + length - 2, z - 2})), "#a0703a", .8).opacity(.7);
            border += line(floor(segment({x + length, z}, {x + length + 10, z + random.spread(1.5)})),
                           rushGold, 1.3);
        }
    for (const double x : {area.x + band / 2, area.right() - band / 2})
        for (double z = area.y + band; z < area.bottom() - band - 10; z += random.between(18, 24))
            border += fill(floor(Path(Rect{x - 3.5, z, 7, 12})), tube("#3a2410", rightwards));
    border += line(floor(Path(area.inset(band))), "#2a1a08", 1.8);
    border += line(floor(Path(area.inset(band - 2))), "#c8a050", .8).opacity(.5);
    return border;
}

} // namespace

Node rushMatting(Rect area) {
    // Rushes woven in a basket weave inside a dark border of bulrush heads. The
    // walking line from the river door to the table has worn a pale track across it.
    const Plane floor = camera.level(.5);
    Random random("rush mat");
    const double band = 24;
    const Rect inner = area.inset(band),
               worn{area.x + area.width * .3, area.y, area.width * .3, area.height * .7};
    Node mat{fill(floor(Path(area)), "#9a6a30")};
    int row = 0;
    for (double z = inner.y; z < inner.bottom() - 1; z += 16, ++row)
        mat += weaveRow(floor, random, inner, z, std::min(z + 16, inner.bottom()), row, worn);
    mat += matBorder(floor, random, area, band);
    // Frayed strands standing out of the near edge, and a dark tide where the rain blew in at the far corner.
    for (double x = area.x + 6; x < area.right() - 6; x += random.between(8, 20))
        mat += line(segment(floor(Point{x, area.y}),
                            floor(Point{x + random.spread(6), area.y - random.between(4, 10)})),
                    "#a07a3a", 1.2);
    mat += fill(floor(Path(Rect{area.x, area.bottom() - 120, 140, 120})),
                radial({{0, "#1e1a10", .5}, {1, "#1e1a10", 0}}, {.centre = {.2, .8}, .radius = .6}));
    mat += line(floor(Path(area)), "#3a2410", 2.4);
    return mat.filtered(grain({.frequency = {.3, .08}, .strength = .18, .octaves = 2}));
}

} // namespace level4::art::hall
