// The woodwork of the bookcase's secret: its sliding cover, the false books and the niche behind them.
#include "art/level1/study/secret.h"
#include "art/level_kit/emblems.h"

namespace level1::art::study {
namespace {

using level_kit::Emblem;

// Draws the wooden and velvet layers of the secret, and stacks them for the view from across the
// room. The drawings share the centimetre grid of bay, niche and recess, so they can be laid over
// one another without being moved. Random details come from generators with fixed names, so a
// layer drawn again, or drawn twice and cut in two, comes out the same. The close-up takes the
// layers one by one, while secretFromAfar picks the set that belongs to a state.
constexpr Colour gilt = "#d4a548", rosewood = "#683622", boxwood = "#dcb878", nightInlay = "#232a48",
                 velvet = "#6e1c2c";
// The close-up parts the shelf at half of this gap width, 4.5, so the two numbers must change
// together.
constexpr double gapWidth = 9, bookHeight = 31;

/// Raises a flat silhouette into a mount that stands proud of the wood.
Node castInBrass(const Node& silhouette) {
    // The relief comes before the shadow; the other way round, the shadow would be raised along
    // with the metal.
    return silhouette.filtered(relief({.softness = .3, .depth = 3.5}))
        .filtered(castShadow({.offset = {.3, .5}, .softness = .3}));
}

Emblem signOf(Item book) {
    // Whatever is neither the sun book nor the star book gets the moon.
    return book == SunBook ? Emblem::Sun : book == StarBook ? Emblem::Star : Emblem::Moon;
}

/// Points of light and dark wood, the long ones over the short.
Node compassRose() {
    Node rose;
    // Eight points of 13 from 22.5 degrees, four of 18 on the diagonals and four of 24 on the
    // axes. Ending at 359 keeps the angle 360 from drawing the first point again.
    for (const auto [first, stride, length] : {std::array{22.5, 45., 13.}, {45., 90., 18.}, {0., 90., 24.}}) {
        for (double angle : steps(first, 359, stride)) {
            // The two halves of a point meet along its axis. For a length of 24 the shoulders lie
            // 4.08 along it and 4.08 to either side.
            const Point shoulder{length * .17, length * .17};
            rose += Node{shape(polygon({{0, 0}, shoulder, {length, 0}}), boxwood, .1),
                         shape(polygon({{0, 0}, {shoulder.x, -shoulder.y}, {length, 0}}), tone(rosewood, .12),
                               .1)}
                        .rotated(angle);
        }
    }
    return rose;
}

/// The heavens in marquetry, across both halves of the cover.
Node marquetry() {
    // Both cover halves draw the whole design anew, and the fixed name makes their stars and grain
    // meet at the join. Another draw from this generator would shift whatever is drawn from it
    // later.
    Random random("secret cover");
    const Rect field = bay.inset(6.5);
    Node inlay{plank(random, bay, rosewood),  panel(bay.inset(3.6), rosewood, .8),
               rect(field, face(nightInlay)), graining(random, field),
               rectLine(field, boxwood, .9),  rectLine(field, ink, .6).dashed({1, 1}).squareEnded()};
    // Scattered over the whole field before the central disc is laid on, so stars that fall under
    // the disc are covered.
    for (int star = 0; star < 46; ++star) {
        const Point place = random.within(field.inset(3));
        inlay += level_kit::emblem(Emblem::Star, boxwood).scaled(random.between(.015, .04)).at(place);
    }
    inlay += {ovalLine({}, {44, 27}, brass, .25),
              dot({}, 27, face(tone(rosewood, -.1))).stroked(boxwood, .7),
              graining(random, {-27, -27, 54, 54}).clipped(ring({}, {26.6})),
              ovalLine({}, {25.2}, boxwood, 1.6).dashed({.3, 1.9}).squareEnded(),
              ovalLine({}, {17}, boxwood, .3),
              compassRose()};
    const Node mounts{cornerMounts(field.inset(1), gilt, .36),
                      level_kit::emblem(Emblem::Sun, gilt).scaled(.3).at(-39, 0),
                      level_kit::emblem(Emblem::Moon, gilt).scaled(.27).at(39, 0)};
    return {inlay, castInBrass(mounts)};
}

Node buttonedVelvet() {
    const Paint plump = radial({{0, tone(velvet, .14)}, {.6, velvet}, {1, tone(velvet, -.6)}},
                               {.centre = {.45, .4}, .radius = .62});
    // The buttons are gathered apart from the quilt and laid on at the end, or the diamonds of
    // later rows would cover them.
    Node quilt = rect(niche, tone(velvet, -.6)), buttons;
    for (int row = 0; row < 7; ++row) {
        for (double x : steps(-63, 56, 14)) {
            // Odd rows shift by 7, half the spacing, and rows lie 7 apart, so the diamonds, 14 by
            // 14, interlock. The pattern starts outside the niche to leave no bare edge, and the
            // clip trims it.
            const Point button{x + row % 2 * 7, niche.y - 10 + row * 7};
            quilt += fill("M0 0 Q5 3 7 7 Q5 11 0 14 Q-5 11 -7 7 Q-5 3 0 0Z", plump).at(button);
            buttons += dot(button, .6, ball(tone(brass, -.2)));
        }
    }
    // The pegs belong to the velvet and not to the key, so they stay when the key is gone.
    const Node peg{glow({.5, 1}, {2.2}, black), dot({}, 1.2, ball(brass))};
    return Node{quilt, buttons, peg.at(-4, -16.6), peg.at(10, -16.6),
                line(niche, black, 5).opacity(.75).filtered(blur(1.6, .2))}
        .clipped(niche);
}

Node markedRail(Random& random) {
    // The rail runs from -3 to 7.6, and the medals, 5.1 in radius round 2.4, just fit within it.
    Node rail = plank(random, {bay.x, niche.bottom(), bay.width, 10.6}, rosewood);
    for (double x : {-16.5, 16.5})
        rail +=
            embossed([](Colour colour) { return acanthusScroll(colour).scaled(.2); }, tone(rosewood, .3), .16)
                .at(x, 2.4);
    for (const Gap& gap : gaps) {
        const Node medal{dot({.3, .5}, 5.3, black).opacity(.6),
                         dot({}, 5.1, sheen(tone(brass, .2))).stroked(tone(brass, -.6), .25),
                         ovalLine({}, {4.55}, tone(brass, -.35), .25).dotted(.55),
                         level_kit::engraved(signOf(gap.book)).scaled(.16)};
        // Placed by the same x as the gap above, so the sign says which book belongs there.
        rail += medal.at(gap.x, 2.4);
    }
    return rail;
}

} // namespace

Node cover(double side) {
    // A negative side gives the left half, and any other value the right. The whole cover is drawn
    // and then clipped, so the round pull and the seam are shared between the halves.
    const Rect half{side < 0 ? bay.x : 0, bay.y, bay.width / 2, bay.height};
    const Node grip = fill("M.9 -6 Q2.6 -2.4 6.6 0 Q2.6 2.4 .9 6Z", gilt);
    const Node pull{dot({}, 8, face(nightInlay)).stroked(boxwood, .5), castInBrass(mirrored(grip))};
    return Node{marquetry(), pull, line(segment({0, bay.y}, {0, bay.bottom()}), ink, .55),
                line(bay, ink, 2).opacity(.6).filtered(blur(.6, .1))}
        .clipped(half);
}

Node cabinet() {
    Random random("secret cabinet");
    Node bedPlate = rect(recess, face("#33281e"));
    // Circles of radius 2 stand 3 apart, so they overlap like scales; those at the edge hang over
    // and are clipped below.
    for (double x : steps(recess.x, recess.right(), 3))
        for (double y : steps(recess.y, recess.bottom(), 3))
            bedPlate += ovalLine({x, y}, {2}, "#6a5432", .12).opacity(.6);
    bedPlate += line(recess, black, 3).opacity(.7).filtered(blur(.9, .2));
    // The frame is 1.1 wide on a line .6 outside the recess, so its inner edge stays .05 clear of
    // the tiles and shutters that slide there.
    return {plank(random, bay, tone(rosewood, -.15)), buttonedVelvet(), markedRail(random),
            bedPlate.clipped(recess), castInBrass(rectLine(recess.inset(-.6), gilt, 1.1))};
}

Node falseBooks() {
    Random random("false books");
    Node row = rect(niche, "#1a0f0c");
    // The left end of the next run of books. With slots 9 wide the runs are -56 to -37.5, -28.5 to
    // -4.5, 4.5 to 28.5 and, after the loop, 37.5 to 56. This needs gaps to be sorted from left to
    // right.
    double from = niche.x;
    for (const Gap& gap : gaps) {
        const Rect slot{gap.x - gapWidth / 2, -bookHeight, gapWidth, bookHeight};
        const Node hollow{
            rect(slot, linear({{0, "#0c0606"}, {1, "#3c2416"}})),
            rectLine(slot.inset(1.2), brass, .22).dashed({1, .9}).opacity(.6),
            level_kit::emblem(signOf(gap.book), brass).scaled(.11).opacity(.55).at(slot.point(.5, .4))};
        // Slot and books are drawn standing on y = 0 and then lowered to the floor of the niche,
        // so the scale of .92 shortens the books without lifting them off the shelf.
        row += Node{hollow, rowOfBooks(random, {from, slot.x}).scaled(1, .92)}.at(0, niche.bottom());
        from = slot.right();
    }
    row += rowOfBooks(random, {from, niche.right()}).scaled(1, .92).at(0, niche.bottom());
    row += rect({niche.x, niche.y, niche.width, 10}, linear({{0, black, .7}, {1, black, 0}}));
    return row;
}

Node bookInGap(const Gap& gap) {
    // Scales of .375 and .31 bring a drawing of 24 by 100 to the 9 by 31 of the gap. Its middle
    // comes to y = -18.5.
    return spine(gap.book).scaled(gapWidth / 24, bookHeight / 100).at(gap.x, niche.bottom() - bookHeight / 2);
}

Node tileShutter() {
    Random random("tile shutter");
    return {fieldedPanel(random, recess, rosewood, 1.1), rect(recess, linear({{0, ink, .6}, {.2, ink, 0}})),
            castInBrass(acanthusScroll(gilt).scaled(.72)).at(recess.centre())};
}

Node keyOnVelvet() {
    return prop(IronKey).scaled(.56).at(0, -20).filtered(
        castShadow({.offset = {.7, 1.3}, .softness = .6, .strength = .85}));
}

Node fullShelf() {
    // Builds on the same seeded row, so filling the gaps changes no other book.
    Node row = falseBooks();
    for (const Gap& gap : gaps)
        row += bookInGap(gap);
    return row;
}

Node secretFromAfar(Secret state) {
    // The toggles show their solution from Unlocked on, which relies on the order of the enum.
    Node inside{cabinet(), socket(), toggles(state > Secret::Mended)};
    for (const Gear& wheel : gears)
        inside += gear(wheel);
    // Indexed by the state, so the entries must keep the order of Secret and number as many.
    // Mended has no lower layer, which leaves the clockwork in view; Emptied has nothing in front
    // at all.
    const Node inFront[] = {{cover(-1), cover(1)},
                            {falseBooks(), tileShutter()},
                            {fullShelf(), tileRow(tilesAsFound)},
                            fullShelf(),
                            keyOnVelvet(),
                            {}};
    return Node{inside, inFront[int(state)]}.at(secretBay.centre());
}

} // namespace level1::art::study
