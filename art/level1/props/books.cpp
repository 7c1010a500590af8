// The three books of the shelf, the diary and the ledger.
#include "art/level1/props.h"
#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::things {
namespace {

// Builds the books from flat drawings that share one set of colours and signs. cover() picks a
// Facing for the item, and closedBook() lays it over bookEdges() by way of faced(), which roughens
// the ground, turns the mounts into cast metal and leaves the details flat. spine() takes the same
// binding and emblem but applies its own filters, so a book on the shelf matches its cover. The
// field is the part of the front board to the right of the spine strip, and the ornaments are
// placed from its centre.
constexpr Rect field{-24, -44, 53, 82};

// An item that is neither the moon nor the star book gets the sun, so callers must pass one of the
// three shelf books.
Node emblem(Item book) {
    if (book == MoonBook)
        return crescent("#e4e8f0");
    return book == StarBook ? fill(star(), "#f0c860").at(0, .8) : sun("#f0c860");
}

Node boards(Item book, Colour back) {
    // The seed is the same for each book, so they share one pattern of scuffs.
    Random random("boards");
    return {
        rect(bookBoard, face(bindingOf(book))),
        glow({0, -22}, {34, 30}, tone(bindingOf(book), .5), .4),
        rect({bookBoard.x, bookBoard.y, 9, bookBoard.height}, tube(back)),
        rectLine(bookBoard.inset(.5), tone(bindingOf(book), .4), .6).opacity(.6),
        scuffs(random, bookBoard.inset(4), {.count = 30, .length = 3, .width = .3}),
    };
}

Node spineBands(Colour colour) {
    Node bands;
    for (double y : {-36, -15, 8, 29})
        bands += line("M-35 0 q4 -1.6 8 0", colour, 1.9).at(0, y);
    return bands;
}

Facing shelfCover(Item book) {
    const Colour leather = bindingOf(book);
    const Point centre = field.centre();
    // The emblem is scaled to fit the dark disc of 19.5: the longest rays of the sun reach 11.6 *
    // 1.42, about 16.5. As a mount it is cast together with the gold ring around it.
    return {
        .ground = {boards(book, leather), rectLine(field.inset(3), gold, .5),
                   dot(centre, 19.5, tone(leather, -.5)), ovalLine(centre, {22.4}, gold, 1).dotted(2.6)},
        .mounts = {cornerMounts(field, gold, .4), spineBands(gold), ovalLine(centre, {19.5}, gold, 1.4),
                   emblem(book).scaled(1.42).at(centre)},
    };
}

Facing diaryCover() {
    const Colour leather = bindingOf(Diary);
    const Point centre = field.centre() - Point{1, 0};
    Node quilting;
    // Mirroring these diagonals crosses them into diamonds. They start well outside the field
    // because a slanting line meets its corners from far off: the upper right corner needs an
    // offset of 73, which 96 covers. The overhang is clipped below.
    for (double offset : steps(-96, 96, 12))
        quilting += mirrored(line(segment({offset - 50, -50}, {offset + 50, 50}), tone(leather, -.5), .5));
    const Node leaves = mirrored(fill("M0 0 Q4.4 -.6 3.6 -5.6 Q-.4 -4.4 0 0Z", gold).scaled(.8));
    Node bough = line("M0 22.4 A18.4 22.4 0 0 0 8 -20.2", gold, .6);
    // Each pair of leaves is turned at the origin and then carried to the ellipse of the stem, so
    // it keeps its own angle. The stem ends at x 8, and mirroring it leaves an opening 16 units
    // wide at the top of the wreath.
    for (double angle : steps(-60, 80, 14))
        bough += leaves.rotated(angle).at(polar({18.4, 22.4}, angle));
    const Node wreath = mirrored(bough).at(centre);
    return {
        .ground = {boards(Diary, leather), quilting.clipped(field),
                   rectLine(field, tone(leather, .6), .6, 3).dashed({1.6, 1.4}),
                   oval(centre, {13, 17}, face(ivory)), paintedTulip().scaled(1.1).at(centre)},
        .mounts = {wreath, cornerMounts(field.inset(1.4), gold, .3), ovalLine(centre, {13, 17}, gold, 1.6),
                   spineBands(gold), fill("M34 -9 H28 Q23.6 -3 28 3 H34Z", gold)},
        .details = level_kit::emblem(level_kit::Emblem::Heart, "#5a1c34").scaled(.12).at(29.4, -3),
    };
}

Facing ledgerCover() {
    constexpr Colour calf = "#7a2e22";
    constexpr Rect label{-13, -32, 38, 23};
    Random random("ledger");
    Node weave;
    for (double y : steps(-47, 41, 1.5))
        weave += line(segment({-22, y}, {33, y}), ink, .3).opacity(.22);
    const Node balance{
        line("M0 -9 V8 M-5 8.6 H5 M-10 -6 Q0 -9 10 -6", gold, 1.1), dot({0, -9.6}, 1.3, gold),
        mirrored({line("M10 -6 L6 2 M10 -6 L14 2", gold, .5), fill("M5.4 2 H14.6 Q10 7.4 5.4 2Z", gold)})};
    // The cloth boards carry a calf spine, calf corners and a calf oval, with the weave laid first
    // so that it stays beneath them. The gilt lines run about a unit outside the leather, and
    // label and oval share the centre line x = 6.
    return {
        .ground = {boards(Ledger, calf), weave, rect({-26.4, -48, 6, 90}, face(calf)),
                   shape("M33 -48 V-30 L15 -48Z M33 42 V24 L15 42Z", face(calf), .4),
                   shape(label, face(paper), .4), rectLine(label.inset(1.6), wine, .5),
                   line(handwriting(random, {-9, -22, 28, 7}, 7), "#3a2418", .55),
                   oval({6, 15}, {18, 15}, face(calf)), glow({-12, 33}, {5, 4}, ink, .6),
                   line("M-20 -48 V42 M33 -29 L14 -48 M33 23 L14 42", gold, .5)},
        .mounts = {spineBands(gold), fill("M33 -48 v7 l-7 -7Z M33 42 v-7 l-7 7Z", gold), balance.at(6, 15),
                   ovalLine({6, 15}, {18, 15}, gold, .8)},
    };
}

Node pageEdges() {
    Node pages = shape("M-32 40 Q-33 46 -28 47.6 H37 V-41 L32 -47Z", face(paper), .4);
    // Three nested corners suggest the layers of paper below and to the right of the cover. Each
    // step goes 1 unit right and 1.4 down: (34, 43.4), (35, 44.8), (36, 46.2).
    for (double gathering : {0, 1, 2}) {
        const Point corner{34 + gathering, 43.4 + gathering * 1.4};
        pages += line(polyline({{-29, corner.y}, corner, {corner.x, gathering - 43}}), "#8a6c40", .3);
    }
    return pages;
}

} // namespace

