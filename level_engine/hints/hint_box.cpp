// Showing and closing the hint box.
#include "level_engine/hints/hint_box.h"

#include "level_engine/level.h"
#include "platform/package/package.h"

namespace level_engine {

// Opens the hint card at a page with its button, text and optional script, and on closing passes
// the page shown last to the close-ups.
HintBox::HintBox(Level& level)
    : level_(level), scope_(level.stage), mcHintContainer_(level.gameMc["mcHintContainer"]) {
    hide();
}

void HintBox::show(int page) {
    mcHintContainer_.show();
    mcHintContainer_.gotoAndStop(page);
    scope_.onPress(mcHintContainer_["but"], [this] { hideHint(); });
    const auto& texts = level_.data.hints.pageTexts;
    fillLanguageBox(mcHintContainer_["lang_box"], level_.stage.language(),
                    texts.contains(page) ? level_.host.domain().text(texts.at(page)) : "");
    // Stored before the script runs, so that a script showing another page keeps that page's
    // number.
    page_ = page;
    if (const auto script = level_.data.hints.onPage.find(page); script != level_.data.hints.onPage.end())
        script->second(level_);
}

void HintBox::hideHint() {
    level_.sounds.playsound("Mclosebtn");
    hide();
    mcHintContainer_.gotoAndStop(1);
    level_.closeUps.earnClueMark(page_);
}

} // namespace level_engine
