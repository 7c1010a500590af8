// The first-frame scripts of the library's clips: their buttons, price tags and typefaces.
#include <algorithm>

#include "platform/display/stage.h"
#include "ui_library/common_code.h"
#include "ui_library/prices.h"

namespace ui_library {

using platform::Clip;

namespace {

// Prepares the library's clips when they reach their first frame. The constructor ties each symbol
// to a CommonCode method, which connects the clip's buttons through wire(), picks typeface frames
// by language and writes prices by level. What it shows is read from the shell and the stage at
// that moment; of these, only the sound switches have a method that the press handlers call again
// later.
struct PriceTag {
    const char* button;
    Price price;
};

// Shows the cost as a negative number. With walkthroughPrice, level 5 gives -10 and level 6 gives
// -25.
void writePrices(const Clip& clip, int level, std::initializer_list<PriceTag> tags) {
    for (const PriceTag& tag : tags)
        clip[tag.button]["txt.txt"].setText(
            std::to_string(-(level <= lastCheapLevel ? tag.price.low : tag.price.high)));
}

int switchFrame(bool on) {
    return on ? 1 : 2;
}

} // namespace

CommonCode::CommonCode(platform::Stage& stage, RootAccess& rootAccess)
    : scope_(stage), rootAccess_(rootAccess) {
    const std::pair<const char*, void (CommonCode::*)(const Clip&)> scripts[] = {
        {"MfGamePlayUI", &CommonCode::setUpMainInterface},
        {"puzzle_design", &CommonCode::setUpPuzzleInterface},
        {"setting_mc", &CommonCode::setUpSettings},
        {"MfgameCong", &CommonCode::setUpCongratulation},
        {"MinvUI", &CommonCode::setUpNameTags},
        {"invtweenbox", &CommonCode::chooseTypeface},
    };
    // The callbacks hold this object's address, so it must not be moved while they can run. The
    // local table may go, as bind_front copies the method pointer.
    for (const auto& [symbol, script] : scripts)
        scope_.onSymbolFrame(symbol, 1, std::bind_front(script, this));
}

void CommonCode::wire(const Clip& clip, std::initializer_list<Button> buttons) {
    // Copies press into the callback, because the button list lives only until the call ends.
    for (const Button& button : buttons)
        scope_.onPress(clip[button.name], [this, press = button.press] { (this->*press)(); });
}

// Frame 2 is for English, 3 for Thai and 1 for every other language.
void CommonCode::chooseTypeface(const Clip& clip) {
    const std::string& language = scope_.stage().language();
    clip.gotoAndStop(language == "english" ? 2 : language == "thailand" ? 3 : 1);
}

void CommonCode::setUpNameTags(const Clip& cells) {
    constexpr std::string_view otherScripts[] = {"chineses", "chineseT", "japanese", "korean",
                                                 "arabic",   "hebrew",   "hindi"};
    const std::string& language = scope_.stage().language();
    // The frames differ from those of chooseTypeface(): English shares frame 1 with the unlisted
    // languages, and the listed scripts have their own frame 4.
    const int frame = language == "thailand" ? 3 : std::ranges::count(otherScripts, language) ? 4 : 1;
    for (const Clip& cell : cells.children())
        cell["txt_mc.txt_mc1"].gotoAndStop(frame);
}

void CommonCode::setUpMainInterface(const Clip& clip) {
    chooseTypeface(clip);
    chooseTypeface(clip["txtobject_mc"]);
    wire(clip, {{"store", &CommonCode::gotostorefun},
                {"walk_btn", &CommonCode::gotowalkthrough},
                {"pause_btn", &CommonCode::pauseGame}});
    clip.find("video_hint").hide();
    // The button and its label are shown or hidden together; the price is written either way.
    for (const char* name : {"walk_btn", "guideName"})
        clip[name].setVisible(rootAccess_.hasWalkthrough());
    writePrices(clip, rootAccess_.ssst(), {{"walk_btn", walkthroughPrice}});
}

// Connects only videobtn; the hint and skip buttons just get their prices here.
void CommonCode::setUpPuzzleInterface(const Clip& clip) {
    wire(clip, {{"videobtn", &CommonCode::funpuzzlevideo}});
    writePrices(clip, rootAccess_.ssst(),
                {{"hint_btn", hintPrice}, {"videobtn", solutionPrice}, {"skipbtn", puzzleSkipPrice}});
}

// Two names cross: gHome_btn calls GotoLevels, which leaves for the title, while gLevel_btn calls
// GotoHome, which leaves for the level map.
void CommonCode::setUpSettings(const Clip& clip) {
    wire(clip, {{"grate_btn", &CommonCode::funRateUs},
                {"gHome_btn", &CommonCode::GotoLevels},
                {"gLevel_btn", &CommonCode::GotoHome},
                {"gcontactbtn", &CommonCode::Contact},
                {"gskip_btn", &CommonCode::Mlevelskipfun},
                {"gbtnMute", &CommonCode::bgmutefun},
                {"gbtnMute1", &CommonCode::effectmutefun},
                {"Earn_btn", &CommonCode::gotostorefun},
                {"cbtn", &CommonCode::outMenuClose},
                {"ResetBtn", &CommonCode::ResetGameFun},
                {"sharebtn", &CommonCode::gotoshareGame},
                {"LangBtn", &CommonCode::langbtnfun}});
    // A new panel knows nothing of the stored switches, so their frames are set at once.
    showSwitches(clip);
}

void CommonCode::showSwitches(const Clip& settings) {
    settings["gbtnMute"].gotoAndStop(switchFrame(rootAccess_.bgsoundon()));
    settings["gbtnMute1"].gotoAndStop(switchFrame(rootAccess_.effctsound()));
}

void CommonCode::setUpCongratulation(const Clip& clip) {
    wire(clip, {{"gcontactbtn", &CommonCode::Contact},
                {"sharebtn", &CommonCode::gotoshareGame},
                {"Earn_btn", &CommonCode::gotostorefun}});
}

} // namespace ui_library
