// Lighting, moving and unfolding the items that open.
#include "art/level1/item_views/staging.h"

#include "art/level_kit/widgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace level1::art::item_views {
namespace {

// Lights, shadows and moves the pictures of items that open, and unfolds a book from its shut
// cover to two facing pages. A Folder holds the faces with their area and scale; squareRight sets
// its right half against the middle of the view, and slant gives the whole book one turn and
// reduction. addUnfolding joins these: it slides the shut book over, swings swungCover through 180
// degrees by way of addMovement, and leaves stills of both halves. page and ribbon build parts to
// put in a Folder.
Node underside(const Folder& folder) {
    return softShadow(Plane::oblique(folder.squareRight())(folder.area), 11, .85).at(12, 18);
}

/// The depth of the leaves and the board under an open half, seen a little from the front as the closed
/// item is: layers of page edges along its foot and its outer side.
Node thickness(const Folder& folder, double outward) {
    // The stack is painted from the outside in, each layer of leaves less shifted and lighter than
    // the one under it, with the dark board farthest out. At scale 5.2 and outward .9 the leaves
    // shift by up to (4.7, 10.4) and the board by 1.3 times that.
    const Path outline = Plane::oblique(folder.squareRight())(folder.area);
    const Point shift = Point{outward, 2} * folder.scale;
    const Colour leaves = folder.leaves;
    Node edges{fill(outline, "#2a1c18").at(shift * 1.3)};
    for (double layer : {1., .75, .5, .25})
        edges += fill(outline, tone(leaves, -layer * .5)).stroked(tone(leaves, -.6), .6).at(shift * layer);
    return edges;
}

Node rightHalf(const Folder& folder) {
    const Plane table = Plane::oblique(folder.squareRight());
    return {underside(folder), thickness(folder, .9), faced(folder.right, folder.area, table, folder.scale)};
}

Node leftThickness(const Folder& folder) {
    return thickness(folder, -.9).at(-folder.area.width * folder.scale, 0);
}

Node swungCover(const Folder& folder, double degrees) {
    constexpr double range = 380;
    const Rect area = folder.area;
    // At a distance of range this camera draws at folder.scale, so a cover lying flat matches the
    // still halves in size.
    const Camera overhead{middle, range * folder.scale, 0};
    const auto side = [&](double way, double hingeX) {
        // The centre is set back from the hinge along across, so the hinge stays on the spine, at
        // x 0 and depth range, whatever the angle. way reverses the second face, which puts the
        // inner page on the back of the cover: it hinges on its right edge and at 180 degrees lies
        // flat to the left.
        const Position across{way * cosine(degrees), 0, -way * sine(degrees)};
        return overhead.plane({-hingeX * across.x, area.centre().y, range - hingeX * across.z}, across,
                              {.y = -1});
    };
    // The shadow reaches one width to the right at 0 degrees, .3 of it at 90 and one width to the
    // left at 180. The rectangle starts at the lower end and takes the absolute value, so its
    // width doesn't go negative.
    const double reach = area.width * folder.scale * (cosine(degrees) + .3 * sine(degrees));
    const double height = area.height * folder.scale, shade = .35 * sine(degrees);
    const Rect shadow{middle.x + std::min(reach, 0.), middle.y - height / 2, std::abs(reach), height};
    return {
        softShadow(shadow, 9 + 12 * sine(degrees), .7 - shade).at(0, 11),
        faced(folder.cover, area, side(1, area.x), folder.scale, shade),
        faced(folder.left, area, side(-1, area.right()), folder.scale, shade / 2),
    };
}

} // namespace

Picture loose(const View& view, const Node& paint, Point place) {
    // The paint is lit where it will lie and then moved back to the origin, so a layer can turn
    // and scale it about its own centre. Moving the layer afterwards doesn't light it anew.
    return lit(view.lightMap, paint.at(place)).at(place * -1);
}

void addMovement(Symbol& clip, const View& view, int before, int after, Rect within,
                 const std::function<Node(double share)>& draw) {
    constexpr int mostPictures = 10;
    constexpr double passingDetail = .68; // Any coarser, and librsvg cuts the light map short.
    // Just the frames between the two are filled, so the caller draws both ends. From 7 to 24
    // there are 16 such frames, shared among 10 pictures.
    const int pictures = std::min(after - before - 1, mostPictures);
    clip.flipbook(before + 1, after - 1, pictures, [&](double share) {
        // As share goes from 0 to 1, ten pictures run from 1/11 to 10/11, so neither end repeats
        // the caller's stills. Averaging with smooth gives half of its easing.
        const double inside = (1 + share * (pictures - 1)) / (pictures + 1);
        return view.sprite(draw((inside + level_kit::smooth(inside)) / 2), within).withDetail(passingDetail);
    });
}

