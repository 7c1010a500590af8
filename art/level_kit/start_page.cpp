// A level's Play and Continue page.
#include "art/interface/interface.h"
#include "art/level_kit/parts.h"

namespace level_kit {
using namespace kit;
namespace {

constexpr Rect card{340, 70, 600, 480};
// The buttons stand below the card, which ends at y = 550. Both startPage() and titleClip() use
// these places, so the holders and the touch areas behind them stay together.
constexpr Point playPlace{490, 950 / 1.5}, continuePlace{790, playPlace.y};
constexpr double buttonWidth = 270, buttonHeight = 84;

Caption levelName(const LevelArt& level) {
    return {level.title, ui::centred(490, 104, card.point(.5, 0) + Point{0, 384}), ui::headingText(42)};
}

/// An item on velvet in a round gilt frame.
Node cameo(const Node& icon) {
    constexpr double radius = 118;
    const Rect disc = ui::centred(2 * radius, 2 * radius);
    return {
        mirrored(curl(ui::fadedInk).scaled(2.4).at(radius + 6, 0)),
        ui::well(disc, radius).filtered(castShadow({.offset = {2, 5}, .softness = 4})),
        glow({}, {radius}, "#ffd890", .7),
        ui::giltRim(ui::rounded(disc, radius), 7),
        icon.scaled(1.7),
    };
}

Node damaskWall() {
    constexpr Colour ground = "#1d3a40";
    constexpr Point repeat{128, 90};
    const Colour thread = tone(ground, .07);
    const Node motif =
        stamp({leaf(thread).scaled(2.3), mirrored(curl(thread).scaled(.9).rotated(-35).at(6, 34))});
    Node wall = rect(stage, ground);
    // Odd rows start half a repeat further in, at 64 instead of 0, so the motifs are staggered.
    // The row loop includes the stage's bottom edge, so a motif may be cut there but no gap is
    // left.
    for (int row = 0; row * repeat.y <= stage.height; ++row)
        for (double x : steps(row % 2 * repeat.x / 2, stage.width, repeat.x))
            wall += motif.at(x, row * repeat.y);
    return {wall, glow(stage.point(.5, .42), {620, 420}, "#ffc878", .22)};
}

} // namespace

Picture pageBackdrop(const std::optional<Node>& painting) {
    // Clipping comes before the blur, which makes the stage's edges partly transparent. The plum
    // rectangle underneath fills them in.
    const Node softened = painting ? painting->clipped(stage).filtered(blur(2.6, .02)) : damaskWall();
    const Node dusk = rect(stage, radial({{.5, plum, .05}, {1, plum, .45}}, {{.5, .45}, .72}));
    return Picture({rect(stage, plum), softened, dusk}, stage).withDetail(.7);
}

Symbol startPlayButton() {
    return languageFramed(ui::plaqueButton(
        {.caption = "play", .colour = ui::peacock, .width = buttonWidth, .height = buttonHeight}));
}

Symbol startContinueButton() {
    return languageFramed(
        ui::plaqueButton({.caption = "continue", .width = buttonWidth, .height = buttonHeight}));
}

Symbol startPage(const LevelArt& level) {
    Symbol page;
    page.add("Ttxt1", levelName(level));
    page.holder("playbt").at(playPlace);
    page.holder("btnCon").at(continuePlace);
    page.holder("sharebtn");
    return page;
}

Symbol titleClip(const LevelArt& level) {
    Symbol clip;
    clip.add(pageBackdrop(level.startPainting));
    clip.add(ui::dialog(card));
    // Measured down from the card's top, the cameo's disc reaches from 58 to 294, the divider lies
    // at 324 and the name takes 332 to 436. Moving one of them means checking the others.
    clip.add(cameo(level.items.icon(level.emblem))).at(card.point(.5, 0) + Point{0, 176});
    clip.add(ui::divider(420)).at(card.point(.5, 0) + Point{0, 324});
    // The visible name is the one in startPage(). This copy keeps the same name and place in the
    // clip but stays hidden.
    clip.add("Ttxt1", levelName(level)).hidden();
    // These catch a finger that just misses the buttons in front of them.
    const Symbol surround = languageFramed(touchArea(ui::centred(buttonWidth + 28, buttonHeight + 64)));
    clip.add("btnplay", surround).at(playPlace);
    clip.add("btncontinue", surround).at(continuePlace);
    return clip;
}

} // namespace level_kit
