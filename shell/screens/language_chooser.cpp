// Choosing a language and going back to where the player came from.
#include "shell/screens/language_chooser.h"

namespace shell {

using platform::languages;

// Puts the language panel up whenever the timeline enters its frame and takes it down on leaving.
// A chosen language goes into the record and to the stage at once, and the file is written then
// too, so continuing has nothing left to save. Continue returns to the level if there is one, else
// to the title.
LanguageChooser::LanguageChooser(Core& core, HandOver& handOver) : core_(core), handOver_(handOver) {
    core.timeline.onEnter(Frame::LangBg, [this] { build(); });
    core.timeline.onLeave(Frame::LangBg, [this] { remove(); });
    core.events.recordRestored.listen([this] { core_.host.stage.setLanguage(core_.record.Language()); });
}

void LanguageChooser::langfun() {
    core_.sounds.stopAll();
    // A level must be in hand here, since level() is used without a check.
    handOver_.level()->root().hide();
    // The shell stays on this frame beneath a level that it has gone back to.
    if (core_.timeline.frame() == Frame::LangBg)
        build();
    else
        core_.timeline.go(Frame::LangBg);
    // Comes after stopAll, which would otherwise cut the click short.
    core_.sounds.ClickSound();
}

void LanguageChooser::build() {
    langPanel_ = core_.library.create("languagepanel_mc1", "LangPanel");
    core_.clip("Lmc").addChild(langPanel_);
    core_.record.LangPanelSaw.put(true);

    platform::Scope& visit = core_.timeline.visit();
    for (int number = 1; number <= std::ssize(languages); ++number)
        visit.onClick(langPanel_.child("l", number), [this, number] { selectLanguageFun(number); });
    visit.onPress(langPanel_["Titlecontinue"], [this] { Titlecontinuefun1(); });
    showChoice();
}

void LanguageChooser::remove() {
    // The member is emptied because this can run twice for one panel: on continuing to a level,
    // and again when the timeline leaves the frame.
    std::exchange(langPanel_, {}).removeFromParent();
}

void LanguageChooser::showChoice() {
    const int chosen = platform::languageNumber(core_.record.Language());
    for (int number = 1; number <= std::ssize(languages); ++number)
        langPanel_.child("l", number).gotoAndStop(number == chosen ? 2 : 1);
}

void LanguageChooser::selectLanguageFun(int number) {
    StateRecord& record = core_.record;
    // Buttons count from 1 and the table from 0: button 3 stores the key of languages[2], and 3 in
    // both number keys.
    record.Language.put(std::string(languages[number - 1].key));
    record.Langstr.put(number);
    record.str3.put(number);
    record.MainStorage();
    core_.sounds.ClickSound();
    core_.host.stage.setLanguage(record.Language());
    showChoice();
}

void LanguageChooser::Titlecontinuefun1() {
    if (auto* level = handOver_.level()) {
        remove();
        core_.sounds.stopAll();
        level->root().show();
        level->getAccess();
    } else {
        core_.timeline.go(Frame::Title);
    }
    core_.sounds.ClickSound();
    core_.events.languageConfirmed();
}

} // namespace shell
