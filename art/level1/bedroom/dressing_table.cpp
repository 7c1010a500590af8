// The dressing table, and its close-up (a13): two shutters swing open on a mirror that turns on pivots.
#include "art/level1/bedroom/plan.h"
#include "art/level1/clues.h"
#include "art/level1/house/things.h"

namespace level1::art::bedroom {
namespace {

// Heights are counted up from the floor here, while drawings on a front plane count downwards,
// which is why `top` appears there as -top.
constexpr double halfWidth = 58, depth = 50, top = 76;
/// The middle of the mirror. The case, the shutters and the mirror are drawn round it.
constexpr Position pivot{.y = 110, .z = 30};
// Both are measured from the pivot. The glass leaves a gap of 4 at the sides and 3.5 above and
// below, where the silk lining shows.
constexpr Rect opening{-33, -24, 66, 48}, mirrorArea{-29, -20.5, 58, 41};
/// Where each shutter hangs, from the middle.
constexpr double hingeX = 33.6;

Paint silvering() {
    return linear({{0, "#9cb8cc"},
                   {.3, "#5c7894"},
                   {.36, "#a8c4d8"},
                   {.46, "#58708c"},
                   {.52, "#88a4bc"},
                   {.6, "#4c607c"},
                   {1, "#343c58"}},
                  {1, .7});
}

Node table(Random& random, const Sight& sight) {
    const Plane front = sight.front(1);
    const Path cabriole = "M48 -60 H57 C62 -46 50 -26 53 -5 Q57 -1 53 0 H49 C46 -24 53 -44 48 -60Z";
    const Node legs = mirrored({contactShadow(5).at(51, 0), shape(cabriole, tube(satinwood), .4)});
    // Painted from back to front: the rear legs near the full depth, then the body, then the front
    // legs, so the body hides the upper part of the rear pair.
    Node piece{contactShadow({56, 8}).at(sight.at({.z = 24})).opacity(.7),
               legs.at(sight.at({.z = depth - 4})), sight.faces({-56, 56, 58, top - 2, 1, depth}, satinwood),
               legs.at(sight.at({.z = 1})),
               shape(front(Path("M-56 -74 L56 -74 L56 -56 Q30 -52 22 -59 Q0 -66 -22 -59 Q-30 -52 -56 -56Z")),
                     face(satinwood))};
    for (Rect drawer : {Rect{-52, -71, 27, 12}, Rect{-21, -71, 42, 7}, Rect{25, -71, 27, 12}})
        piece += Node{panel(drawer, satinwood, .8, front), knob(1.3).at(front.at(drawer.centre()))};
    return {piece,
            board(random, sight.level(top), {-halfWidth, 0, 2 * halfWidth, depth}, tone(satinwood, .05)),
            moulding({-halfWidth, -top}, 2 * halfWidth, {{1.8, .5}, {1.2, -.6}}, satinwood).at(sight.at({}))};
}

/// The arched glass over the case.
Node lunette() {
    const Path arch = "M-33 -28 V-36 C-33 -76 33 -76 33 -36 V-28Z";
    return {fill(arch, silvering()), raised(line(arch, tone(satinwood, .1), 4), .4),
            raised({line(arch, gold, .9).scaled(.92, .97), acanthusScroll(gold).scaled(.55).at(0, -71)})};
}

Node mirrorCase(Random& random, const Sight& sight) {
    // Measured from the pivot, the table top lies at 76 - 110 = -34, so that is where the case
    // begins. On the front plane below, the same height is +34: the board starts at -27 and is 27
    // + 110 - 76 = 61 high.
    const Sight centred = sight.from(pivot);
    const Plane front = centred.front(0);
    Node woodwork{centred.faces({-36, 36, top - pivot.y, 27, 0, 18}, satinwood),
                  board(random, front, {-36, -27, 72, 27 + pivot.y - top}, tone(satinwood, -.15))};
    // Three drawers, 22 wide with gaps of 1, fill the strip between the opening's lower edge at 24
    // and the table top at 34.
    for (double x : {-34., -11., 12.})
        woodwork += Node{panel({x, 27, 22, 6}, satinwood, .5, front), knob(.8).at(front.at({x + 11, 30}))};
    // Top, waist and hem have the same edges, so this hangs straight, as a pleated lining. Its
    // folds sag a little past the hem, and the clip to the opening cuts that off.
    const Drape silk{"#5c2438", 16, {opening.y, -33, 33}, {0, -33, 33}, {opening.bottom(), -33, 33}, false};
    // Spans 28 to 33, from just inside the glass's edge at 29 to the edge of the opening, so that
    // the mirror looks held; the mirrored copy does the other side.
    const Node trunnion{rect({28, -.8, 5, 1.6}, metal(gold, downwards)),
                        rect({30, -2.4, 1.8, 4.8}, metal(gold, downwards), .6)};
    const Node fittings{drape(random.fork("silk"), silk).clipped(opening), overhang({}, {-33, -24, 66, 12}),
                        mirrored(trunnion)};
    const Node shadow = contactShadow({38, 3.4}).at(sight.at({0, top, pivot.z}));
    // The wood filter is applied to the woodwork alone, which keeps its texture off the silk, the
    // pins and the lunette.
    return {shadow, lunette().at(centred.at({})), woodwork.filtered(pores()), fittings.at(centred.at({}))};
}

Node giltFrame() {
    return {
        raised({rectLine(mirrorArea.inset(1), gold, 2.2, 3), cornerMounts(mirrorArea, tone(gold, .15), .2)}),
        rectLine(mirrorArea.inset(1), tone(gold, -.5), .5, 3).dotted(1)};
}

/// The glass turns on a pin at each side: brass bosses hold it, a thumb tab at its foot tips it, and it sits
/// a little ajar, so a sliver of its papered back and a thread of candlelight show along the top.
Node pivots() {
    const Node boss{dot({}, 2.6, ball(tone(gold, -.1))), ovalLine({}, {2.6, 2.6}, tone(gold, -.55), .3),
                    rect({-1.5, -.25, 3, .5}, tone(gold, -.6)).rotated(30)};
    const Node tab{fill("M-3.4 0 H3.4 Q3 3.6 0 4.4 Q-3 3.6 -3.4 0Z", metal(gold, downwards)),
                   dot({0, 2.2}, .7, tone(gold, -.5))};
    return {raised({boss.at(mirrorArea.x + 1.6, 0), boss.at(mirrorArea.right() - 1.6, 0)}),
            raised(tab.at(0, mirrorArea.bottom() - .4))};
}

Node ajarEdge() {
    // Runs from 1.7 to .2 above the mirror's edge, so it stays in view when the glass and frame
    // are painted after it.
    const Rect sliver{mirrorArea.x + 3, mirrorArea.y - 1.7, mirrorArea.width - 6, 1.5};
    const Paint light = linear({{0, "#ffd8a0", .1}, {.7, "#ffd8a0", .5}, {1, "#ffe8c0", 1}}, rightwards);
    return {rect(sliver.inset(-.5), ink, .4).opacity(.85),
            rect(sliver, linear({{0, "#b8a070"}, {1, "#5c4830"}}, downwards), .3),
            line(segment({sliver.x, sliver.y + .2}, {sliver.right(), sliver.y + .2}), light, .4)};
}

Node mirrorGlass() {
    Random random("mirror");
    // The waist is set off to one side and narrower than the ends, which gives the look of a
    // curtain tied back.
    const Drape reflected{peacock, 4, {-24, -30, -10}, {6, -30, -23}, {24, -30, -20}, false};
    const Node reflection{drape(random.fork("reflection"), reflected).opacity(.45),
                          glow({22, 4}, {11, 15}, "#ffd8a0", .7), flame().scaled(.24).at(22, 7),
                          rect({21.2, 7.4, 1.8, 14}, linen).opacity(.6)};
    const Node tarnish = rectLine(mirrorArea, "#2c2830", 8).opacity(.6).filtered(blur(2, .2));
    const Node glass{rect(mirrorArea.inset(1), silvering(), 3), reflection.filtered(blur(.25, .1)), tarnish,
                     motes(random, mirrorArea, {.count = 260, .colour = ink, .radius = .16}),
                     rectLine(mirrorArea.inset(3.6), white, .2, 2).opacity(.4)};
    // The paper lies under the glass and the frame, so what shows is the corner below the mirror's
    // edge at 20.5, down to 23.4: a hint that something is fixed behind.
    return {ajarEdge(), shape("M8 18 L13 23.4 L23 18Z", face(paper), .15),
            glass.clipped(mirrorArea.inset(1.4)), giltFrame(), pivots()};
}

Node mirrorBack() {
    const Rect sheet = mirrorArea.inset(2.4);
    const Paint aged = radial({{.5, "#f0e0b8"}, {1, "#c0a068"}}, {.radius = .72});
    // The clue's row of wheels reaches 192.5 to either side, which at .124 is about 23.9, within
    // the sheet's 26.6. Frame and pivots are the same as on the front, so the two sides match as
    // the mirror turns.
    return {rect(mirrorArea.inset(1), walnut, 3), rect(sheet, aged), wheelsClue().scaled(.124), giltFrame(),
            pivots()};
}

/// The right-hand one, shut.
Node shutter() {
    // The leaf runs from the middle of the opening at 0 to its hinge at 33.6, and is .4 taller at
    // both top and bottom, so that it covers the opening when shut.
    const Rect leaf{0, opening.y - .4, hingeX, opening.height + .8};
    const Node painting{oval({}, {10, 16}, radial({{0, "#4c7478"}, {1, "#1c3440"}})),
                        posy(linen).scaled(.5).rotated(170).at(0, -7.5), posy(wine).scaled(.45).at(0, 9),
                        posy(blush).scaled(.66).at(0, 1)};
    const Node gilding{ovalLine({}, {10.2, 16.2}, gold, .9), cornerMounts({-12, -20, 24, 40}, gold, .16)};
    const Node pull{rect({1, -5, 2.2, 10}, metal(gold), 1.1), rect({1.6, -4, 1, 8}, ink, .5).opacity(.7)};
    const Node wood{block(leaf, satinwood, .2), panel({3.6, -22, 27.6, 44}, tone(satinwood, .08), .6)};
    return {wood.filtered(grain({.frequency = {3, .1}, .strength = .35, .octaves = 2})),
            Node{painting, raised(gilding)}.at(17.4, 0), pull};
}

/// How far a shutter swung open is foreshortened against the side of the case.
constexpr double swungWidth = .1;

/// The shutter on the side given, hung on its hinge at the edge of the opening.
Node hungShutter(double side) {
    const Node hinges{rect({32.6, -18, 1.6, 6}, metal(gold), .4), rect({32.6, 12, 1.6, 6}, metal(gold), .4)};
    // The shadow is added after the mirroring. The other way round, the left shutter's shadow
    // would be flipped and fall to the opposite side.
    return Node{shutter(), hinges}.scaled(side, 1).filtered(
        castShadow({.offset = {-.4, .6}, .softness = .6}));
}

Node shutterOnHinge(const Sight& sight, double side, bool open) {
    const Node leaf = hungShutter(side);
    if (!open)
        return leaf.at(sight.at(pivot));
    // Narrowing about 0 would carry the hinge from 33.6 to 3.36. Adding 33.6 * .9 = 30.24 puts it
    // back, so the shutter folds against its own side.
    return leaf.scaled(swungWidth, 1).at(side * hingeX * (1 - swungWidth), 0).at(sight.at(pivot));
}

Node scentBottle(Colour glass) {
    return {contactShadow({4, 1.2}),
            spun({{0, 0}, {2.6, 0}, {5, 3}, {3.6, 6.6}, {.8, 7.6}, {1, 9}}, glass, 30),
            rect({-1.3, -9.4, 2.6, 1.4}, metal(gold), .3),
            spun({{0, 9}, {.6, 9.4}, {2.2, 11.4}, {0, 14}}, tone(glass, .3), 14)};
}

Node toiletries(const Sight& sight) {
    const Plane surface = sight.level(top);
    const Shadow lying{.offset = {-.4, -.7}, .softness = .3};
    const Node pearls =
        Node{line("M0 0 C6 7 16 5 13 0 S2 -6 -5 -2 S-14 4 -18 0", tone(linen, -.3), 1.4).dotted(1.35),
             line("M0 0 C6 7 16 5 13 0 S2 -6 -5 -2 S-14 4 -18 0", white, .8).dotted(1.35).at(-.1, .3)};
    // The candle is drawn unlit, standing on a stick 17 high. It takes its x and z from
    // candleWick, where closeUp adds the flame.
    const Node candle{
        contactShadow({5, 1.5}),
        spun({{0, 0}, {6, 0}, {5, 1.6}, {1, 3}, {3, 7}, {.8, 10}, {1.4, 14}, {4, 16}, {2, 17}}, gold, 30),
        house::unlitCandle(16).scaled(.75).at(0, -17)};
    const Node hairbrush{fill("M4 -1.4 Q12 -.6 17 -2.2 Q20 0 17 2.2 Q12 .6 4 1.4Z", "#c4c8d0"),
                         oval({-2, 0}, {7.4, 5.6}, "#c4c8d0")};
    const Node brush{oval({-2, -2}, {7, 5.6}, "#6c5838"), raised(hairbrush),
                     oval({-2, 0}, {5.8, 4.2}, peacock), posy(blush).scaled(.36, -.4).at(-2, 0)};
    // The flat things are laid on the plane of the table top, while the bottles and the candle
    // stand upright at single points on it.
    return {pearls.filtered(castShadow(lying)).at(surface.at({18, 19})),
            brush.rotated(-14).filtered(castShadow(lying)).at(surface.at({-20, 20})),
            scentBottle("#78b8a8").at(sight.at({-46, top, 20})),
            scentBottle("#e08898").scaled(.75).at(sight.at({-37, top, 14})),
            candle.at(sight.at({candleWick.x, top, candleWick.z}))};
}

Node furniture(const Sight& sight) {
    // The source starts again from the same name on each call and does not go on from a caller's,
    // so earlier drawing cannot change the furniture.
    Random random("dressing table");
    return {table(random, sight).filtered(pores()), mirrorCase(random, sight)};
}

/// It rests showing one side. Played, it turns over to that side from the other.
Symbol tumble(const Picture& from, const Picture& to, Point axle) {
    // Frame 1 rests on `to`. From 2 to 5 `from` flattens towards its edge; on 6 `to` appears
    // almost flat and opens to full height at 12, where it stops. First and last frame therefore
    // show the same side, whether or not the turn was played.
    constexpr int edgeOn = 6, turned = 12;
    Symbol turn(turned);
    turn.stopAt(turned);
    turn.add(to).frame(1);
    turn.add(from)
        .frames(2, edgeOn - 1)
        .pivot(axle)
        .key(2, {.scaleY = .9})
        .key(edgeOn, {.scaleY = .03, .ease = Ease::QuadIn});
    turn.add(to).from(edgeOn).pivot(axle).key(edgeOn, {.scaleY = .06}).key(turned, {.ease = Ease::QuadOut});
    return turn;
}

/// Frame 1 is the glass and frame 2 its back.
Symbol turningMirror(const Picture& glass, const Picture& back, Rect area) {
    Symbol mirror(2);
    // Both turns have the same name, one on each frame, so whichever side is showing can be played
    // under that name. They are passive, and the mirror's own touch area takes the press.
    mirror.add("tumble", tumble(back, glass, area.centre())).frame(1).passive();
    mirror.add("tumble", tumble(glass, back, area.centre())).frame(2).passive();
    mirror.touch(area);
    return mirror;
}

Symbol closeUp() {
    constexpr Sight sight =
        closeOn({.subject = pivot, .onStage = {630, 352}, .scale = 7.5, .above = 34, .distance = 170});
    constexpr Lighting lighting{
        .lamp = {1030, 380}, .lampStrength = .7, .moon = {200, 220}, .moonStrength = 1, .focus = {600, 430}};
    // Frames 1 to 23 open the shutters over a still of the glass, 24 holds the mirror that can be
    // turned, and 25 is a still of its back.
    constexpr int parted = 24, last = parted + 1;
    // The hinge's distance in stage units, at the pivot's depth. The shutters are drawn at that
    // same depth, so the swing turns about their drawn hinges.
    const double hinge = sight.scale(pivot.z) * hingeX;
    const level_kit::View view = closeUpView(lighting);
    const Picture glass = view.sprite(mirrorGlass().at(sight.at(pivot)));
    const Picture back = view.sprite(mirrorBack().at(sight.at(pivot)));
    Symbol stages(last);
    stages.label("a1", 1).label("a2", parted).label("a3", last);
    stages.add(glass).until(parted - 1);
    stages.add("t1", turningMirror(glass, back, sight.from(pivot).onStage(mirrorArea, 0))).frame(parted);
    stages.add(back).frame(last);
    // The shutters are drawn shut and narrowed about the hinge to .1, the width shutterOnHinge
    // gives an open one, so the close-up ends as the room shows it. They are added after the
    // mirror, to lie over it.
    for (double side : {-1, 1})
        stages.add(view.sprite(shutterOnHinge(sight, side, false)))
            .pivot(sight(pivot) + Point{side * hinge, 0})
            .key(1, {})
            .key(parted, {.scaleX = swungWidth});
    // Present on the first frame alone, so it is gone before the turning mirror needs the same
    // area.
    stages.touch(sight.from(pivot).onStage(opening, 0)).frame(1);

    const Point wick = sight(candleWick);
    const Node wall = setBack(wallBehind(roomFrom(sight, dressingTableFoot)));
    Symbol panel;
    panel.add(view.backdrop({wall, furniture(sight)}, closeUpAir(lighting)));
    panel.add("mc13", stages);
    // These stand nearer the eye than the mirror and so are painted over it. They are passive, to
    // leave the presses to the mirror behind.
    panel.add(view.sprite(toiletries(sight))).passive();
    // Drawn straight on the stage, so the glow's lift of 20 above the wick is in stage units, not
    // the table's.
    panel.add(Node{glow(wick - Point{0, 20}, {90, 110}, "#ffb050", .5), flame().scaled(2.6).at(wick)})
        .passive();
    return panel;
}

const Export a13("VRN_1", "a13", closeUp);

} // namespace

// The table as a still, with the glass side showing whether open or not. The shutters go on after
// the mirror, to cover it when shut, and the toiletries last, in front of them all.
Node dressingTable(const Sight& sight, bool open) {
    return {furniture(sight), mirrorGlass().at(sight.at(pivot)), shutterOnHinge(sight, -1, open),
            shutterOnHinge(sight, 1, open), toiletries(sight)};
}

} // namespace level1::art::bedroom
