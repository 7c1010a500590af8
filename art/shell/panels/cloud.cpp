// The pop-ups of the cloud save, and the small signs that slide in from the edges of the screen.
#include "art/shell/panels/panels.h"
#include "art/shell/pop_up_kit.h"

namespace menu_art {
using namespace kit;
using namespace pop_up;
using ui::centred;
using ui::Icon;
namespace {

/// Still on frame 1; from there on a ring of beads turns round a cloud.
Symbol spinner(double radius) {
    constexpr int frames = 36, beads = 12;
    Node ring;
    // Beads stand 30 degrees apart and grow along the ring, which shows the direction of turning:
    // at radius 54 they go from 2.7 to about 7.7.
    for (int bead = 0; bead < beads; ++bead)
        ring += dot(polar({radius * 1.24}, 360. * bead / beads), radius * (.05 + .1 * bead / beads),
                    ball(ui::amber))
                    .stroked("#6b4414", .8);
    Symbol clip(frames);
    // Ends at 350 degrees, not 360. The 35 steps are then 10 degrees each, and so is the jump back
    // to frame 1, so the loop neither stalls nor skips.
    clip.add(ring).key(1, {}).key(frames, {.rotation = 360 - 360. / frames, .ease = Ease::Linear});
    // Added apart from the ring, so the cloud stays upright while the beads turn.
    clip.add(ui::roundFace(Icon::Cloud, ui::indigo, radius));
    return clip;
}

Node cloudPicture() {
    const Path outline = "M-40 30 C-70 30 -70 -8 -42 -9 C-44 -30 -22 -34 -14 -25 C-4 -50 36 -44 36 -14 "
                         "C68 -16 72 30 40 30Z";
    return {fill(outline, linear({{0, "#ffffff"}, {.55, "#cfe0f2"}, {1, "#7f9cc8"}})),
            line("M-42 -9 Q-30 -9 -25 2 M36 -14 Q26 -13 21 -3 M-14 -25 Q-9 -19 -9 -12", "#7f9cc8", 2),
            ui::giltRim(outline, 3)};
}

Node devicePicture() {
    // Body and screen share a centre, which leaves 12 on either side. The dot at x 56 is in the
    // middle of the right margin.
    const Rect body = centred(124, 72, {0, -4}), screen = centred(100, 58, {0, -4});
    return {rect(body, face(iron), 10), rect(screen, linear({{0, "#101c48"}, {1, "#4f84ac"}}), 3),
            ui::gilded(leaf(ui::gold).scaled(1.6)).at(0, -4), dot({56, -4}, 2.4, ui::gold),
            ui::giltRim(ui::rounded(body, 10), 3)};
}

/// The instance names on one side of the choice.
struct Side {
    // The names are filled by position in `sides`, so the order here and there must agree.
    // `picture` is a function, called once per card.
    const char *titleId, *title, *levelsLabel, *coinsLabel, *levels, *coins, *button;
    Node (*picture)();
    double x;
};

constexpr Side sides[] = {
    {"cloud", "txt3", "txt5", "txt6", "lvl_count", "coin_count", "LoadcloudSave", cloudPicture, 454},
    {"thisDevice", "txt4", "txt7", "txt8", "lvl_count_local", "coin_count_local", "LoadlocalSave",
     devicePicture, 826},
};

Symbol sideCard(const Side& side) {
    // Across, a card is measured from its own middle; down, it uses the panel's coordinates,
    // because `syncPanel` moves it only sideways.
    constexpr double levelsRow = 438, coinsRow = 492;
    TextStyle figure = ui::headingText(30);
    figure.align = Align::Right;
    const auto label = [](const char* id, double y) {
        return Caption{id, {-92, y - 22, 150, 44}, ui::bodyText(25, Align::Left)};
    };
    Symbol card;
    card.add(Node{ui::inset({-170, 236, 340, 382}), line("M-144 404 H144", ui::fadedInk, 1.2),
                  ui::roundFace(Icon::Map, ui::peacock, 22).at(-124, levelsRow),
                  ui::coin(21).at(-124, coinsRow)});
    card.add(side.picture().filtered(castShadow({.strength = .4}))).at(0, 304);
    card.add(side.title, Caption{side.titleId, centred(310, 44, {0, 372}), ui::headingText(30)});
    card.add(side.levelsLabel, label("levels", levelsRow));
    card.add(side.coinsLabel, label("coinCount", coinsRow));
    // Figures align right in boxes of equal place and width, so levels and coins line up under
    // each other.
    card.add(side.levels, Field{{60, levelsRow - 22, 84, 44}, figure});
    card.add(side.coins, Field{{60, coinsRow - 22, 84, 44}, figure});
    card.add(side.button, languageFramed(ui::plaqueButton({.caption = "keep", .width = 260}))).at(0, 566);
    return card;
}

/// A frame for each of two sentences, which is `txt2` on both.
Symbol eitherSentence(const char* first, const char* second, Rect box) {
    // Both frames use the same instance name and box, so whoever sets the text or the frame finds
    // one `txt2` in the same place.
    Symbol sentence(2);
    sentence.add("txt2", Caption{first, box, ui::bodyText(27)}).frame(1);
    sentence.add("txt2", Caption{second, box, ui::bodyText(27)}).frame(2);
    return sentence;
}

Symbol answerButton(const char* id, Colour colour) {
    Symbol button = ui::plaqueButton({.caption = id, .captionName = "txt", .colour = colour});
    // A second copy of the wording under another name, hidden at the start, beside the visible
    // `txt`.
    button.add("txt1", Caption{id, centred(188, 56), ui::labelText(30)}).hidden();
    return button;
}

Symbol confirmation() {
    const Node overwriting{cloudPicture().scaled(1.2).at(-6, -4),
                           ui::roundFace(Icon::Question, ui::red, 27).at(48, 32)};
    Symbol alert = popUp("areYouSure", "txt1", overwriting);
    // Frame 1 speaks of replacing the cloud save and frame 2 of replacing the local one, so the
    // frame must be set to match the side chosen.
    alert.add("sure_txt", eitherSentence("replaceCloud", "replaceLocal", aboveButton));
    alert.add("no", answerButton("no", ui::red)).at(leftButton);
    alert.add("yes", answerButton("yes", ui::green)).at(rightButton);
    return alert;
}

/// Dark and matt, so that nobody takes it for a button.
Node smokedPill(double width) {
    // The corner radius is half the height of 56, which makes the ends full half circles.
    const Path outline = ui::rounded(centred(width, 56), 28);
    return {fill(outline, "#151028").filtered(castShadow({.offset = {1, 3}})).opacity(.94),
            ui::giltRim(outline, 2)};
}

/// One picture for signing in, signing out and restoring: the player, linked with the cloud.
Node statusPicture() {
    return {smokedPill(132), ui::carved(Icon::Person).scaled(.64).at(-36, 0),
            line("M-14 0 H6", ui::gold, 4.4).dotted(9), ui::carved(Icon::Cloud).scaled(.7).at(32, 0)};
}

Symbol passingNotice() {
    struct Notice {
        const char *label, *id;
        Node sign;
        double width;
    };
    // The frame label and the caption's id are separate: frame `noAdvert` shows the caption
    // `advert`.
    const Notice notices[] = {
        {"linkCopied", "linkCopied", ui::roundFace(Icon::Tick, ui::green, 32), 480},
        {"cloudUnavailable", "cloudUnavailable", ui::roundFaceOff(Icon::Cloud, 32), 480},
        {"noAdvert", "advert", ui::roundFaceOff(Icon::Video, 32), 240},
    };
    // The frame count comes from the array, so a new notice needs only a new row.
    Symbol words(std::size(notices));
    // Label, picture and caption must land on the same frame, so the counter moves on only in the
    // last of the three calls.
    for (int frame = 1; const auto& [label, id, sign, width] : notices) {
        words.label(label, frame);
        // The sign is centred 26 inside the left end: at width 480 that is -214, with its right
        // edge at -182. The caption then starts at -176 and clears it.
        words.add(Node{smokedPill(width), sign.at(26 - width / 2, 0)}).frame(frame);
        words.add(Caption{id, centred(width - 80, 50, {24, 0}), ui::labelText(24)}).frame(frame++);
    }
    return words;
}

} // namespace

Symbol retrievePanel() {
    // The picture is left empty because the spinner takes its place.
    Symbol panel = notice("cloudSave", {});
    panel.add("pros", spinner(54)).at(picturePlace + Point{0, 34});
    panel.add("txt1", Caption{"fetchingCloud", withoutButton, ui::bodyText(29)});
    // Shares its box with `txt1`, so the two would overprint if shown together; this one starts
    // hidden, as does the close button.
    panel.add("txt2", Caption{"slowLoad", withoutButton, ui::bodyText(29)}).hidden();
    panel.add("btnClose", ui::closeButton()).at(ui::closeCorner(sheet)).hidden();
    return panel;
}

Symbol syncPanel() {
    constexpr Rect wideSheet = centred(840, 580, {640, 380});
    Symbol panel;
    panel.add(ui::veil());
    panel.add(ui::dialog(wideSheet, "cloudSave", "txt1"));
    panel.add("cloud_alert", eitherSentence("whichProgress", "cloudAhead", centred(730, 80, {640, 188})));
    // Cards 340 wide around 454 and 826 span 284 to 624 and 656 to 996, which leaves 32 between
    // them.
    for (const Side& side : sides)
        panel.add(sideCard(side)).at(side.x, 0);
    panel.add("btnClose", ui::closeButton()).at(ui::closeCorner(wideSheet));
    // Added last, so that once shown it covers both cards and the close button.
    panel.add("alert", confirmation()).hidden();
    return panel;
}

Symbol statusSigns() {
    // The signs rest out of sight until moved: a pill 56 high centred on -80 ends at -52, above
    // the stage.
    constexpr double aboveStage = -120 / 1.5, leftOfStage = -100 / 1.5;
    Symbol indicator;
    // The spinner is wrapped in a symbol of its own, so `saveMc` can be moved while `mc` inside it
    // plays or stands on its first frame.
    indicator.add("mc", spinner(24)).at(16, 0);
    Symbol signs;
    signs.add("RS_POP", statusPicture()).at(386, aboveStage);
    signs.add("notice", passingNotice()).at(640, aboveStage);
    signs.add("saveMc", indicator).at(leftOfStage, 370);
    return signs;
}

} // namespace menu_art