void addClueMark(Symbol& clip, const std::string& name, const Node& clue) {
    clip.add(name, level_kit::clueMark(clue)).at(window.x + 122, window.y + 98).hidden();
}

Node lying(const Node& thing, double thickness) {
    // The shadow falls right and down in the frame of whatever is passed in. Turn a thing before
    // calling this, not after, to keep the shadows on one table parallel.
    return thing.filtered(
        castShadow({.offset = Point{.7, 1} * thickness, .softness = .7 * thickness, .strength = .7}));
}

Node softShadow(const Path& outline, double softness, double strength) {
    return fill(outline, black).opacity(strength).filtered(blur(softness, .3));
}

Node shadowOf(const Coffer& coffer, const Stance& stance) {
    const Path base = stance.plane({}, {.x = 1}, {.z = -1})(coffer.topArea().inset(-1.5));
    const Node thrown{fill(base, black).at(34, -2), fill(base, black).at(80, -14),
                      fill(base, black).at(130, -28)};
    return {thrown.opacity(.5).filtered(blur(16, .4)), softShadow(base, 5, .9).at(0, 3)};
}

Placement slant() {
    constexpr double degrees = -8, scale = .9;
    const Point across = Point{cosine(degrees), sine(degrees)} * scale, down{-across.y, across.x};
    // The last term makes middle map to itself, and down is across turned by a quarter, so right
    // angles stay right.
    return {across, down, middle - across * middle.x - down * middle.y};
}

Point slanted(Point point) {
    return Plane::oblique(slant())(point);
}

Key slanted(Key pose, Point place) {
    // pose is an offset from place, so it is turned as a full point and place is taken off again.
    // A pose with no offset at middle stays there, with its scale multiplied by .9 and 8 degrees
    // taken from its rotation.
    const Point moved = slanted(place + Point{pose.x, pose.y}) - place;
    const Point across = slant().xAxis;
    pose.x = moved.x;
    pose.y = moved.y;
    pose.scale *= distance({}, across);
    pose.rotation += std::atan2(across.y, across.x) * 180 / std::numbers::pi;
    return pose;
}

std::vector<Point> slanted(Rect area) {
    std::vector<Point> corners;
    for (Point corner : {area.point(0, 0), area.point(1, 0), area.point(1, 1), area.point(0, 1)})
        corners.push_back(slanted(corner));
    return corners;
}

Placement Folder::squareRight() const {
    return {{scale, 0}, {0, scale}, middle - area.point(0, .5) * scale};
}

Placement Folder::onRight() const {
    const Placement square = squareRight(), turn = slant();
    const auto linear = [&](Point axis) { return turn.xAxis * axis.x + turn.yAxis * axis.y; };
    return {linear(square.xAxis), linear(square.yAxis), slanted(square.origin)};
}

void addUnfolding(Symbol& clip, const View& view, const Folder& folder, int open,
                  const std::function<void(int firstSeen)>& addContents) {
    constexpr int squared = 7;
    const Point size{folder.area.width * folder.scale, folder.area.height * folder.scale};
    const Rect right{middle.x, middle.y - size.y / 2, size.x, size.y};
    const Point shut = middle + Point{-8, -14}, opening = slanted(right.centre());
    const auto turned = [](const Node& part) { return part.at(slant()); };
    // Lit where it lies shut, it slides aside as a whole and keeps its turn.
    const auto addSliding = [&](const Node& part, int last) {
        // The part is first centred on the origin, then placed at opening. The first key takes it
        // back to shut, and by frame 7 no offset is left, so it meets the pictures that follow.
        return clip.add(loose(view, turned(part).at(opening * -1), shut))
            .at(opening)
            .until(last)
            .key(1, {.x = shut.x - opening.x, .y = shut.y - opening.y})
            .key(squared, {});
    };
    // The whole block of leaves stays beneath the cover until the cover has lifted off it.
    const int lifted = squared + (open - squared) / 3;
    // With open at 24 the block holds until frame 8 and is gone by 7 + 17 / 3 = 12, rounded down.
    addSliding({underside(folder).at(16, 28), folder.edges.at(folder.squareRight())}, lifted)
        .key(squared + 1, {})
        .key(lifted, {.alpha = 0});
    addSliding(swungCover(folder, 0), squared);
    std::vector<Point> shutArea = slanted(right);
    for (Point& corner : shutArea)
        corner = corner + shut - opening;
    clip.touch(shutArea).frame(1);

    clip.add(view.sprite(turned(rightHalf(folder)))).from(squared + 1);
    // The ribbon that showed at the foot of the shut book comes to lie down the gutter.
    clip.add(view.sprite(turned(lying(folder.ribbon, .6).at(folder.squareRight()))))
        .from(squared + 1)
        .fadeIn(squared + 1, lifted);
    // Contents go in after the right half and before the swinging cover, so the cover passes over
    // them. An empty function is skipped.
    if (addContents)
        addContents(squared + 1);
    addMovement(clip, view, squared, open, window.inset(10),
                [&](double share) { return turned(swungCover(folder, 180 * share)); });
    clip.add(view.sprite(turned(leftThickness(folder)))).from(open);
    clip.add(view.sprite(turned(swungCover(folder, 180)))).from(open);
}

