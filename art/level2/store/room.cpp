// The hidden store (main6): no hotspots; its things sit in the room and open where they stand.
#include "art/level2/store/store.h"
#include "art/level_kit/widgets.h"

namespace level2::art::store {
namespace {

Rect around(Point middle, double width = 110, double height = 110) {
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

/// An opening drawn frame by frame: `a1` on the first, `a2` on the last, what lies inside on the last.
Symbol opening(const View& view, const std::vector<Node>& frames) {
    Symbol clip(int(frames.size()));
    for (int frame = 1; frame <= clip.frameCount(); ++frame)
        clip.add(view.sprite(frames[frame - 1])).frame(frame);
    clip.label("a1", 1).label("a2", clip.frameCount());
    return clip;
}

void addContent(Symbol& clip, const View& view, const std::string& name, const Node& drawing, Rect touch) {
    clip.add(name, view.thing(drawing, touch)).frame(clip.frameCount());
}

/// The key turns (sound on frame 2) and the lid swings up on its hinges (sound on frame 4).
Symbol cashBoxClip(const View& view) {
    Symbol clip = opening(view, {cashBox(0, -1), cashBox(0, .5), cashBox(0, 1), cashBox(.12, 1),
                                 cashBox(.4, 1), cashBox(.7, 1), cashBox(.92, 1), cashBox(1, 1)});
    // The tin sits down in the box, below the rim of its front.
    const Position in{boxFoot.x, 10, boxFoot.z + 14};
    const double rim = camera({0, 15, boxFoot.z}).y;
    const Node tin = inside(4, in, .5).clipped(Path(Rect{0, 0, stage.width, rim}));
    addContent(clip, view, "oc1", tin, around(camera(in), 100));
    // Where the key goes, for the hints that lead it there.
    clip.add("hit", touchArea(around(camera({boxFoot.x, 15, boxFoot.z + 20}), 150, 110))).frame(1);
    return clip;
}

/// The hammer swings and strikes (sound on frame 3), and the block splits and its halves fall apart.
Symbol plasterClip(const View& view) {
    Symbol clip =
        opening(view, {plasterBlock(0, -1), plasterBlock(0, 1), plasterBlock(.06, 0), plasterBlock(.35, -1),
                       plasterBlock(.7, -1), plasterBlock(.95, -1), plasterBlock(1, -1)});
    const Position in{stoneFoot.x, 2, stoneFoot.z + 16};
    addContent(clip, view, "oc2", inside(5, in, .8, 10), around(camera(in), 110));
    clip.add("hit", touchArea(around(camera({stoneFoot.x, 17, stoneFoot.z}), 140, 130))).frame(1);
    return clip;
}

template <class Draw> Symbol toyClip(const View& view, Draw draw, Rect tap) {
    std::vector<Node> frames;
    for (const double share : {0.0, .2, .45, .7, .9, 1.0})
        frames.push_back(draw(share));
    Symbol clip = opening(view, frames);
    clip.add("t1", touchArea(tap)).frame(1);
    return clip;
}

Symbol fishClip(const View& view) {
    const Point middle = camera({fishFoot.x, fishFoot.y + 10, fishFoot.z});
    Symbol clip = toyClip(view, tinFish, around(middle, 120, 100));
    const Position mouth{fishFoot.x - 30, fishFoot.y + 8, fishFoot.z};
    addContent(clip, view, "oc3", inside(6, mouth, .3, 20), around(camera(mouth), 96));
    return clip;
}

Symbol matchboxClip(const View& view) {
    const Point middle = camera({matchboxFoot.x + 6, matchboxFoot.y + 5, matchboxFoot.z});
    Symbol clip = toyClip(view, matchbox, around(middle, 110, 96));
    const Position in{matchboxFoot.x + 33, matchboxFoot.y + 12, matchboxFoot.z + 11};
    addContent(clip, view, "oc4", inside(7, in, .42, 45), around(camera(in), 96));
    return clip;
}

Symbol lorryClip(const View& view) {
    const Point middle = camera({lorryFoot.x, 14, lorryFoot.z});
    Symbol clip = toyClip(view, lorry, around(middle, 130, 100));
    const Position out{lorryFoot.x - 36, 0, lorryFoot.z + 4};
    addContent(clip, view, "oc5", inside(8, out, .5, 30), around(camera(out), 96));
    return clip;
}

Symbol hiddenStore() {
    const View view{roomLight(), stage};
    Symbol room;
    room.add(view.backdrop({vault(), backWall(), wear(), soot(), floor(), puddles(), floorDebris(),
                            shaftShadows(), shelves(), shelfGoods(), clutter(), webs(), crate()},
                           shaft()));
    room.add("cloth", view.thing(clothOnCrate(),
                                 around(camera({crateFoot.x, crateSize.y, crateFoot.z + 20}), 130, 96)));
    room.add("hammer", view.thing(hammerOnShelf(), around(camera(hammerFoot) + Point{0, -10}, 110, 96)));
    room.add("fish", fishClip(view));
    room.add("matchbox", matchboxClip(view));
    room.add("car", lorryClip(view));
    room.add("box", cashBoxClip(view));
    room.add("stone", plasterClip(view));
    room.add(view.sprite(ladder())).passive();
    room.add(view.sprite(foreground())).passive();
    room.add(Node{shaft(), Node{sheen()}.screened()}).passive();
    room.add(air()).passive();
    room.add("main1", wayOut(Direction::Up)).at(camera({hatch.x, 200, hatch.z}));
    return room;
}

const Export main6("VRN_2", "main6", hiddenStore);

} // namespace
} // namespace level2::art::store
