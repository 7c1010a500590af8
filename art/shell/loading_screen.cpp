// The loading screen: an eye in a ring of moons, which light up as the level arrives.
#include "art/shell/menu_widgets.h"
#include "art/shell/night_sky.h"
#include "art/shell/screens.h"
#include "art/shell/title_painting.h"

namespace menu_art {
namespace {

using ui::centred;

/// One frame for each per cent.
constexpr int fullyLoaded = 100;
constexpr Point dialPlace{640, 205};
// Moons 30 degrees apart on this orbit have centres about 50 units from each other, which leaves
// some 20 units between their discs. More moons or larger ones use up that gap.
constexpr int moonCount = 12;
constexpr double orbit = 96, moonRadius = 14;

// Index 0 is at the top and the rest follow clockwise. The dial and the lit moons both take their
// places from here, which keeps them aligned.
Point moonPlace(int index) {
    return polar({orbit}, 360. * index / moonCount - 90);
}

/// Waxes down the right of the ring and wanes up the left.
Node moonPhase(int index) {
    // The half step gives ages of 15, 45 and so on up to 345 degrees, so no moon is wholly new and
    // none would vanish.
    const double age = 360. * (index + .5) / moonCount;
    // The outline goes down the right half of the disc and back up along the edge of the shadow.
    // The width of that edge changes sign with age: at 15 degrees it is .67 of the radius to the
    // right and leaves a crescent, at 165 it is .97 to the left and gives an almost full moon.
    // Past 180 the shape is mirrored.
    std::vector<Point> outline;
    for (double angle : steps(-90, 90, 10))
        outline.push_back(polar({moonRadius}, angle));
    for (double angle : steps(-90, 90, 10))
        outline.push_back(polar({moonRadius * (cosine(age) * .85 - .15), moonRadius}, -angle));
    return {glow({}, {30}, moonlight, .45), fill(polygon(outline), "#f3f8ee").scaled(age < 180 ? 1 : -1, 1)};
}

Node dial() {
    Node face{dot({}, 122, radial({{0, "#23305a"}, {1, "#0c1024"}})).filtered(castShadow({.softness = 9})),
              ui::giltRim(ring({}, {122}), 5), ui::giltRim(ring({}, {71}), 2.4)};
    // Faint copies of the moons mark where the bright ones will appear.
    for (int index = 0; index < moonCount; ++index)
        face += Node{dot(moonPlace(index), moonRadius + 1.5, nightfall).stroked(ui::gold, 1, .6),
                     moonPhase(index).opacity(.22).at(moonPlace(index)),
                     dot(moonPlace(index), 1.8, ui::gold).rotated(180. / moonCount)};
    return face;
}

Symbol moons() {
    Symbol board(fullyLoaded);
    // Each moon starts to fade in on the frame where the one before it finishes: the first from 1
    // to 9, the last from 91 to 100. Multiplying before the whole-number division spreads the
    // remainder, so the last ends exactly on the final frame.
    for (int index = 0; index < moonCount; ++index)
        board.add(moonPhase(index))
            .at(moonPlace(index))
            .fadeIn(1 + index * (fullyLoaded - 1) / moonCount,
                    1 + (index + 1) * (fullyLoaded - 1) / moonCount);
    return board;
}

Symbol watchingEye() {
    const Path lids = "M-46 0 Q0 -44 46 0 Q0 44 -46 0Z";
    Node rays;
    // Rays at multiples of 30 degrees are longer. The half turn below is also a multiple of 30, so
    // the ring ends looking as it began.
    for (double angle : steps(0, 345, 15))
        rays +=
            fill(int(angle) % 30 ? "M46 -2 L58 0 L46 2Z" : "M46 -3 L67 0 L46 3Z", ui::gold).rotated(angle);
    Symbol eye(fullyLoaded);
    // The eye plays by itself, once, and rests on its last frame, whereas the moons and the bar
    // are not set playing.
    eye.playing().stopAt(fullyLoaded);
    eye.add(rays).key(1, {}).key(fullyLoaded, {.rotation = 180, .ease = Ease::QuadOut});
    eye.add(Node{fill(lids, face(cream)), ui::giltRim(lids, 4)});
    // Pairs of equal keys hold the gaze: left from 25 to 45, right from 60 to 80, then back to the
    // middle by 95.
    eye.add(
           Node{dot({}, 17, ball(ui::peacock)).stroked(ink, 1.5), dot({}, 7.5, ink), dot({-5, -6}, 3, white)})
        .key(10, {})
        .key(25, {.x = -12})
        .key(45, {.x = -12})
        .key(60, {.x = 12})
        .key(80, {.x = 12})
        .key(95, {});
    return eye;
}

Symbol progressBar() {
    const Rect track = centred(480, 26), molten = track.inset(5);
    Symbol bar(fullyLoaded);
    bar.add(Node{ui::well(track, 13),
                 mirrored(ui::gilded(curl(ui::gold).scaled(1.3).at(track.right() + 2, -2)))});
    // The full-length fill slides in from the left behind the mask. It starts 470 units back,
    // wholly out of sight, and moves evenly, so frame 50 shows about half of it.
    bar.add(rect(molten, metal(ui::gold, downwards), 8))
        .masked(molten)
        .key(1, {.x = -molten.width})
        .key(fullyLoaded, {.ease = Ease::Linear});
    return bar;
}

Symbol tips() {
    const Rect strip = centred(1140, 92);
    const Rect words = centred(820, 76, {0, 2});
    const TextStyle style{.size = 24, .colour = ui::ivory, .italic = true};
    Symbol info(2);
    info.add(ui::banner(strip));
    info.add(Caption{"tipLook", words, style}).frame(1);
    info.add(Caption{"tipHint", words, style}).frame(2);
    return info;
}

} // namespace

Symbol loadingScreen() {
    Symbol screen;
    screen.add(titleOutOfFocus());
    screen.add(dial()).at(dialPlace);
    screen.add("board", moons()).at(dialPlace);
    screen.add("loadingAnim", watchingEye()).at(dialPlace);
    const Rect message = centred(900, 80, {640, 380});
    // This caption and the failure message share one rectangle, so only one of them should be
    // visible at a time.
    screen.add("loadTxt", Caption{"loading", message, ui::sceneText(32)});
    screen.add("txtInfo1", Caption{"loadFailed", message, ui::sceneText(27)}).hidden();
    screen.add("LoaderBar3", progressBar()).at(640, 438);
    screen.add("refresBtn", ui::plaqueButton({.caption = "tryAgain", .width = 300, .icon = ui::Icon::Replay}))
        .at(640, 516)
        .hidden();
    screen.add("weak", Caption{"slowLoad", centred(900, 50, {640, topRow}), ui::sceneText(23)}).hidden();
    screen.add("info", tips()).at(640, 636);
    screen.add("LHomebtn", ui::roundButton(ui::Icon::Home)).at(52, topRow);
    return screen;
}

} // namespace menu_art