namespace {

/// The leaf dips into the gutter and rises before it lies flat, so its head and foot bow.
Path curvedLeaf(Rect sheet) {
    const double spine = sheet.x, outer = sheet.right(), rise = sheet.x + sheet.width * .22;
    return Path(Point{spine, sheet.y + 2})
        .curveTo({spine + 3, sheet.y - .6}, {rise - 4, sheet.y - 1.4}, {rise, sheet.y - 1.2})
        .curveTo({rise + 12, sheet.y - .8}, {outer - 8, sheet.y - .2}, {outer, sheet.y})
        .lineTo({outer, sheet.bottom()})
        .curveTo({outer - 8, sheet.bottom() + .2}, {rise + 12, sheet.bottom() + .8},
                 {rise, sheet.bottom() + 1.2})
        .curveTo({rise - 4, sheet.bottom() + 1.4}, {spine + 3, sheet.bottom() + .6},
                 {spine, sheet.bottom() - 2})
        .close();
}

} // namespace

Node ribbon(Item book) {
    constexpr Rect board = things::bookBoard;
    // foot lies 10 below the board, so the end hangs out of the book. Its middle point stops 2
    // short, which cuts the notch.
    const double top = board.y + 1.5, foot = board.bottom() + 10, spine = board.x + 1.4, width = 2.9;
    const Path strip =
        Path(Point{spine, top})
            .lineTo({spine + width, top})
            .curveTo({spine + width + 1, -10}, {spine + width - .6, 24}, {spine + width + 1.4, foot})
            .lineTo({spine + 2.2, foot - 2})
            .lineTo({spine + .6, foot})
            .curveTo({spine - .8, 24}, {spine + 1, -10}, {spine, top})
            .close();
    const Colour satin = things::markerOf(book);
    return {shape(strip, tube(tone(satin, -.3)), .2),
            line(Path(Point{spine + 1.2, top + 4})
                     .curveTo({spine + 2, -10}, {spine + 1, 24}, {spine + 2, foot - 6}),
                 tone(satin, .5), .5)
                .opacity(.5)};
}

Facing page(Item book, bool onLeft, const Node& writing) {
    constexpr Rect board = things::bookBoard;
    constexpr Colour leaf = "#efe0ba", foxing = "#8a5c28";
    constexpr Rect sheet{board.x, board.y + 2.4, board.width - 4.4, board.height - 4.8};
    Random random(onLeft ? "left page" : "right page");
    Node block = rect(board, face(tone(things::bindingOf(book), -.2)));
    for (double depth : {2.1, 1.4, .7})
        block += shape(Rect{sheet.x, sheet.y + depth / 4, sheet.width + depth, sheet.height},
                       tone(leaf, -depth / 8), .15);
    block += fill(curvedLeaf(sheet), linear({{0, tone(leaf, -.7)},
                                             {.05, tone(leaf, -.3)},
                                             {.16, tone(leaf, .1)},
                                             {.32, tone(leaf, .4)},
                                             {.8, leaf},
                                             {1, tone(leaf, -.18)}},
                                            rightwards));
    for (double edge : {.5, 1.})
        block += line(Path(Point{sheet.right() - edge, sheet.y + .5})
                          .lineTo({sheet.right() - edge, sheet.bottom() - .5}),
                      tone(leaf, -.4), .15);
    block += rectLine(sheet.inset(.8), foxing, 1.6).opacity(.12);
    for (int stain = 0; stain < 7; ++stain)
        block += glow(random.within(sheet.inset(6)), {2 + stain * .7}, foxing, .14);
    // The block is painted as a right-hand page with its gutter on the left. A left-hand one
    // mirrors it about the board's centre c, so that x becomes 2c - x, while the writing is added
    // unmirrored and still reads.
    const Node paper = onLeft ? block.scaled(-1, 1).at(2 * board.centre().x, 0) : block;
    return {
        .ground = paper, .details = writing.at(board.centre() + Point{onLeft ? .8 : -.8, 0}), .grain = {3}};
}

} // namespace level1::art::item_views
