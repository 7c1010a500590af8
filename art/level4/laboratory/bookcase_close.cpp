// Close-up a24: the tall book cabinet. The brass knob is screwed into its socket; the leaded door shows its
// twelve panes mixed up, and once the painting is whole the door slides along its rail onto the recipe book.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"

namespace level4::art::laboratory {
namespace {

// The knob turns home before frame 4; the door slides from frame 5 ("slide").
constexpr int knobIn = 4, opened = 18;

Shot bookcaseShot() {
    const Rect c = bookcaseOnStage();
    return {c.centre(), 600.0 / c.height};
}

Point socketOnStage() {
    const Rect c = bookcaseOnStage();
    const double inset = 8 * camera.focalLength / (backWallZ - 30);
    return c.inset(inset).point(.92, .5);
}

/// The brass knob seen end-on, its serpent turning with it.
Node knobFace(double degrees) {
    return Node{dot({1, 2}, 20, black).opacity(.4),
                dot({}, 19, radial({{0, "#f0d080"}, {.7, brass}, {1, "#5a3a10"}}, {.centre = {.35, .3}})),
                serpentRelief(12, "#8a6020", 4).rotated(degrees)};
}

Symbol stages(const Shot& shot, const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", knobIn).label("a3", opened);
    clip.add(view.sprite(enlarged(bookcase(1), shot))).until(knobIn - 1);
    const Point socket = enlarged(socketOnStage(), shot);
    // Offered up, then screwed home with a quick turn.
    clip.add(view.sprite(knobFace(0).scaled(1.1).at(socket + Point{14, 10}))).frame(2);
    clip.add(view.sprite(knobFace(200).at(socket))).frame(3);
    clip.add(view.sprite(enlarged(bookcase(2), shot))).frames(knobIn, knobIn);
    clip.flipbook(knobIn + 1, opened - 1, 8,
                  [&](double share) { return view.sprite(enlarged(bookcase(3, smooth(share)), shot)); });
    clip.add(view.sprite(enlarged(bookcase(3, 1), shot))).frame(opened);
    addLockedSpot(clip, 1, {socket.x - 60, socket.y - 60, 120, 120}, socket);
    // The door's middle is the way into the panes; the book stands in the same place once it has slid away.
    const Rect middle = enlarged(bookcaseOnStage(), shot).inset(60);
    const Rect control{middle.centre().x - 130, middle.centre().y - 150, 260, 300};
    clip.add("zoom52", touchArea(control)).frame(knobIn);
    const Point book = enlarged(bookOnStage(), shot);
    clip.add("obj33", view.thing(recipeBook().scaled(3).at(book), {book.x - 70, book.y - 130, 140, 140}))
        .frame(opened);
    return clip;
}

Symbol bookcaseCloseUp() {
    const Shot shot = bookcaseShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop(roomBehind(shot, 6), closeAir("bookcase air")));
    panel.add("mc24", stages(shot, view));
    return panel;
}

const Export a24("VRN_4", "a24", bookcaseCloseUp);

} // namespace
} // namespace level4::art::laboratory
