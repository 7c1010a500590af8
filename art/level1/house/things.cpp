// Small things found all over the house.
#include "art/level1/house/things.h"

#include "art/kit/document.h"

#include <fmt/format.h>

namespace level1::art::house {
namespace {

/// Raised cords across a spine, each between two gilt lines.
Node spineBands(Book book) {
    Node bands;
    for (double share : {.93, .8, .56, .32, .1}) {
        const double y = -book.height * share;
        // The gilt runs from y - .45 to y + .65 and the cord over it from y - .25 to y + .45,
        // which leaves .2 of gilt showing above and below. The cord must therefore come second.
        bands += rect({.1, y - .45, book.thickness - .2, 1.1}, tube(tone(brass, -.35))).opacity(.5);
        bands += rect({0, y - .25, book.thickness, .7}, tube(tone(book.colour, -.2)));
    }
    return bands;
}

Node titleLabel(Random& random, Book book) {
    // Dark, dull and without marks: a shelf of old titles, not a row of clues.
    constexpr Colour colours[] = {"#241618", "#3e1c1e", "#23302a", "#4a4030"};
    // The label spans .76 down to .6 of the height, between the bands at .8 and .56. Moving either
    // band means moving the label too.
    const Rect label{book.thickness * .14, -book.height * .76, book.thickness * .72, book.height * .16};
    Node title = rect(label, random.pick(colours)).opacity(.6);
    for (double down : {.35, .65}) {
        // Each line draws its own margin and uses it at both ends, so the lines differ in length
        // but stay centred.
        const double margin = random.between(.12, .3);
        title +=
            line(segment(label.point(margin, down), label.point(1 - margin, down)), tone(brass, -.45), .25)
                .opacity(.5);
    }
    return title;
}

} // namespace

Filter hushed(double strength) {
    // At the default .6 the slope is .7 and the floor .024, so black rises to .024 and white falls
    // to .724. A strength of 0 gives 1 and 0, which changes nothing.
    const double slope = 1 - .5 * strength, floor = .04 * strength;
    const std::string line = fmt::format(R"(type="linear" slope="{:g}" intercept="{:g}")", slope, floor);
    // All three channels get the same curve, so greys stay grey. Saturation is 1 - .7 * strength,
    // or .58 at the default.
    return defineFilter(fmt::format(R"(<feColorMatrix type="saturate" values="{0:g}"/><feComponentTransfer>
        <feFuncR {1}/><feFuncG {1}/><feFuncB {1}/></feComponentTransfer>)",
                                    1 - .7 * strength, line),
                        .02);
}

Colour bookColour(Random& random) {
    constexpr Colour bindings[] = {"#62282a", "#39452f", "#33343f", "#70492a",
                                   "#4c2834", "#7c6038", "#58301f"};
    return random.pick(bindings);
}

Node bookSpine(Random& random, Book book) {
    const auto [thickness, height, colour] = book;
    Node spine{rect({0, -height, thickness, height}, tube(colour), .5).stroked(ink, .22, .7),
               spineBands(book)};
    if (random.chance(.8))
        spine += titleLabel(random, book);
    // The scuffs keep 1 away from either side, so a book has to be thicker than 2. The least
    // thickness in rowOfBooks sees to that for spans of 3 or more.
    spine += scuffs(random, {1, -height, thickness - 2, height}, {.count = 6, .length = 1, .width = .2});
    return spine;
}

Node rowOfBooks(Random& random, Span span) {
    constexpr double thinnest = 3;
    Node books;
    double x = span.from;
    while (x + 1 < span.to) {
        const Book set{random.between(4, 8), random.between(25, 35), bookColour(random)};
        // The span is tested again for each volume, since a set may reach the end before all its
        // volumes are placed.
        for (int volumes = random.whole(1, 3); volumes > 0 && x + 1 < span.to; --volumes) {
            Book volume = set;
            volume.colour = tone(set.colour, random.between(-.2, .05));
            // If less than 3 would remain after this volume, it takes up the rest. With 10 left
            // and a set 8 thick, 10 < 11, so the volume becomes 10 thick and the row ends. No book
            // is thinner than 3 unless the span itself is.
            if (span.to - x < set.thickness + thinnest)
                volume.thickness = span.to - x;
            books += bookSpine(random, volume).at(x, 0);
            x += volume.thickness;
        }
    }
    return books;
}

Node unlitCandle(double height) {
    // The top is uneven: the left rim is at the full height, the right one is 1 higher, and the
    // curve between them dips for the wick.
    const Path wax = Path("M-2.2 0")
                         .lineTo({-2.2, -height})
                         .curveTo({0, 1.5 - height}, {2.2, -1 - height})
                         .lineTo({2.2, 0})
                         .close();
    const Node drips = line("M-1.6 1 v5 M1 1 v3", "#fff6dc", 1.2);
    const Node wick = line("M0 0 v-2", ink, .6);
    return {shape(wax, tube("#f0e2bd"), .3), Node{drips, wick}.at(0, -height)};
}

Node writtenSheet(Random& random) {
    const Path outline = "M-11 -14 L2 -14 L3 -13 L4 -14 L10 -14 L10.5 10 L7 14 L-11 14Z";
    Node sheet{
        fill(outline, black).opacity(.35).at(.35, -.35),
        shape(outline, face(paper), .12),
        line("M-11 0 h21", oak, .12),
    };
    // The writing area of 16 by 20 leaves a margin on the sheet of 21 by 28, which the longer last
    // words of lines may enter.
    return {sheet, line(handwriting(random, {-8, -10, 16, 20}, 2), "#4a3320", .15)};
}

Node screw(Random& random, Colour colour) {
    // Half a turn covers every direction, because the slot looks the same after 180 degrees.
    const Node slot = line("M-.75 0 h1.5", ink, .25).rotated(random.between(0, 180));
    return {dot({0, .15}, 1.25, ink).opacity(.6), dot({0, 0}, 1, ball(colour)), slot};
}

} // namespace level1::art::house
