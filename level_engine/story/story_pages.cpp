// Paging through the story, closing it and skipping it.
#include "level_engine/story/story_pages.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level_engine {

using platform::Clip;

namespace {

// Runs the story on one clip whose frame label is the page number, so the clip itself remembers
// the page. `show` listens for presses and turns to a page; each turn writes the texts, hides the
// buttons and starts the voice, whose end brings the buttons back. `stxtfun` sends a press on to
// paging or to `close`, which hides the story and then applies the rules tied to its ending.
constexpr std::string_view buttons[] = {"closetextbtn", "nextbtn", "prevbtn", "skipbtn"};

} // namespace

StoryPages::StoryPages(Level& level)
    : level_(level), scope_(level.stage),
      stxt_(level.data.story.runs.empty() ? Clip() : level.gameMc["stxt"]) {
    stxt_.hide();
    // Presses are told apart by the name of their target, so the text on the button must not
    // become the target in its place.
    stxt_["skipbtn.txt"].setInput(false);
}

int StoryPages::page() const {
    return std::atoi(stxt_.currentLabel().c_str());
}

// A page in no run counts as a run of its own: paging stays on it, and closing applies no run
// rules.
StoryRun StoryPages::runOf(int page) const {
    for (const StoryRun& run : level_.data.story.runs)
        if (page >= run.first && page <= run.last)
            return run;
    return {page, page};
}

void StoryPages::show(int page) {
    // Showing the story again while it is up would otherwise add a second listener, and one press
    // would be handled twice.
    scope_.clear();
    stxt_.show();
    scope_.onPress(stxt_, [this](const platform::Event& press) { stxtfun(press.target.name()); });
    turnTo(page);
}

void StoryPages::hide() {
    if (!stxt_)
        return;
    // Also drops the wait for the voice, which would otherwise show the buttons again after the
    // story is hidden.
    scope_.clear();
    level_.sounds.stopVoice();
    stxt_.hide();
    stxt_.gotoAndStop(1);
}

// Every press also clears the hints away and gives input back.
void StoryPages::stxtfun(const std::string& pressed) {
    level_.GlowVisFalseFun();
    level_.input.enabletrue();
    const int current = page();
    const StoryRun run = runOf(current);
    // Paging stops at the ends of the run: in a run of pages 3 to 5, next on page 5 turns to 5
    // again and restarts its voice. Skip ends the run from any page, the close button only from
    // the last.
    if (pressed == "nextbtn" || pressed == "prevbtn") {
        level_.sounds.playsound("Marrowsnd");
        turnTo(std::clamp(current + (pressed == "nextbtn" ? 1 : -1), run.first, run.last));
    } else if (pressed == "skipbtn" || (pressed == "closetextbtn" && current == run.last)) {
        close(current, run);
    }
}

void StoryPages::turnTo(int page) {
    stxt_.gotoAndStop(std::to_string(page));
    stxtLanguagecontrol();
}

void StoryPages::stxtLanguagecontrol() {
    const int page = this->page();
    const Clip lang_box = stxt_["lang_box"];
    // Each page has two texts in a row: page 3 takes texts 5 and 6.
    fillLanguageBox(lang_box, level_.stage.language(), level_.text(2 * page - 1));
    lang_box["Txtbox2"].setText(level_.text(2 * page));
    showButtons(false);
    const std::string voice = std::string(level_.data.story.voice) + std::to_string(page);
    level_.sounds.playsoundChar(voice, scope_.guarded([this] { showButtons(true); }));
}

void StoryPages::showButtons(bool shown) {
    for (std::string_view button : buttons)
        stxt_[button].setVisible(shown);
}

// The page comes in as an argument because `hide` puts the clip back to page 1. The rules run
// after hiding, so one that opens the story again is not undone. Those for the page come before
// those for the run.
void StoryPages::close(int page, const StoryRun& run) {
    level_.sounds.playsound("Mclosebtn");
    level_.GlowVisFalseFun();
    hide();
    if (const auto rules = level_.data.story.closedOn.find(page); rules != level_.data.story.closedOn.end())
        apply(rules->second, level_);
    apply(run.closed, level_);
}

} // namespace level_engine
