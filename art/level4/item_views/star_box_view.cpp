// The round star box on the store room's barrel head. Its lid has three shaped hollows; once the three enamel
// tokens lie in them they sink flush and the inlaid star lights. Then five tiles sit at the star's points,
// joined by the engraved lines along which they swap; set right, the lid swings open on its side like a
// book's cover and a blue gem lies on velvet inside.
#include "art/level4/item_views/rooms.h"
#include "art/level4/item_views/staging_a.h"
#include "art/level4/items/draw.h"
#include "levels/level4/answers.h"

namespace level4::art::item_views::staging_a {
namespace {

constexpr int filling = 1, ring = 4, opened = 16;
constexpr Point place = middle + Point{0, 40};
constexpr Point lidCentre = place + Point{0, -30};
constexpr Radii lid{250, 130};
constexpr Colour walnut = "#6a4428", velvet = "#5a1e3a";

struct Hollow {
    const char* slot;
    const char* spark;
    Node (*token)();
    Point at;
    Path shape;
    /// Fits the token to its hollow, at the lid's slant.
    double across, down;
};

const Hollow hollows[] = {
    {"i1", "spark1", items::discToken, lidCentre + Point{-130, 10},
     Path("M-40 0 A40 28 0 1 0 40 0 A40 28 0 1 0 -40 0Z"), 1.3, .92},
    {"i2", "spark2", items::triangleToken, lidCentre + Point{0, -40}, Path("M0 -34 L42 26 L-42 26Z"), 1.3,
     .96},
    {"i3", "spark3", items::crescentToken, lidCentre + Point{130, 10},
     Path("M-10 -30 C30 -30 40 30 -10 30 C16 16 16 -16 -10 -30Z"), .8, .84},
};

Node hollow(const Hollow& place) {
    return Node{fill(place.shape, "#24140a"), line(place.shape, tone(walnut, .35), 2).at(1, 2)}.at(place.at);
}

Node seated(const Hollow& place) {
    return place.token().scaled(place.across, place.down);
}

Node token(const Hollow& place, double sink) {
    return seated(place).at(place.at + Point{0, sink * 4}).opacity(1 - sink * .25);
}

/// The five points of the star on the lid, the first at the top, seen at the lid's slant.
Point starPoint(int index) {
    const double degrees = -90 + index * 72;
    return lidCentre + Point{cosine(degrees) * lid.x * .72, sine(degrees) * lid.y * .72};
}

Node starLines(double light) {
    Node lines;
    for (int index = 0; index < 5; ++index) {
        const Path edge = segment(starPoint(index), starPoint((index + 2) % 5));
        lines += line(edge, "#2a1a0c", 5);
        lines += line(edge, tone("#e8c070", -.3 + light * .5), 2);
    }
    if (light > 0)
        lines += glow(lidCentre, {lid.x * .7, lid.y * .7}, "#ffd890", light * .5);
    return lines;
}

Node lidTop(double light) {
    Node grain;
    // The turned lid's growth rings, a little off centre, and the lathe's beads round its rim.
    for (double share = .18; share < .9; share += .085)
        grain += ovalLine(lidCentre + Point{18 * share, 6 * share}, {lid.x * share, lid.y * share},
                          tone(walnut, share > .5 ? -.35 : -.25), 1.4)
                     .opacity(.3);
    return Node{
        oval(lidCentre + Point{0, 26}, {lid.x, lid.y}, tone(walnut, -.4)),
        rect({lidCentre.x - lid.x, lidCentre.y, lid.x * 2, 26}, tone(walnut, -.4)),
        oval(lidCentre, lid, radial({{0, tone(walnut, .3)}, {1, tone(walnut, -.15)}}, {{.42, .4}, .6})),
        grain, ovalLine(lidCentre, {lid.x - 16, lid.y - 9}, tone(walnut, -.45), 2.5),
        ovalLine(lidCentre + Point{0, 1.5}, {lid.x - 19, lid.y - 11}, tone(walnut, .4), 1.2).opacity(.6),
        ovalLine(lidCentre, lid, tone(walnut, .45), 3),
        // The lamp-bright arc along the rim's far side.
        line(Path(lidCentre + Point{-lid.x * .7, -lid.y * .7})
                 .curveTo(lidCentre + Point{-lid.x * .2, -lid.y * 1.02},
                          lidCentre + Point{lid.x * .5, -lid.y * .86}),
             tone(walnut, .7), 3)
            .opacity(.5),
        starLines(light)};
}

/// The face of a tile: flame, drop, cloud, mountain and the alchemist's bird, cut in pale inlay.
Node face(int element) {
    constexpr Colour inlay = "#f0dcb0";
    switch (element) {
    case 1:
        return fill("M0 -20 C14 -6 12 6 8 14 C4 20 -4 20 -8 14 C-12 6 -8 -4 0 -20Z", "#e8783a");
    case 2:
        return fill("M0 -20 C10 -4 14 4 14 10 C14 18 -14 18 -14 10 C-14 4 -10 -4 0 -20Z", "#5a9ad8");
    case 3:
        return Node{dot({-8, 4}, 9, inlay), dot({4, -2}, 11, inlay), dot({12, 6}, 8, inlay)};
    case 4:
        return fill("M-18 14 L-4 -14 L4 0 L8 -6 L18 14Z", "#8a8a80");
    default:
        return fill("M-16 0 C-8 -10 4 -10 8 -4 L18 -10 L14 2 C10 12 -6 14 -16 0Z", "#d8a040");
    }
}

Symbol tile() {
    Symbol faces(5);
    for (int element = 1; element <= 5; ++element)
        faces
            .add(Picture(Node{dot({}, 40, radial({{0, "#3a2414"}, {1, "#1e120a"}})),
                              ovalLine({}, {40, 40}, "#c8a060", 4), face(element).scaled(1.5)}))
            .frame(element);
    faces.touch({-48, -48, 96, 96});
    return faces;
}

/// The turned drum under the lid: its side curving round below, a brass band, and the lid's lip over it.
Node drum() {
    constexpr double depth = 140, k = .5523;
    const auto lower = [&](double y, double inset) {
        const double a = lid.x - inset, b = lid.y - inset * .5, x = lidCentre.x;
        return Path(Point{x - a, y})
            .curveTo({x - a, y + b * k}, {x - a * k, y + b}, {x, y + b})
            .curveTo({x + a * k, y + b}, {x + a, y + b * k}, {x + a, y});
    };
    const Path body = Path(Point{lidCentre.x - lid.x, lidCentre.y})
                          .lineTo({lidCentre.x - lid.x, lidCentre.y + depth})
                          .curveTo({lidCentre.x - lid.x, lidCentre.y + depth + lid.y * k},
                                   {lidCentre.x - lid.x * k, lidCentre.y + depth + lid.y},
                                   {lidCentre.x, lidCentre.y + depth + lid.y})
                          .curveTo({lidCentre.x + lid.x * k, lidCentre.y + depth + lid.y},
                                   {lidCentre.x + lid.x, lidCentre.y + depth + lid.y * k},
                                   {lidCentre.x + lid.x, lidCentre.y + depth})
                          .lineTo({lidCentre.x + lid.x, lidCentre.y})
                          .close();
    Random random("star box drum");
    Node grain;
    for (int streak = 0; streak < 14; ++streak)
        grain += line(lower(lidCentre.y + random.between(30, depth + 10), random.between(0, 6)),
                      tone(walnut, -.4), random.between(.8, 2))
                     .opacity(.3);
    return Node{restingShadow(lidCentre + Point{24, depth + lid.y - 10}, {lid.x * 1.05, 44}),
                fill(body, tube(walnut, rightwards)), grain.clipped(body),
                // A brass band let into the side, and the foot's bead.
                line(lower(lidCentre.y + depth * .55, 0), metal(tone("#d89a40", .05)), 12),
                line(lower(lidCentre.y + depth * .55 - 6, 0), tone("#f0c070", .2), 2).opacity(.6),
                line(lower(lidCentre.y + depth - 6, 0), tone(walnut, .35), 3).opacity(.6),
                line(body, tone(walnut, -.6), 2)};
}

/// The box's dark inside under the lid, and the velvet cushion in it.
Node bed() {
    return Node{
        oval(lidCentre + Point{0, -8}, {lid.x - 14, lid.y + 2}, radial({{0, "#3a2414"}, {1, "#1a0e06"}})),
        oval(lidCentre + Point{0, 40}, {200, 100}, radial({{0, tone(velvet, .2)}, {1, tone(velvet, -.4)}}))};
}

Node gem() {
    return Node{bed(), items::gem().scaled(1.9).at(lidCentre + Point{0, 30})};
}

/// The lid swinging on its left edge: it narrows towards the hinge and then lies open to the left.
Node swingingLid(double share) {
    const double across = cosine(share * 160);
    const Point hinge = lidCentre - Point{lid.x, 0};
    // Past upright the lid shows its underside: a turned rim round a velvet lining.
    const Node top = across > 0 ? lidTop(1)
                                : Node{oval(lidCentre, lid, tone(walnut, -.3)),
                                       oval(lidCentre, {lid.x - 22, lid.y - 14},
                                            radial({{0, tone(velvet, .15)}, {1, tone(velvet, -.45)}})),
                                       ovalLine(lidCentre, {lid.x - 22, lid.y - 14}, tone(walnut, .3), 2)};
    return top.scaled(across, 1).at(hinge.x * (1 - across), 0);
}

Symbol starBoxView() {
    const rooms::Setting room = rooms::storeBarrel();
    const View& view = room.view;
    Symbol clip(opened);
    clip.label("a1", filling).label("a2", ring).label("a3", opened);
    clip.add(room.behind);
    clip.add(view.sprite(drum()));
    clip.add(view.sprite(Node{lidTop(0)})).frame(filling);
    for (const Hollow& place : hollows) {
        clip.add(view.sprite(hollow(place))).frame(filling);
        Symbol slot(2);
        slot.add(Picture(seated(place))).frame(2);
        clip.add(place.slot, slot).at(place.at).frame(filling);
        clip.holder(place.spark).at(place.at).frame(filling);
    }
    addMovement(clip, view, filling, ring, [](double share) {
        Node lidded{lidTop(share)};
        for (const Hollow& place : hollows)
            lidded += Node{hollow(place), token(place, share)}.opacity(1 - share);
        return lidded;
    });
    clip.add(view.sprite(lidTop(1))).frame(ring);
    Symbol tiles;
    for (int index = 0; index < 5; ++index)
        tiles.add("a" + std::to_string(index + 1), tile()).at(starPoint(index));
    clip.add("puz2", tiles).frame(ring);
    Symbol mark;
    mark.add(Picture(Node{ovalLine({}, {60, 60}, "#f0e0a0", 3).opacity(.7), dot({}, 6, "#f0e0a0")}));
    clip.add("slide5", mark).at(starPoint(0) + Point{0, -70}).frame(ring);
    addMovement(clip, view, ring, opened, [](double share) { return Node{gem(), swingingLid(share)}; });
    clip.add(view.sprite(swingingLid(1))).from(opened);
    clip.add(view.sprite(bed())).from(opened);
    clip.add("obj17d", view.thing(items::gem().scaled(1.9).at(lidCentre + Point{0, 30}),
                                  {lidCentre.x - 90, lidCentre.y - 60, 180, 180}))
        .from(opened);
    clip.add("hit", view.thing(Node{}, {lidCentre.x - lid.x, lidCentre.y - lid.y, lid.x * 2, lid.y * 2}))
        .frame(filling);
    clip.holder("spark").at(lidCentre).frame(filling);
    return clip;
}

const Export exportView{"VRN_4", "iner6", starBoxView};

} // namespace
} // namespace level4::art::item_views::staging_a
