// The intro and the ending: their shots in order, and the intro's subtitles and buttons.
#include "art/interface/interface.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level_kit/widgets.h"

namespace level1::art::cut_scenes {
namespace {

struct Take {
    void (*play)(Shot&);
    int frames;
};

/// Black on its first frame, where it waits at a1, and on its last.
Symbol film(std::initializer_list<Take> takes, const std::string& lastLabel) {
    int length = 2;
    for (const Take& take : takes)
        length += take.frames;
    Symbol clip(length);
    clip.label("a1", 1).label(lastLabel, length);
    for (int frame : {1, length})
        clip.addFill(stage, black).frame(frame);
    for (int first = 2; const Take& take : takes) {
        Shot shot(clip, first, take.frames);
        take.play(shot);
        first += take.frames;
    }
    return clip;
}

struct Line {
    const char *stageLabel, *subtitle, *textId, *button;
};

/// The subtitle is there on every frame, because the game turns both to its language at either line.
constexpr int fading = 7;

/// A shaded band under the words, from one frame to another, so that they read over any picture.
void addSubtitle(Symbol& clip, const std::string& name, const std::string& textId, int from, int to) {
    // One measure in every script, clear of the Continue button.
    constexpr Rect band{0, 550, 1280, 170}, words{240, 604, 800, 108};
    const auto shown = [&](const Layer& layer) {
        return layer.fadeIn(from - fading, from).fadeOut(to, to + fading).passive();
    };
    const Node shade = rect(band, linear({{0, nightfall, 0}, {.36, nightfall, .72}, {1, nightfall, .9}}));
    shown(clip.add(Picture(shade, band).withDetail(.5))).frames(from - fading, to + fading);
    shown(clip.add(name, Caption{textId, words, ui::sceneText(30)}));
}

void addLine(Symbol& clip, const Line& line) {
    constexpr Point buttonPlace{1130, 568};
    const int spoken = clip.frameOf(line.stageLabel);
    addSubtitle(clip, line.subtitle, line.textId, spoken, spoken);
    clip.add(line.button, level_kit::continueButton()).at(buttonPlace).frame(spoken).hidden();
}

/// A line of the ending, read while the film rolls on: it waits for no button.
struct Beat {
    const char* textId;
    int from, to;
};

Symbol intro() {
    Symbol clip =
        film({{driveOut, 78}, {arrive, 100}, {enterHall, 92}, {readLetter, 68}, {warmNote, 96}}, "a4");
    addLine(clip, {"a2", "txt", "text1", "t1"});
    addLine(clip, {"a3", "txt1", "text2", "t2"});
    Symbol screen;
    screen.add("cutsc", clip);
    return screen;
}

Symbol ending() {
    Symbol clip = film({{driveHome, 72},
                        {carryBoxIn, 84},
                        {dropBox, 116},
                        {openPortal, 92},
                        {rockCradle, 84},
                        {leaveCatStaring, 150}},
                       "a2");
    // Home in the workshop; the box opens onto a cradle far away; the cat alone saw where it went.
    for (int number = 1;
         const Beat& beat : {Beat{"text3", 84, 210}, {"text4", 300, 446}, {"text5", 474, 590}})
        addSubtitle(clip, "txt" + std::to_string(number++), beat.textId, beat.from, beat.to);
    Symbol screen;
    screen.add("cutsc1", clip);
    return screen;
}

const Export introExport("VRN_1", "zoom1", intro), endingExport("VRN_1", "zoom2", ending);

} // namespace
} // namespace level1::art::cut_scenes