Colour bindingOf(Item book) {
    switch (book) {
    case MoonBook:
        return "#2f4f96";
    case StarBook:
        return "#2f7448";
    case SunBook:
        return "#a32f2a";
    case Diary:
        return "#7c3c68";
    // The ledger takes its cloth colour from here, as does an item without a binding of its own.
    default:
        return "#7c6c48";
    }
}

Facing cover(Item book) {
    // Whatever is neither diary nor ledger becomes a shelf book. The grain is set afterwards,
    // because a Facing starts out with that of wood.
    Facing board = book == Diary ? diaryCover() : book == Ledger ? ledgerCover() : shelfCover(book);
    board.grain = leatherGrain;
    return board;
}

Colour markerOf(Item book) {
    return book == Diary ? "#e58aa0" : brass;
}

Node bookEdges(Item book) {
    const Node backBoard =
        shape("M-35 38 Q-37 49 -29 50 H39 V-41 L32 -45Z", face(tone(bindingOf(book), -.4)), .4);
    const Node marker = shape("M-12 44 h6 v10 l-3 -3 l-3 3Z", face(markerOf(book)), .3);
    // The dark line follows the edge of the front board and shades the pages under it. The marker
    // comes last and hangs to 54, below the back board at 50.
    return {backBoard, pageEdges(), line("M-32 42.4 H33.4 V-46", ink, 1.2).opacity(.35), marker};
}

Node closedBook(Item book) {
    // The edges stick out to the right and below, so the whole book moves up and left and shrinks
    // a little to stay centred.
    return Node{bookEdges(book), faced(cover(book), bookBoard, {}, 1)}.at(-2, -2).scaled(.98);
}

} // namespace level1::art::things

namespace level1::art {

Node spine(Item book) {
    using namespace things;
    const Colour leather = bindingOf(book);
    Node gilding{emblem(book).scaled(.82).at(0, -11), palmette(gold).scaled(.42).at(0, 23)};
    Node tooling;
    for (double y : {-43, -30, 8, 38}) {
        gilding += rect({-12, y - 1, 24, 2}, gold, 1);
        tooling += line(segment({-9.6, y + 3}, {9.6, y + 3}), gold, .8).dotted(2.1);
    }
    const Node back{rect({-12, -50, 24, 100}, tube(leather), 2.4).stroked(ink, .5, .7),
                    rect({-11, -25, 22, 29}, tube(tone(leather, -.5)))};
    // Grain goes on the leather and relief on the gilding, so they are filtered apart; the dotted
    // tooling between them gets neither.
    return {back.filtered(grain({.frequency = {.9}, .strength = .22, .octaves = 2})), tooling,
            gilding.filtered(relief({.softness = .45}))};
}

} // namespace level1::art
